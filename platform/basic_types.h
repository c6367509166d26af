#pragma once
// The widths of the programs' shared values: Integer 16 bits, Long 32, Single and Double
// floats. A Boolean flag is kept as bool in memory; stored files write it as -1 or 0.
#include <cstdint>

namespace platform {

using Integer = int16_t;
using Long = int32_t;
using Single = float;

inline constexpr Integer kTrue = -1;
inline constexpr Integer kFalse = 0;

}  // namespace platform
