/*
 * Turns 64-bit Mersenne Twister state into doubles, each from the top 53 bits of a tempered word,
 * through one of three interchangeable kernels: plain loops, and AVX2 and AVX-512 versions
 * compiled only for x86-64 with SSE2. A kernel pairs a whole-state regeneration with a
 * tempering-to-double conversion. MersenneTwister64 looks the kernel up on each regenerate and
 * each fill: the one set through chooseDrawKernel, else the fastest this processor supports.
 * RandomSource seeds its engine from a fixed seed read once from TINTFORGE_SEED, or else from both
 * clocks mixed with a per-call counter.
 */
#include "random_source.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include "vector_state.h"

#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
#define RANDOM_SOURCE_X86 1
#endif

namespace platform {

namespace {

using MT = MersenneTwister64;

// Regenerates all kN words in place in three runs. First come the words whose k + m partner still
// lies ahead. Then come those whose partner has wrapped to the start, which is already
// regenerated. Last is the final word, which pairs with the new x[0].
void regeneratePortable(uint64_t* x) {
    constexpr int n = MT::kN, m = MT::kM;
    for (int k = 0; k < n - m; ++k) x[k] = MT::twist(x[k], x[k + 1], x[k + m]);
    for (int k = n - m; k < n - 1; ++k) x[k] = MT::twist(x[k], x[k + 1], x[k + m - n]);
    x[n - 1] = MT::twist(x[n - 1], x[0], x[m - 1]);
}

// count must not exceed the words left from x onward.
void unitsPortable(const uint64_t* x, double* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = MT::unit(MT::temper(x[i]) >> 11);
}

#if RANDOM_SOURCE_X86
// Each vector lane does what the plain loops do for one word. A lane reads words k + 1 and
// k + m before the vector's store, as the plain loop reads them before it reaches them.

#define AVX2 __attribute__((target("avx2"), always_inline)) inline

AVX2 __m256i twist4(__m256i k, __m256i k1, __m256i km) {
    // y joins the upper 33 bits of x[k] with the low 31 bits of x[k + 1].
    const __m256i y = _mm256_or_si256(_mm256_and_si256(k, _mm256_set1_epi64x(int64_t(0xFFFFFFFF80000000ULL))),
                                      _mm256_and_si256(k1, _mm256_set1_epi64x(0x7FFFFFFF)));
    // Zero minus the low bit of x[k + 1] is all ones for an odd word and zero for an even one, so
    // the constant is xored in only for odd words, with no branch.
    const __m256i odd = _mm256_sub_epi64(_mm256_setzero_si256(), _mm256_and_si256(k1, _mm256_set1_epi64x(1)));
    const __m256i mag = _mm256_and_si256(odd, _mm256_set1_epi64x(int64_t(0xB5026F5AA96619E9ULL)));
    return _mm256_xor_si256(_mm256_xor_si256(km, _mm256_srli_epi64(y, 1)), mag);
}
AVX2 __m256i load4(const uint64_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
AVX2 void store4(uint64_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

__attribute__((target("avx2"))) void regenerateAvx2(uint64_t* x) {
    constexpr int n = MT::kN, m = MT::kM;
    int k = 0;
    // Full groups of four, then single words for what is left of each run.
    for (; k + 4 <= n - m; k += 4) store4(x + k, twist4(load4(x + k), load4(x + k + 1), load4(x + k + m)));
    for (; k < n - m; ++k) x[k] = MT::twist(x[k], x[k + 1], x[k + m]);
    for (; k + 4 <= n - 1; k += 4) store4(x + k, twist4(load4(x + k), load4(x + k + 1), load4(x + k + m - n)));
    for (; k < n - 1; ++k) x[k] = MT::twist(x[k], x[k + 1], x[k + m - n]);
    x[n - 1] = MT::twist(x[n - 1], x[0], x[m - 1]);
}

__attribute__((target("avx2"))) void unitsAvx2(const uint64_t* x, double* out, std::size_t count) {
    const __m256i m1 = _mm256_set1_epi64x(0x5555555555555555LL);
    const __m256i m2 = _mm256_set1_epi64x(0x71D67FFFEDA60000LL);
    const __m256i m3 = _mm256_set1_epi64x(int64_t(0xFFF7EEE000000000ULL));
    const __m256i low = _mm256_set1_epi64x(0xFFFFFFFFLL);
    const __m256i hiExp = _mm256_set1_epi64x(0x4530000000000000LL);
    const __m256i loExp = _mm256_set1_epi64x(0x4330000000000000LL);
    const __m256d two84 = _mm256_set1_pd(0x1.0p84), two52 = _mm256_set1_pd(0x1.0p52), scale = _mm256_set1_pd(0x1.0p-53);
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        __m256i y = load4(x + i);
        y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_srli_epi64(y, 29), m1));
        y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_slli_epi64(y, 17), m2));
        y = _mm256_xor_si256(y, _mm256_and_si256(_mm256_slli_epi64(y, 37), m3));
        y = _mm256_xor_si256(y, _mm256_srli_epi64(y, 43));
        const __m256i v = _mm256_srli_epi64(y, 11);
        // OR-ing the high 21 bits of v into the mantissa of 2^84 and subtracting 2^84 leaves
        // hi·2^32 exactly. The low 32 bits are handled the same way against 2^52. Their sum is v,
        // exact since v < 2^53, which stands in for the 64-bit integer conversion AVX2 lacks. For
        // example, v = 2^32 + 5 splits into 2^32 and 5.
        const __m256d hi = _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(_mm256_srli_epi64(v, 32), hiExp)), two84);
        const __m256d lo = _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(_mm256_and_si256(v, low), loExp)), two52);
        _mm256_storeu_pd(out + i, _mm256_mul_pd(_mm256_add_pd(hi, lo), scale));
    }
    // The last count % 4 words go through the plain loop.
    unitsPortable(x + i, out + i, count - i);
}

