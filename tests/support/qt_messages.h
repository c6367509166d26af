#pragma once
// Qt's debug and warning messages during a test.
#include <QString>
#include <QStringList>

namespace testkit {

// Notices the offscreen platform and a machine without a desktop session or sound server print
// about themselves; they say nothing about the program.
bool isPlatformNotice(const QString& message);

// Records every message but the platform notices while it lives, in place of printing it.
class QtMessageRecorder {
public:
    QtMessageRecorder();
    ~QtMessageRecorder();
    QtMessageRecorder(const QtMessageRecorder&) = delete;
    QtMessageRecorder& operator=(const QtMessageRecorder&) = delete;

    QStringList messages;
    QStringList warnings;  // those of them that are warnings or worse
};

// Leaves the platform notices out of what the test program prints.
void silencePlatformNotices();

}  // namespace testkit
