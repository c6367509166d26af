#pragma once
// Whole-number conversions with the program's rounding rules: halves go to the even
// neighbour, Int is the floor, and a value that cannot be held is refused before any cast.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// Nearest whole number, halves to even: std::nearbyint in the default rounding mode, inline.
// Below 2^52, adding and taking away 2^52 rounds in that mode; from there on every double is
// whole (or infinite, or NaN) already.
inline double roundHalfEven(double v) {
    constexpr double kTwo52 = 4503599627370496.0;
    const double a = std::fabs(v);
    if (!(a < kTwo52)) return v;
    return std::copysign((a + kTwo52) - kTwo52, v);
}

// Rounds half to even into T; empty when v is NaN, infinite or out of T's range.
template <class T>
std::optional<T> roundTo(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = roundHalfEven(v);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

// Rounds half to even and clamps into [lo, hi]; NaN gives lo.
template <class T>
T roundClamped(double v, T lo, T hi) {
    if (std::isnan(v)) return lo;
    const double r = roundHalfEven(v);
    if (r <= static_cast<double>(lo)) return lo;
    if (r >= static_cast<double>(hi)) return hi;
    return static_cast<T>(r);
}

// roundClamped<uint8_t>(v, 0, 255) for pixel loops: halves to even, NaN gives 0. The SSE2
// conversion rounds in the current mode, as nearbyint does.
// Without branches on SSE2, as pixels at the limits come in no order a branch could foresee:
// the maximum with 0 takes 0 for NaN.
inline uint8_t roundByte(double v) {
#if defined(__SSE2__)
    const __m128d held = _mm_min_sd(_mm_max_sd(_mm_set_sd(v), _mm_setzero_pd()), _mm_set_sd(255.0));
    return static_cast<uint8_t>(_mm_cvtsd_si32(held));
#else
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(roundHalfEven(v));
#endif
}

inline std::optional<int16_t> cint(double v) { return roundTo<int16_t>(v); }
inline std::optional<int32_t> clng(double v) { return roundTo<int32_t>(v); }

// Truncating integer of the floor; empty when not representable.
template <class T>
std::optional<T> floorTo(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double f = std::floor(v);
    if (f < static_cast<double>(std::numeric_limits<T>::min()) ||
        f > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(f);
}

}  // namespace platform
