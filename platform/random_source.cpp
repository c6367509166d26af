#include "random_source.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Spreads every bit of x over the result.
uint64_t mixBits(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

RandomSource::RandomSource() : engine_(0) {}

void RandomSource::seed(uint64_t value) { engine_.seed(value); }

void RandomSource::seedFromClock() {
    if (fixedSeed_) {
        seed(*fixedSeed_);
        return;
    }
    // Two sources seeded in the same tick still differ: each call takes its own number.
    static std::atomic<uint64_t> calls{0};
    const auto steady = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    seed(mixBits(steady) ^ mixBits(wall ^ mixBits(calls.fetch_add(1, std::memory_order_relaxed))));
}

std::optional<uint64_t> parseSeed(const char* text) {
    if (!text || !*text) return std::nullopt;
    const std::string_view s(text);
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (v > (UINT64_MAX - digit) / 10) return std::nullopt;
        v = v * 10 + digit;
    }
    return v;
}

RandomSource& randomSource() {
    static RandomSource source = [] {
        RandomSource s;
        s.setFixedSeed(parseSeed(std::getenv("TINTFORGE_SEED")));
        return s;
    }();
    return source;
}

}  // namespace platform
