#include "picture_head.h"

#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qint64 kHeadBytes = 14 + 40;  // a bitmap's file header and an info header
constexpr qint64 kTextHeadBytes = 4096;  // where the headers of formats written as text are looked for

// A walk forward through a file, a buffer at a time; a skip past the buffer reads nothing.
class ByteWalk {
public:
    ByteWalk(QIODevice& in, qint64 from) : in_(in), size_(in.size()), at_(from) {}

    bool next(quint8& byte) {
        if (!buffered() && !fill()) return false;
        byte = quint8(buffer_[at_ - start_]);
        ++at_;
        return true;
    }
    qint64 at() const { return at_; }
    bool read(quint8* out, int count) {
        for (int i = 0; i < count; ++i)
            if (!next(out[i])) return false;
        return true;
    }
    // False when the file ends before the bytes skipped.
    bool skip(qint64 count) {
        at_ += count;
        return at_ <= size_;
    }
    // Passes the bytes up to the next 0xFF, adding their number to `passed`; false when the file
    // ends first.
    bool toNextFF(qint64& passed) {
        for (;;) {
            if (!buffered() && !fill()) return false;
            const char* from = buffer_.constData() + (at_ - start_);
            const qint64 rest = start_ + buffer_.size() - at_;
            const void* found = std::memchr(from, 0xFF, std::size_t(rest));
            const qint64 step = found ? static_cast<const char*>(found) - from : rest;
            passed += step;
            at_ += step;
            if (found) return true;
        }
    }

private:
    static constexpr qint64 kBuffer = 64 * 1024;
    bool buffered() const { return at_ >= start_ && at_ < start_ + buffer_.size(); }
    bool fill() {
        if (at_ >= size_ || !in_.seek(at_)) return false;
        buffer_ = in_.read(kBuffer);
        start_ = at_;
        return !buffer_.isEmpty();
    }

    QIODevice& in_;
    qint64 size_;
    qint64 at_;
    QByteArray buffer_;
    qint64 start_ = 0;
};

// The product of sizes none of which is negative; the largest qint64 when it is larger, so that
// no declared size can overflow a bound.
qint64 product(std::initializer_list<qint64> factors) {
    qint64 out = 1;
    bool saturated = false;
    for (const qint64 factor : factors) {
        if (factor == 0) return 0;
        if (!saturated) saturated = __builtin_mul_overflow(out, factor, &out);
    }
    return saturated ? std::numeric_limits<qint64>::max() : out;
}

// A picture of no more pixels than this is in proportion to any file: older GIFs give the screen
// of the display they were made on around a smaller picture, and run-length bitmaps may pass
// most of their pixels by.
constexpr qint64 kSmallPicture = 1024 * 1024;
// Larger pictures are read when their data covers a sixteenth of them at least.
constexpr int kCoverageShare = 16;

// Whether the toolkit's memory bound lets a decoder make a picture of `width` by `height`: it
// counts four bytes a pixel, and a bound of 0 takes any picture.
bool memoryBoundAllows(qint64 width, qint64 height) {
    const qint64 bound = qint64(QImageReader::allocationLimit()) << 20;
    return bound == 0 || product({width, height, 4}) <= bound;
}

QSize sizeOf(qint64 width, qint64 height) {
    constexpr qint64 kMost = std::numeric_limits<int>::max();
    if (width <= 0 || height <= 0 || width > kMost || height > kMost) return {};
    return {int(width), int(height)};
}

// ---- PNG

// Deflate codes 258 bytes in two bits at best.
constexpr qint64 kMostDeflateRatio = 1032;

// Walks the chunks by their headers alone: length, type, then the data and a CRC to skip. The
// chunks fit the file, and their image data can give the bytes of every row.
bool pngChunksFit(QIODevice& in, qint64 pixelBytes) {
    const qint64 size = in.size();
    qint64 imageData = 0;
    for (qint64 at = 8; at < size;) {
        if (!in.seek(at)) return false;
        const QByteArray head = in.read(8);
        if (head.size() < 8) return false;
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        // The format allows 2^31 - 1 bytes at most.
        if (length > 0x7FFFFFFFu || at + 12 + static_cast<qint64>(length) > size) return false;
        if (head.mid(4) == "IDAT") imageData += length;
        if (head.mid(4) == "IEND") break;
        at += 12 + static_cast<qint64>(length);
    }
    return imageData * kMostDeflateRatio >= pixelBytes;
}

