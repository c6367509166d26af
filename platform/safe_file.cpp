#include "safe_file.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

WriteResult writeFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {false, why};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

}  // namespace platform

namespace platform {

WriteResult copyFileSafely(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return {false, source.errorString()};
    QSaveFile file(to);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            const QString why = source.errorString();
            file.cancelWriting();
            return {false, why};
        }
        if (file.write(chunk) != chunk.size()) {
            const QString why = file.errorString();
            file.cancelWriting();
            return {false, why};
        }
    }
    if (!file.setPermissions(source.permissions())) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {false, why};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

}  // namespace platform