#define AVX512 __attribute__((target("avx512f,avx512dq"), always_inline)) inline

// Shifts of each word, written as vector arithmetic: GCC 12's shift intrinsics warn of an
// undefined operand.
AVX512 __m512i shiftRight(__m512i v, int n) { return __m512i(__v8du(v) >> n); }
AVX512 __m512i shiftLeft(__m512i v, int n) { return __m512i(__v8du(v) << n); }

AVX512 __m512i twist8(__m512i k, __m512i k1, __m512i km) {
    // Immediate 0xE4 selects, bit by bit, k where the mask is set and k1 elsewhere: twist4's y in
    // one instruction.
    const __m512i y = _mm512_ternarylogic_epi64(k, k1, _mm512_set1_epi64(int64_t(0xFFFFFFFF80000000ULL)), 0xE4);
    const __mmask8 odd = _mm512_test_epi64_mask(k1, _mm512_set1_epi64(1));
    const __m512i mag = _mm512_maskz_mov_epi64(odd, _mm512_set1_epi64(int64_t(0xB5026F5AA96619E9ULL)));
    // Immediate 0x96 xors all three operands.
    return _mm512_ternarylogic_epi64(km, shiftRight(y, 1), mag, 0x96);
}

__attribute__((target("avx512f,avx512dq"))) void regenerateAvx512(uint64_t* x) {
    constexpr int n = MT::kN, m = MT::kM;
    int k = 0;
    for (; k + 8 <= n - m; k += 8)
        _mm512_storeu_si512(x + k, twist8(_mm512_loadu_si512(x + k), _mm512_loadu_si512(x + k + 1), _mm512_loadu_si512(x + k + m)));
    {  // the rest of the first part: lanes k..n-m-1
        // After the full groups, 0 to 7 words remain, and the mask has that many low bits set.
        // With 0, the masked load and store touch nothing. Masked loads also read no word past the
        // run.
        const __mmask8 lanes = __mmask8((1u << (n - m - k)) - 1);
        _mm512_mask_storeu_epi64(x + k, lanes,
                                 twist8(_mm512_maskz_loadu_epi64(lanes, x + k), _mm512_maskz_loadu_epi64(lanes, x + k + 1),
                                        _mm512_maskz_loadu_epi64(lanes, x + k + m)));
        // The second run starts at n - m whether or not the tail used any lanes.
        k = n - m;
    }
    for (; k + 8 <= n - 1; k += 8)
        _mm512_storeu_si512(x + k,
                            twist8(_mm512_loadu_si512(x + k), _mm512_loadu_si512(x + k + 1), _mm512_loadu_si512(x + k + m - n)));
    if (k < n - 1) {
        // The same tail handling for the second run, which stops before the last word.
        const __mmask8 lanes = __mmask8((1u << (n - 1 - k)) - 1);
        _mm512_mask_storeu_epi64(x + k, lanes,
                                 twist8(_mm512_maskz_loadu_epi64(lanes, x + k), _mm512_maskz_loadu_epi64(lanes, x + k + 1),
                                        _mm512_maskz_loadu_epi64(lanes, x + k + m - n)));
    }
    x[n - 1] = MT::twist(x[n - 1], x[0], x[m - 1]);
}

AVX512 __m512d units8(__m512i y) {
    // Immediate 0x78 computes y ^ (shifted & mask), so each tempering step takes one instruction.
    y = _mm512_ternarylogic_epi64(y, shiftRight(y, 29), _mm512_set1_epi64(0x5555555555555555LL), 0x78);
    y = _mm512_ternarylogic_epi64(y, shiftLeft(y, 17), _mm512_set1_epi64(0x71D67FFFEDA60000LL), 0x78);
    y = _mm512_ternarylogic_epi64(y, shiftLeft(y, 37), _mm512_set1_epi64(int64_t(0xFFF7EEE000000000ULL)), 0x78);
    y = _mm512_xor_si512(y, shiftRight(y, 43));
    // Below 2^53, so the conversion is exact, as is the scaling.
    return _mm512_mul_pd(_mm512_cvtepi64_pd(shiftRight(y, 11)), _mm512_set1_pd(0x1.0p-53));
}

