#include "picture_read.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace platform {
namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Walks the chunks by their headers alone: length, type, then the data and a CRC to skip.
bool pngChunksFit(QFile& file) {
    const qint64 size = file.size();
    for (qint64 at = 8; at < size;) {
        if (!file.seek(at)) return false;
        const QByteArray head = file.read(8);
        if (head.size() < 8) return false;
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        // The format allows 2^31 - 1 bytes at most.
        if (length > 0x7FFFFFFFu || at + 12 + static_cast<qint64>(length) > size) return false;
        if (head.mid(4) == "IEND") return true;
        at += 12 + static_cast<qint64>(length);
    }
    return true;
}

}  // namespace

bool pictureFileIsWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;
    if (file.read(8) != QByteArray(kPngSignature, 8)) return true;
    return pngChunksFit(file);
}

QImage readPicture(const QString& path) {
    if (!pictureFileIsWhole(path)) return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QPixmap readPixmap(const QString& path) { return pictureFileIsWhole(path) ? QPixmap(path) : QPixmap(); }

}  // namespace platform
