#pragma once
// Drawing on a pixel buffer in exact colours, in picture coordinates: (0, 0) is the top-left
// pixel, so picture pixel (x, y) is buffer pixel (x + 1, y + 1). Nothing is antialiased and
// whatever falls outside the buffer is clipped. Colours are colour numbers,
// red + 256 * green + 65536 * blue; drawing writes blue, green and red and never the fourth byte.
#include <cstdint>

#include "pixel_buffer.h"

namespace raster {

// Coordinates and radii are held to +-kDrawingReach.
inline constexpr int kDrawingReach = 1 << 29;

// The whole pixel nearest to a computed coordinate (halves to even); NaN gives 0, values
// beyond kDrawingReach are held there.
int pictureCoord(double v);
// The colour number of grey(g): each component CInt(g), held to 0..255.
int32_t greyColor(double g);

// Dash patterns of lines, numbered as a picture's draw style.
enum class DrawStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

// One pixel.
void drawPoint(PixelBuffer& picture, int x, int y, int32_t color);
// The colour number of a pixel, or -1 outside the picture.
int32_t pointColor(const PixelBuffer& picture, int x, int y);

// The line from (x1, y1) towards (x2, y2), the end point left out. With n the larger of |x2 - x1|
// and |y2 - y1|, it draws the n pixels i = 0 .. n - 1, each one step along the longer axis:
// (x1 + i * (x2 - x1) / n, y1 + i * (y2 - y1) / n), each rounded to the nearest, halves
// upwards, so a line drawn from either end covers the same pixels but for the end left out.
// A line from a point to itself draws nothing. A dashed style counts
// its pattern from (x1, y1), also over pixels that fall outside the picture.
void drawLine(PixelBuffer& picture, int x1, int y1, int x2, int y2, int32_t color,
              DrawStyle style = DrawStyle::Solid);

// The outline of the circle of radius r around (cx, cy) by the midpoint rule: the pixels
// nearest to the true circle, symmetric in all eight octants. Radius 0 is the centre pixel,
// radius 1 its four neighbours; a negative radius draws nothing.
void drawCircle(PixelBuffer& picture, int cx, int cy, int r, int32_t color);
// Every pixel of that outline and inside it.
void fillCircle(PixelBuffer& picture, int cx, int cy, int r, int32_t color);

// The outline of the box with opposite corners (x1, y1) and (x2, y2), both corners included,
// in any order.
void drawBox(PixelBuffer& picture, int x1, int y1, int x2, int y2, int32_t color);
// The same box, filled.
void fillBox(PixelBuffer& picture, int x1, int y1, int x2, int y2, int32_t color);
// Every pixel of the picture.
void fillPicture(PixelBuffer& picture, int32_t color);

// The w x h block whose top-left pixel is (fromX, fromY) in `from`, placed with its top-left at
// (toX, toY) in `to`, all four bytes of each pixel; only pixels that lie inside both pictures
// are copied. `from` and `to` may be the same picture, the blocks overlapping.
void copyBlock(const PixelBuffer& from, int fromX, int fromY, int w, int h, PixelBuffer& to, int toX, int toY);

}  // namespace raster
