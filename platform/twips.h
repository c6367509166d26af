#pragma once
// Window geometry in twips: 15 twips make one logical pixel at 96 dpi.
#include <QRect>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// Whole pixels, the remainder dropped.
constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace platform
