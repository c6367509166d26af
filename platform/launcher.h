#pragma once
// Starting programs and opening documents, folders, web pages and mail addresses.
// Programs are started from an argument list, never through a shell (one that has lost its
// execute bit through the dynamic loader or its script's interpreter: see program_file.h);
// everything else goes to the desktop's opener. A started process is never killed by us: it outlives the program that
// started it, and once it has ended it is reaped so that no zombie is left.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <set>

namespace platform {

struct LaunchRequest {
    QString target;         // an absolute local path, or a web or mail address
    QString parameters;     // handed to a program as one argument; empty for none
    QString workingFolder;  // where a program starts; empty for our own
    bool explore = false;   // the target is a folder to be shown
    bool operator==(const LaunchRequest&) const = default;
};

enum class LaunchStatus {
    Started,
    NotFound,   // the target does not exist
    NoProgram,  // nothing here can open or run it
    Failed,     // any other failure
};

struct LaunchResult {
    LaunchStatus status = LaunchStatus::Failed;
    long long pid = 0;  // the process started, to be watched with running(); 0 for none
};

class Launcher {
public:
    virtual ~Launcher() = default;
    virtual LaunchResult launch(const LaunchRequest& request) = 0;
    // Whether a process this launcher started is still running. Ended processes are reaped.
    virtual bool running(long long pid) = 0;
};

Launcher& launcher();
// Installs a launcher (nullptr restores the desktop one); returns the one it replaces.
Launcher* installLauncher(Launcher* l);

// True for a web or mail address ("http://…", "https://…", "www.…", "mailto:…"): the only
// targets that are not paths.
bool isAddress(const QString& target);
// The address as the opener takes it: "www…" gains "http://".
QString openerAddress(const QString& target);
// What a program says when no browser opens a web page: where to point one by hand.
QString browserFailureText(const QString& address);
// Programs of another system that cannot run here (".exe", ".bat", ".com").
bool isForeignProgram(const QString& path);

class DesktopLauncher final : public Launcher {
public:
    // Whether the desktop has a program for a document (by its file type).
    using HandlerProbe = std::function<bool(const QString& path)>;

    DesktopLauncher();
    DesktopLauncher(QString opener, HandlerProbe probe);
    ~DesktopLauncher() override;

    LaunchResult launch(const LaunchRequest& request) override;
    bool running(long long pid) override;

    // Reaps every child that has ended; returns how many are still running.
    int reap();

private:
    LaunchResult spawn(const QString& program, const QStringList& arguments, const QString& folder);
    LaunchResult open(const QString& what, const QString& folder);
    void keepReaping();

    QString opener_;
    HandlerProbe probe_;
    std::set<long long> children_;
    QPointer<QTimer> reaper_;
};

// Asks the desktop (xdg-mime) whether a program opens the document's type; true when it cannot
// tell, so that the opener decides.
bool desktopHasHandler(const QString& path);

}  // namespace platform
