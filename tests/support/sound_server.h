#pragma once
// A PulseAudio server of the test's own: one null sink, reached through a socket in a folder of
// its own, so that tests running side by side each have theirs. While it lives, the process's
// sound clients reach it (PULSE_SERVER); make it before the process first uses its audio back end.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace testkit {

class SoundServer {
public:
    SoundServer();  // starts the server and waits until it answers
    ~SoundServer();  // stops it and restores the process's environment
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool answers() const { return failure_.isEmpty(); }
    // Why it does not answer, with what the server printed; empty when it answers.
    QString failure() const { return failure_; }
    // The address a client is given, "unix:" and the socket's path.
    QString address() const;

private:
    QTemporaryDir dir_;
    QProcess server_;
    QString failure_;
    std::optional<QByteArray> oldServer_, oldCookie_;  // nothing: not set
};

}  // namespace testkit