PictureHead pngHead(QIODevice& in, const QByteArray& head) {
    PictureHead out{true, QByteArrayLiteral("png"), {}};
    qint64 pixelBytes = 0;
    if (head.size() >= 26 && head.mid(12, 4) == "IHDR") {
        const qint64 width = qFromBigEndian<quint32>(head.constData() + 16);
        const qint64 height = qFromBigEndian<quint32>(head.constData() + 20);
        out.size = sizeOf(width, height);
        // Samples a pixel by colour type: grey, -, RGB, palette, grey and alpha, -, RGBA.
        constexpr int kSamples[] = {1, 0, 3, 1, 2, 0, 4};
        const int samples = quint8(head[25]) < 7 ? kSamples[quint8(head[25])] : 0;
        if (out.size.isValid()) pixelBytes = product({(product({width, samples, quint8(head[24])}) + 7) / 8, height});
    }
    out.whole = pngChunksFit(in, pixelBytes);
    return out;
}

// ---- Bitmaps

constexpr int kFileHeader = 14, kCoreHeader = 12;

// The info headers the decoder reads as what they are: Windows 3 (40 bytes), OS/2 2 (64),
// Windows 4 and 5 (108, 124). It reads a header of any other size as the old one of 12 bytes.
bool isInfoHeaderSize(quint32 size) { return size == 40 || size == 64 || size == 108 || size == 124; }

constexpr quint32 kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// The pixels the decoder reads: 1, 4, 8, 16, 24 or 32 bits uncompressed, 8 or 4 bits in run
// lengths of their size, 16 or 32 in bit fields.
bool isDecodedKind(quint32 bits, quint32 compression) {
    switch (compression) {
    case kRgb: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8: return bits == 8;
    case kRle4: return bits == 4;
    case kBitFields: return bits == 16 || bits == 32;
    default: return false;
    }
}

// A bitmap's head as the decoder reads it.
struct BitmapLayout {
    qint64 width = 0, height = 0;  // as declared: a negative height is a top-down picture
    quint32 bits = 0, compression = kRgb, dataSize = 0;
    // Where the decoder starts to read the pixels: after the headers, the masks of bit fields that
    // the info header does not hold and the palette of up to 8 bits a pixel, or further on, where
    // the file header says.
    qint64 data = 0;
    bool runLength() const { return compression == kRle8 || compression == kRle4; }
};

// Nothing for a head the decoder does not read, or whose palette it refuses.
std::optional<BitmapLayout> bitmapLayout(qint64 size, const QByteArray& head) {
    if (head.size() < kFileHeader + 4) return std::nullopt;
    const char* at = head.constData();
    const quint32 headerSize = qFromLittleEndian<quint32>(at + 14);
    BitmapLayout out;
    quint32 planes, colours = 0;
    if (headerSize == kCoreHeader && size >= kFileHeader + kCoreHeader) {
        // Signed, as the decoder reads them: a negative height is a top-down picture.
        out.width = qFromLittleEndian<qint16>(at + 18);
        out.height = qFromLittleEndian<qint16>(at + 20);
        planes = qFromLittleEndian<quint16>(at + 22);
        out.bits = qFromLittleEndian<quint16>(at + 24);
    } else if (isInfoHeaderSize(headerSize) && size >= kFileHeader + qint64(headerSize)) {
        out.width = qFromLittleEndian<qint32>(at + 18);
        out.height = qFromLittleEndian<qint32>(at + 22);
        planes = qFromLittleEndian<quint16>(at + 26);
        out.bits = qFromLittleEndian<quint16>(at + 28);
        out.compression = qFromLittleEndian<quint32>(at + 30);
        out.dataSize = qFromLittleEndian<quint32>(at + 34);
        colours = qFromLittleEndian<quint32>(at + 46);
    } else {
        return std::nullopt;
    }
    if (planes != 1 || !isDecodedKind(out.bits, out.compression)) return std::nullopt;
    qint64 tables = 0;
    if (out.bits <= 8) {
        // The colours the header declares, or all of them: 256 at most. The old header's have no
        // fourth byte.
        const qint64 count = colours ? colours : qint64(1) << out.bits;
        if (count > 256) return std::nullopt;
        tables = count * (headerSize == kCoreHeader ? 3 : 4);
    } else if (out.compression == kBitFields && headerSize < 108) {
        tables = 3 * 4;  // the red, green and blue masks
    }
    // Signed, as the decoder reads it.
    out.data = std::max<qint64>(qFromLittleEndian<qint32>(at + 10), kFileHeader + qint64(headerSize) + tables);
    return out;
}

