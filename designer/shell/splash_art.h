#pragma once
// The splash window's artwork and the starburst of rays that plays over it in the About box.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

namespace tintforge {

// The window is 6000 by 3705 twips.
inline constexpr QSize kSplashSize{400, 247};

// Top-left corner that centres a window on the screen.
QPoint centredOrigin(QSize screen, QSize window);

// The background colour of the artwork: rays show only over it.
inline constexpr QRgb kSplashBackground = 0xff14213d;

// The artwork drawn at kSplashSize: flat background, a colour-wheel badge under the centre of
// the starburst, the program's name.
QImage drawSplashArtwork();
// The About box's close button, 16 by 16 pixels.
QImage drawCloseButtonPicture();

struct RayColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const RayColour&) const = default;
};

// The colour a ray starts with: one pale colour, or in colour mode one of four by quadrant.
RayColour rayStartColour(double angleDegrees, bool colourMode);

// The ray's length from its random draw in [0, 1): 64 to 96 pixels.
int rayLength(double draw);

// The colour at step t of a ray of length L: from the start colour towards (0, 153, 255).
RayColour rayColourAt(RayColour start, int t, int length);

// One pixel of a ray in 1-based picture coordinates (column x, row y).
struct RayPixel {
    int x = 0;
    int y = 0;
    RayColour colour;
    bool operator==(const RayPixel&) const = default;
};

struct Ray {
    std::vector<RayPixel> pixels;
    // False when the ray left the 160-pixel square before its full length.
    bool complete = false;
};

// Traces one ray from (60, 60): angleDraw and lengthDraw are the round's two random draws.
Ray traceRay(double angleDraw, double lengthDraw, bool colourMode);

// Paints a ray into target wherever snapshot shows exactly the background colour.
void paintRay(const Ray& ray, const QImage& snapshot, QRgb background, QImage& target);

// The colour-mode switch: strictly inside the square 32 < x < 92, 32 < y < 92.
bool insideColourSwitch(int x, int y);

}  // namespace tintforge
