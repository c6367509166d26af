// Reading picture files from outside: what a file must hold before a decoder sees it, and the
// plain bitmaps read without one.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/picture_read.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG chunk: its length, type, data and a CRC (not checked before the length).
QByteArray pngChunk(const char* type, quint32 claimedLength, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian(claimedLength, chunk.data());
    return chunk + type + data + QByteArray(4, '\0');
}

template <typename T>
QByteArray little(T value) {
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A bitmap file: its file header, an info header of 40 bytes, a palette of 2^bits entries for up
// to 8 bits a pixel, then the pixel data as given.
QByteArray bitmap(qint32 width, qint32 height, quint16 bits, quint32 compression, quint32 dataSize,
                  const QByteArray& pixels) {
    const QByteArray palette = bits <= 8 ? QByteArray(4 << bits, '\0') : QByteArray();
    const quint32 offset = 14 + 40 + static_cast<quint32>(palette.size());
    return "BM" + little<quint32>(offset + static_cast<quint32>(pixels.size())) + little<quint32>(0) +
           little<quint32>(offset) + little<quint32>(40) + little<qint32>(width) + little<qint32>(height) +
           little<quint16>(1) + little<quint16>(bits) + little<quint32>(compression) + little<quint32>(dataSize) +
           QByteArray(16, '\0') + palette + pixels;
}

// The same with the old header of 12 bytes: 16-bit sizes, no compression.
QByteArray coreBitmap(quint16 width, quint16 height, quint16 bits, const QByteArray& pixels) {
    const quint32 offset = 14 + 12;
    return "BM" + little<quint32>(offset + static_cast<quint32>(pixels.size())) + little<quint32>(0) +
           little<quint32>(offset) + little<quint32>(12) + little<quint16>(width) + little<quint16>(height) +
           little<quint16>(1) + little<quint16>(bits) + pixels;
}

// Rows of 24-bit pixels in the colour (200, 100, 50), each padded to four bytes.
QByteArray pixelRows(int width, int height) {
    QByteArray row = QByteArray("\x32\x64\xc8").repeated(width);
    row += QByteArray((4 - row.size() % 4) % 4, '\0');
    return row.repeated(height);
}

}  // namespace

TEST(PictureRead, PicturesDecodeByContentAndPngChunksMustFitTheFile) {
    testkit::TempFolder dir;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    const QByteArray png = encoded(image, "PNG");
    QImage described = image;
    described.setText("Comment", "a text chunk");
    const QByteArray iend = png.right(12);
    const QByteArray body = png.left(png.size() - 12);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool whole, decodes;
    };
    const Case cases[] = {
        {"a.png", png, true, true},
        {"png named bmp.bmp", png, true, true},
        {"a.bmp", encoded(image, "BMP"), true, true},
        {"a text chunk.png", encoded(described, "PNG"), true, true},
        // A few hundred bytes that claim a gigabyte: never handed to the decoder.
        {"a text chunk claiming a gigabyte.png", body + pngChunk("tEXt", 1u << 30, "a b") + iend, false, false},
        {"a chunk longer than the format allows.png", body + pngChunk("tEXt", 0x80000000u, "") + iend, false, false},
        {"cut inside a chunk.png", png.left(png.size() - 20), false, false},
        {"not a picture.bmp", "BM but nothing more", true, false},
        // Bitmaps hold every row their header declares; a few bytes declaring 4000 by 4000 pixels
        // would decode to sixteen million blank ones.
        {"a bitmap with padded rows.bmp", bitmap(5, 3, 24, 0, 0, pixelRows(5, 3)), true, true},
        {"a top-down bitmap.bmp", bitmap(5, -3, 24, 0, 0, pixelRows(5, 3)), true, true},
        {"an old-header bitmap.bmp", coreBitmap(5, 3, 24, pixelRows(5, 3)), true, true},
        {"a bitmap one byte short.bmp", encoded(image, "BMP").chopped(1), false, false},
        {"a hand-made bitmap one byte short.bmp", bitmap(5, 3, 24, 0, 0, pixelRows(5, 3).chopped(1)), false, false},
        {"a bitmap declaring 4000 by 4000.bmp", bitmap(4000, 4000, 24, 0, 0, "\x01\x02"), false, false},
        {"a top-down bitmap declaring 4000 by 4000.bmp", bitmap(4000, -4000, 32, 3, 0, QByteArray(144, '\x7f')), false, false},
        {"an old-header bitmap declaring 4000 by 4000.bmp", coreBitmap(4000, 4000, 24, QByteArray(30, '\0')), false, false},
        {"a one-bit bitmap declaring 4000 by 4000.bmp", bitmap(4000, 4000, 1, 0, 0, QByteArray(40, '\xff')), false, false},
        {"a run-length bitmap shorter than its data.bmp", bitmap(4000, 4000, 8, 1, 5000, QByteArray("\0\1", 2)), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(pictureFileIsWhole(path), c.whole);
        const QImage read = readPicture(path);
        EXPECT_EQ(!read.isNull(), c.decodes);
        // The pixmap the player and editor show follows the same rule.
        EXPECT_EQ(!readPixmap(path).isNull(), c.decodes);
        EXPECT_EQ(!readStoredPicture(path).isNull(), c.decodes);
        // A header check: it takes what decodes, and never a file that is not whole.
        if (c.decodes || !c.whole) {
            EXPECT_EQ(isReadablePicture(path), c.decodes);
        }
        if (c.decodes) {
            EXPECT_EQ(read.format(), QImage::Format_RGB32);
            EXPECT_EQ(read.pixel(3, 2), image.pixel(3, 2));
        }
    }
    EXPECT_TRUE(readPicture(dir.file("missing.png")).isNull());
    EXPECT_TRUE(readPixmap(dir.file("missing.png")).isNull());
    EXPECT_FALSE(isReadablePicture(dir.file("missing.png")));
}

