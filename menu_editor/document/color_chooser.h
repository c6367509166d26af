#pragma once
// The colour chooser's swatches, gradient, colour boxes and the choice of the swatch that Add fills.
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>

#include "menufile/menu_model.h"

namespace menuloom {

inline constexpr int kStandardSwatches = 35;  // Label1 elements 0 to 34
inline constexpr int kCustomSwatches = 7;     // Label1 elements 35 to 41
inline constexpr int kFirstCustomSwatch = kStandardSwatches;
inline constexpr int kLastSwatch = kStandardSwatches + kCustomSwatches - 1;
inline constexpr int kNoSwatch = -1;

// Seven columns of five shades; swatch i is in column i / 5, row i % 5.
const std::array<menufile::ColorValue, kStandardSwatches>& standardSwatchColors();

// Swatch geometry in pixels: a swatch is 19 x 16 in a 22 x 19 cell.
inline constexpr QSize kSwatchSize{19, 16};
inline constexpr QSize kSwatchCell{22, 19};
QPoint swatchPosition(int swatch);  // 0 to 41; the custom row leaves one row free
inline constexpr QSize kSmallPopupSize{7 * 22 + 4, 8 * 19 + 2};
inline constexpr QSize kDefinePopupSize{286, 189};

// The gradient's inner size (Picture1) and its colour at (x, y): five hue bands fading to black
// downwards, each band starting on the last column of the one before.
inline constexpr QSize kGradientSize{120, 69};
menufile::ColorValue gradientColor(int x, int y);
QImage gradientRow(int y);  // one row of kGradientSize.width() pixels, RGB32

// The swatch that Add fills: the first custom swatch while none is selected; after an Add the
// next one, wrapping; otherwise the selected custom swatch itself.
int addTarget(int selectedSwatch, bool addedSincePress);

// The first swatch, standard then custom, showing colour; kNoSwatch when none does.
int firstMatchingSwatch(menufile::ColorValue colour,
                        const std::array<menufile::ColorValue, kCustomSwatches>& custom);

// A colour box after an edit: a text that is not a number puts the last valid value back, and
// values past 0 to 255 are pulled to the nearest end; each correction beeps.
struct BoxCheck {
    QString text;   // what the box shows afterwards
    int value = 0;  // the box's value, rounded to a whole number
    bool beep = false;
};
BoxCheck checkColorBox(const QString& typed, int lastValid);

}  // namespace menuloom
