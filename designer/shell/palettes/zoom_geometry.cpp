/*
 * Turns a zoom factor and a point of interest into a square of the source, then stretches that
 * square over the view.
 */
#include "zoom_geometry.h"

#include <QPainter>

#include "platform/numeric.h"

namespace tintforge {

int zoomSourceSide(int viewWidth, int factor) {
    if (factor <= 0) return viewWidth;
    // For example, a view 91 wide at factor 4 gives 22.75, rounded to 23.
    return platform::clng(double(viewWidth) / factor).value_or(viewWidth);
}

QPointF zoomSourceOrigin(QPointF point, QSize view, int factor) {
    const double n = factor > 0 ? factor : 1;
    // With point (50, 50), a 91-pixel view and factor 4, the origin is 50 - 45.5 / 4 = 38.625 on
    // both axes.
    return {point.x() - (view.width() / 2.0) / n, point.y() - (view.height() / 2.0) / n};
}

QImage zoomPicture(const QImage& source, QPointF origin, int side, QSize view, QColor background) {
    QImage out(view, QImage::Format_RGB32);
    out.fill(background);
    if (source.isNull() || side <= 0 || view.isEmpty()) return out;
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Only the part of the square that lies on the source is drawn, at its place in the view.
    const QRectF square(origin, QSizeF(side, side));
    // The square is clipped to the source, and the clipped part is scaled by view/side from its
    // offset to the origin. Pixels outside keep the background.
    const QRectF part = square.intersected(QRectF(QPointF(0, 0), QSizeF(source.size())));
    if (part.isEmpty()) return out;
    const double sx = view.width() / double(side);
    const double sy = view.height() / double(side);
    const QRectF target((part.left() - origin.x()) * sx, (part.top() - origin.y()) * sy, part.width() * sx,
                        part.height() * sy);
    p.drawImage(target, source, part);
    return out;
}

}  // namespace tintforge
