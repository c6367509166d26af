/*
 * Brings a layer picture to a new size by copying its overlapping top-left block, row by row, into
 * an RGB32 image first filled with the fill colour.
 */
#include "resized_picture.h"

#include <algorithm>
#include <cstring>

namespace raster {

QImage resizedPicture(const QImage& picture, QSize size, QRgb fill) {
    if (picture.size() == size) return picture;
    QImage out(size, QImage::Format_RGB32);
    out.fill(fill);
    // A null picture, or a size that gives a null image, yields just the filled image.
    if (picture.isNull() || out.isNull()) return out;
    const QImage source =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const int rows = std::min(size.height(), source.height());
    const auto bytes = static_cast<std::size_t>(std::min(size.width(), source.width())) * 4;
    // RGB32 holds 4 bytes per pixel, so each row copies the narrower width times 4 bytes.
    for (int y = 0; y < rows; ++y) std::memcpy(out.scanLine(y), source.constScanLine(y), bytes);
    return out;
}

}  // namespace raster
