#pragma once
// The 57 toolbar pictures, 16 by 16 pixels, drawn in code.
#include <QImage>

namespace tintforge {

inline constexpr int kToolbarIconCount = 57;
inline constexpr int kToolbarIconSize = 16;

// Picture `index` (1 to 57) on a transparent ground; the unused slots 25, 39 and 50 and any
// index outside the range give an empty picture.
QImage toolbarIcon(int index);

}  // namespace tintforge