// Where the decoder stands when run-length data stops, and how it stopped.
struct RunLengthEnd {
    qint64 x = 0, y = 0;
    bool ended = false;  // by an end of bitmap
    bool cut = false;    // inside a run: the decoder would write pixels the file does not hold
};

// Walks run-length data as the decoder reads it into its picture of a byte a pixel, each row
// padded to four bytes, from the bottom row up, calling write(row, column, count) once for the
// pixels each run writes: `count` of them from that row and column on along the picture's rows laid
// end to end without their padding, row 0 the first in memory (the top one, before a top-down
// picture is turned). A run or an absolute run writes along its row and, above the bottom row, on
// over the padding into the rows below, however many, up to the end of the bottom row, where the
// decoder cuts every run and reads the rest of an absolute run's bytes as what follows it. An end
// of line goes to the start of the next row, a delta right and up, no further than the last column
// and the top row; an end of bitmap stops.
template <class Write>
RunLengthEnd walkRunLength(ByteWalk& data, qint64 width, qint64 rows, bool fourBits, Write&& write) {
    RunLengthEnd at;
    if (width <= 0 || rows <= 0) return at;
    const qint64 stride = (width + 3) / 4 * 4, end = (rows - 1) * stride + width;
    const auto position = [&] { return (rows - 1 - at.y) * stride + at.x; };
    // The pixels of a run of `count` the decoder writes.
    const auto clip = [&](qint64 count) { return std::min(count, end - position()); };
    const auto advance = [&](qint64 count) {
        if (at.x + count <= width) {
            if (count > 0) write(rows - 1 - at.y, at.x, count);
        } else {
            // Along the rows laid end to end, the padding holding none: from the next row's first
            // pixel when the run starts in a row's padding.
            const qint64 from = position(), to = from + count;
            qint64 row = from / stride, column = from % stride;
            if (column >= width) ++row, column = 0;
            const qint64 written = (to / stride - row) * width + std::min(to % stride, width) - column;
            if (written > 0) write(row, column, written);
        }
        at.x += count;
    };
    quint8 first, second;
    while (at.y < rows && data.next(first)) {
        if (!data.next(second)) {
            // A run without its pixels; an escape the decoder takes for the end.
            at.cut = first > 0;
            break;
        }
        if (first > 0) {
            advance(clip(first));
        } else if (second == 0) {
            at.x = 0;
            ++at.y;
        } else if (second == 1) {
            at.ended = true;
            break;
        } else if (second == 2) {
            quint8 step[2];
            if (!data.read(step, 2)) break;
            at.x = std::min(at.x + step[0], width - 1);
            at.y = std::min(at.y + step[1], rows - 1);
        } else {
            // An absolute run: the bytes of the pixels the decoder writes, padded to an even number.
            const qint64 count = clip(second), bytes = fourBits ? (count + 1) / 2 : count;
            if (!data.skip(bytes)) {
                at.cut = true;
                break;
            }
            advance(count);
            data.skip(bytes % 2);
        }
    }
    return at;
}

// The pixels a walk writes, counted as they come. In the row a run starts in, the pixels past
// where the row's runs reached are new, and the others written before: the row's count is exact.
// What a run writes on into the rows below may be written again, and counts towards the most the
// walk may have written only.
class WriteCount {
public:
    explicit WriteCount(qint64 width) : width_(width) {}

