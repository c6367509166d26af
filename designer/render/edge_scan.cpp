#include "edge_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
#define EDGE_SCAN_X86 1
#endif

#include "designer/raster/render_job.h"
#include "platform/vector_state.h"

namespace render {
namespace {

// The mask bytes of one template row, without branches so that the loop runs on vectors.
__attribute__((always_inline)) inline void maskRowOf(const uint8_t* p, uint8_t* m, int w, const NeighbourMask::Keys& k) {
    const uint32_t glow = k.wantGlow ? k.glow : 0xFFFFFFFFu;
    const bool mapsText = !k.indentedText;
    const uint32_t region = k.region, back = k.back, flat = k.flat, buttons = k.buttons, display = k.display,
                   text = k.text, glowText = k.glow;
    for (int x = 0; x < w; ++x) {
        const uint32_t n = pixelWordAt(p + std::size_t(x) * 4);
        const bool isText = (n == text) | (n == glowText);
        const bool inRegion = n == region;
        const bool key = (n == back) | (n == flat) | (n == buttons) | (n == display) | isText;
        m[x] = uint8_t(uint8_t(!(inRegion | (mapsText & isText))) | uint8_t((n == glow) << 1) |
                       uint8_t(inRegion << 2) | uint8_t(!key << 3));
    }
}

void maskRowPlain(const uint8_t* p, uint8_t* m, int w, const NeighbourMask::Keys& k) { maskRowOf(p, m, w, k); }

using MaskRow = void (*)(const uint8_t*, uint8_t*, int, const NeighbourMask::Keys&);

#if EDGE_SCAN_X86
// The same loop on the wider vectors where the machine has them.
__attribute__((target("avx2"))) void maskRowAvx2(const uint8_t* p, uint8_t* m, int w, const NeighbourMask::Keys& k) {
    maskRowOf(p, m, w, k);
}
#endif

ScanKernel chosenKernel();

// Mask rows go as wide as the lane kernel: the wider loop with the AVX-512 kernel.
MaskRow maskRowFor(ScanKernel kernel) {
#if EDGE_SCAN_X86
    if (kernel == ScanKernel::Avx512 && platform::vectorUnitsHere().avx2) return maskRowAvx2;
#endif
    (void)kernel;
    return maskRowPlain;
}

}  // namespace

NeighbourMask::NeighbourMask(const raster::PixelBuffer& tpl, int w, int h, int reach, const Keys& keys, int threads,
                             const std::vector<std::function<void()>>& alongside)
    : pad_(reach), rowBytes_(rowStepFor(w, reach)), paddedRows_(h + 2 * reach + kScanRows - 1),
      bytes_(std::make_unique_for_overwrite<uint8_t[]>(std::size_t(rowBytes_) * std::size_t(paddedRows_))) {
    static_assert(kMaskOutside == 1 && kMaskGlow == 2 && kMaskRegion == 4 && kMaskLine == 8);
    const MaskRow maskRow = maskRowFor(chosenKernel());
    // The image's rows in pieces, each row with its ends repeated into the padding, the first
    // and last rows also into the rows above and below; each piece of work alongside as one
    // more, before them.
    const int pieces = std::min(h, std::max(threads, 1) * 4);
    const int extra = int(alongside.size());
    raster::forEachPiece(threads, pieces + extra, [&](int firstPiece, int lastPiece) {
        for (int item = firstPiece; item <= lastPiece; ++item) {
            const int piece = item - 1 - extra;
            if (piece < 0) {
                alongside[std::size_t(item - 1)]();
                continue;
            }
            const int first = int((long long)h * piece / pieces) + 1;
            const int last = int((long long)h * (piece + 1) / pieces);
            for (int y = first; y <= last; ++y) {
                const uint8_t* p = tpl.row(y);
                uint8_t* row = bytes_.get() + std::ptrdiff_t(y - 1 + pad_) * rowBytes_;
                uint8_t* m = row + pad_;
                maskRow(p, m, w, keys);
                std::fill(row, m, m[0]);
                std::fill(m + w, row + rowBytes_, m[w - 1]);
                if (y == 1)
                    for (int r = 0; r < pad_; ++r) std::memcpy(bytes_.get() + std::ptrdiff_t(r) * rowBytes_, row, std::size_t(rowBytes_));
                if (y == h)
                    for (int r = pad_ + h; r < paddedRows_; ++r)
                        std::memcpy(bytes_.get() + std::ptrdiff_t(r) * rowBytes_, row, std::size_t(rowBytes_));
            }
        }
    });
}

ReachCounts::ReachCounts(const NeighbourMask& mask, int columns)
    : mask_(mask), counts_(std::size_t((columns + kScanLanes - 1) / kScanLanes * kScanLanes + 2 * mask.reach())) {}

void ReachCounts::start(int x0) {
    x0_ = x0;
    std::fill(counts_.begin(), counts_.end(), uint16_t(0));
    const std::size_t n = counts_.size();
    uint16_t* c = counts_.data();
    for (int r = 0; r <= 2 * mask_.reach(); ++r) {
        const uint8_t* row = mask_.paddedRow(r) + (x0 - 1);
        for (std::size_t i = 0; i < n; ++i) c[i] = uint16_t(c[i] + ((row[i] & kMaskMarked) != 0));
    }
}

void ReachCounts::next(int y) {
    const std::size_t n = counts_.size();
    const uint8_t* in = mask_.paddedRow(y - 1 + 2 * mask_.reach()) + (x0_ - 1);
    const uint8_t* out = mask_.paddedRow(y - 2) + (x0_ - 1);
    uint16_t* c = counts_.data();
    for (std::size_t i = 0; i < n; ++i) c[i] = uint16_t(c[i] + ((in[i] & kMaskMarked) != 0) - ((out[i] & kMaskMarked) != 0));
}

namespace {

// to[c] = a[c] | a[c + width]; kept apart so that the loop runs on vectors.
void orAhead(const uint8_t* __restrict a, uint8_t* __restrict to, std::size_t n, std::size_t width) {
    for (std::size_t c = 0; c < n; ++c) to[c] = uint8_t(a[c] | a[c + width]);
}

// Bit `bit` of to[c] set where runs[c] holds a mark.
void addBit(const uint8_t* __restrict runs, uint16_t* __restrict to, std::size_t n, int bit) {
    for (std::size_t c = 0; c < n; ++c) to[c] = uint16_t(to[c] | (((runs[c] & kMaskMarked) != 0) << bit));
}

// Each column's two words of window moved down by kScanRows rows, and the new rows' bits
// (added[c], the first row in bit 0) put in from bit `at`. Every column shifts by the same
// amounts, each below 64, so that the loop runs on vectors.
template <int Rows>
__attribute__((always_inline)) inline void pushRowsOf(uint64_t* __restrict low, uint64_t* __restrict high,
                                                      const uint16_t* __restrict added, std::size_t n, int at) {
    const uint64_t lowKeep = at < 64 ? ~uint64_t(0) : 0;
    const int lowShift = at < 64 ? at : 0;
    const uint64_t highKeep = at + Rows > 64 ? ~uint64_t(0) : 0;
    const int highLeft = at >= 64 ? at - 64 : 0;
    const int highRight = at >= 64 ? 0 : 64 - at;
    for (std::size_t c = 0; c < n; ++c) {
        const uint64_t v = added[c];
        const uint64_t l = low[c], h = high[c];
        low[c] = (l >> Rows) | (h << (64 - Rows)) | ((v << lowShift) & lowKeep);
        high[c] = (h >> Rows) | (((v << highLeft) >> highRight) & highKeep);
    }
}

void pushRowsPlain(uint64_t* low, uint64_t* high, const uint16_t* added, std::size_t n, int at) {
    pushRowsOf<kScanRows>(low, high, added, n, at);
}

#if EDGE_SCAN_X86
__attribute__((target("avx2"))) void pushRowsAvx2(uint64_t* low, uint64_t* high, const uint16_t* added, std::size_t n,
                                                  int at) {
    pushRowsOf<kScanRows>(low, high, added, n, at);
}
#endif

using PushRows = void (*)(uint64_t*, uint64_t*, const uint16_t*, std::size_t, int);

// The push as wide as the lane kernel's vectors, as the mask rows are.
PushRows pushRowsFor(ScanKernel kernel) {
#if EDGE_SCAN_X86
    if (kernel == ScanKernel::Avx512 && platform::vectorUnitsHere().avx2) return pushRowsAvx2;
#endif
    (void)kernel;
    return pushRowsPlain;
}

// Rows from..to of a window.
WindowBits windowRows(int from, int to) {
    auto below = [](int n) { return n <= 0 ? uint64_t(0) : n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1; };
    return {below(to + 1) & ~below(from), below(to + 1 - 64) & ~below(from - 64)};
}

}  // namespace

MarkedRows::MarkedRows(const NeighbourMask& mask, int columns)
    : mask_(mask), reach_(mask.reach()), fits_(window() <= 128),
      low_(std::size_t((columns + kScanLanes - 1) / kScanLanes * kScanLanes - kScanLanes + 1 + 2 * reach_)),
      high_(low_.size()) {
    runs_.resize(low_.size() + kScanLanes);
    half_.resize(runs_.size());
    added_.resize(low_.size());
    pushRows_ = pushRowsFor(chosenKernel());
}

const uint8_t* MarkedRows::runsOfRow(int r) {
    // Whether the run from each column holds a marked pixel, by doubling the runs of columns
    // ORed together: 2, 4, 8, then 16 (other marks ride along and are masked later).
    const std::size_t n = low_.size();
    const uint8_t* m = mask_.paddedRow(r) + (x0_ - 1);
    orAhead(m, runs_.data(), n + 14, 1);
    orAhead(runs_.data(), half_.data(), n + 12, 2);
    orAhead(half_.data(), runs_.data(), n + 8, 4);
    orAhead(runs_.data(), half_.data(), n, 8);
    return half_.data();
}

void MarkedRows::addRow(int r, int bit) {
    const std::size_t n = low_.size();
    const uint8_t* __restrict runs = runsOfRow(r);
    uint64_t* __restrict word = bit < 64 ? low_.data() : high_.data();
    const int shift = bit % 64;
    for (std::size_t c = 0; c < n; ++c) word[c] |= uint64_t((runs[c] & kMaskMarked) != 0) << shift;
}

void MarkedRows::start(int x0, int y) {
    x0_ = x0;
    if (!fits_) return;
    std::fill(low_.begin(), low_.end(), uint64_t(0));
    std::fill(high_.begin(), high_.end(), uint64_t(0));
    // The block's window starts at padded row y - 1.
    for (int r = 0; r < window(); ++r) addRow(y - 1 + r, r);
}

void MarkedRows::next(int y) {
    if (!fits_) return;
    const std::size_t n = low_.size();
    std::fill(added_.begin(), added_.end(), uint16_t(0));
    // The block's window starts at padded row y - 1; its last kScanRows rows are new.
    const int at = window() - kScanRows;
    for (int k = 0; k < kScanRows; ++k) addBit(runsOfRow(y - 1 + at + k), added_.data(), n, k);
    // The rows the block after next adds are fetched early: each lies on pages of its own.
    for (int r = y - 1 + at + 2 * kScanRows; r < y - 1 + at + 3 * kScanRows && r < mask_.paddedRows(); ++r) {
        const uint8_t* m = mask_.paddedRow(r) + (x0_ - 1);
        for (std::size_t i = 0; i < n + kScanLanes; i += 64) __builtin_prefetch(m + i);
    }
    pushRows_(low_.data(), high_.data(), added_.data(), n, at);
}

ScanPlan::ScanPlan(int reach_, bool glow_) : reach(reach_), glow(glow_) {
    for (int dx = -reach; dx <= reach; ++dx) groups.push_back({dx, reach + 1, -reach - 1, {}});
    bevel.assign(groups.size() * stride(), 0.0f);
    weight.assign(groups.size() * stride(), 0.0f);
}

bool ScanPlan::none() const {
    return std::none_of(groups.begin(), groups.end(), [](const Group& g) { return g.first <= g.last; });
}

void ScanPlan::add(int dx, int dy, float bevelWeight, float glowWeight) {
    const std::size_t k = std::size_t(dx + reach);
    Group& group = groups[k];
    group.first = std::min(group.first, dy);
    group.last = std::max(group.last, dy);
    bevel[k * stride() + std::size_t(kScanRows - 1 + dy + reach)] = bevelWeight;
    weight[k * stride() + std::size_t(kScanRows - 1 + dy + reach)] = glowWeight;
}

void ScanPlan::finish(int dx) {
    // Window row j meets block row r at dy = j - reach - r: rows first + reach to
    // last + reach + kScanRows - 1 meet the group.
    Group& group = groups[std::size_t(dx + reach)];
    if (group.first > group.last) return;
    const int from = group.first + reach;
    const int to = group.last + reach;
    group.rows = windowRows(from, to + kScanRows - 1);
}

MarkedWindow MarkedRows::window(int x) const {
    return {low_.data() + (x - x0_ + reach_), high_.data() + (x - x0_ + reach_), fits_};
}

bool MarkedRows::anyMarked(const MarkedWindow& window) const {
    if (!window.fits) return true;
    uint64_t any = 0;
    for (int dx = -reach_; dx <= reach_; ++dx) any |= window.low[dx] | window.high[dx];
    return any != 0;
}

namespace {

// Calls take(j) for each marked window row j of a group from row `from` to row `to`, in order.
template <class Take>
__attribute__((always_inline)) inline void eachMarkedRow(WindowBits marked, int window, int from, int to, Take take) {
    if (window > 128) {
        for (int j = from; j <= to; ++j) take(j);
        return;
    }
    const WindowBits rows = windowRows(from, to);
    for (uint64_t bits = marked.low & rows.low; bits; bits &= bits - 1) take(std::countr_zero(bits));
    for (uint64_t bits = marked.high & rows.high; bits; bits &= bits - 1) take(64 + std::countr_zero(bits));
}

int windowOf(const ScanPlan& plan) { return 2 * plan.reach + kScanRows; }

// Calls take(m, bevel, weight) for each marked window row that a row of the block meets, in scan
// order: m the row's mask bytes at the group's dx, bevel and weight the group's weights there
// (window row j meets block row `row` at entry j - row).
template <class Take>
__attribute__((always_inline)) inline void eachTermOfRow(const uint8_t* at, std::ptrdiff_t rowStep, int row,
                                                         const ScanPlan& plan, const MarkedWindow& window, Take take) {
    const uint8_t* top = at - std::ptrdiff_t(plan.reach) * rowStep;
    for (std::size_t k = 0; k < plan.groups.size(); ++k) {
        const ScanPlan::Group& planned = plan.groups[k];
        const WindowBits marked = window.at(planned.dx);
        if (!(marked.low | marked.high)) continue;
        const uint8_t* column = top + planned.dx;
        const float* bevel = plan.bevelsOf(k) - row;
        const float* weight = plan.weightsOf(k) - row;
        eachMarkedRow(marked, windowOf(plan), planned.first + plan.reach + row, planned.last + plan.reach + row,
                      [&](int j) { take(column + std::ptrdiff_t(j) * rowStep, bevel[j], weight[j]); });
    }
}

// One row of the block, lane by lane.
void scanRowPortable(const uint8_t* at, std::ptrdiff_t rowStep, int row, const ScanPlan& plan,
                     const MarkedWindow& window, float* I, float* g) {
    float i[kScanLanes];
    float gl[kScanLanes];
    std::fill_n(i, kScanLanes, 1.0f);
    std::fill_n(gl, kScanLanes, 0.0f);
    // Without branches in the lanes: an unmarked lane takes away or adds +0, which leaves its
    // sum as it is (I never is -0).
    eachTermOfRow(at, rowStep, row, plan, window, [&](const uint8_t* m, float b, float v) {
        for (int lane = 0; lane < kScanLanes; ++lane) i[lane] = i[lane] - ((m[lane] & kMaskOutside) ? b : 0.0f);
        if (!plan.glow) return;
        for (int lane = 0; lane < kScanLanes; ++lane) gl[lane] = gl[lane] + ((m[lane] & kMaskGlow) ? v : 0.0f);
    });
    std::copy_n(i, kScanLanes, I);
    std::copy_n(gl, kScanLanes, g);
}

void scanPortable(const uint8_t* at, std::ptrdiff_t rowStep, const ScanPlan& plan, const MarkedWindow& window,
                  float* I, float* g) {
    for (int row = 0; row < kScanRows; ++row)
        scanRowPortable(at, rowStep, row, plan, window, I + row * kScanLanes, g + row * kScanLanes);
}

#if EDGE_SCAN_X86
// Sixteen mask bytes tested for a bit: four vectors of four words, all ones where it is set.
struct Words {
    __m128 a, b, c, d;
};
inline Words wordsWith(__m128i bytes, __m128i bit) {
    const __m128i set = _mm_cmpeq_epi8(_mm_and_si128(bytes, bit), bit);
    const __m128i lo = _mm_unpacklo_epi8(set, set);
    const __m128i hi = _mm_unpackhi_epi8(set, set);
    return {_mm_castsi128_ps(_mm_unpacklo_epi16(lo, lo)), _mm_castsi128_ps(_mm_unpackhi_epi16(lo, lo)),
            _mm_castsi128_ps(_mm_unpacklo_epi16(hi, hi)), _mm_castsi128_ps(_mm_unpackhi_epi16(hi, hi))};
}

// Sixteen sums, four to a register; `op` takes v into each lane whose word is all ones.
struct Sums {
    __m128 a, b, c, d;
};
template <class Op>
inline void takeWhere(Sums& s, const Words& w, __m128 v, Op op) {
    s.a = op(s.a, _mm_and_ps(w.a, v));
    s.b = op(s.b, _mm_and_ps(w.b, v));
    s.c = op(s.c, _mm_and_ps(w.c, v));
    s.d = op(s.d, _mm_and_ps(w.d, v));
}
inline void storeSums(const Sums& s, float* to) {
    _mm_storeu_ps(to, s.a);
    _mm_storeu_ps(to + 4, s.b);
    _mm_storeu_ps(to + 8, s.c);
    _mm_storeu_ps(to + 12, s.d);
}

// An unmarked lane takes away or adds +0, which leaves its sum as it is (I never is -0). One row
// of the block: its four registers of sums already hide the latency of the subtractions.
void scanRowSse2(const uint8_t* at, std::ptrdiff_t rowStep, int row, const ScanPlan& plan, const MarkedWindow& window,
                 float* I, float* g) {
    const __m128i outsideBit = _mm_set1_epi8(char(kMaskOutside));
    const __m128i glowBit = _mm_set1_epi8(char(kMaskGlow));
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 zero = _mm_setzero_ps();
    Sums i{one, one, one, one};
    Sums gl{zero, zero, zero, zero};
    auto subtract = [](__m128 x, __m128 y) { return _mm_sub_ps(x, y); };
    auto add = [](__m128 x, __m128 y) { return _mm_add_ps(x, y); };
    eachTermOfRow(at, rowStep, row, plan, window, [&](const uint8_t* m, float b, float v) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m));
        takeWhere(i, wordsWith(bytes, outsideBit), _mm_set1_ps(b), subtract);
        if (plan.glow) takeWhere(gl, wordsWith(bytes, glowBit), _mm_set1_ps(v), add);
    });
    storeSums(i, I);
    storeSums(gl, g);
}

