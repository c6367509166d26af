/*
 * Lets the edge scan reuse an earlier block's sums when every mark of its neighbourhood matches,
 * row for row, that of the block one block-height above in the same run or of the run to the left
 * at the same row. Each run keeps one set of sums and the row it belongs to. repeat() compares
 * rows through streaks that remember how far rows have already matched, so overlapping
 * neighbourhoods of successive blocks are not compared again. A block that repeat() answered with
 * null needs keep() before the next row; otherwise the blocks below and to the right cannot reuse
 * it.
 */
#include "repeated_blocks.h"

#include <algorithm>
#include <cassert>

#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {

namespace {

// Requiring n of at least 16 lets the tail be compared as the 16 bytes ending at n, overlapping
// bytes already compared but reading nothing past n. Only the kMaskMarked bits count. Example: n =
// 40 compares bytes 0–15 and 16–31, then 24–39.
bool sameMarksPlain(const uint8_t* a, const uint8_t* b, int n) {
    assert(n >= 16);
#if defined(__SSE2__)
    const __m128i marks = _mm_set1_epi8(char(kMaskMarked));
    auto differ = [&](int i) {
        const __m128i x = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)));
        // The movemask is 0xFFFF only when all 16 masked XOR bytes are zero.
        return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(x, marks), _mm_setzero_si128())) != 0xFFFF;
    };
    int i = 0;
    for (; i + 16 <= n; i += 16)
        if (differ(i)) return false;
    // The last bytes as the 16 that end with them.
    return i == n || !differ(n - 16);
#else
    for (int i = 0; i < n; ++i)
        if ((a[i] ^ b[i]) & kMaskMarked) return false;
    return true;
#endif
}

#if defined(__x86_64__) && defined(__SSE2__)
// 64 bytes at a time, the last ones by masked loads, which read nothing beyond n.
__attribute__((target("avx512f,avx512bw,avx512vl"))) bool sameMarksAvx512(const uint8_t* a, const uint8_t* b, int n) {
    const __m512i marks = _mm512_set1_epi8(char(kMaskMarked));
    int i = 0;
    for (; i + 64 <= n; i += 64)
        if (_mm512_test_epi8_mask(_mm512_xor_si512(_mm512_loadu_si512(a + i), _mm512_loadu_si512(b + i)), marks)) return false;
    if (i == n) return true;
    // rest has the low n − i bits set, and n − i lies between 1 and 63 here, so the shift stays
    // below 64. Masked-off bytes load as zero on both sides and cannot differ.
    const __mmask64 rest = (uint64_t(1) << (n - i)) - 1;
    const __m512i x = _mm512_xor_si512(_mm512_maskz_loadu_epi8(rest, a + i), _mm512_maskz_loadu_epi8(rest, b + i));
    return _mm512_test_epi8_mask(x, marks) == 0;
}
#endif

using SameMarks = bool (*)(const uint8_t*, const uint8_t*, int);

// As wide as the lane kernel's vectors, as the mask rows are.
SameMarks sameMarksFor(ScanKernel kernel) {
#if defined(__x86_64__) && defined(__SSE2__)
    // Only the AVX-512 kernel gets the 64-byte compare; every other kernel uses the 16-byte one.
    if (kernel == ScanKernel::Avx512) return sameMarksAvx512;
#endif
    (void)kernel;
    return sameMarksPlain;
}

}  // namespace

bool sameMarks(const uint8_t* a, const uint8_t* b, int n) { return sameMarksFor(scanKernel())(a, b, n); }

// There is one Run per kScanLanes columns, rounded up, so a last partial group of columns gets its
// own run.
RepeatedBlocks::RepeatedBlocks(const NeighbourMask& mask, int x0, int columns)
    : mask_(mask), x0_(x0), same_(sameMarksFor(scanKernel())), runs_(std::size_t((columns + kScanLanes - 1) / kScanLanes)) {}

// Example: with streak {checked 10, from 4}, lo 6 and hi 12, only rows 11 and 12 are compared. If
// row 12 fails, from becomes 13 and the rows are not covered (13 > 6). A streak whose checked lies
// below lo − 1 would leave uncompared rows, so it restarts as if rows up to lo − 1 matched.
template <class Match>
bool RepeatedBlocks::streakCovers(Streak& streak, int lo, int hi, Match match) {
    // Rows before lo are of no use: a streak left behind starts again.
    if (streak.checked < lo - 1) streak = {lo - 1, lo};
    for (int r = streak.checked + 1; r <= hi; ++r)
        if (!match(r)) streak.from = r + 1;
    streak.checked = std::max(streak.checked, hi);
    return streak.from <= lo;
}

const BlockSums* RepeatedBlocks::repeat(int run, int y) {
    Run& here = runs_[std::size_t(run)];
    const int R = mask_.reach();
    // The block's neighbourhood: the columns and rows its lanes reach.
    const int left = x0_ + run * kScanLanes - R, width = kScanLanes + 2 * R;
    const int lo = y - R, hi = y + kScanRows - 1 + R;
    // y > kScanRows keeps y − kScanRows above 0, the row value that means no sums are kept. The
    // neighbourhood rows lo to hi are then compared with those kScanRows higher.
    if (y > kScanRows && here.row == y - kScanRows &&
        streakCovers(here.above, lo, hi,
                     [&](int r) { return same_(mask_.at(left, r), mask_.at(left, r - kScanRows), width); })) {
        // Moving row on lets the next block down test against this one with the same sums.
        here.row = y;
        return &here.sums;
    }
    if (run > 0 && runs_[std::size_t(run) - 1].row == y &&
        streakCovers(here.left, lo, hi,
                     [&](int r) { return same_(mask_.at(left, r), mask_.at(left - kScanLanes, r), width); })) {
        // The left run's sums are copied in so this run can serve the block below it.
        here.sums = runs_[std::size_t(run) - 1].sums;
        here.row = y;
        return &here.sums;
    }
    return nullptr;
}

// The row is stamped here and the caller fills the sums.
BlockSums& RepeatedBlocks::keep(int run, int y) {
    Run& here = runs_[std::size_t(run)];
    here.row = y;
    return here.sums;
}

}  // namespace render