    // Counts `count` pixels from `row` and `column` on along the picture's rows laid end to end.
    void add(qint64 row, qint64 column, qint64 count) {
        const qint64 inRow = std::min(count, width_ - column);
        if (row < row_) {  // the walk has gone up to a row of its own
            row_ = row;
            reached_ = 0;
        }
        if (row == row_) {
            const qint64 added = std::max<qint64>(column + inRow - std::max(column, reached_), 0);
            least_ += added;
            most_ += added;
            reached_ = std::max(reached_, column + inRow);
        } else {
            most_ += inRow;
        }
        most_ += count - inRow;
    }
    qint64 least() const { return least_; }
    qint64 most() const { return most_; }

private:
    qint64 width_;
    qint64 row_ = std::numeric_limits<qint64>::max();  // the first in memory written so far
    qint64 reached_ = 0;
    qint64 least_ = 0, most_ = 0;
};

// The pixels of a picture written, each counted once however often it is written: a bit a pixel,
// in memory zeroed as it is first touched.
class WrittenPixels {
public:
    explicit WrittenPixels(qint64 pixels)
        : bits_(static_cast<quint64*>(std::calloc(std::size_t((pixels + 63) / 64), sizeof(quint64)))) {}
    bool allocated() const { return bits_ != nullptr; }
    qint64 count() const { return count_; }

    // Marks the pixels [from, from + count) of the picture's rows laid end to end.
    void mark(qint64 from, qint64 count) {
        quint64* bits = bits_.get();
        for (qint64 at = from, to = from + count; at < to;) {
            const qint64 first = at % 64, span = std::min<qint64>(64 - first, to - at);
            const quint64 mask = (span == 64 ? ~quint64(0) : (quint64(1) << span) - 1) << first;
            count_ += std::popcount(mask & ~bits[at / 64]);
            bits[at / 64] |= mask;
            at += span;
        }
    }

private:
    struct Free {
        void operator()(quint64* bits) const { std::free(bits); }
    };
    std::unique_ptr<quint64, Free> bits_;
    qint64 count_ = 0;
};

// Encoders end every row, the last one by an end of line or an end of bitmap: data that stops
// before the last row (or runs out inside it) is no such file, nor is data cut inside a run. What
// the decoder passes by is left blank, so a large picture needs runs that write a share of it,
// each pixel counted once: a run that carries on over rows already written, or starts again at
// the last column after a delta, adds none it wrote before. Where the rows' own counts leave it
// open, the data is walked again with every pixel marked, a bit each: only for a picture the
// toolkit's memory bound lets the decoder make, so that the bits take a thirty-second of the
// bound at most. A larger one is refused at once, as its decoder would refuse it.
bool runLengthHoldsPicture(QIODevice& in, qint64 from, qint64 width, qint64 rows, bool fourBits) {
    ByteWalk data(in, from);
    WriteCount counted(width);
    const RunLengthEnd end = walkRunLength(
        data, width, rows, fourBits, [&](qint64 row, qint64 column, qint64 count) { counted.add(row, column, count); });
    const bool reached = end.y >= rows || (end.y == rows - 1 && (end.ended || end.x >= width));
    if (end.cut || !reached) return false;
    const qint64 pixels = product({width, rows});
    const qint64 share = (pixels + kCoverageShare - 1) / kCoverageShare;
    if (pixels <= kSmallPicture || counted.least() >= share) return true;
    if (counted.most() < share || !memoryBoundAllows(width, rows)) return false;
    WrittenPixels written(pixels);
    if (!written.allocated()) return false;
    ByteWalk again(in, from);
    walkRunLength(again, width, rows, fourBits, [&](qint64 row, qint64 column, qint64 count) {
        if (written.count() < share) written.mark(row * width + column, count);
    });
    return written.count() >= share;
}

PictureHead bitmapHead(QIODevice& in, const QByteArray& head) {
    PictureHead out{false, QByteArrayLiteral("bmp"), {}};
    const std::optional<BitmapLayout> layout = bitmapLayout(in.size(), head);
    if (!layout) return out;
    out.size = sizeOf(layout->width, std::abs(layout->height));
    const qint64 available = in.size() - layout->data;
    if (available < 0) return out;
    const qint64 columns = std::abs(layout->width), rows = std::abs(layout->height);
    if (layout->runLength()) {
        out.whole = layout->dataSize <= available &&
                    runLengthHoldsPicture(in, layout->data, columns, rows, layout->compression == kRle4);
        out.runLength = true;
        return out;
    }
    // Uncompressed rows, each padded to four bytes.
    const qint64 stride = (columns * layout->bits + 31) / 32 * 4;
    out.whole = stride == 0 || rows <= available / stride;
    return out;
}

