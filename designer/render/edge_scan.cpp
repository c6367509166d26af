#include "edge_scan.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
#define EDGE_SCAN_X86 1
#endif

#include "designer/raster/render_job.h"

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

bool avx2Here() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

ScanKernel chosenKernel();

// Mask rows go as wide as the lane kernel: the wider loop with the AVX-512 kernel.
MaskRow maskRowFor(ScanKernel kernel) {
#if EDGE_SCAN_X86
    static const bool avx2 = avx2Here();
    if (kernel == ScanKernel::Avx512 && avx2) return maskRowAvx2;
#endif
    (void)kernel;
    return maskRowPlain;
}

}  // namespace

NeighbourMask::NeighbourMask(const raster::PixelBuffer& tpl, int w, int h, int reach, const Keys& keys, int threads)
    : pad_(reach), rowBytes_(std::ptrdiff_t(w) + 2 * reach + kScanLanes) {
    const int paddedRows = h + 2 * reach;
    bytes_.resize(std::size_t(rowBytes_) * std::size_t(paddedRows));
    static_assert(kMaskOutside == 1 && kMaskGlow == 2 && kMaskRegion == 4 && kMaskLine == 8);
    const MaskRow maskRow = maskRowFor(chosenKernel());
    // The image's rows, each with its ends repeated into the padding.
    raster::forEachPiece(threads, h, [&](int first, int last) {
        for (int y = first; y <= last; ++y) {
            const uint8_t* p = tpl.row(y);
            uint8_t* row = bytes_.data() + std::ptrdiff_t(y - 1 + pad_) * rowBytes_;
            uint8_t* m = row + pad_;
            maskRow(p, m, w, keys);
            std::fill(row, m, m[0]);
            std::fill(m + w, row + rowBytes_, m[w - 1]);
        }
    });
    // The rows above and below repeat the first and last rows.
    const uint8_t* top = paddedRow(pad_);
    const uint8_t* bottom = paddedRow(pad_ + h - 1);
    for (int r = 0; r < pad_; ++r) {
        std::memcpy(bytes_.data() + std::ptrdiff_t(r) * rowBytes_, top, std::size_t(rowBytes_));
        std::memcpy(bytes_.data() + std::ptrdiff_t(pad_ + h + r) * rowBytes_, bottom, std::size_t(rowBytes_));
    }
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

// True when none of the kScanLanes columns from c holds a marked pixel within reach.
inline bool columnsClear(const uint16_t* c) {
    uint64_t q[4];
    std::memcpy(q, c, sizeof q);
    static_assert(sizeof q == kScanLanes * sizeof(uint16_t));
    return (q[0] | q[1] | q[2] | q[3]) == 0;
}

bool scanPortable(const uint8_t* at, const ScanPlan& plan, const uint16_t* counts, float* I, float* g) {
    float i[kScanLanes];
    float gl[kScanLanes];
    std::fill_n(i, kScanLanes, 1.0f);
    std::fill_n(gl, kScanLanes, 0.0f);
    bool any = false;
    for (const ScanPlan::Group& group : plan.groups) {
        if (columnsClear(counts + group.dx + plan.reach)) continue;
        any = true;
        // Without branches in the lanes: an unmarked lane takes away or adds +0, which leaves its
        // sum as it is (I never is -0).
        for (std::size_t k = group.begin; k < group.end; ++k) {
            const uint8_t* m = at + plan.steps[k];
            // A run with no marked byte adds only zeros.
            uint64_t halves[2];
            std::memcpy(halves, m, sizeof halves);
            if (((halves[0] | halves[1]) & (0x0101010101010101ull * kMaskMarked)) == 0) continue;
            const float bevel = plan.bevel[k];
            for (int lane = 0; lane < kScanLanes; ++lane) i[lane] = i[lane] - ((m[lane] & kMaskOutside) ? bevel : 0.0f);
            if (!plan.glow) continue;
            const float weight = plan.weight[k];
            for (int lane = 0; lane < kScanLanes; ++lane) gl[lane] = gl[lane] + ((m[lane] & kMaskGlow) ? weight : 0.0f);
        }
    }
    if (!any) return false;
    std::copy_n(i, kScanLanes, I);
    std::copy_n(gl, kScanLanes, g);
    return true;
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

// An unmarked lane takes away or adds +0, which leaves its sum as it is (I never is -0).
bool scanSse2(const uint8_t* at, const ScanPlan& plan, const uint16_t* counts, float* I, float* g) {
    const __m128i markedBits = _mm_set1_epi8(char(kMaskMarked));
    const __m128i outsideBit = _mm_set1_epi8(char(kMaskOutside));
    const __m128i glowBit = _mm_set1_epi8(char(kMaskGlow));
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 zero = _mm_setzero_ps();
    Sums i{one, one, one, one};
    Sums gl{zero, zero, zero, zero};
    auto subtract = [](__m128 x, __m128 y) { return _mm_sub_ps(x, y); };
    auto add = [](__m128 x, __m128 y) { return _mm_add_ps(x, y); };
    bool any = false;
    for (const ScanPlan::Group& group : plan.groups) {
        if (columnsClear(counts + group.dx + plan.reach)) continue;
        any = true;
        for (std::size_t k = group.begin; k < group.end; ++k) {
            const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + plan.steps[k]));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(m, markedBits), _mm_setzero_si128())) == 0xFFFF) continue;
            takeWhere(i, wordsWith(m, outsideBit), _mm_set1_ps(plan.bevel[k]), subtract);
            if (plan.glow) takeWhere(gl, wordsWith(m, glowBit), _mm_set1_ps(plan.weight[k]), add);
        }
    }
    if (!any) return false;
    storeSums(i, I);
    storeSums(gl, g);
    return true;
}

