#include "picture_read.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qint64 kBitmapHeadBytes = 14 + 40;  // the file header and an info header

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

// A bitmap's pixel data: uncompressed rows, each padded to four bytes, as many as the header
// declares; compressed data as long as the header says it is. Headers this cannot read are left
// to the decoder.
bool bitmapDataFits(const QByteArray& head, qint64 size) {
    constexpr int kFileHeader = 14, kCoreHeader = 12, kInfoHeader = 40;
    if (head.size() < kFileHeader + kCoreHeader) return true;
    const char* at = head.constData();
    const quint32 headerSize = qFromLittleEndian<quint32>(at + 14);
    qint64 width, height;
    quint32 bits, compression = 0, dataSize = 0;
    if (headerSize == kCoreHeader) {
        width = qFromLittleEndian<quint16>(at + 18);
        height = qFromLittleEndian<quint16>(at + 20);
        bits = qFromLittleEndian<quint16>(at + 24);
    } else if (headerSize >= kInfoHeader && head.size() >= kFileHeader + kInfoHeader) {
        width = qFromLittleEndian<qint32>(at + 18);
        height = qFromLittleEndian<qint32>(at + 22);
        bits = qFromLittleEndian<quint16>(at + 28);
        compression = qFromLittleEndian<quint32>(at + 30);
        dataSize = qFromLittleEndian<quint32>(at + 34);
    } else {
        return true;
    }
    // The data starts where the file header says, never inside the headers.
    const qint64 start = std::max<qint64>(qFromLittleEndian<quint32>(at + 10), kFileHeader + headerSize);
    const qint64 available = size - start;
    if (available < 0) return false;
    constexpr quint32 kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
    if (compression == kRle8 || compression == kRle4) return dataSize <= available;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) return true;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return true;
    const qint64 stride = (std::abs(width) * bits + 31) / 32 * 4;  // top-down pictures have a negative height
    return stride == 0 || std::abs(height) <= available / stride;
}

// What the first bytes of an open file say: whether its data fits, and the decoder built into Qt
// for a bitmap or a PNG file (empty for any other file).
struct FileHead {
    bool whole = true;
    QByteArray format;
};
FileHead readHead(QFile& file) {
    const QByteArray head = file.read(kBitmapHeadBytes);
    if (head.startsWith("BM")) return {bitmapDataFits(head, file.size()), QByteArrayLiteral("bmp")};
    if (head.startsWith(QByteArray(kPngSignature, 8))) return {pngChunksFit(file), QByteArrayLiteral("png")};
    return {};
}

// The offset of a plain bitmap's pixels: right after its two headers.
constexpr qint64 kPlainBitmapPixels = 14 + 40;

// The bytes, headers and pixels, that a head of kBitmapHeadBytes declares when it is a plain
// bitmap's; 0 for any other head, and for pictures the decoder would refuse for their size.
qint64 plainBitmapBytes(const char* at) {
    if (at[0] != 'B' || at[1] != 'M' || qFromLittleEndian<quint32>(at + 10) != kPlainBitmapPixels ||
        qFromLittleEndian<quint32>(at + 14) != 40 || qFromLittleEndian<quint16>(at + 26) != 1 ||
        qFromLittleEndian<quint16>(at + 28) != 24 || qFromLittleEndian<quint32>(at + 30) != 0)
        return 0;
    const qint64 width = qFromLittleEndian<qint32>(at + 18);
    const qint64 rows = std::abs(qint64(qFromLittleEndian<qint32>(at + 22)));
    if (width <= 0 || rows == 0 || width > 0x7FFF || rows > 0x7FFF) return 0;
    if (width * rows * 4 > qint64(QImageReader::allocationLimit()) * 1024 * 1024) return 0;
    return kPlainBitmapPixels + (width * 3 + 3) / 4 * 4 * rows;
}

// The pixels of a plain bitmap whose head is `head`, row by row from `in`, which stands at the
// first; nothing when the head is not a plain bitmap's or a row is missing. The rows pass through
// one row's room, not a copy of the file.
std::optional<QImage> readPlainRows(QIODevice& in, const char* head) {
    if (plainBitmapBytes(head) == 0) return std::nullopt;
    const int width = qFromLittleEndian<qint32>(head + 18);
    const qint32 height = qFromLittleEndian<qint32>(head + 22);
    const int rows = int(std::abs(qint64(height)));
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    std::vector<uchar> row(static_cast<std::size_t>(stride));
    for (int r = 0; r < rows; ++r) {
        if (in.read(reinterpret_cast<char*>(row.data()), stride) != stride) return std::nullopt;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(height < 0 ? r : rows - 1 - r));
        const uchar* p = row.data();
        for (int x = 0; x < width; ++x, p += 3) line[x] = 0xFF000000u | QRgb(p[2]) << 16 | QRgb(p[1]) << 8 | p[0];
    }
    image.setDotsPerMeterX(qFromLittleEndian<qint32>(head + 38));
    image.setDotsPerMeterY(qFromLittleEndian<qint32>(head + 42));
    return image;
}

// The bytes of the plain bitmap an open file holds, read or not; 0 when it holds none whole.
qint64 plainBitmapIn(QFile& file) {
    const QByteArray head = file.peek(kBitmapHeadBytes);
    const qint64 size = head.size() == kBitmapHeadBytes ? plainBitmapBytes(head.constData()) : 0;
    return size <= file.size() ? size : 0;
}

// Points the reader at the file's decoder: a bitmap or a PNG file goes to the one built into Qt
// by name, so no image plugin is loaded to be asked about it; any other file is left to every
// decoder to recognise.
void pointAtFormat(QImageReader& reader, const QByteArray& format) {
    if (format.isEmpty()) {
        reader.setDecideFormatFromContent(true);
    } else {
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
}

// Calls use(reader) with a reader over the open file when its data fits; false otherwise.
template <class Use>
bool withWholeFile(QFile& file, Use&& use) {
    const FileHead head = readHead(file);
    if (!head.whole || !file.seek(0)) return false;
    QImageReader reader(&file);
    pointAtFormat(reader, head.format);
    return use(reader);
}

}  // namespace

std::optional<QImage> decodePlainBitmap(const QByteArray& bytes) {
    if (bytes.size() < kBitmapHeadBytes) return std::nullopt;
    QBuffer in;
    in.setData(bytes);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(kPlainBitmapPixels)) return std::nullopt;
    return readPlainRows(in, bytes.constData());
}

bool pictureFileIsWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;
    return readHead(file).whole;
}

QImage readStoredPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // A plain bitmap is read here, row by row, with no decoder to look up.
    if (plainBitmapIn(file) > 0) {
        const QByteArray head = file.read(kBitmapHeadBytes);
        if (const std::optional<QImage> plain = readPlainRows(file, head.constData())) return *plain;
        if (!file.seek(0)) return {};
    }
    QImage image;
    withWholeFile(file, [&](QImageReader& reader) { return reader.read(&image); });
    return image;
}

QImage readPicture(const QString& path) {
    const QImage image = readStoredPicture(path);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

bool isReadablePicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    if (plainBitmapIn(file) > 0) return true;
    return withWholeFile(file, [](QImageReader& reader) { return reader.canRead(); });
}

QPixmap readPixmap(const QString& path) { return QPixmap::fromImage(readStoredPicture(path)); }

}  // namespace platform