__attribute__((target("avx512f,avx512dq"))) void unitsAvx512(const uint64_t* x, double* out, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) _mm512_storeu_pd(out + i, units8(_mm512_loadu_si512(x + i)));
    if (i < count) {
        // Here count - i is 1 to 7; lanes of out beyond count are left untouched.
        const __mmask8 lanes = __mmask8((1u << (count - i)) - 1);
        _mm512_mask_storeu_pd(out + i, lanes, units8(_mm512_maskz_loadu_epi64(lanes, x + i)));
    }
}

#undef AVX2
#undef AVX512

#endif

struct Kernel {
    void (*regenerate)(uint64_t*);
    void (*units)(const uint64_t*, double*, std::size_t);
};

Kernel kernelOf(DrawKernel kernel) {
    switch (kernel) {
#if RANDOM_SOURCE_X86
    case DrawKernel::Avx512: return {regenerateAvx512, unitsAvx512};
    case DrawKernel::Avx2: return {regenerateAvx2, unitsAvx2};
#endif
    // In builds without the x86 kernels, every choice, Avx2 and Avx512 included, falls to the
    // plain loops.
    default: return {regeneratePortable, unitsPortable};
    }
}

DrawKernel fastestHere() {
#if RANDOM_SOURCE_X86
    const VectorUnits units = vectorUnitsHere();
    return units.avx512 ? DrawKernel::Avx512 : units.avx2 ? DrawKernel::Avx2 : DrawKernel::Portable;
#else
    return DrawKernel::Portable;
#endif
}

KernelChoice<DrawKernel> drawKernelChoice;

// A kernel set through chooseDrawKernel wins; with none set, the fastest here is used.
Kernel chosenKernel() { return kernelOf(drawKernelChoice.chosenOr(fastestHere())); }

}  // namespace

std::vector<DrawKernel> drawKernelsHere() {
    // Listed from plain to fastest; an Avx512 machine lists all three.
    std::vector<DrawKernel> kernels{DrawKernel::Portable};
    const DrawKernel fastest = fastestHere();
    if (fastest == DrawKernel::Avx2 || fastest == DrawKernel::Avx512) kernels.push_back(DrawKernel::Avx2);
    if (fastest == DrawKernel::Avx512) kernels.push_back(DrawKernel::Avx512);
    return kernels;
}

void chooseDrawKernel(std::optional<DrawKernel> kernel) { drawKernelChoice.choose(kernel); }

void MersenneTwister64::regenerate() {
    chosenKernel().regenerate(x_);
    // The next draw starts at the fresh state's first word.
    next_ = 0;
}

void MersenneTwister64::fillUnit(double* out, std::size_t n) {
    // Looked up once, so a single fill uses one kernel throughout.
    const Kernel kernel = chosenKernel();
    while (n > 0) {
        if (next_ >= kN) {
            kernel.regenerate(x_);
            next_ = 0;
        }
        // Example: with next_ = kN - 3 and n = 10, three doubles come from this state, then it
        // regenerates and seven come from the fresh one.
        const std::size_t m = std::min(n, std::size_t(kN - next_));
        kernel.units(x_ + next_, out, m);
        next_ += int(m);
        out += m;
        n -= m;
    }
}

namespace {

// Spreads every bit of x over the result.
uint64_t mixBits(uint64_t x) {
    // Each step (adding, xor with a right shift, multiplying by an odd number) is invertible, so
    // distinct inputs give distinct outputs.
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

RandomSource::RandomSource() : engine_(0) {}

void RandomSource::seed(uint64_t value) { engine_.seed(value); }

void RandomSource::seedFromClock() {
    // A fixed seed makes every clock seeding restart the same sequence.
    if (fixedSeed_) {
        seed(*fixedSeed_);
        return;
    }
    // Two sources seeded in the same tick still differ: each call takes its own number.
    static std::atomic<uint64_t> calls{0};
    const auto steady = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Relaxed ordering suffices: only that each call gets a distinct count matters.
    seed(mixBits(steady) ^ mixBits(wall ^ mixBits(calls.fetch_add(1, std::memory_order_relaxed))));
}

// Accepts plain decimal digits only; null, empty, a sign, a space or any other character gives no
// seed.
std::optional<uint64_t> parseSeed(const char* text) {
    if (!text || !*text) return std::nullopt;
    const std::string_view s(text);
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Stops before v * 10 + digit passes UINT64_MAX. "18446744073709551615" is accepted; a
        // final 6 instead of 5 fails, because 1844674407370955161 exceeds (UINT64_MAX - 6) / 10 =
        // 1844674407370955160.
        if (v > (UINT64_MAX - digit) / 10) return std::nullopt;
        v = v * 10 + digit;
    }
    return v;
}

RandomSource& randomSource() {
    // Built once, on the first call. An unset or non-numeric TINTFORGE_SEED leaves no fixed seed,
    // so seedFromClock uses the clocks.
    static RandomSource source = [] {
        RandomSource s;
        s.setFixedSeed(parseSeed(std::getenv("TINTFORGE_SEED")));
        return s;
    }();
    return source;
}

}  // namespace platform
