#pragma once
// One running copy of a program per user and display: a lock held on a file in the user's runtime
// folder while the program runs. The system lets the lock go when the process ends, however it
// ends; the file names the process that holds it, for copies of the player that read it instead.
#include <QByteArray>
#include <QString>

namespace platform {

// The lock name of a program on one display, as a file name can hold it: the program, the window
// system and the display. An X11 display is named without its screen number and without the
// "unix" of a local connection (":0", ":0.0" and "unix:0" are one display).
QString displayLockName(const QString& program, const QString& platformName, const QString& displayName);
// displayLockName for the running application (the application object must exist).
QString currentDisplayLockName(const QString& program);

class SingleInstance {
public:
    // Takes the lock "<name>.lock" in folder (empty: the user's runtime folder).
    explicit SingleInstance(const QString& name, const QString& folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another running process (or another instance in this one) holds the lock. A
    // lock file left by a process that has ended is taken over.
    bool isFirst() const { return fd_ >= 0; }

private:
    QByteArray path_;
    int fd_ = -1;  // the open lock file while the lock is held
};

}  // namespace platform
