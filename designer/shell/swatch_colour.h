#pragma once
// Colour values as the designer stores them: 00BBGGRR for an RGB colour, the top bit set for
// a system colour.
#include <QColor>
#include <cstdint>

class QLabel;

namespace tintforge {

// The colour of a value; a system colour (negative, or with the top bit) shows the workspace colour.
QColor colourFromValue(double value);
// The value of an RGB colour: red + 256 green + 65536 blue.
double valueFromColour(const QColor& colour);

void setSwatchColour(QLabel* swatch, const QColor& colour);

}  // namespace tintforge
