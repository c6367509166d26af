// Reading picture files from outside: what a file must hold before a decoder sees it, and the
// plain bitmaps read without one.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

#include "platform/picture_head.h"
#include "platform/picture_read.h"
#include "platform/testing/dirty_heap.h"
#include "platform/testing/new_picture_decoder.h"
#include "support/pixel_kit.h"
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
        {"not a picture.bmp", "BM but nothing more", false, false},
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

namespace {

// A file of a table of cases, and whether it is read.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    bool reads;
};

// A picture's presence as each reader sees it: whole, decoded, decoded as stored, and found
// readable by its header. One answer for all.
void expectRead(const QString& path, bool reads) {
    EXPECT_EQ(pictureFileIsWhole(path), reads);
    EXPECT_EQ(!readPicture(path).isNull(), reads);
    EXPECT_EQ(!readStoredPicture(path).isNull(), reads);
    EXPECT_EQ(isReadablePicture(path), reads);
}

// A bitmap with an info header of 40 bytes, `colours` palette entries and the pixel data as given.
QByteArray indexedBitmap(qint32 width, qint32 height, quint16 bits, quint32 compression, quint32 colours,
                         const QByteArray& pixels) {
    QByteArray file = bitmap(width, height, bits, compression, 0, QByteArray());
    file.truncate(14 + 40);
    qToLittleEndian(colours, file.data() + 46);
    QByteArray palette;
    for (quint32 i = 0; i < colours; ++i) palette += little<quint32>(0x00102030u * (i + 1));
    const quint32 offset = 14 + 40 + quint32(palette.size());
    qToLittleEndian(offset, file.data() + 10);
    qToLittleEndian(offset + quint32(pixels.size()), file.data() + 2);
    return file + palette + pixels;
}

// The LZW codes of a GIF frame's colour indices as a GIF encoder writes them (the code width
// grows with the table, a clear code when it is full), after the minimum code size and in
// sub-blocks of up to 255 bytes.
QByteArray gifData(const std::vector<quint8>& indices, int minCodeSize = 2) {
    const int clear = 1 << minCodeSize, end = clear + 1;
    std::map<std::pair<int, int>, int> table;
    int next = end + 1, width = minCodeSize + 1;
    QByteArray packed;
    quint32 pending = 0;
    int pendingBits = 0;
    const auto put = [&](int code) {
        pending |= quint32(code) << pendingBits;
        for (pendingBits += width; pendingBits >= 8; pendingBits -= 8, pending >>= 8) packed += char(pending & 0xFF);
    };
    put(clear);
    int prefix = -1;
    for (const quint8 k : indices) {
        if (prefix < 0) {
            prefix = k;
            continue;
        }
        if (const auto found = table.find({prefix, k}); found != table.end()) {
            prefix = found->second;
            continue;
        }
        put(prefix);
        const int entry = next++;
        table[{prefix, k}] = entry;
        if (entry >= (1 << width)) ++width;
        if (entry == 4095) {
            put(clear);
            table.clear();
            next = end + 1;
            width = minCodeSize + 1;
        }
        prefix = k;
    }
    if (prefix >= 0) put(prefix);
    put(end);
    if (pendingBits > 0) packed += char(pending & 0xFF);
    QByteArray data(1, char(minCodeSize));
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        data += char(block.size()) + block;
    }
    return data + '\0';
}

// One colour index over a whole frame.
QByteArray gifFill(QSize size, quint8 index) {
    return gifData(std::vector<quint8>(std::size_t(size.width()) * std::size_t(size.height()), index));
}

// The colour indices (x + 2y) % 4, row by row.
QByteArray gifPattern(QSize size) {
    std::vector<quint8> indices;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) indices.push_back(quint8((x + 2 * y) % 4));
    return gifData(indices);
}

struct GifFrame {
    QRect at;
    QByteArray data;  // as gifData writes it
};

// A GIF file: the logical screen with a table of four colours (black, white, red, blue), the
// frames, the trailer.
QByteArray gifFile(QSize screen, const std::vector<GifFrame>& frames) {
    QByteArray file = "GIF89a" + little<quint16>(quint16(screen.width())) + little<quint16>(quint16(screen.height())) +
                      QByteArray("\x81\0\0", 3) + QByteArray("\0\0\0\xff\xff\xff\xff\0\0\0\0\xff", 12);
    for (const GifFrame& f : frames)
        file += '\x2c' + little<quint16>(quint16(f.at.x())) + little<quint16>(quint16(f.at.y())) +
                little<quint16>(quint16(f.at.width())) + little<quint16>(quint16(f.at.height())) + '\0' + f.data;
    return file + '\x3b';
}

QByteArray jpeg(const QImage& image, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// 40 by 24 pixels, each of its own colour.
QImage gradient() {
    QImage image(40, 24, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 6, y * 10, (x + y) * 3));
    return image;
}

// Where a JPEG marker's segment starts (at its 0xFF); -1 when there is none.
qsizetype jpegMarker(const QByteArray& file, quint8 marker) { return file.indexOf(QByteArray("\xff", 1) + char(marker)); }

// The JPEG with the size its frame header declares changed.
QByteArray jpegDeclaring(QByteArray file, QSize size) {
    qsizetype at = jpegMarker(file, 0xC0);
    if (at < 0) at = jpegMarker(file, 0xC2);
    EXPECT_GE(at, 0);
    qToBigEndian(quint16(size.height()), file.data() + at + 5);
    qToBigEndian(quint16(size.width()), file.data() + at + 7);
    return file;
}

// The JPEG up to the end of its first scan header: the scan's data and the end are cut off.
QByteArray jpegCutAfterScanHeader(const QByteArray& file) {
    const qsizetype at = jpegMarker(file, 0xDA);
    EXPECT_GE(at, 0);
    return file.left(at + 2 + qFromBigEndian<quint16>(file.constData() + at + 2));
}

// The bitmap with the data offset of its file header pointing at the start of its palette.
QByteArray dataInPalette(QByteArray file) {
    qToLittleEndian<quint32>(14 + 40, file.data() + 10);
    return file;
}

}  // namespace