// ---- GIF

// A small screen is read whatever its frames cover; a larger one when they cover its share,
// measured on a grid of up to 64 by 64 cells (a frame marks the cells it covers whole).
constexpr int kCoverageGrid = 64;

// Passes a run of sub-blocks up to its terminator, adding the data bytes of those the file holds
// to `bytes`; false when the file ends first.
bool skipSubBlocks(ByteWalk& walk, qint64& bytes) {
    quint8 length = 1;
    while (walk.next(length) && length > 0) {
        if (!walk.skip(length)) return false;
        bytes += length;
    }
    return length == 0;
}

// The most pixels LZW data of `bytes` bytes can give: each code takes at least the starting
// code width and stands for at most 4096 pixels.
qint64 mostGifPixels(qint64 bytes, int minCodeSize) {
    const qint64 codeBits = std::clamp(minCodeSize + 1, 2, 12);
    return bytes * 8 / codeBits * 4096;
}

class GifCoverage {
public:
    explicit GifCoverage(QSize screen)
        : screen_(screen), columns_(std::min(kCoverageGrid, screen.width())),
          rows_(std::min(kCoverageGrid, screen.height())), cells_(std::size_t(columns_ * rows_), false) {}

    void cover(qint64 left, qint64 top, qint64 width, qint64 height) {
        const qint64 w = screen_.width(), h = screen_.height();
        const qint64 right = std::min(left + width, w), bottom = std::min(top + height, h);
        // The cells whose whole extent lies in the frame.
        const qint64 c0 = (left * columns_ + w - 1) / w, c1 = right * columns_ / w;
        const qint64 r0 = (top * rows_ + h - 1) / h, r1 = bottom * rows_ / h;
        for (qint64 r = r0; r < r1; ++r)
            for (qint64 c = c0; c < c1; ++c) {
                const std::size_t cell = std::size_t(r * columns_ + c);
                if (cells_[cell]) continue;
                cells_[cell] = true;
                ++marked_;
            }
    }
    bool enough() const { return marked_ * kCoverageShare >= qint64(cells_.size()); }

private:
    QSize screen_;
    int columns_, rows_;
    std::vector<bool> cells_;
    qint64 marked_ = 0;
};

// The decoder makes a picture of the logical screen's size (a side of 0 takes the first frame's
// extent) and draws the first frame on it. A file cut inside its screen or its colour table
// holds no frame.
PictureHead gifHead(QIODevice& in) {
    PictureHead out{false, {}, {}};
    ByteWalk walk(in, 6);
    quint8 screen[7];
    if (!walk.read(screen, 7)) return out;
    qint64 width = qFromLittleEndian<quint16>(screen), height = qFromLittleEndian<quint16>(screen + 2);
    if ((screen[4] & 0x80) && !walk.skip(3 << ((screen[4] & 7) + 1))) return out;
    out.whole = true;
    std::optional<GifCoverage> coverage;
    const auto small = [&] { return width * height <= kSmallPicture; };
    if (width > 0 && height > 0) {
        out.size = sizeOf(width, height);
        if (small()) return out;
        coverage.emplace(out.size);
    }
    quint8 block;
    while (walk.next(block) && block != 0x3B) {
        qint64 bytes = 0;
        if (block == 0x21) {
            // An extension: its label, then sub-blocks. The decoder takes the first block of a
            // graphic control or an application extension whole, an empty one too, before it
            // looks for the block that ends them.
            quint8 label = 0, first = 0;
            if (!walk.next(label)) break;
            if ((label == 0xF9 || label == 0xFF) && !(walk.next(first) && walk.skip(first))) break;
            if (!skipSubBlocks(walk, bytes)) break;
            continue;
        }
        if (block != 0x2C) break;
        quint8 frame[9], minCodeSize;
        if (!walk.read(frame, 9)) break;
        const qint64 left = qFromLittleEndian<quint16>(frame), top = qFromLittleEndian<quint16>(frame + 2);
        const qint64 w = qFromLittleEndian<quint16>(frame + 4), h = qFromLittleEndian<quint16>(frame + 6);
        if ((frame[8] & 0x80) && !walk.skip(3 << ((frame[8] & 7) + 1))) break;
        if (!walk.next(minCodeSize)) break;
        const bool complete = skipSubBlocks(walk, bytes);
        if (!coverage) {
            if (width == 0) width = left + w;
            if (height == 0) height = top + h;
            out.size = sizeOf(width, height);
            if (!out.size.isValid() || small()) return out;
            coverage.emplace(out.size);
        }
        // A frame whose data runs past the file's end, or cannot fill it, covers nothing.
        if (!complete) break;
        if (w * h <= mostGifPixels(bytes, minCodeSize)) coverage->cover(left, top, w, h);
        if (coverage->enough()) return out;
    }
    // A walk that stops before the picture's size is known found no frame the decoder draws.
    out.whole = out.size.isValid() && small();
    return out;
}

