#pragma once
// The edge scan of the skin surface pass: the template's neighbour classes as a padded mask, and
// kernels that sum the neighbour terms of a run of pixels along a row side by side, each pixel's
// terms in scan order, so that every pixel gets exactly the sums of a scan of its own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "designer/raster/pixel_buffer.h"

namespace render {

// Pixels of a row scanned together.
constexpr int kScanLanes = 16;
// Rows of lanes scanned together: their sums are independent, so a kernel can run them side by
// side over the same neighbour terms.
constexpr int kScanRows = 12;
static_assert(kScanRows <= 16, "a block's new rows are kept as bits of 16-bit words");

// Mask bits of a template pixel: as a neighbour (the marks the scan sums), then as a pixel of
// its own.
constexpr uint8_t kMaskOutside = 1;  // outside the region (text mapped into it unless indented)
constexpr uint8_t kMaskGlow = 2;     // glow text
constexpr uint8_t kMaskMarked = kMaskOutside | kMaskGlow;
constexpr uint8_t kMaskRegion = 4;   // of the region's key colour exactly
constexpr uint8_t kMaskLine = 8;     // of none of the six key colours

// A colour number (red + 256 * green + 65536 * blue) as the low three bytes of a pixel word read
// from a buffer (blue, green, red in memory).
inline uint32_t pixelWordOf(int32_t colour) {
    const uint32_t c = uint32_t(colour);
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
// The low three bytes of the pixel at p as a word to compare with pixelWordOf.
inline uint32_t pixelWordAt(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
}

// The template's pixels: a byte of mask bits per pixel, row by row, padded by the reach on every
// side with the border pixels repeated (a neighbour outside the image reads the nearest border
// pixel), with room on the right for a run of lanes that starts at the last column and below for
// a block of kScanRows rows that starts at the last row.
class NeighbourMask {
public:
    // Colours as pixelWordOf.
    struct Keys {
        uint32_t region;                   // the region's key colour
        uint32_t back, flat, buttons, display, text, glow;  // the six key colours
        bool indentedText;  // text and glow text stay outside the region
        bool wantGlow;      // mark glow text
    };
    // Each of `alongside` runs on one of the threads while the others build the rows.
    NeighbourMask(const raster::PixelBuffer& tpl, int w, int h, int reach, const Keys& keys, int threads,
                  const std::vector<std::function<void()>>& alongside = {});

    // The row step of the mask of a w pixels wide template at this reach.
    static std::ptrdiff_t rowStepFor(int w, int reach) { return std::ptrdiff_t(w) + 2 * reach + kScanLanes; }

    int reach() const { return pad_; }
    // The mask byte of pixel (x, y), 1-based, inside the image.
    const uint8_t* at(int x, int y) const {
        return bytes_.get() + std::ptrdiff_t(y - 1 + pad_) * rowBytes_ + std::ptrdiff_t(x - 1 + pad_);
    }
    // From a pixel's byte to its neighbour (dx, dy)'s.
    std::ptrdiff_t step(int dx, int dy) const { return std::ptrdiff_t(dy) * rowBytes_ + dx; }
    // Padded row r (0 to height + 2 * reach + kScanRows - 2) from padded column 0.
    const uint8_t* paddedRow(int r) const { return bytes_.get() + std::ptrdiff_t(r) * rowBytes_; }
    // From a pixel's byte to that of the pixel below.
    std::ptrdiff_t rowStep() const { return rowBytes_; }
    // Padded rows and padded columns (the bytes of a row).
    int paddedRows() const { return paddedRows_; }
    int paddedColumns() const { return int(rowBytes_); }

private:
    int pad_;
    std::ptrdiff_t rowBytes_;
    int paddedRows_;
    // Every byte is written by the constructor: none is cleared first.
    std::unique_ptr<uint8_t[]> bytes_;
};

// Bit k set when lane k of the run at m (k below lanes) has any of `bits`; reads all kScanLanes
// bytes.
inline uint32_t laneBits(const uint8_t* m, uint8_t bits, int lanes) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m));
    const __m128i none = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(bits))), _mm_setzero_si128());
    const uint32_t set = ~uint32_t(_mm_movemask_epi8(none)) & 0xFFFFu;
#else
    uint32_t set = 0;
    for (int lane = 0; lane < kScanLanes; ++lane) set |= uint32_t((m[lane] & bits) != 0) << lane;
#endif
    return set & ((1u << lanes) - 1u);
}

// Bits of the rows of a block's window (see MarkedRows): row j as bit j of low (j below 64) or
// bit j - 64 of high.
struct WindowBits {
    uint64_t low = 0, high = 0;
};

// The neighbour offsets with a term, in scan order (dx outer, dy inner): a group for each dx
// from -reach to reach, with the weights of its offsets by dy. An offset without a term weighs
// +0, which leaves a sum as it is.
struct ScanPlan {
    ScanPlan() = default;
    // No offsets yet.
    ScanPlan(int reach, bool glow);

