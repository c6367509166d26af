#pragma once
// An X server of the test's own (Xvfb, no window manager), for a real program's windows, and a
// person's keys and pointer given to it through xdotool.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace testkit {

class XDisplay {
public:
    XDisplay();   // starts the server on a free display and waits until it answers
    ~XDisplay();  // stops it
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool answers() const { return failure_.isEmpty(); }
    // Why it does not answer; empty when it does.
    QString failure() const { return failure_; }
    // ":" and the display's number.
    QString name() const { return name_; }
    // The process's environment for a program that shows its windows here.
    QProcessEnvironment environment() const;
    // Runs xdotool on the display with `arguments`; what it printed, or nothing when it failed
    // or took longer than `limitMs` (a bound against a hang, no measure of speed).
    std::optional<QString> xdotool(const QStringList& arguments, int limitMs = 30'000) const;

private:
    QProcess server_;
    QString name_;
    QString failure_;
};

}  // namespace testkit
