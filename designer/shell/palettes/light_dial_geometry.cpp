#include "light_dial_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/numeric.h"

namespace tintforge {

namespace {
const double kRadToDeg = 180.0 / (4.0 * std::atan(1.0));
const double kDegToRad = (4.0 * std::atan(1.0)) / 180.0;

int nearest(double v) { return platform::clng(v).value_or(0); }
}  // namespace

const std::array<BevelLine, 12> kBevelLines{{
    {QLine(43, 63, 69, 63), 0},      // 0 top
    {QLine(44, 64, 68, 64), 0},      // 1 top, inner
    {QLine(42, 62, 70, 62), 0},      // 2 top, outer
    {QLine(43, 89, 69, 89), 12.56},  // 3 bottom
    {QLine(42, 90, 70, 90), 12.56},  // 4 bottom, outer
    {QLine(44, 88, 68, 88), 12.56},  // 5 bottom, inner
    {QLine(44, 65, 44, 88), 6.28},   // 6 left, inner
    {QLine(43, 64, 43, 89), 6.28},   // 7 left
    {QLine(42, 63, 42, 90), 6.28},   // 8 left, outer
    {QLine(68, 64, 68, 89), 18.85},  // 9 right, inner
    {QLine(69, 63, 69, 90), 18.85},  // 10 right
    {QLine(70, 62, 70, 91), 18.85},  // 11 right, outer
}};

DialLook lightDialLook(float degrees) {
    const double a = double(degrees) * kDegToRad;
    const int kx = nearest(std::sin(a) * kKnobRadius);
    const int ky = nearest(-std::cos(a) * kKnobRadius);
    DialLook look;
    look.pointerEnd = kDialCentre + QPoint(kx, ky);
    look.knobTopLeft = look.pointerEnd - QPoint(kKnobSide / 2, kKnobSide / 2);
    for (std::size_t k = 0; k < kBevelLines.size(); ++k) {
        // The face value, in degrees' units, is taken as radians: the faces are lit from
        // directions a little off the square's sides.
        const double f = platform::roundHalfEven(kBevelLines[k].face);
        look.bevelGrey[k] = std::clamp(nearest(std::cos(f * kRadToDeg - a) * 128 + 128), 0, 255);
    }
    return look;
}

int lightDragAngle(double x, double y) {
    const double dx = x - 60;
    const double dy = 80 - y - 1e-22;  // never exactly zero
    int angle = nearest(std::atan(dx / dy) * kRadToDeg);
    if (dy < 0)
        angle += 180;
    else if (dx <= 0)
        angle += 360;
    return angle == 360 ? 0 : angle;
}

}  // namespace tintforge
