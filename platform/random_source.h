#pragma once
// The one uniform random source of a program, in [0, 1).
// Seeding "from the clock" takes TINTFORGE_SEED instead when it is set, so a run can be repeated.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// The 64-bit Mersenne Twister, the stream of std::mt19937_64. Its state is regenerated and
// turned into draws a block at a time by a kernel chosen for the machine (see DrawKernel).
class MersenneTwister64 {
public:
    static constexpr int kN = 312;
    static constexpr int kM = 156;

    explicit MersenneTwister64(uint64_t value = 5489) { seed(value); }
    void seed(uint64_t value) {
        x_[0] = value;
        for (int i = 1; i < kN; ++i) x_[i] = 6364136223846793005ULL * (x_[i - 1] ^ (x_[i - 1] >> 62)) + uint64_t(i);
        next_ = kN;
    }
    uint64_t operator()() {
        if (next_ >= kN) regenerate();
        return temper(x_[next_++]);
    }
    // The next n words shifted right by 11 and scaled by 2^-53, in order: what the random
    // source makes of each.
    void fillUnit(double* out, std::size_t n);

    static uint64_t temper(uint64_t y) {
        y ^= (y >> 29) & 0x5555555555555555ULL;
        y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
        y ^= (y << 37) & 0xFFF7EEE000000000ULL;
        return y ^ (y >> 43);
    }
    // double(v) * 2^-53 for v below 2^53, built from its two 32-bit halves placed in the
    // mantissas of 2^84 and 2^52: every step is exact, so the result is the conversion's.
    static double unit(uint64_t v) {
        const double hi = std::bit_cast<double>((v >> 32) | 0x4530000000000000ULL) - 0x1.0p84;
        const double lo = std::bit_cast<double>((v & 0xFFFFFFFFULL) | 0x4330000000000000ULL) - 0x1.0p52;
        return (hi + lo) * 0x1.0p-53;
    }
    // The new word from word k, word k + 1 and word k + m (all taken modulo n).
    static uint64_t twist(uint64_t k, uint64_t k1, uint64_t km) {
        const uint64_t y = (k & 0xFFFFFFFF80000000ULL) | (k1 & 0x7FFFFFFFULL);
        return km ^ (y >> 1) ^ ((0 - (k1 & 1)) & 0xB5026F5AA96619E9ULL);
    }

private:
    void regenerate();

    uint64_t x_[kN];
    int next_ = kN;
};

// The loops that regenerate the state and turn words into draws: plain code (the reference),
// and the same work on 256- and 512-bit vectors where the machine has them. Every kernel gives
// the same stream; tests run each one.
enum class DrawKernel { Portable, Avx2, Avx512 };
// The kernels this machine can run, the plain one first.
std::vector<DrawKernel> drawKernelsHere();
// Makes every source use `kernel` (empty: the fastest here).
void chooseDrawKernel(std::optional<DrawKernel> kernel);

class RandomSource {
public:
    RandomSource();
    void seed(uint64_t value);
    // Seeds from the clock, or from the fixed seed when one is set.
    void seedFromClock();
    // The next draw, in [0, 1): 53 random bits scaled, the same stream on every platform.
    // Inline, as the generators draw once per pixel.
    double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    // The next n draws, in order, into draws[0..n-1]: a generator draws a column at once.
    void fill(double* draws, std::size_t n) { engine_.fillUnit(draws, n); }

    // A fixed seed that seedFromClock uses instead of the clock (empty: the clock).
    // Returns the seed fixed before.
    std::optional<uint64_t> setFixedSeed(std::optional<uint64_t> seed) { return std::exchange(fixedSeed_, seed); }

private:
    MersenneTwister64 engine_;
    std::optional<uint64_t> fixedSeed_;
};

// The program's source; its fixed seed is read from TINTFORGE_SEED on first use.
RandomSource& randomSource();

// Parses a seed as TINTFORGE_SEED gives it: decimal digits only.
std::optional<uint64_t> parseSeed(const char* text);

}  // namespace platform