    int reach = 1;
    bool glow = false;  // the glow sum is taken (active and down buttons)
    struct Group {
        int dx;
        int first, last;  // dy of the group's first and last offsets; first above last when none
        // The rows of a block's window that meet the group's offsets: row j meets row r of the
        // block at dy = j - reach - r.
        WindowBits rows;
    };
    std::vector<Group> groups;
    // Per group, stride() entries each: entry kScanRows - 1 + dy + reach is the weight at dy, from
    // kScanRows - 1 beyond the reach on each side, so that a window row can be taken for every
    // row of a block.
    std::vector<float> bevel;   // V: what an outside neighbour takes off the brightness
    std::vector<float> weight;  // what a glow-text neighbour adds to the glow
    std::size_t stride() const { return std::size_t(2 * reach + 2 * kScanRows - 1); }
    // Entry dy + reach of a group (dy from -reach - kScanRows + 1 to reach + kScanRows - 1).
    const float* bevelsOf(std::size_t group) const { return bevel.data() + group * stride() + kScanRows - 1; }
    const float* weightsOf(std::size_t group) const { return weight.data() + group * stride() + kScanRows - 1; }
    // No group has an offset.
    bool none() const;
    // Adds an offset. The groups of different dx can be filled on different threads.
    void add(int dx, int dy, float bevelWeight, float glowWeight);
    // Once the offsets of dx are in: its group's window rows.
    void finish(int dx);
};

// The marked rows of a block's window: for each dx from -reach to reach, the window rows in
// which the run of kScanLanes columns from the block's first column + dx holds a marked pixel.
// With a window of more than 128 rows every row counts as marked.
struct MarkedWindow {
    const uint64_t* low;   // bits of rows 0 to 63, indexed by dx
    const uint64_t* high;  // rows 64 to 127
    bool fits;
    WindowBits at(int dx) const { return fits ? WindowBits{low[dx], high[dx]} : WindowBits{~uint64_t(0), ~uint64_t(0)}; }
};

// Where the marked pixels (kMaskMarked) lie around a block of kScanRows rows, for runs of lanes
// over `columns` columns from column x0: for the run of kScanLanes columns from each column the
// block's offsets reach, which rows of the block's window hold one. The window runs from the
// reach above the block's first row (row 0) to the reach below its last. A block's scan then
// takes, of each group, only the window rows that meet a marked pixel in some lane; the others
// add only zero terms.
class MarkedRows {
public:
    MarkedRows(const NeighbourMask& mask, int columns);
    // The block at row y of the runs from column x0.
    void start(int x0, int y);
    // From the block at row y - kScanRows to the block at row y.
    void next(int y);
    // The window of the block of the run from column x.
    MarkedWindow window(int x) const;
    // Whether a marked pixel lies within reach of that block.
    bool anyMarked(const MarkedWindow& window) const;

private:
    // Rows of the window.
    int window() const { return 2 * reach_ + kScanRows; }
    // Whether the run of kScanLanes columns from each column holds a marked pixel in padded row
    // r: marked bits set or not.
    const uint8_t* runsOfRow(int r);
    // Adds padded row r as bit `bit` of each column's window.
    void addRow(int r, int bit);

    const NeighbourMask& mask_;
    int reach_;
    bool fits_;  // the window fits two words of bits; else every row counts as marked
    int x0_ = 1;
    std::vector<uint8_t> runs_, half_;
    // The bits of a block's new rows per column, the first row in bit 0.
    std::vector<uint16_t> added_;
    // Moves each column's window down a block and puts the block's new rows in.
    void (*pushRows_)(uint64_t* low, uint64_t* high, const uint16_t* added, std::size_t n, int at) = nullptr;
    // Per column from padded column x0 - 1, bit j of the window: rows j (low_) and 64 + j (high_).
    std::vector<uint64_t> low_, high_;
};

// Marked pixels (kMaskMarked) per column over the rows within reach of one row, for the columns
// that runs of lanes over `columns` columns from column x0 reach: counts()[c] for column
// x0 - reach + c, so that the run from x0 + k * kScanLanes reads its counts from
// counts() + k * kScanLanes. Room is left for whole runs.
class ReachCounts {
public:
    ReachCounts(const NeighbourMask& mask, int columns);
    // Row 1 of the runs from column x0.
    void start(int x0);
    // From row y - 1 to row y.
    void next(int y);
    const uint16_t* counts() const { return counts_.data(); }
    // True when a marked pixel lies within reach of some lane of the run whose counts start at c.
    bool anyNear(const uint16_t* c) const {
        uint16_t any = 0;
        for (std::size_t i = 0; i < std::size_t(kScanLanes + 2 * mask_.reach()); ++i) any |= c[i];
        return any != 0;
    }

private:
    const NeighbourMask& mask_;
    int x0_ = 1;
    std::vector<uint16_t> counts_;
};

// The lane kernels; a test can choose one of those this machine runs, else the fastest is used.
// The mask rows are built as wide as the chosen kernel's vectors.
enum class ScanKernel { Portable, Sse2, Avx512 };
std::vector<ScanKernel> scanKernelsHere();
void chooseScanKernel(std::optional<ScanKernel> kernel);
// The kernel in use: the chosen one, else the fastest.
ScanKernel scanKernel();

// Scans a block of kScanRows rows of kScanLanes pixels from the mask byte `at` (row after row
// in I and g) over the marked rows of its window (as MarkedRows gives it): each
// lane's I starts at 1 and loses the bevel of every outside neighbour, its g starts at 0 and
// gains the weight of every glow neighbour, in plan order.
using LaneScan = void (*)(const uint8_t* at, std::ptrdiff_t rowStep, const ScanPlan& plan, const MarkedWindow& window,
                          float* I, float* g);
LaneScan laneScan();

}  // namespace render