void scanSse2(const uint8_t* at, std::ptrdiff_t rowStep, const ScanPlan& plan, const MarkedWindow& window, float* I,
              float* g) {
    for (int row = 0; row < kScanRows; ++row)
        scanRowSse2(at, rowStep, row, plan, window, I + row * kScanLanes, g + row * kScanLanes);
}

// Calls take(first, last) for each run of neighbouring set bits of `bits`, bit j as window row
// base + j, in order.
template <class Take>
__attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline void eachRunOfRows(uint64_t bits, int base,
                                                                                             Take take) {
    while (bits) {
        const int first = std::countr_zero(bits);
        const int length = std::countr_one(bits >> first);
        take(base + first, base + first + length - 1);
        bits = first + length >= 64 ? 0 : bits & (~uint64_t(0) << (first + length));
    }
}

// Sixteen lanes in one register per row, rows [From, From + Rows) of the block side by side so
// that their chains of dependent sums overlap; a masked lane keeps its sum. Each marked window
// row is loaded and tested once and meets the rows at successive offsets of its group; each
// row's terms come in plan order. Along a run of neighbouring window rows, row r takes the
// weight row r - 1 took at the window row before, so a weight is fetched and spread over the
// lanes once per run: at place T of a run, row From + r's is in register (T - r) mod Rows.
// Some sums take their terms by a fused negated multiply by one, which rounds as the
// subtraction does, so that the adders and the multipliers share the work.
template <bool Glow, int From, int Rows>
struct BlockScanAvx512 {
    __m512 sums[Rows];
    __m512 glows[Rows];
    __m512 bevels[Rows];
    __m512 weights[Rows];