// A bitmap shorter than its headers is no picture: the decoder would make one of the declared
// size without writing a pixel of it. A header size the decoder does not know is read by it as
// the old 12-byte header's, so 29 bytes declared 64 by 64 or 4000 by 4000 pixels.
TEST(PictureRead, ABitmapHoldsItsFileHeaderAndTheWholeInfoHeaderItDeclares) {
    testkit::TempFolder dir;
    const QByteArray info = bitmap(64, 64, 24, 0, 0, pixelRows(64, 64));
    const QByteArray core = coreBitmap(64, 64, 24, pixelRows(64, 64));
    // The old header's fields after a header size the decoder does not know.
    const auto unknownHeader = [](quint32 headerSize, quint16 side) {
        return "BM" + little<quint32>(29) + little<quint32>(0) + little<quint32>(26) + little<quint32>(headerSize) +
               little<quint16>(side) + little<quint16>(side) + little<quint16>(1) + little<quint16>(24) + QByteArray(3, '\0');
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a bitmap cut at 14 bytes", info.left(14)},
        {"a bitmap cut at 26 bytes", info.left(26)},
        {"a bitmap cut at 29 bytes", info.left(29)},
        {"a bitmap cut at 53 bytes", info.left(53)},
        {"an old-header bitmap cut at 14 bytes", core.left(14)},
        {"an old-header bitmap cut at 25 bytes", core.left(25)},
        {"29 bytes with a header size of 0 declaring 64 by 64", unknownHeader(0, 64)},
        {"29 bytes with a header size of 0 declaring 4000 by 4000", unknownHeader(0, 4000)},
        {"29 bytes with a header size of 16 declaring 64 by 64", unknownHeader(16, 64)},
        // The decoder knows 1, 4, 8, 16, 24 and 32 bits a pixel, run lengths of 4 and 8 bits and
        // bit fields of 16 and 32 bits; it reads no other bitmap.
        {"a bitmap of an unknown compression declaring 4000 by 4000", bitmap(4000, 4000, 24, 7, 0, QByteArray(8, '\0'))},
        {"a bitmap of an unknown bit depth declaring 4000 by 4000", bitmap(4000, 4000, 5, 0, 0, QByteArray(8, '\0'))},
        {"a 24-bit bitmap of 8-bit run lengths", bitmap(4, 1, 24, 1, 0, QByteArray("\x04\x01\0\1", 4))},
        {"a bitmap with alpha bit fields", bitmap(4, 1, 32, 6, 0, QByteArray(16 + 16, '\x7f'))},
        {"a 56-byte header, which the decoder reads as the old one", [&] {
             QByteArray v3 = bitmap(4, 3, 24, 0, 0, QByteArray(16, '\0') + pixelRows(4, 3));
             qToLittleEndian<quint32>(56, v3.data() + 14);
             qToLittleEndian<quint32>(14 + 56, v3.data() + 10);
             return v3;
         }()},
        // The decoder reads the palette, then the pixels from where the file header says or, when
        // that lies before, right after the palette.
        {"an 8-bit bitmap whose data offset points into its palette, its rows a palette short",
         dataInPalette(bitmap(64, 64, 8, 0, 0, QByteArray(64 * 64 - 1024, '\x01')))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRead(dir.write(QStringLiteral("head.bmp"), c.bytes), false);
    }
    // The same bitmaps whole.
    expectRead(dir.write(QStringLiteral("info.bmp"), info), true);
    expectRead(dir.write(QStringLiteral("core.bmp"), core), true);
    const QByteArray inPalette = dataInPalette(bitmap(64, 64, 8, 0, 0, QByteArray(64 * 64, '\x01')));
    expectRead(dir.write(QStringLiteral("palette.bmp"), inPalette), true);
    expectSameImage(readPicture(dir.write(QStringLiteral("palette.bmp"), inPalette)),
                    decodedByQt(inPalette).convertToFormat(QImage::Format_RGB32));
}

// Run-length data must reach the last row: 64 bytes whose size field is 0 would otherwise
// decode to 5000 by 5000 pixels; and a large picture must be written in proportion to it. Files
// as encoders write them, each row ended by an end of line, the last by an end of bitmap (or
// both), or rows passed by a delta, are read.
TEST(PictureRead, RunLengthDataReachesItsLastRow) {
    testkit::TempFolder dir;
    const QByteArray eol("\0\0", 2), eob("\0\1", 2);
    // Three rows of 4 pixels, bottom-up: a run of 1s; 0 1 2 as an absolute run and a 2; 2 2 0 0.
    const QByteArray rows8[] = {QByteArray("\x04\x01", 2), QByteArray("\0\x03\0\x01\x02\0\x01\x02", 8),
                                QByteArray("\x02\x02\x02\0", 4)};
    const QByteArray every8 = rows8[0] + eol + rows8[1] + eol + rows8[2];
    // Two rows of 5 pixels at 4 bits: 1 2 1 2 1; then 3 0 1 as an absolute run and a run of two 2s.
    const QByteArray every4 = QByteArray("\x05\x12", 2) + eol + QByteArray("\0\x03\x30\x10\x02\x22", 6);
    // Deltas straight up to the given row; rows each of a run of `count` pixels, ended.
    const auto deltas = [](int row) {
        QByteArray out;
        for (; row > 0; row -= 255) out += QByteArray("\0\x02\0", 3) + char(std::min(row, 255));
        return out;
    };
    const auto rowsOf = [&](int count, int rows) { return (QByteArray(1, char(count)) + '\x01' + eol).repeated(rows); };
    const ReadCase cases[] = {
        {"rle8 each row ended, then the end", indexedBitmap(4, 3, 8, 1, 3, every8 + eol + eob), true},
        {"rle8 the last row ended by the end", indexedBitmap(4, 3, 8, 1, 3, every8 + eob), true},
        {"rle8 a row passed by a delta",
         indexedBitmap(4, 3, 8, 1, 3, rows8[0] + eol + QByteArray("\0\x02\0\x01", 4) + rows8[2] + eob), true},
        {"rle8 the end in the last row", indexedBitmap(4, 3, 8, 1, 3, rows8[0] + eol + rows8[1] + eol + eob), true},
        {"rle4 each row ended, then the end", indexedBitmap(5, 2, 4, 2, 4, every4 + eol + eob), true},
        {"rle4 the last row ended by the end", indexedBitmap(5, 2, 4, 2, 4, every4 + eob), true},
        {"rle8 the end before the last row", indexedBitmap(4, 3, 8, 1, 3, rows8[0] + eol + rows8[1] + eob), false},
        {"rle8 cut before the last row", indexedBitmap(4, 3, 8, 1, 3, rows8[0] + eol + rows8[1]), false},
        {"rle4 the end before the last row", indexedBitmap(5, 2, 4, 2, 4, QByteArray("\x05\x12", 2) + eob), false},
        {"rle8 of 64 bytes declaring 5000 by 5000",
         indexedBitmap(5000, 5000, 8, 1, 1, QByteArray("\x05\0", 2) + eol + eob), false},
        {"rle4 of 64 bytes declaring 5000 by 5000",
         indexedBitmap(5000, 5000, 4, 2, 1, QByteArray("\x05\0", 2) + eol + eob), false},
        // What the data passes by is palette colour 0: a picture of a million pixels at most is in
        // proportion to any data, a larger one when its runs write a sixteenth of it at least.
        {"rle8 of deltas alone declaring 1000 by 1000", indexedBitmap(1000, 1000, 8, 1, 3, deltas(999) + eob), true},
        {"rle8 of deltas alone declaring 5000 by 5000",
         indexedBitmap(5000, 5000, 8, 1, 256, deltas(4999) + eob), false},
        {"rle8 of 1,200 bytes declaring 2,424,836 by 2",
         indexedBitmap(2424836, 2, 8, 1, 256, QByteArray("\xff\x01", 2).repeated(30) + eol +
                                                  QByteArray("\xff\x01", 2).repeated(29) + eob), false},
        {"rle8 2000 by 1000 whose runs write a sixteenth", indexedBitmap(2000, 1000, 8, 1, 3, rowsOf(125, 1000) + eob),
         true},
        {"rle8 2000 by 1000 whose runs write less", indexedBitmap(2000, 1000, 8, 1, 3, rowsOf(124, 1000) + eob), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QStringLiteral("rle.bmp"), c.bytes);
        expectRead(path, c.reads);
    }
    // What the encoders' files hold, pixel for pixel (palette entry k is 0x102030 times k + 1).
    const QRgb index[] = {0xFF102030u, 0xFF204060u, 0xFF306090u, 0xFF4080C0u};
    const QImage three = readPicture(dir.write(QStringLiteral("three.bmp"), indexedBitmap(4, 3, 8, 1, 3, every8 + eob)));
    EXPECT_EQ(three.pixel(0, 2), index[1]);
    EXPECT_EQ(three.pixel(0, 1), index[0]);
    EXPECT_EQ(three.pixel(3, 1), index[2]);
    EXPECT_EQ(three.pixel(1, 0), index[2]);
    EXPECT_EQ(three.pixel(2, 0), index[0]);
    const QImage two = readPicture(dir.write(QStringLiteral("two.bmp"), indexedBitmap(5, 2, 4, 2, 4, every4 + eob)));
    EXPECT_EQ(two.pixel(4, 1), index[1]);
    EXPECT_EQ(two.pixel(0, 0), index[3]);
    EXPECT_EQ(two.pixel(2, 0), index[1]);
    EXPECT_EQ(two.pixel(4, 0), index[2]);
}

namespace {

// Runs of `count` pixels of one byte (two pixels of 4 bits each), up to 255 pixels a pair.
QByteArray rleRun(int count, quint8 value) {
    QByteArray out;
    for (; count > 0; count -= 255) out.append(char(std::min(count, 255))).append(char(value));
    return out;
}

QByteArray rleDelta(quint8 right, quint8 up) { return QByteArray("\0\x02", 2).append(char(right)).append(char(up)); }

// Deltas straight up by `rows` rows, up to 255 a delta.
QByteArray rleUp(int rows) {
    QByteArray out;
    for (; rows > 0; rows -= 255) out += rleDelta(0, quint8(std::min(rows, 255)));
    return out;
}

// The colour of palette entry k in indexedBitmap's files.
QRgb paletteColour(int k) { return 0xFF000000u | 0x00102030u * quint32(k + 1); }

// A picture in palette colour 0 with areas (top row first) of other palette colours.
QImage palettePicture(QSize size, std::initializer_list<std::pair<QRect, int>> areas) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(paletteColour(0));
    for (const auto& [area, k] : areas)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) image.setPixel(x, y, paletteColour(k));
    return image;
}

}  // namespace

