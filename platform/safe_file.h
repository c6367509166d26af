#pragma once
// Writing a file through a temporary file in the same folder, renamed over the old one:
// a failed write leaves the old file as it was.
#include <QByteArray>
#include <QString>

namespace platform {

struct WriteResult {
    bool ok = false;
    QString error;  // why it failed, for the message the caller shows
    explicit operator bool() const { return ok; }
};

WriteResult writeFileSafely(const QString& path, const QByteArray& bytes);

// Copies a file through the same safe replace; the copy keeps the source's permissions, an
// executable stays executable.
WriteResult copyFileSafely(const QString& from, const QString& to);

}  // namespace platform
