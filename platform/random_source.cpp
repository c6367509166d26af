#include "random_source.h"

#include <chrono>
#include <cstdlib>
#include <string_view>

namespace platform {

RandomSource::RandomSource() : engine_(0) {}

void RandomSource::seed(uint64_t value) { engine_.seed(value); }

void RandomSource::seedFromClock() {
    if (fixedSeed_) {
        seed(*fixedSeed_);
        return;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    seed(static_cast<uint64_t>(now));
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