// Run-length data may pass pixels by: an end of line before its row's end, a delta, an end of
// bitmap before the last pixel. The decoder writes nothing there; they are palette colour 0, as
// in a blank bitmap, whatever the memory under them held, also when the decoder makes a picture
// of its own rather than decode into the one it is given. Above the bottom row the decoder writes
// a run that passes its row's end on into the row decoded before; it cuts a run at the end of the
// bottom row, and reads the rest of an absolute run's bytes as what follows it.
TEST(PictureRead, PixelsRunLengthDataPassesByArePaletteColourZero) {
    testkit::TempFolder dir;
    const QByteArray eol("\0\0", 2), eob("\0\1", 2);
    QByteArray halfRows;
    for (int row = 0; row < 300; ++row) halfRows += rleRun(150, 1) + eol;
    const struct {
        const char* name;
        QByteArray bytes;
        QImage expected;
    } cases[] = {
        {"rle8 300 by 2: a delta, a row ended early, the end early",
         indexedBitmap(300, 2, 8, 1, 3, rleRun(100, 1) + rleDelta(100, 0) + rleRun(50, 2) + eol + rleRun(30, 1) + eob),
         palettePicture({300, 2}, {{QRect(0, 1, 100, 1), 1}, {QRect(200, 1, 50, 1), 2}, {QRect(0, 0, 30, 1), 1}})},
        {"rle4 300 by 2: a row ended early, a delta, the end early",
         indexedBitmap(300, 2, 4, 2, 3, rleRun(200, 0x22) + eol + rleDelta(50, 0) + rleRun(10, 0x11) + eob),
         palettePicture({300, 2}, {{QRect(0, 1, 200, 1), 2}, {QRect(50, 0, 10, 1), 1}})},
        {"rle8 300 by 300: every row ended halfway", indexedBitmap(300, 300, 8, 1, 3, halfRows + eob),
         palettePicture({300, 300}, {{QRect(0, 0, 150, 300), 1}})},
        {"rle8 64 by 64: rows passed by a delta",
         indexedBitmap(64, 64, 8, 1, 3, rleRun(64, 1) + eol + rleDelta(10, 62) + rleRun(5, 2) + eob),
         palettePicture({64, 64}, {{QRect(0, 63, 64, 1), 1}, {QRect(10, 0, 5, 1), 2}})},
        {"rle8 64 by 64 top-down: rows passed by a delta",
         indexedBitmap(64, -64, 8, 1, 3, rleRun(64, 1) + eol + rleDelta(10, 62) + rleRun(5, 2) + eob),
         palettePicture({64, 64}, {{QRect(0, 0, 64, 1), 1}, {QRect(10, 63, 5, 1), 2}})},
        {"rle8 6 by 3: a run past the end of the second row goes on into the bottom row",
         indexedBitmap(6, 3, 8, 1, 3, rleDelta(3, 0) + rleRun(3, 1) + eol + rleRun(10, 2) + eol + eob),
         palettePicture({6, 3}, {{QRect(3, 2, 3, 1), 1}, {QRect(0, 1, 6, 1), 2}, {QRect(0, 2, 2, 1), 2}})},
        {"rle8 6 by 3 top-down: a run past the end of the second row goes on into the top row",
         indexedBitmap(6, -3, 8, 1, 3, rleDelta(3, 0) + rleRun(3, 1) + eol + rleRun(10, 2) + eol + eob),
         palettePicture({6, 3}, {{QRect(3, 0, 3, 1), 1}, {QRect(0, 1, 6, 1), 2}, {QRect(0, 0, 2, 1), 2}})},
        {"rle8 6 by 2: an absolute run cut at the end of the bottom row, the rest of its bytes a row",
         indexedBitmap(6, 2, 8, 1, 4, rleRun(4, 1) + QByteArray("\0\x06\x03\x03\0\0\x04\x02", 8) + eob),
         palettePicture({6, 2}, {{QRect(0, 1, 4, 1), 1}, {QRect(4, 1, 2, 1), 3}, {QRect(0, 0, 4, 1), 2}})},
        {"rle4 5 by 2: an absolute run cut at the end of the bottom row, padded, the rest of its bytes a row",
         indexedBitmap(5, 2, 4, 2, 4, rleRun(3, 0x11) + QByteArray("\0\x05\x33\x30\0\0\x04\x22", 8) + eob),
         palettePicture({5, 2}, {{QRect(0, 1, 3, 1), 1}, {QRect(3, 1, 2, 1), 3}, {QRect(0, 0, 4, 1), 2}})},
        {"rle8 4 by 3: a delta past the top row stops in it",
         indexedBitmap(4, 3, 8, 1, 4, rleDelta(1, 9) + rleRun(2, 3) + eob),
         palettePicture({4, 3}, {{QRect(1, 0, 2, 1), 3}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QStringLiteral("rle.bmp"), c.bytes);
        // The decoder's picture holds a byte a pixel, each row padded to four.
        const std::size_t bytes = std::size_t((c.expected.width() + 3) / 4 * 4 * c.expected.height());
        const struct {
            quint8 fill;
            bool newPictures;
        } ways[] = {{0xA5, false}, {0x5A, false}, {0xA5, true}};
        for (const auto& way : ways) {
            const quint8 fill = way.fill;
            SCOPED_TRACE(testing::Message() << "fill " << int(fill) << (way.newPictures ? ", new pictures" : ""));
            std::optional<platform::fakes::BitmapDecoderMakingNewPictures> decoder;
            if (way.newPictures) decoder.emplace();
            const auto dirtied = [&](auto read) {
                const platform::fakes::DirtyHeap heap(fill, bytes);
                return QImage(read());
            };
            EXPECT_TRUE(testkit::imagesMatch(c.expected, dirtied([&] { return readPicture(path); })));
            EXPECT_TRUE(testkit::imagesMatch(c.expected, dirtied([&] { return readCheckedPicture(path).image; })));
            const QImage stored = dirtied([&] { return readStoredPicture(path); });
            EXPECT_EQ(stored.format(), QImage::Format_Indexed8);
            EXPECT_TRUE(testkit::imagesMatch(c.expected, stored.convertToFormat(QImage::Format_RGB32)));
            EXPECT_TRUE(testkit::imagesMatch(
                c.expected, dirtied([&] { return readPixmap(path).toImage(); }).convertToFormat(QImage::Format_RGB32)));
        }
    }
}

namespace {

// Run-length data that writes every pixel of its rows: runs and absolute runs of random lengths
// and palette indices below 4, each row ended by an end of line, the last by an end of bitmap.
QByteArray everyPixelWritten(int width, int rows, bool fourBits, uint32_t& seed) {
    const auto next = [&](int below) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % unsigned(below));
    };
    const auto pixelByte = [&] { return char(fourBits ? next(4) << 4 | next(4) : next(4)); };
    QByteArray data;
    for (int row = 0; row < rows; ++row) {
        for (int x = 0; x < width;) {
            const int count = std::min(width - x, 1 + next(40));
            if (count >= 3 && next(2)) {
                QByteArray pixels;
                for (int i = 0; i < (fourBits ? (count + 1) / 2 : count); ++i) pixels += pixelByte();
                if (pixels.size() % 2) pixels += '\0';
                data += QByteArray(1, '\0') + char(count) + pixels;
            } else {
                data += char(count) + QByteArray(1, pixelByte());
            }
            x += count;
        }
        data += QByteArray(1, '\0').append(char(row + 1 < rows ? 0 : 1));
    }
    return data;
}

}  // namespace

