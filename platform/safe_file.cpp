/*
 * Writes or copies a file through QSaveFile, which writes into a temporary file and renames it
 * over the target only when commit succeeds. Any failure before commit cancels the temporary file
 * and returns the device's error string, so the target keeps its old content.
 */
#include "safe_file.h"

#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

// Abandons the temporary file and reports why.
WriteResult abandon(QSaveFile& file, const QString& why) {
    // cancelWriting stops any later commit, so the temporary file is dropped instead of renamed
    // over the target.
    file.cancelWriting();
    return {false, why};
}

}  // namespace

WriteResult writeFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) return abandon(file, file.errorString());
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

WriteResult copyFileSafely(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return {false, source.errorString()};
    QSaveFile file(to);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    while (!source.atEnd()) {
        // Reads at most 1 MiB (1 << 20 bytes) at a time, so a large file never sits whole in
        // memory.
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) return abandon(file, source.errorString());
        if (file.write(chunk) != chunk.size()) return abandon(file, file.errorString());
    }
    // Set on the temporary file before commit, so the renamed file has the source's permissions as
    // soon as it appears.
    if (!file.setPermissions(source.permissions())) return abandon(file, file.errorString());
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

}  // namespace platform