// Sixteen lanes in one register; a masked lane keeps its sum.
__attribute__((target("avx512f,avx512bw,avx512vl"))) bool scanAvx512(const uint8_t* at, const ScanPlan& plan,
                                                                       const uint16_t* counts, float* I, float* g) {
    const __m128i outsideBit = _mm_set1_epi8(char(kMaskOutside));
    const __m128i glowBit = _mm_set1_epi8(char(kMaskGlow));
    __m512 i = _mm512_set1_ps(1.0f);
    __m512 gl = _mm512_setzero_ps();
    bool any = false;
    const float* bevel = plan.bevel.data();
    const float* weight = plan.weight.data();
    const std::ptrdiff_t* steps = plan.steps.data();
    for (const ScanPlan::Group& group : plan.groups) {
        if (columnsClear(counts + group.dx + plan.reach)) continue;
        any = true;
        if (plan.glow) {
            for (std::size_t k = group.begin; k < group.end; ++k) {
                const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + steps[k]));
                i = _mm512_mask_sub_ps(i, _mm_test_epi8_mask(m, outsideBit), i, _mm512_set1_ps(bevel[k]));
                gl = _mm512_mask_add_ps(gl, _mm_test_epi8_mask(m, glowBit), gl, _mm512_set1_ps(weight[k]));
            }
        } else {
            for (std::size_t k = group.begin; k < group.end; ++k) {
                const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + steps[k]));
                i = _mm512_mask_sub_ps(i, _mm_test_epi8_mask(m, outsideBit), i, _mm512_set1_ps(bevel[k]));
            }
        }
    }
    if (!any) return false;
    _mm512_storeu_ps(I, i);
    _mm512_storeu_ps(g, gl);
    return true;
}

bool avx512Here() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
}
#endif

ScanKernel fastestHere() {
#if EDGE_SCAN_X86
    static const bool avx512 = avx512Here();
    return avx512 ? ScanKernel::Avx512 : ScanKernel::Sse2;
#else
    return ScanKernel::Portable;
#endif
}

// -1 while none is chosen.
std::atomic<int> chosenKernelIndex{-1};

}  // namespace

std::vector<ScanKernel> scanKernelsHere() {
    std::vector<ScanKernel> kernels{ScanKernel::Portable};
#if EDGE_SCAN_X86
    kernels.push_back(ScanKernel::Sse2);
    if (fastestHere() == ScanKernel::Avx512) kernels.push_back(ScanKernel::Avx512);
#endif
    return kernels;
}

void chooseScanKernel(std::optional<ScanKernel> kernel) { chosenKernelIndex = kernel ? int(*kernel) : -1; }

namespace {

ScanKernel chosenKernel() {
    const int chosen = chosenKernelIndex.load();
    return chosen < 0 ? fastestHere() : ScanKernel(chosen);
}

}  // namespace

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