// Run-length files whose data writes every pixel read as the decoder reads them, byte for byte,
// whether it decodes into the picture it is given or makes one of its own.
TEST(PictureRead, RunLengthBitmapsThatWriteEveryPixelReadAsTheDecoderReadsThem) {
    testkit::TempFolder dir;
    uint32_t seed = 7;
    for (const bool fourBits : {false, true}) {
        for (const qint32 width : {1, 2, 3, 5, 8, 41, 300}) {
            for (const qint32 height : {1, 3, -3}) {
                SCOPED_TRACE(
                    QStringLiteral("%1 bits, %2 x %3").arg(fourBits ? 4 : 8).arg(width).arg(height).toStdString());
                const QByteArray bytes = indexedBitmap(width, height, fourBits ? 4 : 8, fourBits ? 2 : 1, 4,
                                                       everyPixelWritten(width, std::abs(height), fourBits, seed));
                const QString path = dir.write(QStringLiteral("rle.bmp"), bytes);
                const QImage qt = decodedByQt(bytes);
                ASSERT_FALSE(qt.isNull());
                for (const bool newPictures : {false, true}) {
                    SCOPED_TRACE(newPictures ? "a decoder making new pictures" : "a decoder keeping the picture given");
                    std::optional<platform::fakes::BitmapDecoderMakingNewPictures> decoder;
                    if (newPictures) decoder.emplace();
                    const QImage stored = readStoredPicture(path);
                    ASSERT_FALSE(stored.isNull());
                    EXPECT_EQ(stored.format(), qt.format());
                    EXPECT_EQ(stored.colorTable(), qt.colorTable());
                    ASSERT_EQ(stored.size(), qt.size());
                    for (int y = 0; y < qt.height(); ++y)
                        ASSERT_EQ(std::memcmp(stored.constScanLine(y), qt.constScanLine(y), std::size_t(width)), 0)
                            << "row " << y;
                    expectSameImage(readPicture(path), qt.convertToFormat(QImage::Format_RGB32));
                }
            }
        }
    }
}