// ---- JPEG

bool isFrameMarker(quint8 m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }
bool isArithmeticFrame(quint8 m) { return m >= 0xC9; }
bool standsAlone(quint8 m) { return m == 0x01 || (m >= 0xD0 && m <= 0xD8); }

// The markers up to the end of the image: every segment by its length, every scan's data up to
// the marker after it. Huffman-coded scans give each block of a component at least one bit
// where its DC coefficient is coded, so the scans of a whole picture hold at least one bit per
// MCU; arithmetic coding can code a block in less and is held to the end marker alone.
PictureHead jpegHead(QIODevice& in) {
    PictureHead out{false, {}, {}};
    ByteWalk walk(in, 2);
    bool framed = false, arithmetic = false;
    qint64 mcus = 0, scanBytes = 0;
    int scans = 0;
    quint8 byte, marker = 0;
    for (;;) {
        if (marker == 0) {
            // Bytes between segments are passed by, as the decoder passes them; then fill bytes.
            do {
                if (!walk.next(byte)) return out;
            } while (byte != 0xFF);
            do {
                if (!walk.next(marker)) return out;
            } while (marker == 0xFF);
        }
        const quint8 m = std::exchange(marker, quint8(0));
        if (m == 0xD9) break;
        if (m == 0x00 || standsAlone(m)) continue;
        quint8 length[2];
        if (!walk.read(length, 2)) return out;
        const qint64 body = qFromBigEndian<quint16>(length) - 2;
        if (body < 0) return out;
        if (isFrameMarker(m) && !framed) {
            quint8 frame[6];
            if (body < 6 || !walk.read(frame, 6) || body < 6 + 3 * frame[5]) return out;
            const qint64 height = qFromBigEndian<quint16>(frame + 1), width = qFromBigEndian<quint16>(frame + 3);
            int hMax = 1, vMax = 1;
            for (int c = 0; c < frame[5]; ++c) {
                quint8 component[3];
                if (!walk.read(component, 3)) return out;
                hMax = std::max(hMax, component[1] >> 4);
                vMax = std::max(vMax, component[1] & 15);
            }
            if (!walk.skip(body - 6 - 3 * frame[5])) return out;
            framed = true;
            arithmetic = isArithmeticFrame(m);
            mcus = (width + 8 * hMax - 1) / (8 * hMax) * ((height + 8 * vMax - 1) / (8 * vMax));
            out.size = sizeOf(width, height);
            continue;
        }
        if (!walk.skip(body)) return out;
        if (m != 0xDA) continue;
        // The scan's data: any byte but a marker; 0xFF 0x00 is a data byte, restarts are in it.
        ++scans;
        for (;;) {
            if (!walk.toNextFF(scanBytes)) return out;
            walk.next(byte);
            do {
                if (!walk.next(marker)) return out;
            } while (marker == 0xFF);
            if (marker == 0x00) ++scanBytes;
            if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7)) {
                marker = 0;
                continue;
            }
            break;
        }
    }
    out.whole = framed && scans > 0 && (arithmetic || scanBytes * 8 >= mcus);
    return out;
}

