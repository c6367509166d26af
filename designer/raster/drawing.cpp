/*
 * Draws single pixels, Bresenham lines and the six box shapes onto a QImage or through a QPainter
 * with antialiasing switched off. shapeBounds picks the rectangle a shape occupies. shapePath
 * turns that rectangle into a QPainterPath whose outline runs through the pixel centres of its
 * edge. drawShape fills and then strokes that path, using a cosmetic pen from outlinePen. The
 * QImage entry points convert the picture to Format_RGB32 before touching it, so the caller's
 * image may be replaced by a converted copy.
 */
#include "designer/raster/drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

namespace raster {
namespace {

// Cosmetic one-pixel pen with the dash patterns of the line styles (on, off, ... in pixels).
QPen outlinePen(QRgb color, int style) {
    // With width 1 and a cosmetic pen, the dash lengths below count device pixels whatever
    // transform the painter carries.
    QPen pen{QColor::fromRgb(color)};
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (style) {
    case LineDash: pen.setDashPattern({18, 6}); break;
    case LineDot: pen.setDashPattern({3, 3}); break;
    case LineDashDot: pen.setDashPattern({9, 6, 3, 6}); break;
    case LineDashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    // Any other value, LineSolid included, gives an unbroken line.
    default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}

// The outline path through the pixel centres of a shape occupying `r`.
QPainterPath shapePath(int shape, const QRect& r) {
    QPainterPath path;
    // Shrinking by one puts the right and bottom edges on the last pixel column and row: a 10x10
    // rect at (0,0) gives an outline from 0 to 9.
    const QRectF outline(r.left(), r.top(), r.width() - 1, r.height() - 1);
    switch (shape) {
    case BoxOval:
    case BoxCircle: path.addEllipse(outline); break;
    case BoxRoundedRectangle:
    case BoxRoundedSquare: {
        const double radius = cornerRadius(r);
        path.addRoundedRect(outline, radius, radius);
        break;
    }
    default: path.addRect(outline); break;
    }
    return path;
}

}  // namespace

QRect shapeBounds(int shape, const QRect& bounds) {
    // Example: bounds (10, 20, 30x10) for BoxSquare give side 10 and the rectangle (20, 20,
    // 10x10). An odd difference rounds the offset down. The other three shapes keep the bounds
    // unchanged.
    if (shape != BoxSquare && shape != BoxCircle && shape != BoxRoundedSquare) return bounds;
    const int side = std::min(bounds.width(), bounds.height());
    return {bounds.left() + (bounds.width() - side) / 2, bounds.top() + (bounds.height() - side) / 2, side, side};
}

// A 40x24 shape gets radius 24 / 8 = 3.0 pixels, which shapePath uses for both axes.
double cornerRadius(const QRect& shape) { return std::min(shape.width(), shape.height()) / 8.0; }

void beginExact(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void drawShape(QPainter& painter, int shape, const QRect& bounds, const QRgb* fill, QRgb line, int style) {
    const QRect r = shapeBounds(shape, bounds);
    // An empty rectangle, including one from a negative size, draws nothing.
    if (r.width() < 1 || r.height() < 1) return;
    if (fill) {
        // Without an outline the fill loses its last column and row, so a 10x10 shape fills 9x9
        // pixels.
        const QRect area = style == LineNone ? QRect(r.left(), r.top(), r.width() - 1, r.height() - 1) : r;
        if (area.width() >= 1 && area.height() >= 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(*fill));
            // Plain rectangles are filled directly, because fillRect covers exactly the area's
            // pixels.
            if (shape == BoxRectangle || shape == BoxSquare) {
                painter.fillRect(area, QColor::fromRgb(*fill));
            } else {
                // Fill the area the outline encloses, then the outline itself in the fill colour.
                painter.drawPath(shapePath(shape, QRect(area.left(), area.top(), area.width() + 1, area.height() + 1)));
                painter.setPen(outlinePen(*fill, LineSolid));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(shapePath(shape, area));
            }
        }
    }
    if (style != LineNone) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(outlinePen(line, style));
        // The outline goes last so that it lies over the fill's edge pixels.
        painter.drawPath(shapePath(shape, r));
    }
}

void drawShape(QImage& image, int shape, const QRect& bounds, const QRgb* fill, QRgb line, int style) {
    // The conversion replaces the caller's image. A null image stays null, and nothing is drawn on
    // it.
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return;
    QPainter painter(&image);
    beginExact(painter);
    drawShape(painter, shape, bounds, fill, line, style);
}

void drawPixel(QImage& image, QPoint at, QRgb colour) {
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    if (!image.rect().contains(at)) return;
    // Writes straight into the scan line. OR-ing in 0xFF000000 keeps the pixel opaque whatever
    // alpha the colour carried.
    reinterpret_cast<QRgb*>(image.scanLine(at.y()))[at.x()] = colour | 0xFF000000u;
}

void drawLine(QImage& image, QPoint from, QPoint to, QRgb colour) {
    // Integer steps (Bresenham): exact, and the same pixels whichever end it starts from.
    if (from.x() > to.x() || (from.x() == to.x() && from.y() > to.y())) std::swap(from, to);
    // Example (0,0) to (3,1): dx 3, dy -1, error starts at 2, and the loop sets (0,0), (1,0),
    // (2,1), (3,1).
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        drawPixel(image, p, colour);
        // The loop ends on reaching the end point, so a zero-length line sets exactly one pixel.
        if (p == to) break;
        const int e2 = 2 * error;
        // Step along x while the doubled error has not fallen below dy, and along y while it has
        // not risen above dx. A diagonal step does both.
        if (e2 >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (e2 <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
}

}  // namespace raster