// The proportion rule counts the pixels the decoder writes, walking the data as it walks it: it
// cuts a run at the end of the bottom row and reads the rest of an absolute run's bytes as what
// follows; above the bottom row a run writes on into the rows below; a delta stops at the last
// column and the top row; the data starts after the palette. Data that ends inside a run would
// have the decoder write bytes the file does not hold.
TEST(PictureRead, TheProportionRuleCountsThePixelsTheDecoderWrites) {
    testkit::TempFolder dir;
    const QByteArray eol("\0\0", 2), eob("\0\1", 2);
    // Rows of `width` pixels written whole by runs, each ended.
    const auto fullRows = [&](int width, int rows) { return (rleRun(width, 1) + eol).repeated(rows); };
    // The bottom row written, then an absolute run of 255 pixels at its end, which the decoder cuts
    // to none: the end of bitmap that starts its bytes ends the picture. Past them 312 rows are
    // written whole, and deltas reach the top.
    const QByteArray endInsideAbsoluteRun = rleRun(5000, 1) + QByteArray("\0\xff", 2) + eob +
                                            QByteArray(254, '\x01') + eol + fullRows(5000, 312) +
                                            rleUp(5000 - 1 - 313) + eob;
    // A palette whose bytes are runs writing 30 rows of 4080 pixels, with the data offset pointing at
    // it; the data after it only passes to the top row.
    QByteArray paletteOfRuns = bitmap(4080, 400, 8, 1, 0, rleUp(399) + eob);
    paletteOfRuns.replace(14 + 40, 1024, fullRows(4080, 30) + eol + eol);
    paletteOfRuns = dataInPalette(paletteOfRuns);
    const ReadCase cases[] = {
        {"rle8 5000 by 5000 whose data the decoder ends in an absolute run cut at the bottom row's end",
         indexedBitmap(5000, 5000, 8, 1, 3, endInsideAbsoluteRun), false},
        {"rle8 4080 by 400 whose data offset points into a palette of runs", paletteOfRuns, false},
        {"rle8 2000 by 1000: a delta past the top, runs there writing a sixteenth into the rows below",
         indexedBitmap(2000, 1000, 8, 1, 3, rleUp(1020) + rleRun(255 * 491, 1) + eob), true},
        {"rle8 2000 by 1000: a delta past the top, runs there writing less",
         indexedBitmap(2000, 1000, 8, 1, 3, rleUp(1020) + rleRun(255 * 490, 1) + eob), false},
        {"rle8 whose data ends inside a run once its last row is written",
         indexedBitmap(4, 2, 8, 1, 3, rleRun(4, 1) + eol + rleRun(4, 2) + '\x05'), false},
        {"rle4 whose data ends inside an absolute run once its last row is written",
         indexedBitmap(4, 2, 4, 2, 3, rleRun(4, 0x11) + eol + rleRun(4, 0x22) + QByteArray("\0\x03\x12", 3)), false},
        {"rle8 whose data ends after its last row is written",
         indexedBitmap(4, 2, 8, 1, 3, rleRun(4, 1) + eol + rleRun(4, 2)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRead(dir.write(QStringLiteral("rle.bmp"), c.bytes), c.reads);
    }
}

// A pixel written again counts once: above the bottom row a run carries on over the rows below,
// already written, and a delta that stops at the last column lets the next run write the same
// pixels again. Data that writes few pixels many times is out of proportion to a large picture.
TEST(PictureRead, TheProportionRuleCountsAPixelWrittenAgainOnce) {
    testkit::TempFolder dir;
    const QByteArray eob("\0\1", 2);
    // At the top row, a run of 255 and a delta of (0, 0), `times` times: the runs reach the row's
    // end, then each writes its last pixel and the 254 after it again.
    const auto againAtTheTop = [](int rows, quint8 colour, int times) {
        return rleUp(rows - 1) + (rleRun(255, colour) + rleDelta(0, 0)).repeated(times);
    };
    // A delta past the top, then runs writing `pixels` from there into the rows below, then the
    // last column of the top row written again, with the 254 pixels after it, 100 times.
    const auto shareThenAgain = [](int pixels) {
        return rleUp(1020) + rleRun(pixels, 1) + (rleDelta(0, 0) + rleRun(255, 1)).repeated(100);
    };
    const ReadCase cases[] = {
        {"rle8 5000 by 5000 of 38 KB", indexedBitmap(5000, 5000, 8, 1, 3, againAtTheTop(5000, 1, 6200) + eob), false},
        {"rle8 2000 by 2000 of 7 KB", indexedBitmap(2000, 2000, 8, 1, 3, againAtTheTop(2000, 1, 1000) + eob), false},
        {"rle4 1024 by 1025 of 3 KB", indexedBitmap(1024, 1025, 4, 2, 3, againAtTheTop(1025, 0x11, 270) + eob), false},
        {"rle8 8 by 150,000 whose runs carry on over the same rows",
         indexedBitmap(8, 150000, 8, 1, 3, againAtTheTop(150000, 1, 300) + eob), false},
        {"rle8 1100 by 1000 whose bottom row's last pixel is written 70,000 times",
         indexedBitmap(1100, 1000, 8, 1, 3,
                       rleRun(1100, 1) + (rleDelta(0, 0) + rleRun(255, 1)).repeated(70000) + rleUp(999) + eob),
         false},
        {"rle8 2000 by 1000 whose runs write a sixteenth, then the same pixels again",
         indexedBitmap(2000, 1000, 8, 1, 3, shareThenAgain(255 * 491) + eob), true},
        {"rle8 2000 by 1000 whose runs write less, then the same pixels again",
         indexedBitmap(2000, 1000, 8, 1, 3, shareThenAgain(255 * 490) + eob), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRead(dir.write(QStringLiteral("rle.bmp"), c.bytes), c.reads);
    }
}

namespace {

// The decoder's walk of run-length data, a pixel at a time: its picture of a byte a pixel, each
// row padded to four bytes, the bottom row last in memory, and where it stops.
struct DecoderModel {
    int width, rows, stride;
    std::vector<bool> written;  // by byte of the picture, padding included
    qint64 x = 0, y = 0;
    bool ended = false, cut = false;

    bool pixelWritten(int row, int column) const { return written[std::size_t(row * stride + column)]; }
    qint64 pixelsWritten() const {
        qint64 count = 0;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < width; ++column) count += pixelWritten(row, column);
        return count;
    }
    // Whether the proportion rule takes the picture: data that reaches the last row, ends inside no
    // run and, past a million pixels, writes a sixteenth of them.
    bool whole() const {
        const bool reached = y >= rows || (y == rows - 1 && (ended || x >= width));
        const qint64 pixels = qint64(width) * rows;
        return reached && !cut && (pixels <= 1024 * 1024 || pixelsWritten() * 16 >= pixels);
    }
};

DecoderModel decoderModel(const QByteArray& data, int width, int rows, bool fourBits) {
    DecoderModel m{width, rows, (width + 3) / 4 * 4, {}};
    m.written.assign(std::size_t(m.stride) * std::size_t(rows), false);
    const qint64 end = qint64(rows - 1) * m.stride + width;  // the end of the bottom row
    // Writes up to `count` pixels one by one, no further than the end of the bottom row.
    const auto write = [&](qint64 count) {
        for (; count > 0; --count) {
            const qint64 at = (rows - 1 - m.y) * m.stride + m.x;
            if (at >= end) return;
            m.written[std::size_t(at)] = true;
            ++m.x;
        }
    };
    qsizetype i = 0;
    const auto byte = [&] { return quint8(data[i++]); };
    while (m.y < rows && i < data.size()) {
        const quint8 first = byte();
        if (i == data.size()) {
            m.cut = first > 0;
            break;
        }
        const quint8 second = byte();
        if (first > 0) {
            write(first);
        } else if (second == 0) {
            m.x = 0;
            ++m.y;
        } else if (second == 1) {
            m.ended = true;
            break;
        } else if (second == 2) {
            if (i + 2 > data.size()) break;
            m.x = std::min<qint64>(m.x + byte(), width - 1);
            m.y = std::min<qint64>(m.y + byte(), rows - 1);
        } else {
            const qint64 from = m.x;
            write(second);
            const qint64 bytes = fourBits ? (m.x - from + 1) / 2 : m.x - from;
            if (i + bytes > data.size()) {
                m.cut = true;
                break;
            }
            i += bytes + bytes % 2;
        }
    }
    return m;
}

// An absolute run of `count` pixels of one byte, padded to an even number of bytes.
QByteArray rleAbsolute(int count, bool fourBits) {
    const int bytes = fourBits ? (count + 1) / 2 : count;
    return QByteArray(1, '\0') + char(count) + QByteArray(bytes + bytes % 2, '\x11');
}

}  // namespace

// In a narrow picture a run above the bottom row carries on over the padding down many rows: one
// of 255 crosses 64 rows of a picture a pixel wide. Every pixel it writes is counted once, as a
// model of the decoder that writes a pixel at a time counts it, for pictures 1 to 65 pixels wide:
// runs one after the other, cut at the end of the bottom row, ending at a row's last pixel or at
// the end of its padding, starting in the padding, after deltas, writing pixels again, and absolute
// runs. Rows written whole above them bring each picture to a sixteenth written, and one pixel
// short of it; the decoder's writes, row by row, are the model's.
TEST(PictureRead, RunsCarriedDownManyRowsCountEachPixelTheyWriteOnce) {
    testkit::TempFolder dir;
    const QByteArray eol("\0\0", 2), eob("\0\1", 2);
    const struct {
        const char* name;
        bool fourBits;
        QByteArray (*data)(int width, int stride, bool fourBits);
    } patterns[] = {
        {"runs one after the other", false, [](int, int, bool) { return rleUp(600) + rleRun(255 * 8, 1); }},
        {"rle4 runs one after the other", true, [](int, int, bool) { return rleUp(600) + rleRun(255 * 8, 0x11); }},
        {"runs cut at the end of the bottom row", false, [](int, int, bool) { return rleUp(3) + rleRun(255 * 8, 1); }},
        {"runs ending at a row's last pixel and at its padding's end", false,
         [](int width, int stride, bool) {
             QByteArray out = rleUp(600);
             for (int rows = 1; rows <= 4; ++rows)
                 out += rleRun(rows * stride + width, 1) + QByteArray("\0\0", 2) + rleRun(rows * stride, 1) +
                        QByteArray("\0\0", 2) + rleRun(rows * stride + width - 1, 1) + QByteArray("\0\0", 2);
             return out;
         }},
        {"runs starting in a row's padding", false,
         [](int width, int, bool) {
             return rleUp(600) + (rleRun(width + 1, 1) + rleRun(100, 1) + rleRun(3, 1)).repeated(6);
         }},
        {"runs from the last column after deltas right and up", false,
         [](int, int, bool) { return rleUp(600) + (rleRun(200, 1) + rleDelta(2, 1)).repeated(20); }},
        {"runs writing the same pixels again", false,
         [](int, int, bool) {
             return rleUp(600) + ((rleRun(255, 1) + rleDelta(0, 0)).repeated(5) + rleDelta(0, 7)).repeated(4);
         }},
        {"absolute runs one after the other", false,
         [](int, int, bool fourBits) { return rleUp(600) + rleAbsolute(201, fourBits).repeated(9); }},
        {"rle4 absolute runs one after the other", true,
         [](int, int, bool fourBits) { return rleUp(600) + rleAbsolute(201, fourBits).repeated(9); }},
    };
    for (const int width : {1, 2, 7, 8, 9, 63, 64, 65}) {
        const int rows = 1100000 / width + 1, stride = (width + 3) / 4 * 4;
        const qint64 share = (qint64(width) * rows + 15) / 16;
        for (const auto& pattern : patterns) {
            SCOPED_TRACE(testing::Message() << pattern.name << ", " << width << " pixels wide");
            const bool fourBits = pattern.fourBits;
            const QByteArray carried = pattern.data(width, stride, fourBits) + eol;
            const DecoderModel below = decoderModel(carried, width, rows, fourBits);
            ASSERT_LT(below.pixelsWritten(), share);
            // Rows written whole from the first column above the carried runs, `pixels` in all.
            const auto withRowsAbove = [&](qint64 pixels) {
                QByteArray data = carried;
                qint64 y = below.y;
                for (; pixels > 0; pixels -= width, ++y)
                    data += rleRun(int(std::min<qint64>(pixels, width)), 0x11) + eol;
                return data + rleUp(int(rows - 1 - y)) + eob;
            };
            for (const qint64 shortBy : {0, 1}) {
                SCOPED_TRACE(shortBy ? "a pixel short of a sixteenth" : "a sixteenth");
                const QByteArray data = withRowsAbove(share - below.pixelsWritten() - shortBy);
                const DecoderModel model = decoderModel(data, width, rows, fourBits);
                ASSERT_EQ(model.whole(), !shortBy);
                const QByteArray bytes = indexedBitmap(width, rows, fourBits ? 4 : 8, fourBits ? 2 : 1, 3, data);
                EXPECT_EQ(pictureFileIsWhole(dir.write(QStringLiteral("rle.bmp"), bytes)), model.whole());
                if (shortBy) continue;
                std::vector<bool> written(std::size_t(width) * std::size_t(rows), false);
                QBuffer in;
                in.setData(bytes);
                ASSERT_TRUE(in.open(QIODevice::ReadOnly));
                forEachRunLengthWrite(in, [&](int row, int column, int count) {
                    ASSERT_TRUE(row >= 0 && row < rows && column >= 0 && count > 0 && column + count <= width);
                    for (int c = column; c < column + count; ++c) written[std::size_t(row) * width + c] = true;
                });
                for (int row = 0; row < rows; ++row)
                    for (int column = 0; column < width; ++column)
                        ASSERT_EQ(written[std::size_t(row) * width + column], model.pixelWritten(row, column))
                            << "row " << row << ", column " << column;
            }
        }
    }
}

namespace {

// The toolkit's allocation limit, in megabytes, for one scope.
class AllocationLimit {
public:
    explicit AllocationLimit(int megabytes) : was_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(was_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int was_;
};

}  // namespace

// Qt refuses to decode a picture whose pixels, counted at four bytes each, pass its allocation
// limit (128 MB unless set otherwise): the same bound holds for run-length pictures, read when the
// picture is read, whatever their pixels take as they are stored.
TEST(PictureRead, RunLengthPicturesKeepTheToolkitsMemoryBound) {
    testkit::TempFolder dir;
    const QByteArray eol("\0\0", 2), eob("\0\1", 2);
    const auto rows = [&](int width, int count, quint8 value) { return (rleRun(width, value) + eol).repeated(count); };
    // Read as Qt reads it, and by every reader, or by none.
    const auto expectDecoded = [&](const ReadCase& c) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodedByQt(c.bytes).isNull(), !c.reads);
        const QString path = dir.write(QStringLiteral("rle.bmp"), c.bytes);
        EXPECT_TRUE(pictureFileIsWhole(path));
        EXPECT_EQ(!readPicture(path).isNull(), c.reads);
        EXPECT_EQ(!readStoredPicture(path).isNull(), c.reads);
        EXPECT_EQ(!readPixmap(path).isNull(), c.reads);
        EXPECT_EQ(readCheckedPicture(path).check, c.reads ? PictureCheck::Readable : PictureCheck::Unreadable);
    };
    // 129 rows of 16384 pixels written: a sixteenth of 16384 by 2049.
    expectDecoded({"rle8 16384 by 2049 at the limit Qt starts with",
                   indexedBitmap(16384, 2049, 8, 1, 3, rows(16384, 129, 1) + rleUp(2048 - 129) + eob), false});
    // At a limit of 1 MB, 512 by 512 pixels at most.
    const AllocationLimit limit(1);
    const ReadCase cases[] = {
        {"rle8 512 by 512", indexedBitmap(512, 512, 8, 1, 3, rows(512, 512, 1) + eob), true},
        {"rle8 512 by 513", indexedBitmap(512, 513, 8, 1, 3, rows(512, 513, 1) + eob), false},
        {"rle4 512 by 512", indexedBitmap(512, 512, 4, 2, 3, rows(512, 512, 0x11) + eob), true},
        {"rle4 512 by 513", indexedBitmap(512, 513, 4, 2, 3, rows(512, 513, 0x11) + eob), false},
        {"rle8 513 by 512 top-down", indexedBitmap(513, -512, 8, 1, 3, rows(513, 512, 1) + eob), false},
    };
    for (const auto& c : cases) expectDecoded(c);
}

// Where only a count of every pixel tells whether run-length data writes its share, it is made
// for a picture the toolkit's memory bound lets the decoder make: a larger one is refused before
// any memory is taken for its pixels. Data whose rows tell the count is whole whatever the bound.
TEST(PictureRead, OnlyAPictureTheMemoryBoundAllowsHasEveryPixelCounted) {
    testkit::TempFolder dir;
    const QByteArray eol("\0\0", 2), eob("\0\1", 2);
    // 2000 by 1000, 8,000,000 bytes at four a pixel. From the top row a run writes a sixteenth on
    // into the rows below, then the top row's last column and the pixels after it again.
    const QByteArray carried = indexedBitmap(
        2000, 1000, 8, 1, 3, rleUp(1020) + rleRun(255 * 491, 1) + (rleDelta(0, 0) + rleRun(255, 1)).repeated(100) + eob);
    // A sixteenth in rows ended one by one.
    const QByteArray rows =
        indexedBitmap(2000, 1000, 8, 1, 3, (rleRun(2000, 1) + eol).repeated(63) + rleUp(999 - 63) + eob);
    struct Case {
        const char* name;
        const QByteArray& bytes;
        int megabytes;
        bool whole, reads;
    };
    const Case cases[] = {
        {"carried on, at 8 MB", carried, 8, true, true},
        {"carried on, at 7 MB", carried, 7, false, false},
        {"in rows, at 8 MB", rows, 8, true, true},
        {"in rows, at 7 MB", rows, 7, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AllocationLimit limit(c.megabytes);
        const QString path = dir.write(QStringLiteral("rle.bmp"), c.bytes);
        EXPECT_EQ(pictureFileIsWhole(path), c.whole);
        EXPECT_EQ(checkPicture(path), c.whole ? PictureCheck::Readable : PictureCheck::Unreadable);
        EXPECT_EQ(!readPicture(path).isNull(), c.reads);
    }
}

// A GIF is the size of its screen, whatever its frames: frames that cover almost nothing of a
// large screen, or whose data cannot fill them, make a picture out of proportion to the file.
// Several frames, small frames that cover the screen together, and small screens are read.
TEST(PictureRead, GifFramesCoverTheirScreen) {
    testkit::TempFolder dir;
    const QByteArray dot = gifFill(QSize(1, 1), 1);
    const QSize big(5000, 5000);
    // 1200 by 1000: more than a million pixels, covered by four frames of 600 by 500.
    const QSize wide(1200, 1000), quarter(600, 500);
    const QByteArray quarterData = gifFill(quarter, 2);
    // A screen of no size around a frame of 4 by 5, with an extension before the frame.
    const QByteArray noSize = gifFile(QSize(0, 0), {{QRect(2, 3, 4, 5), gifFill(QSize(4, 5), 1)}});
    const auto withExtension = [](const QByteArray& file, const QByteArray& extension) {
        constexpr qsizetype kFirstFrame = 6 + 7 + 12;  // signature, screen, colour table
        return file.left(kFirstFrame) + extension + file.mid(kFirstFrame);
    };
    const ReadCase cases[] = {
        {"one frame over its screen", gifFile(QSize(40, 30), {{QRect(0, 0, 40, 30), gifPattern(QSize(40, 30))}}), true},
        {"three frames", gifFile(QSize(8, 8), {{QRect(0, 0, 8, 8), gifFill(QSize(8, 8), 1)},
                                               {QRect(0, 0, 8, 8), gifFill(QSize(8, 8), 2)},
                                               {QRect(2, 2, 4, 4), gifFill(QSize(4, 4), 3)}}),
         true},
        {"a small first frame, the screen covered by the frames after it",
         gifFile(wide, {{QRect(10, 10, 1, 1), dot},
                        {QRect(QPoint(0, 0), quarter), quarterData},
                        {QRect(QPoint(600, 0), quarter), quarterData},
                        {QRect(QPoint(0, 500), quarter), quarterData},
                        {QRect(QPoint(600, 500), quarter), quarterData}}),
         true},
        {"a small frame on a small screen", gifFile(QSize(320, 200), {{QRect(0, 0, 40, 25), gifFill(QSize(40, 25), 1)}}),
         true},
        {"a screen of no size takes its frame's", gifFile(QSize(0, 0), {{QRect(2, 3, 4, 5), gifFill(QSize(4, 5), 1)}}),
         true},
        {"one pixel on a screen of 5000 by 5000", gifFile(big, {{QRect(0, 0, 1, 1), dot}}), false},
        {"two pixels at the corners of 5000 by 5000",
         gifFile(big, {{QRect(0, 0, 1, 1), dot}, {QRect(4999, 4999, 1, 1), dot}}), false},
        {"a frame of 5000 by 5000 with the data of one pixel", gifFile(big, {{QRect(QPoint(0, 0), big), dot}}), false},
        {"a screen of no size around a frame with the data of one pixel",
         gifFile(QSize(0, 0), {{QRect(QPoint(0, 0), big), dot}}), false},
        // A block that runs past the file's end holds only the bytes the file has: 27 bytes
        // cover no sixteenth of 5000 by 5000.
        {"27 bytes whose data block claims more than the file holds",
         QByteArray("GIF89a\x88\x13\x88\x13\0\0\0\x2c\0\0\0\0\xe2\x04\xe2\x04\0\x02\xff\x44\x01", 27), false},
        {"a screen of no size around a frame whose data block claims more than the file holds",
         "GIF89a" + QByteArray(7, '\0') + QByteArray("\x2c\0\0\0\0\xe2\x04\xe2\x04\0\x02\xff\x44\x01", 14), false},
        {"cut inside its screen", QByteArray("GIF89a\x88\x13\x88", 9), false},
        {"cut inside its colour table", gifFile(big, {{QRect(0, 0, 1, 1), dot}}).left(13 + 5), false},
        {"a small screen cut inside its colour table", gifFile(QSize(8, 8), {{QRect(0, 0, 1, 1), dot}}).left(13 + 5), false},
        {"a small first frame, the rest of the screen never covered",
         gifFile(wide, {{QRect(10, 10, 1, 1), dot}, {QRect(QPoint(0, 0), QSize(60, 50)), gifFill(QSize(60, 50), 2)}}),
         false},
        // The decoder reads a graphic control or application extension's first block whole, an
        // empty one too, and only then looks for the end of its blocks.
        {"a screen of no height, a graphic control extension whose first block is empty",
         QByteArray::fromHex("47494638396188130000800000000000ffffff21f900002c00000000881388130002028405003b"), false},
        {"a screen of no height, an application extension whose first block is empty",
         QByteArray::fromHex("47494638396188130000800000000000ffffff21ff00002c00000000881388130002028405003b"), false},
        {"a screen of no height around a frame 126720 rows down, behind an empty first block",
         QByteArray::fromHex("47494638396149000000800000000000ffffff21f900002c000001ef4900ffff0002028405003b"), false},
        {"a graphic control extension of four bytes before the frame",
         withExtension(noSize, QByteArray::fromHex("21f9040000000000")), true},
        {"a graphic control extension whose empty first block has a block after it",
         withExtension(noSize, QByteArray::fromHex("21f9000301020300")), true},
        {"an application extension whose empty first block has a block after it",
         withExtension(noSize, QByteArray::fromHex("21ff0002010200")), true},
        {"a comment extension ended by an empty block", withExtension(noSize, QByteArray::fromHex("21fe00")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRead(dir.write(QStringLiteral("a.gif"), c.bytes), c.reads);
    }
    // What the encoder wrote is what is read.
    const QImage pattern = readPicture(dir.write(QStringLiteral("pattern.gif"), cases[0].bytes));
    const QRgb colours[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)};
    ASSERT_EQ(pattern.size(), QSize(40, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(pattern.pixel(x, y), colours[(x + 2 * y) % 4]) << x << "," << y;
    const QImage three = readPicture(dir.write(QStringLiteral("three.gif"), cases[1].bytes));
    EXPECT_EQ(three.size(), QSize(8, 8));
    EXPECT_EQ(three.pixel(7, 7), qRgb(255, 255, 255));
    const QImage covered = readPicture(dir.write(QStringLiteral("covered.gif"), cases[2].bytes));
    EXPECT_EQ(covered.size(), wide);
    const QImage none = readPicture(dir.write(QStringLiteral("none.gif"), cases[4].bytes));
    EXPECT_EQ(none.size(), QSize(6, 8));
}

// A JPEG's scan data runs to its end marker and is long enough for the blocks it declares:
// one cut after its scan header would decode to a picture of the declared size, grey where the
// data is missing.
TEST(PictureRead, JpegScanDataRunsToItsEnd) {
    testkit::TempFolder dir;
    const QImage image = gradient();
    const QByteArray baseline = jpeg(image, false), progressive = jpeg(image, true);
    ASSERT_GT(jpegMarker(progressive, 0xC2), 0);
    const QByteArray end("\xff\xd9", 2);
    const qsizetype secondScan = progressive.indexOf("\xff\xda", jpegMarker(progressive, 0xDA) + 2);
    ASSERT_GT(secondScan, 0);
    const ReadCase cases[] = {
        {"baseline", baseline, true},
        {"progressive", progressive, true},
        {"bytes after the end", baseline + "trailing bytes", true},
        {"cut after its scan header", jpegCutAfterScanHeader(baseline), false},
        {"cut inside its scan data", baseline.chopped(40), false},
        {"a progressive one cut after its first scan", progressive.left(secondScan), false},
        {"5000 by 5000 cut after its scan header", jpegCutAfterScanHeader(jpegDeclaring(baseline, QSize(5000, 5000))), false},
        {"5000 by 5000 with no scan data before its end",
         jpegCutAfterScanHeader(jpegDeclaring(baseline, QSize(5000, 5000))) + end, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRead(dir.write(QStringLiteral("a.jpg"), c.bytes), c.reads);
    }
}

// Where a use has a natural size, a larger picture is refused before it is decoded; a GIF's size
// is its screen's, not its first frame's.
TEST(PictureRead, AUseMayBoundThePictureSize) {
    testkit::TempFolder dir;
    const QSize bound(128, 100);
    const auto filled = [](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(20, 40, 60));
        return image;
    };
    const auto png = [&](QSize size) { return encoded(filled(size), "PNG"); };
    const auto bmp = [](QSize size) {
        return bitmap(size.width(), size.height(), 24, 0, 0, pixelRows(size.width(), size.height()));
    };
    const struct {
        const char* name;
        QByteArray bytes;
        bool fits;
    } cases[] = {
        {"a bitmap as large as the bound.bmp", bmp(bound), true},
        {"a bitmap one pixel wider.bmp", bmp(QSize(129, 1)), false},
        {"a bitmap one pixel higher.bmp", bmp(QSize(1, 101)), false},
        {"a top-down bitmap one pixel higher.bmp", bitmap(1, -101, 24, 0, 0, pixelRows(1, 101)), false},
        {"an old-header bitmap one pixel wider.bmp", coreBitmap(129, 1, 24, pixelRows(129, 1)), false},
        {"a png as large as the bound.png", png(bound), true},
        {"a png one pixel wider.png", png(QSize(129, 100)), false},
        {"a jpeg one pixel higher.jpg", jpeg(filled(QSize(8, 101)), false), false},
        {"a jpeg as large as the bound.jpg", jpeg(filled(bound), false), true},
        {"a small frame on a screen wider than the bound.gif",
         gifFile(QSize(200, 20), {{QRect(0, 0, 100, 20), gifFill(QSize(100, 20), 1)}}), false},
        {"a gif as large as the bound.gif", gifFile(bound, {{QRect(QPoint(0, 0), bound), gifFill(bound, 1)}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QString::fromLatin1(c.name), c.bytes);
        ASSERT_FALSE(readPicture(path).isNull());
        EXPECT_EQ(!readPicture(path, bound).isNull(), c.fits);
        EXPECT_EQ(!readStoredPicture(path, bound).isNull(), c.fits);
        EXPECT_EQ(isReadablePicture(path, bound), c.fits);
        EXPECT_EQ(checkPicture(path, bound), c.fits ? PictureCheck::Readable : PictureCheck::TooLarge);
    }
    // A file that holds no whole picture cannot be read, whatever size its header declares.
    const struct {
        const char* name;
        QByteArray bytes;
    } unreadable[] = {
        {"words.bmp", "no picture at all, only words"},
        {"empty.png", ""},
        {"a bitmap declaring 4000 by 4000.bmp", bitmap(4000, 4000, 24, 0, 0, "\x01\x02")},
        {"a bitmap one byte short.bmp", bmp(QSize(8, 8)).chopped(1)},
        {"a png cut short.png", png(QSize(8, 8)).chopped(20)},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(checkPicture(path, bound), PictureCheck::Unreadable);
        EXPECT_EQ(checkPicture(path), PictureCheck::Unreadable);
    }
    EXPECT_EQ(checkPicture(dir.file("missing.png"), bound), PictureCheck::Unreadable);
}

// The formats with text headers that Qt decodes itself, whatever a file's name: a header
// declaring 5000 by 5000 in a few dozen bytes would decode to 25 million blank pixels. Files as
// Qt and other programs write them are read.
TEST(PictureRead, PortableBitmapsAndXPicturesHoldEveryPixelTheyDeclare) {
    testkit::TempFolder dir;
    QImage image(12, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, (x + y) % 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const ReadCase cases[] = {
        {"pbm as Qt writes it", encoded(image, "PBM"), true},
        {"pgm as Qt writes it", encoded(image, "PGM"), true},
        {"ppm as Qt writes it", encoded(image, "PPM"), true},
        {"xbm as Qt writes it", encoded(image, "XBM"), true},
        {"xpm as Qt writes it", encoded(image, "XPM"), true},
        {"plain pbm with a comment", "P1\n# made by hand\n3 2\n0 1 0\n1 0 1\n", true},
        {"plain pbm with a blank between samples", "P1 3 2 0 1 0 1 0 1", true},
        // Its decoder reads a plain sample as a number up to the byte after it.
        {"plain pbm without blanks between samples", "P1 3 2 010101", false},
        {"plain pgm without blanks between samples", "P2 2 2 9 1234", false},
        {"plain pgm", "P2 2 2 255\n0 64\n128 255\n", true},
        {"plain ppm", "P3 2 1 255\n255 0 0 0 0 255", true},
        {"16-bit ppm", "P6 1 1 65535\n" + QByteArray(6, '\x7f'), true},
        {"pbm declaring 5000 by 5000", QByteArray("P4 5000 5000\n\0\0", 15), false},
        {"pgm declaring 5000 by 5000", QByteArray("P5 5000 5000 255\n\0\0", 19), false},
        {"ppm declaring 5000 by 5000", QByteArray("P6 5000 5000 255\n\0\0", 19), false},
        {"16-bit ppm one row short", "P6 2 2 65535\n" + QByteArray(12, '\x7f'), false},
        {"plain pbm declaring 5000 by 5000", "P1 5000 5000\n0 1", false},
        {"plain ppm declaring 5000 by 5000", "P3 5000 5000 255\n0 1 2", false},
        {"xbm declaring 5000 by 5000", "#define a_width 5000\n#define a_height 5000\nstatic char a_bits[] = {0x00};\n", false},
        {"xpm declaring 5000 by 5000", "/* XPM */\nstatic char *a[] = {\n\"5000 5000 1 1\",\n\". c #000000\",\n\".\"};\n", false},
        // Heads as their decoders read them: an X bitmap's first two "#define" lines whatever their
        // names and the blanks after them, an X pixmap's first four numbers whatever follows, a
        // portable bitmap's comment to the line's end wherever it starts.
        {"xbm with other names", "#define w 12\n#define h 5\nstatic char b[] = {" + QByteArray("0x00,").repeated(10) + "};\n",
         true},
        {"xbm written with tabs", "#define\ta_width\t12\r\n#define\ta_height\t5\r\nstatic char a_bits[] = {" +
                                      QByteArray("0x00,").repeated(10) + "};\n",
         true},
        {"xbm with other names declaring 5000 by 5000", "#define w 5000\n#define h 5000\nstatic char b[] = {0x00};\n", false},
        {"xbm written with a tab declaring 5000 by 5000",
         "#define a_width\t5000\n#define a_height\t5000\nstatic char a_bits[] = {0x00};\n", false},
        {"xbm whose second line is no size", "/* a */\n#define a_width 8\nstatic char a_bits[] = {0x00};\n", false},
        {"xbm whose width is no number", "#define a_width 8a\n#define a_height 1\nstatic char a_bits[] = {0x00};\n", false},
        {"xpm with a hot spot", "/* XPM */\nstatic char *a[] = {\n\"2 1 1 1 0 0\",\n\". c #000000\",\n\"..\"};\n", true},
        {"xpm whose values end in another character declaring 5000 by 5000",
         "/* XPM */\n\"5000 5000 1 1!\",\n\". c #000000\",\n\".\"};\n", false},
        {"xpm whose values are no numbers", "/* XPM */\n\"a b c d\",\n\". c #000000\",\n\".\"};\n", false},
        {"ppm whose head is no numbers", "P6 a b 255\n" + QByteArray(6, '\x7f'), false},
        {"ppm with a comment after its largest sample", "P6 1 1 255#c\n" + QByteArray(3, '\x7f'), true},
        {"ppm a pixel short after a comment ending its head", "P6 2 1 255#a comment\n" + QByteArray(3, '\x7f'), false},
        // Sizes whose products pass any 64-bit number.
        {"16-bit ppm declaring 2147483647 by 2147483647", "P6 2147483647 2147483647 65535\n" + QByteArray(8, '\x7f'), false},
        {"plain pbm declaring 2147483647 by 2147483647", "P1 2147483647 2147483647\n0 1", false},
        {"xbm declaring 9999999999 by 9999999999",
         "#define a_width 9999999999\n#define a_height 9999999999\nstatic char a_bits[] = {0x00};\n", false},
        {"xpm declaring 2000000000 by 2000000000 at 2000000000 characters a pixel",
         "/* XPM */\nstatic char *a[] = {\n\"2000000000 2000000000 1 2000000000\",\n\". c #000000\",\n\".\"};\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QStringLiteral("picture.bmp"), c.bytes);
        expectRead(path, c.reads);
        if (c.reads && QByteArray(c.name).contains("Qt writes")) {
            const QImage read = readPicture(path);
            EXPECT_EQ(read.size(), image.size());
            EXPECT_EQ(read.pixel(4, 2), image.pixel(4, 2));
            EXPECT_EQ(read.pixel(5, 2), image.pixel(5, 2));
        }
    }
}

namespace {

// A PNG chunk with its CRC.
QByteArray checkedPngChunk(const char* type, const QByteArray& data) {
    const QByteArray typed = type + data;
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : typed) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    QByteArray chunk(4, '\0'), sum(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    qToBigEndian(~crc, sum.data());
    return chunk + typed + sum;
}

}  // namespace

// A PNG file's compressed data can stand for 1032 times its bytes at most: a header declaring
// 5000 by 5000 pixels over a hundred bytes of data would decode to a picture blank where the
// data is missing. Qt's own files of one colour, the most compressed there are, are read.
TEST(PictureRead, PngDataCanFillThePictureItDeclares) {
    testkit::TempFolder dir;
    const auto png = [](QSize size, QImage::Format format) {
        QImage image(size, format);
        image.fill(0);
        return encoded(image, "PNG");
    };
    const auto header = [](quint32 width, quint32 height, char depth, char colourType) {
        QByteArray data(13, '\0');
        qToBigEndian(width, data.data());
        qToBigEndian(height, data.data() + 4);
        data[8] = depth;
        data[9] = colourType;
        return checkedPngChunk("IHDR", data);
    };
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8), end = checkedPngChunk("IEND", {});
    const QByteArray hundred = qCompress(QByteArray(5000, '\0')).mid(4, 100);
    const ReadCase cases[] = {
        {"one colour, 2000 by 2000", png(QSize(2000, 2000), QImage::Format_RGB32), true},
        {"one colour, 2000 by 2000, one bit a pixel", png(QSize(2000, 2000), QImage::Format_Mono), true},
        {"5000 by 5000 over a hundred bytes",
         signature + header(5000, 5000, 8, 2) + checkedPngChunk("IDAT", hundred) + end, false},
        {"5000 by 5000 at one bit a pixel over a hundred bytes",
         signature + header(5000, 5000, 1, 0) + checkedPngChunk("IDAT", hundred) + end, false},
        {"2000000000 by 2000000000 at 64 bits a pixel over a hundred bytes",
         signature + header(2000000000, 2000000000, 16, 6) + checkedPngChunk("IDAT", hundred) + end, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRead(dir.write(QStringLiteral("a.png"), c.bytes), c.reads);
    }
}

namespace {

// The PNG with its image data's first deflate block given a block type that does not exist; the
// chunk's CRC stays right. The file must hold one image data chunk.
QByteArray pngWithDamagedDeflate(const QByteArray& png) {
    const qsizetype at = png.indexOf("IDAT");
    EXPECT_GE(at, 4);
    const qsizetype length = qFromBigEndian<quint32>(png.constData() + at - 4);
    EXPECT_EQ(png.indexOf("IDAT", at + 4), -1);
    // After the two bytes of the zlib header, the block's final bit and two type bits.
    QByteArray data = png.mid(at + 4, length);
    data[2] = char(data[2] | 0x06);
    return png.left(at - 4) + checkedPngChunk("IDAT", data) + png.mid(at + 4 + length + 4);
}

// The progressive JPEG with its second scan naming a component its frame does not have.
QByteArray jpegWithAStrayComponent(QByteArray progressive) {
    const qsizetype first = jpegMarker(progressive, 0xDA);
    const qsizetype second = progressive.indexOf("\xff\xda", first + 2);
    EXPECT_GT(second, 0);
    progressive[second + 5] = '\x09';
    return progressive;
}

}  // namespace

// A decoder that stops part-way has made a picture of the declared size without writing all of
// it: what it holds is whatever the memory held before. One damaged byte in a file whose headers
// are sound is enough, so no check of the headers can see it; the picture is none.
TEST(PictureRead, APictureWhoseDecoderStopsPartWayIsNone) {
    testkit::TempFolder dir;
    const QImage image = gradient();
    const QByteArray png = encoded(image, "PNG"), progressive = jpeg(image, true);
    const ReadCase cases[] = {
        {"a png", png, true},
        {"a png whose deflate stream is damaged", pngWithDamagedDeflate(png), false},
        {"a progressive jpeg", progressive, true},
        {"a progressive jpeg whose second scan names a component its frame lacks", jpegWithAStrayComponent(progressive),
         false},
        {"a jpeg whose scan is coded with Huffman tables never defined", testkit::jpegWithUndefinedHuffmanTables(image),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QStringLiteral("a picture"), c.bytes);
        // The headers are sound.
        EXPECT_TRUE(pictureFileIsWhole(path));
        EXPECT_EQ(!readPicture(path).isNull(), c.reads);
        EXPECT_EQ(!readStoredPicture(path).isNull(), c.reads);
        EXPECT_EQ(!readPixmap(path).isNull(), c.reads);
        EXPECT_EQ(!readPicture(path, image.size()).isNull(), c.reads);
    }
}
