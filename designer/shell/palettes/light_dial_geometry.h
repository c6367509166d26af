#pragma once
// The light-angle dial's arithmetic: where the knob stands for an angle, how the square's bevel
// is shaded, and which angle a drag point gives. Positions are pixels of the palette.
#include <QLine>
#include <QPoint>
#include <array>

namespace tintforge {

inline constexpr QPoint kDialCentre{56, 76};  // where the pointer line ends
inline constexpr int kKnobRadius = 40;        // knob centre to dial centre
inline constexpr int kKnobSide = 9;

// One line of the square's bevel (lnLight): its end points and its face value (Tag).
struct BevelLine {
    QLine line;
    double face;
};
// lnLight(0) to lnLight(11): top 2, 0, 1; bottom 4, 3, 5; left 8, 7, 6; right 11, 10, 9.
extern const std::array<BevelLine, 12> kBevelLines;

struct DialLook {
    QPoint knobTopLeft;            // imgAngle and shpAngle
    QPoint pointerEnd;             // the free end of Line3; the other stays at kDialCentre
    std::array<int, 12> bevelGrey;  // red, green and blue of lnLight(k)
};

// SetLightAngle: the dial for an angle in degrees (0 up, 90 right, clockwise).
DialLook lightDialLook(float degrees);

// The angle, 0 to 359, that a drag of the knob to (x, y) gives: measured about (60, 80).
int lightDragAngle(double x, double y);

}  // namespace tintforge
