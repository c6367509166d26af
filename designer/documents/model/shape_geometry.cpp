/*
 * Gives the pixel rectangles the object painter and the edge map share. objectBounds rounds an
 * object's stored geometry the same way TemplateDocument::DrawAll does; the two shape functions
 * pass through to the raster library.
 */
#include "shape_geometry.h"

#include <algorithm>

#include "designer/raster/drawing.h"
#include "platform/numeric.h"

namespace documents {
namespace {

int whole(double v) { return platform::roundClamped<int>(v, -32768, 32767); }

}  // namespace

QRect objectBounds(const ImgObject& img) {
    const int x1 = whole(img.left);
    const int y1 = whole(img.top);
    const int x2 = whole(x1 + img.width);
    // The right edge is the rounded left plus the unrounded width, rounded again, as DrawAll does.
    const int y2 = whole(y1 + img.height);
    return {x1, y1, x2 - x1, y2 - y1};
}

QRect shapeBounds(int shape, const QRect& bounds) { return raster::shapeBounds(shape, bounds); }

double cornerRadius(const QRect& shape) { return raster::cornerRadius(shape); }

}  // namespace documents
