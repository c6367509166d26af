#include "picture_read.h"

#include <QBuffer>
#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "picture_head.h"

namespace platform {
namespace {

constexpr qint64 kBitmapHeadBytes = 14 + 40;  // the file header and an info header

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

// The size of a plain bitmap whose head is `head`.
QSize plainBitmapSize(const char* head) {
    return {qFromLittleEndian<qint32>(head + 18), int(std::abs(qint64(qFromLittleEndian<qint32>(head + 22))))};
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

// The head of the plain bitmap an open file holds whole, read or not; empty when it holds none.
QByteArray plainBitmapIn(QFile& file) {
    const QByteArray head = file.peek(kBitmapHeadBytes);
    if (head.size() != kBitmapHeadBytes) return {};
    const qint64 size = plainBitmapBytes(head.constData());
    return size > 0 && size <= file.size() ? head : QByteArray();
}

// Whether a picture of `size` is no larger than `largest` (an empty bound takes any picture, a
// picture of unknown size fits no bound).
bool fits(QSize size, QSize largest) {
    if (largest.isEmpty()) return true;
    return size.isValid() && size.width() <= largest.width() && size.height() <= largest.height();
}

// fits as a check: a picture of unknown size is one that cannot be read.
PictureCheck checkSize(QSize size, QSize largest) {
    if (fits(size, largest)) return PictureCheck::Readable;
    return size.isValid() ? PictureCheck::TooLarge : PictureCheck::Unreadable;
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

// Calls use(reader, head) with a reader over the open file and its head when it is whole and its
// picture no larger than `largest`; Readable when it did and use returned true.
template <class Use>
PictureCheck withWholeFile(QFile& file, QSize largest, Use&& use) {
    const PictureHead head = readPictureHead(file);
    if (!head.whole || !file.seek(0)) return PictureCheck::Unreadable;
    QImageReader reader(&file);
    pointAtFormat(reader, head.format);
    // The decoder's own answer only where the file's headers do not tell the size.
    if (!largest.isEmpty()) {
        const PictureCheck size = checkSize(head.size.isValid() ? head.size : reader.size(), largest);
        if (size != PictureCheck::Readable) return size;
    }
    return use(reader, head) ? PictureCheck::Readable : PictureCheck::Unreadable;
}

// The pixels the decoder wrote into a picture of its own of the run-length bitmap in `file`
// kept, every other one colour index 0.
bool blankPassedPixels(QIODevice& file, QImage& image) {
    if (image.format() != QImage::Format_Indexed8) return false;
    QImage written(image.size(), QImage::Format_Indexed8);
    if (written.isNull()) return false;
    written.fill(0);
    forEachRunLengthWrite(file, [&](int row, int column, int count) {
        std::memcpy(written.scanLine(row) + column, image.constScanLine(row) + column, std::size_t(count));
    });
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), written.constScanLine(y), std::size_t(image.width()));
    return true;
}

// The decoder writes no pixel that run-length data passes by. It is given a picture of colour
// index 0, the colour of a blank bitmap of its palette, allocated as it allocates its own, so
// under the toolkit's memory bound. It may decode into that one; when it makes its own instead,
// the pixels passed by are made index 0 there. False when it decodes nothing or the bound
// refuses the picture.
bool readRunLength(QImageReader& reader, QIODevice& file, QSize size, QImage& image) {
    if (!QImageIOHandler::allocateImage(size, QImage::Format_Indexed8, &image)) return false;
    image.fill(0);
    const uchar* blank = image.constBits();
    if (!reader.read(&image)) return false;
    return image.constBits() == blank || (image.size() == size && blankPassedPixels(file, image));
}

// The picture as the file holds it, or why there is none.
CheckedPicture readCheckedStoredPicture(const QString& path, QSize largest) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, PictureCheck::Unreadable};
    // A plain bitmap is read here, row by row, with no decoder to look up.
    if (const QByteArray head = plainBitmapIn(file); !head.isEmpty()) {
        const PictureCheck size = checkSize(plainBitmapSize(head.constData()), largest);
        if (size != PictureCheck::Readable) return {{}, size};
        if (!file.seek(kPlainBitmapPixels)) return {{}, PictureCheck::Unreadable};
        if (const std::optional<QImage> plain = readPlainRows(file, head.constData())) return {*plain, size};
    }
    QImage image;
    // A decoder that stops part-way leaves a picture it has not written whole: none is kept.
    const PictureCheck check = withWholeFile(file, largest, [&](QImageReader& reader, const PictureHead& head) {
        return head.runLength ? readRunLength(reader, file, head.size, image) : reader.read(&image);
    });
    if (check != PictureCheck::Readable) return {{}, check};
    return {image, check};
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
    return readPictureHead(file).whole;
}

QImage readStoredPicture(const QString& path, QSize largest) { return readCheckedStoredPicture(path, largest).image; }

QImage readPicture(const QString& path, QSize largest) { return readCheckedPicture(path, largest).image; }

CheckedPicture readCheckedPicture(const QString& path, QSize largest) {
    CheckedPicture read = readCheckedStoredPicture(path, largest);
    if (!read.image.isNull()) read.image = read.image.convertToFormat(QImage::Format_RGB32);
    return read;
}

PictureCheck checkPicture(const QString& path, QSize largest) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return PictureCheck::Unreadable;
    if (const QByteArray head = plainBitmapIn(file); !head.isEmpty()) return checkSize(plainBitmapSize(head.constData()), largest);
    return withWholeFile(file, largest, [](QImageReader& reader, const PictureHead&) { return reader.canRead(); });
}

bool isReadablePicture(const QString& path, QSize largest) {
    return checkPicture(path, largest) == PictureCheck::Readable;
}

QPixmap readPixmap(const QString& path) { return QPixmap::fromImage(readStoredPicture(path)); }

}  // namespace platform
