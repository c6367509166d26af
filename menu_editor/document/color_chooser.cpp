/*
 * Computes the colour chooser's values with no state of its own. It gives the fixed table of
 * standard swatches and each swatch's position, the gradient's colour at a pixel and a rendered
 * row of it, and which custom swatch Add fills. It also finds the swatch matching a colour and
 * cleans up a typed colour box. The custom colours and the last valid box value come from the
 * caller.
 */
#include "color_chooser.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/numeric.h"

namespace menuloom {

using menufile::ColorValue;
using menufile::colorValue;

// A function-local static, built on the first call and shared by reference afterwards. Its seven
// groups of five are ordered so that each group fills one swatchPosition column.
const std::array<ColorValue, kStandardSwatches>& standardSwatchColors() {
    static const std::array<ColorValue, kStandardSwatches> table = {
        colorValue(64, 0, 0),    colorValue(128, 0, 0),   colorValue(255, 0, 0),     colorValue(255, 64, 64),
        colorValue(255, 128, 128),
        colorValue(64, 32, 0),   colorValue(128, 64, 0),  colorValue(255, 128, 0),   colorValue(255, 192, 64),
        colorValue(255, 255, 128),
        colorValue(64, 64, 0),   colorValue(128, 128, 0), colorValue(255, 255, 0),   colorValue(255, 255, 64),
        colorValue(255, 255, 128),
        colorValue(0, 64, 0),    colorValue(0, 128, 0),   colorValue(0, 255, 0),     colorValue(64, 255, 64),
        colorValue(128, 255, 128),
        colorValue(0, 64, 64),   colorValue(0, 128, 128), colorValue(0, 255, 255),   colorValue(64, 255, 255),
        colorValue(128, 255, 255),
        colorValue(0, 0, 64),    colorValue(0, 0, 128),   colorValue(0, 0, 255),     colorValue(64, 64, 255),
        colorValue(128, 128, 255),
        colorValue(64, 0, 64),   colorValue(128, 0, 128), colorValue(255, 0, 255),   colorValue(255, 64, 255),
        colorValue(255, 128, 255)};
    return table;
}

// Swatch 7 is in column 1, row 2, at (24, 40). Custom swatches sit in row 6, leaving row 5 empty,
// so swatch 36 is at (24, 116).
QPoint swatchPosition(int swatch) {
    if (swatch < kFirstCustomSwatch)
        return {kSwatchCell.width() * (swatch / 5) + 2, kSwatchCell.height() * (swatch % 5) + 2};
    return {kSwatchCell.width() * (swatch - kFirstCustomSwatch) + 2, kSwatchCell.height() * 6 + 2};
}

// v falls linearly from 1 at the top to 0 at y = 69. Within each 24-pixel band t runs from 0
// toward 1, with one channel full and one rising or falling. Example: x 12, y 0 is band 0 with t
// 0.5, so red is 255 and green 127.5 rounds to 128.
ColorValue gradientColor(int x, int y) {
    const double h = kGradientSize.height();
    const double v = std::max(0.0, (h - y) / h);
    const double full = 255 * v;
    const int band = std::min(x / 24, 4);
    const double t = (x - 24 * band) / 24.0;
    const double rising = 255 * t * v;
    const double falling = 255 * (1 - t) * v;
    double r = 0, g = 0, b = 0;
    switch (band) {
    case 0: r = full, g = rising; break;
    case 1: r = falling, g = full; break;
    case 2: g = full, b = rising; break;
    case 3: g = falling, b = full; break;
    default: r = rising, b = full; break;
    }
    auto part = [](double c) { return static_cast<int>(platform::roundHalfEven(c)); };
    return colorValue(part(r), part(g), part(b));
}

QImage gradientRow(int y) {
    QImage row(kGradientSize.width(), 1, QImage::Format_RGB32);
    for (int x = 0; x < row.width(); ++x) {
        const ColorValue c = gradientColor(x, y);
        row.setPixel(x, 0, qRgb(menufile::redOf(c), menufile::greenOf(c), menufile::blueOf(c)));
    }
    return row;
}

// Examples: with 36 selected after an Add the result is 37, 41 wraps to 35, and a standard swatch
// or kNoSwatch gives 35.
int addTarget(int selectedSwatch, bool addedSincePress) {
    if (selectedSwatch < kFirstCustomSwatch || selectedSwatch > kLastSwatch) return kFirstCustomSwatch;
    if (!addedSincePress) return selectedSwatch;
    return selectedSwatch == kLastSwatch ? kFirstCustomSwatch : selectedSwatch + 1;
}

// Standard swatches are searched first, so a colour in both sets gives the standard index. Among
// repeats, the lowest index wins.
int firstMatchingSwatch(ColorValue colour, const std::array<ColorValue, kCustomSwatches>& custom) {
    const auto& standard = standardSwatchColors();
    for (int i = 0; i < kStandardSwatches; ++i)
        if (standard[i] == colour) return i;
    for (int k = 0; k < kCustomSwatches; ++k)
        if (custom[k] == colour) return kFirstCustomSwatch + k;
    return kNoSwatch;
}

// Examples: "abc" with lastValid 40 shows "40" with value 40 and beeps, while "300" becomes "255".
// "12.5" keeps its typed text and gets value 12 by half-to-even rounding. A non-finite result
// counts as not a number.
BoxCheck checkColorBox(const QString& typed, int lastValid) {
    BoxCheck result{typed, 0, false};
    bool ok = false;
    double value = QLocale::c().toDouble(typed.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        result.beep = true;
        value = lastValid;
        result.text = QString::number(lastValid);
    }
    if (value >= 256) {
        result.beep = true;
        value = 255;
        result.text = QStringLiteral("255");
    } else if (value < 0) {
        result.beep = true;
        value = 0;
        result.text = QStringLiteral("0");
    }
    // 255.5 and more would round past the top.
    result.value = std::min(255, static_cast<int>(platform::roundHalfEven(value)));
    return result;
}

}  // namespace menuloom
