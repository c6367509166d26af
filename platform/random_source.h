#pragma once
// The one uniform random source of a program, in [0, 1).
// Seeding "from the clock" takes TINTFORGE_SEED instead when it is set, so a run can be repeated.
#include <cstdint>
#include <optional>
#include <random>

namespace platform {

class RandomSource {
public:
    RandomSource();
    void seed(uint64_t value);
    // Seeds from the clock, or from the fixed seed when one is set.
    void seedFromClock();
    // The next draw, in [0, 1): 53 random bits scaled, the same stream on every platform.
    // Inline, as the generators draw once per pixel.
    double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

    // A fixed seed that seedFromClock uses instead of the clock (empty: the clock).
    void setFixedSeed(std::optional<uint64_t> seed) { fixedSeed_ = seed; }
    std::optional<uint64_t> fixedSeed() const { return fixedSeed_; }

private:
    std::mt19937_64 engine_;
    std::optional<uint64_t> fixedSeed_;
};

// The program's source; its fixed seed is read from TINTFORGE_SEED on first use.
RandomSource& randomSource();

// Parses a seed as TINTFORGE_SEED gives it: decimal digits only.
std::optional<uint64_t> parseSeed(const char* text);

}  // namespace platform
