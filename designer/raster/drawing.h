#pragma once
// Drawing on a picture in one exact colour: pixels, straight lines and the six box shapes,
// filled or outlined. Nothing is antialiased, so every pixel drawn has exactly the colour asked
// for; pixels outside the picture are clipped.
#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace raster {

// Box shapes, numbered as template objects number them.
enum BoxShape : int {
    BoxRectangle = 0,
    BoxSquare = 1,
    BoxOval = 2,
    BoxCircle = 3,
    BoxRoundedRectangle = 4,
    BoxRoundedSquare = 5,
};

// Outline styles: 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot.
enum LineStyle : int { LineNone = 0, LineSolid = 1, LineDash = 2, LineDot = 3, LineDashDot = 4, LineDashDotDot = 5 };

// The rectangle a shape occupies inside its bounds: squares, circles and rounded squares take
// the shorter side, centred.
QRect shapeBounds(int shape, const QRect& bounds);
// The corner radius of a rounded shape occupying `shape`.
double cornerRadius(const QRect& shape);

// A painter that draws exactly: no antialiasing of shapes, text or scaled pictures.
void beginExact(QPainter& painter);

// One shape in `bounds`: filled with `fill` when given, outlined in `line` with `style` unless
// none. Without an outline the fill stops one pixel short on the right and bottom.
void drawShape(QPainter& painter, int shape, const QRect& bounds, const QRgb* fill, QRgb line, int style);

// The same straight on a picture, which is turned into Format_RGB32 first when it is not.
void drawShape(QImage& image, int shape, const QRect& bounds, const QRgb* fill, QRgb line, int style);

// One pixel; nothing outside the picture.
void drawPixel(QImage& image, QPoint at, QRgb colour);

// The straight line from `from` to `to`, both end points included, one pixel per step along
// the longer axis.
void drawLine(QImage& image, QPoint from, QPoint to, QRgb colour);

}  // namespace raster