// ---- Text-headed formats built into Qt: portable bitmaps, X bitmaps and X pixmaps

bool isBlank(quint8 c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(quint8 c) { return c >= '0' && c <= '9'; }

// A header number of a portable bitmap as its decoder reads it: blanks and comments ('#' to the
// end of the line) before it, its digits, then the byte after it, with the rest of its line
// when that byte starts a comment; false when something else comes first or it passes an int.
bool netpbmNumber(ByteWalk& walk, qint64& value) {
    const auto passComment = [&] {
        for (quint8 c = 0; c != '\n';)
            if (!walk.next(c)) return;
    };
    quint8 c;
    for (;;) {
        if (!walk.next(c)) return false;
        if (c == '#') passComment();
        else if (!isBlank(c)) break;
    }
    if (!isDigit(c)) return false;
    for (value = 0; isDigit(c);) {
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max()) return false;
        if (!walk.next(c)) return true;
    }
    if (c == '#') passComment();
    return true;
}

// "P1" to "P6" and a blank: width, height and (but for bitmaps) the largest sample, then the
// samples; binary ones fill their rows exactly, plain ones are numbers read up to the byte after
// them, so each but the last takes two characters at least.
PictureHead netpbmHead(QIODevice& in, char type) {
    PictureHead out{false, {}, {}};
    ByteWalk walk(in, 2);
    qint64 width, height, most = 1;
    if (!netpbmNumber(walk, width) || !netpbmNumber(walk, height)) return out;
    if (type != '1' && type != '4' && !netpbmNumber(walk, most)) return out;
    out.size = sizeOf(width, height);
    const qint64 left = in.size() - walk.at(), sampleBytes = most > 255 ? 2 : 1;
    switch (type) {
    case '1': out.whole = left >= product({2, width, height}) - 1; break;
    case '2': out.whole = left >= product({2, width, height}) - 1; break;
    case '3': out.whole = left >= product({6, width, height}) - 1; break;
    case '4': out.whole = left >= product({(width + 7) / 8, height}); break;
    case '5': out.whole = left >= product({sampleBytes, width, height}); break;
    case '6': out.whole = left >= product({3, sampleBytes, width, height}); break;
    }
    return out;
}

