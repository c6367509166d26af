#pragma once
// The editor's splash artwork, drawn in code: the small picture in the splash's corner and the
// program's icon.
#include <QImage>

namespace menuloom {

inline constexpr QSize kEditorSplashSize{392, 213};
inline constexpr QRgb kEditorSplashColour = 0xff0099ff;  // red 0, green 153, blue 255

// Image3: a menu sketch, a panel with three buttons and a pointer on the middle one, 97 x 45.
QImage drawMenuSketch();
// The program's icon, 32 x 32: a menu panel with a pencil.
QImage drawEditorIcon();

}  // namespace menuloom
