#pragma once
// A layer picture brought to another size.
#include <QImage>

namespace raster {

// The picture at size, as a layer keeps it: what overlaps stays at the top left, the new area
// takes fill. A picture already of that size comes back as it is; any other comes back as RGB32.
QImage resizedPicture(const QImage& picture, QSize size, QRgb fill);

}  // namespace raster