// A whole number as Qt's byte arrays read one: blanks, a sign and digits, then nothing but blanks
// up to the end or a 0 byte.
std::optional<int> textInt(QByteArrayView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(quint8(text[i]))) ++i;
    const bool negative = i < n && text[i] == '-';
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    if (i >= n || !isDigit(quint8(text[i]))) return std::nullopt;
    qint64 value = 0;
    for (; i < n && isDigit(quint8(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    while (i < n && text[i] != '\0' && isBlank(quint8(text[i]))) ++i;
    if (i < n && text[i] != '\0') return std::nullopt;
    return int(value);
}

// The X bitmap decoder reads lines of up to kXbmLine - 1 bytes: those before its first line
// beginning with '#' (that one included) must be shorter and hold fewer than kXbmHead bytes.
constexpr qsizetype kXbmLine = 300, kXbmHead = 4096;

// The next line from `at`, with its '\n', as the decoder's line reads take it.
QByteArrayView xbmLine(QByteArrayView text, qsizetype& at) {
    const qsizetype end = text.sliced(at).indexOf('\n');
    const qsizetype length = std::min(end < 0 ? text.size() - at : end + 1, kXbmLine - 1);
    const QByteArrayView line = text.sliced(at, length);
    at += length;
    return line;
}

// The value of a "#define NAME VALUE" line as the decoder reads it: the line but its last byte,
// the name letters, digits, '_' and '.', spaces or tabs around it, the value a whole number.
std::optional<int> xbmDefine(QByteArrayView line) {
    if (!line.startsWith("#define")) return std::nullopt;
    const auto isName = [](char c) {
        return isDigit(quint8(c)) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.';
    };
    qsizetype i = 7;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    while (i < line.size() && isName(line[i])) ++i;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const qsizetype end = line.size() - 1;
    return textInt(i < end ? line.sliced(i, end - i) : QByteArrayView());
}

// An X bitmap as its decoder finds one: the lines before the first beginning with '#', which
// says "#define NAME_width W", and the next line "#define NAME_height H", whatever the names;
// nothing when the file holds no such first line. Then the bytes of its rows as hexadecimal
// numbers ("0x" and two digits).
std::optional<PictureHead> xbmHead(QIODevice& in) {
    if (!in.seek(0)) return std::nullopt;
    const QByteArray text = in.read(kXbmHead + kXbmLine);
    qsizetype at = 0;
    QByteArrayView line;
    while (line.isEmpty() || line[0] != '#') {
        line = xbmLine(text, at);
        if (line.isEmpty() || line.size() >= kXbmLine - 1 || at >= kXbmHead) return std::nullopt;
    }
    if (!line.startsWith("#define")) return std::nullopt;
    PictureHead out{false, {}, {}};
    const std::optional<int> width = xbmDefine(line);
    if (at >= text.size()) return out;
    const std::optional<int> height = xbmDefine(xbmLine(text, at));
    if (!width || !height || *width <= 0 || *height <= 0) return out;
    out.size = sizeOf(*width, *height);
    out.whole = in.size() >= product({4, (qint64(*width) + 7) / 8, *height});
    return out;
}

// An X pixmap: its first string, which starts "W H COLOURS CHARS" (read as scanf reads four
// numbers), then a string of W pixels of CHARS characters for every row.
PictureHead xpmHead(QIODevice& in) {
    PictureHead out{false, {}, {}};
    ByteWalk walk(in, 0);
    quint8 c = 0;
    while (c != '"')
        if (!walk.next(c)) return out;
    QByteArray values;
    while (walk.next(c) && c != '"' && c != '\0' && values.size() < kTextHeadBytes) values += char(c);
    qint64 numbers[4];
    qsizetype i = 0;
    for (qint64& number : numbers) {
        while (i < values.size() && isBlank(quint8(values[i]))) ++i;
        const qsizetype from = i;
        if (i < values.size() && (values[i] == '-' || values[i] == '+')) ++i;
        while (i < values.size() && isDigit(quint8(values[i]))) ++i;
        const std::optional<int> value = textInt(QByteArrayView(values).sliced(from, i - from));
        if (!value) return out;
        number = *value;
    }
    const qint64 width = numbers[0], height = numbers[1], chars = numbers[3];
    out.size = sizeOf(width, height);
    out.whole = width > 0 && height > 0 && chars > 0 && in.size() >= product({chars, width, height});
    return out;
}

}  // namespace

void forEachRunLengthWrite(QIODevice& in, const std::function<void(int row, int column, int count)>& write) {
    if (!in.seek(0)) return;
    const QByteArray head = in.read(kHeadBytes);
    const std::optional<BitmapLayout> layout = head.startsWith("BM") ? bitmapLayout(in.size(), head) : std::nullopt;
    if (!layout || !layout->runLength()) return;
    const qint64 rows = std::abs(layout->height);
    ByteWalk data(in, layout->data);
    const qint64 width = std::abs(layout->width);
    walkRunLength(data, width, rows, layout->compression == kRle4, [&](qint64 row, qint64 column, qint64 count) {
        for (; count > 0; ++row, column = 0) {
            const qint64 inRow = std::min(count, width - column);
            // The decoder turns a top-down picture once it is decoded.
            write(int(layout->height < 0 ? rows - 1 - row : row), int(column), int(inRow));
            count -= inRow;
        }
    });
}

PictureHead readPictureHead(QIODevice& in) {
    if (!in.seek(0)) return {};
    const QByteArray head = in.read(kHeadBytes);
    if (head.startsWith("BM")) return bitmapHead(in, head);
    if (head.startsWith(QByteArray(kPngSignature, 8))) return pngHead(in, head);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return gifHead(in);
    if (head.startsWith("\xFF\xD8")) return jpegHead(in);
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' && isBlank(quint8(head[2])))
        return netpbmHead(in, head[1]);
    if (head.startsWith("/* XPM")) return xpmHead(in);
    return xbmHead(in).value_or(PictureHead{});
}

}  // namespace platform
