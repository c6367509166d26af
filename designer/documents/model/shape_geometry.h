#pragma once
// Where the object painter puts a drawn object; the edge map marks the same pixels.
#include <QRect>

#include "designer/documents/model/template_object.h"

namespace documents {

// The hit box rounded to whole pixels, halves to even.
QRect objectBounds(const ImgObject& img);
// The rectangle a shape occupies inside its bounds: squares, circles and rounded squares take
// the shorter side, centred.
QRect shapeBounds(int shape, const QRect& bounds);
// The corner radius of a rounded shape occupying `shape`.
double cornerRadius(const QRect& shape);

}  // namespace documents
