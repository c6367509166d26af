#pragma once
// The numbers the drawing generators share: a draw held in single precision, and a percentage.
#include <cmath>

#include "platform/numeric.h"

namespace textures {

// A draw as a single-precision number, still below 1.
inline float single(double draw) {
    const float f = float(draw);
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

// Int(v) of a percentage.
inline int percent(double v) { return platform::floorTo<int>(v).value_or(0); }

}  // namespace textures