TEST(PictureRead, StoredPicturesKeepTheirTransparency) {
    testkit::TempFolder dir;
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(10, 20, 30, 255));
    const QString path = dir.write(QStringLiteral("clear.png"), encoded(image, "PNG"));
    const QImage stored = readStoredPicture(path);
    ASSERT_TRUE(stored.hasAlphaChannel());
    EXPECT_EQ(qAlpha(stored.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(stored.pixel(1, 0)), 255);
    EXPECT_EQ(qAlpha(readPicture(path).pixel(0, 0)), 255);
}

namespace {

// A bitmap of 24-bit pixels with the given resolution: each byte of the pixel rows (padding
// included) from a running number.
QByteArray plainBitmap(qint32 width, qint32 height, qint32 dotsPerMeter, uint32_t seed) {
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    QByteArray pixels(int(stride * std::abs(height)), '\0');
    for (char& b : pixels) {
        seed = seed * 1664525u + 1013904223u;
        b = char(seed >> 24);
    }
    QByteArray file = bitmap(width, height, 24, 0, 0, pixels);
    qToLittleEndian(dotsPerMeter, file.data() + 38);
    qToLittleEndian(dotsPerMeter / 2, file.data() + 42);
    return file;
}

QImage decodedByQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

void expectSameImage(const QImage& read, const QImage& qt) {
    ASSERT_FALSE(qt.isNull());
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.format(), qt.format());
    ASSERT_EQ(read.size(), qt.size());
    EXPECT_EQ(read.dotsPerMeterX(), qt.dotsPerMeterX());
    EXPECT_EQ(read.dotsPerMeterY(), qt.dotsPerMeterY());
    const qsizetype bytes = qsizetype(read.width()) * 4;
    for (int y = 0; y < read.height(); ++y) ASSERT_EQ(std::memcmp(read.constScanLine(y), qt.constScanLine(y), std::size_t(bytes)), 0) << "row " << y;
}

}  // namespace

// The bitmaps the programs write are read without the toolkit's decoder, pixel for pixel as it
// reads them: every row padding, both row orders, resolution or none.
TEST(PictureRead, PlainBitmapsReadAsTheDecoderReadsThem) {
    testkit::TempFolder dir;
    uint32_t seed = 1;
    for (const qint32 width : {1, 2, 3, 4, 5, 7, 64}) {
        for (const qint32 height : {1, 3, -1, -4}) {
            for (const qint32 dotsPerMeter : {0, 2835}) {
                SCOPED_TRACE(QStringLiteral("%1 x %2, %3 dots a metre").arg(width).arg(height).arg(dotsPerMeter).toStdString());
                const QByteArray bytes = plainBitmap(width, height, dotsPerMeter, ++seed);
                const std::optional<QImage> plain = platform::decodePlainBitmap(bytes);
                ASSERT_TRUE(plain.has_value());
                expectSameImage(*plain, decodedByQt(bytes));
                expectSameImage(readStoredPicture(dir.write(QStringLiteral("plain.bmp"), bytes)), decodedByQt(bytes));
            }
        }
    }
    // Any other bitmap is the decoder's; a plain one cut short is no picture.
    const QByteArray plain = plainBitmap(5, 3, 0, 9);
    QByteArray paletted = plainBitmap(5, 3, 0, 9);
    qToLittleEndian<quint16>(8, paletted.data() + 28);
    QByteArray offset = plain;
    qToLittleEndian<quint32>(58, offset.data() + 10);
    offset.insert(54, QByteArray(4, '\0'));
    for (const QByteArray& other : {paletted, offset, coreBitmap(5, 3, 24, pixelRows(5, 3)), plain.chopped(1)})
        EXPECT_FALSE(platform::decodePlainBitmap(other).has_value());
    expectSameImage(readStoredPicture(dir.write(QStringLiteral("offset.bmp"), offset)), decodedByQt(offset));
    EXPECT_TRUE(readStoredPicture(dir.write(QStringLiteral("short.bmp"), plain.chopped(1))).isNull());
    // A plain bitmap in a longer file reads its own bytes only.
    expectSameImage(readStoredPicture(dir.write(QStringLiteral("long.bmp"), plain + "trailing")), decodedByQt(plain));
}
