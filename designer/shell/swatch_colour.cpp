/*
 * Converts between the designer's colour values and QColor, and paints a label swatch in a colour.
 */
#include "swatch_colour.h"

#include <QLabel>
#include <cmath>

#include "platform/screen.h"

namespace tintforge {

QColor colourFromValue(double value) {
    // Values that are negative, not finite or above 0xFFFFFF show the workspace colour; system
    // colours fall in this range.
    if (!std::isfinite(value) || value < 0 || value > 0xFFFFFF)
        return platform::screen().systemColor(platform::SystemColor::AppWorkspace);
    const auto v = static_cast<uint32_t>(value);
    // Red is the low byte, so 0x0000FF gives pure red.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

double valueFromColour(const QColor& colour) {
    return colour.red() + 256.0 * colour.green() + 65536.0 * colour.blue();
}

void setSwatchColour(QLabel* swatch, const QColor& colour) {
    if (!swatch) return;
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, colour);
    swatch->setPalette(pal);
}

}  // namespace tintforge
