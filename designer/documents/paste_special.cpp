/*
 * Draws a clipboard picture into a copy of a layer with Source composition, so the pasted pixels
 * replace the layer's pixels. Tile mode draws at every origin from tileOrigins, Scale stretches
 * with nearest-pixel sampling, and NoOperation draws once at the corner.
 */
#include "paste_special.h"

#include <QPainter>

namespace tintforge {

std::vector<QPoint> tileOrigins(QSize layer, QSize picture) {
    std::vector<QPoint> origins;
    const int w = picture.width();
    const int h = picture.height();
    if (w < 1 || h < 1 || layer.isEmpty()) return origins;
    // One row and one column past the whole tiles, and the loops include their upper bound. A
    // 100-high layer with 30-high tiles therefore gets rows 0 to 4, reaching y = 150.
    const int rows = layer.height() / h + 1;
    const int columns = layer.width() / w + 1;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) origins.emplace_back(c * w, r * h);
    return origins;
}

QImage pastedIntoLayer(const QImage& layer, const QImage& picture, PasteMode mode) {
    QImage result = layer;
    if (picture.isNull() || result.isNull()) return result;
    // Colours are copied as they are: no smoothing, no blending with the layer.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QPainter p(&result);
    // Source mode makes the picture's pixels overwrite the layer's rather than blend with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    switch (mode) {
    case PasteMode::Tile:
        for (const QPoint& at : tileOrigins(result.size(), source.size())) p.drawImage(at, source);
        break;
    case PasteMode::Scale:
        p.drawImage(QPoint(0, 0),
                    source.scaled(result.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        break;
    case PasteMode::NoOperation:
        p.drawImage(QPoint(0, 0), source);
        break;
    }
    return result;
}

}  // namespace tintforge