    // Row r's sum takes its terms by the fused form: a third of them, or with glow sums (which
    // take theirs that way) none.
    static constexpr bool fused(int r) { return !Glow && r % 3 == 2; }

    // Window row j, at place T of its run (mod Rows), of the group whose mask bytes start at
    // `column`; true when it is the run's last. At place T of a run from the group's first
    // window row (`Head`), the rows after T meet entries before the group's first offset, +0:
    // they are left out.
    template <bool Head, int T>
    __attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline bool
    take(const uint8_t* column, std::ptrdiff_t rowStep, const float* bevel, const float* weight, int& j, int last) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + std::ptrdiff_t(j) * rowStep));
        const __mmask16 outside = _mm_test_epi8_mask(m, _mm_set1_epi8(char(kMaskOutside)));
        const __m512 one = _mm512_set1_ps(1.0f);
        bevels[T] = _mm512_set1_ps(bevel[j]);
#pragma GCC unroll 16
        for (int r = 0; r < Rows; ++r) {
            if (Head && r > T) continue;
            const __m512 b = bevels[(T - r + Rows) % Rows];
            if (fused(r)) sums[r] = _mm512_mask3_fnmadd_ps(one, b, sums[r], outside);
            else sums[r] = _mm512_mask_sub_ps(sums[r], outside, sums[r], b);
        }
        if constexpr (Glow) {
            const __mmask16 glowing = _mm_test_epi8_mask(m, _mm_set1_epi8(char(kMaskGlow)));
            weights[T] = _mm512_set1_ps(weight[j]);
#pragma GCC unroll 16
            for (int r = 0; r < Rows; ++r)
                if (!Head || r <= T) glows[r] = _mm512_mask3_fmadd_ps(one, weights[(T - r + Rows) % Rows], glows[r], glowing);
        }
        return ++j > last;
    }
    template <bool Head, int... T>
    __attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline bool
    takeEach(std::integer_sequence<int, T...>, const uint8_t* column, std::ptrdiff_t rowStep, const float* bevel,
             const float* weight, int& j, int last) {
        return (take<Head, T>(column, rowStep, bevel, weight, j, last) || ...);
    }

    // Window rows first to last of a group, with its weights by entry (row From at entry j -
    // From); `head` when first is the group's first window row.
    __attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline void
    run(const uint8_t* column, std::ptrdiff_t rowStep, const float* bevel, const float* weight, int first, int last,
        bool head) {
        constexpr auto places = std::make_integer_sequence<int, Rows>();
        int j = first;
        if (head) {
            if (takeEach<true>(places, column, rowStep, bevel, weight, j, last)) return;
        } else {
            // Row From + r meets the run's first window row at place 0 with entry first - r.
#pragma GCC unroll 16
            for (int r = 1; r < Rows; ++r) {
                bevels[Rows - r] = _mm512_set1_ps(bevel[first - r]);
                if constexpr (Glow) weights[Rows - r] = _mm512_set1_ps(weight[first - r]);
            }
        }
        while (!takeEach<false>(places, column, rowStep, bevel, weight, j, last)) {
        }
    }

    // The block's rows [From, From + Rows) of I and g.
    __attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline void
    scan(const uint8_t* at, std::ptrdiff_t rowStep, const ScanPlan& plan, const MarkedWindow& window, float* I, float* g) {
#pragma GCC unroll 16
        for (int r = 0; r < Rows; ++r) {
            sums[r] = _mm512_set1_ps(1.0f);
            glows[r] = _mm512_setzero_ps();
        }
        const int reach = plan.reach;
        const uint8_t* top = at - std::ptrdiff_t(reach) * rowStep;
        const int rows = windowOf(plan);
        for (std::size_t k = 0; k < plan.groups.size(); ++k) {
            const ScanPlan::Group& planned = plan.groups[k];
            const WindowBits marked = window.at(planned.dx);
            if (!(marked.low | marked.high)) continue;
            const uint8_t* column = top + planned.dx;
            // Window row j meets block row From + r at entry j - From - r of the weights; a row
            // beyond the group's offsets takes +0. A lambda needs the instruction set named again.
            const int from = planned.first + reach + From, to = planned.last + reach + From + Rows - 1;
            const float* bevel = plan.bevelsOf(k) - From;
            const float* weight = plan.weightsOf(k) - From;
            auto run = [&](int first, int last) __attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) {
                this->run(column, rowStep, bevel, weight, first, last, first == from);
            };
            if (rows > 128) {
                run(from, to);
                continue;
            }
            const WindowBits meets = From == 0 && Rows == kScanRows ? planned.rows : windowRows(from, to);
            eachRunOfRows(marked.low & meets.low, 0, run);
            eachRunOfRows(marked.high & meets.high, 64, run);
        }
