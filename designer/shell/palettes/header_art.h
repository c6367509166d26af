#pragma once
// The palette header art: strips for an expanded and a collapsed palette and the four looks of
// the collapse button, drawn in greys and tinted with the desktop's title-bar colour.
#include <QColor>
#include <QImage>
#include <QRect>

namespace tintforge {

enum class HeaderLook { Expanded, Collapsed };
enum class ButtonLook { ExpandedUp, ExpandedPressed, CollapsedUp, CollapsedPressed };

inline constexpr int kHeaderArtWidth = 153;
inline constexpr int kHeaderArtHeight = 47;
inline constexpr int kPalBtnSize = 13;

// Where each piece lies in the art.
QRect headerStripRect(HeaderLook look);
QRect buttonImageRect(ButtonLook look);

// The grey art before tinting.
QImage headerArt();

// Black becomes the title-bar colour, white stays white, greys blend linearly: with
// u = (r + g + b) / 765 each channel becomes (1 - u) * title + 255 * u, halves to even.
QRgb tintHeaderPixel(QRgb grey, QColor title);
QImage tintHeaderArt(const QImage& art, QColor title);

}  // namespace tintforge