#pragma GCC unroll 16
        for (int r = 0; r < Rows; ++r) {
            _mm512_storeu_ps(I + (From + r) * kScanLanes, sums[r]);
            _mm512_storeu_ps(g + (From + r) * kScanLanes, glows[r]);
        }
    }
};

__attribute__((target("avx512f,avx512bw,avx512vl"))) void scanAvx512(const uint8_t* at, std::ptrdiff_t rowStep,
                                                                       const ScanPlan& plan, const MarkedWindow& window,
                                                                       float* I, float* g) {
    // With glow, twice the sums in registers: the block in two halves of rows.
    if (plan.glow) {
        BlockScanAvx512<true, 0, kScanRows / 2>().scan(at, rowStep, plan, window, I, g);
        BlockScanAvx512<true, kScanRows / 2, kScanRows - kScanRows / 2>().scan(at, rowStep, plan, window, I, g);
    } else {
        BlockScanAvx512<false, 0, kScanRows>().scan(at, rowStep, plan, window, I, g);
    }
}
#endif

ScanKernel fastestHere() {
#if EDGE_SCAN_X86
    return platform::vectorUnitsHere().avx512 ? ScanKernel::Avx512 : ScanKernel::Sse2;
#else
    return ScanKernel::Portable;
#endif
}

platform::KernelChoice<ScanKernel> scanKernelChoice;

}  // namespace

std::vector<ScanKernel> scanKernelsHere() {
    std::vector<ScanKernel> kernels{ScanKernel::Portable};
#if EDGE_SCAN_X86
    kernels.push_back(ScanKernel::Sse2);
    if (fastestHere() == ScanKernel::Avx512) kernels.push_back(ScanKernel::Avx512);
#endif
    return kernels;
}

void chooseScanKernel(std::optional<ScanKernel> kernel) { scanKernelChoice.choose(kernel); }

namespace {

ScanKernel chosenKernel() {
    return scanKernelChoice.chosenOr(fastestHere());
}

}  // namespace

ScanKernel scanKernel() { return chosenKernel(); }

LaneScan laneScan() {
    switch (chosenKernel()) {
#if EDGE_SCAN_X86
    case ScanKernel::Avx512: return scanAvx512;
    case ScanKernel::Sse2: return scanSse2;
#endif
    default: return scanPortable;
    }
}

}  // namespace render
