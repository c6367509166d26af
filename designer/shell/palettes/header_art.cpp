/*
 * Draws the palette header art into one 153 x 47 grey image and tints copies of it with a title
 * colour. The image holds two 17-pixel strips, one above the other, and a row of four 13-pixel
 * collapse-button images at y 34. headerStripRect and buttonImageRect give the source rectangles
 * used both to draw the art here and to blit it in the headers and buttons, so the two always
 * agree. tintHeaderArt passes every pixel through tintHeaderPixel.
 */
#include "header_art.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "platform/numeric.h"

namespace tintforge {

QRect headerStripRect(HeaderLook look) {
    // The expanded strip lies at y 0 and the collapsed strip at y 17. Both are 17 high and span
    // the full art width.
    return QRect(0, look == HeaderLook::Expanded ? 0 : 17, kHeaderArtWidth, 17);
}

QRect buttonImageRect(ButtonLook look) {
    // Buttons lie side by side at x = 13 * enum index: ExpandedUp 0, ExpandedPressed 13,
    // CollapsedUp 26, CollapsedPressed 39. Reordering ButtonLook moves the pieces.
    return QRect(13 * static_cast<int>(look), 34, kPalBtnSize, kPalBtnSize);
}

namespace {

void drawStrip(QPainter& p, QRect r, int base, int edge) {
    p.fillRect(r, QColor(base, base, base));
    p.setPen(QColor(edge, edge, edge));
    p.drawLine(r.topLeft(), r.topRight());
    // The bottom edge is 24 levels darker than the base, floored at 0. For the expanded strip,
    // base 0 gives a bottom line the same as the fill.
    const int shade = std::max(0, base - 24);
    p.setPen(QColor(shade, shade, shade));
    p.drawLine(r.bottomLeft(), r.bottomRight());
}

void drawButton(QPainter& p, QRect r, bool pointsUp, bool pressed) {
    p.fillRect(r, Qt::white);
    const QColor light(235, 235, 235);
    const QColor dark(90, 90, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 170, 170));
    p.drawEllipse(r.adjusted(0, 0, -1, -1));
    // Light from the top left when up, from the bottom right when pressed.
    p.setPen(pressed ? dark : light);
    // Qt arc angles are in sixteenths of a degree. 45 to 225 degrees covers the top-left half of
    // the rim, and the next call covers the bottom-right half.
    p.drawArc(r.adjusted(0, 0, -1, -1), 45 * 16, 180 * 16);
    p.setPen(pressed ? light : dark);
    p.drawArc(r.adjusted(0, 0, -1, -1), 225 * 16, 180 * 16);
    // The centre sits 6 pixels in from the corner of the 13-pixel button. The triangle is 6 wide
    // and 4 tall about it.
    const int cx = r.left() + 6;
    const int cy = r.top() + 6;
    QPolygon tri;
    if (pointsUp) tri << QPoint(cx - 3, cy + 2) << QPoint(cx + 3, cy + 2) << QPoint(cx, cy - 2);
    else tri << QPoint(cx - 3, cy - 2) << QPoint(cx + 3, cy - 2) << QPoint(cx, cy + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPolygon(tri);
}

}  // namespace

QImage headerArt() {
    QImage art(kHeaderArtWidth, kHeaderArtHeight, QImage::Format_RGB32);
    art.fill(Qt::white);
    QPainter p(&art);
    // The expanded strip is black, so after tinting it becomes the full title colour. The
    // collapsed strip's grey 110 becomes a lighter blend.
    drawStrip(p, headerStripRect(HeaderLook::Expanded), 0, 120);
    drawStrip(p, headerStripRect(HeaderLook::Collapsed), 110, 190);
    drawButton(p, buttonImageRect(ButtonLook::ExpandedUp), true, false);
    drawButton(p, buttonImageRect(ButtonLook::ExpandedPressed), true, true);
    drawButton(p, buttonImageRect(ButtonLook::CollapsedUp), false, false);
    drawButton(p, buttonImageRect(ButtonLook::CollapsedPressed), false, true);
    p.end();
    return art;
}

QRgb tintHeaderPixel(QRgb grey, QColor title) {
    // Example: grey 110 gives u = 330 / 765 ≈ 0.431. A title channel of 0 becomes 255 * u = 110,
    // and a channel of 200 becomes 0.569 * 200 + 110 = 223.7, which rounds to 224.
    const double u = std::clamp((qRed(grey) + qGreen(grey) + qBlue(grey)) / 765.0, 0.0, 1.0);
    auto blend = [u](int c) {
        return static_cast<int>(std::clamp(platform::roundHalfEven((1.0 - u) * c + 255.0 * u), 0.0, 255.0));
    };
    return qRgb(blend(title.red()), blend(title.green()), blend(title.blue()));
}

QImage tintHeaderArt(const QImage& art, QColor title) {
    // Converting gives 32-bit scanlines, which the QRgb row access needs. The caller's image is
    // left as it was.
    QImage out = art.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) row[x] = tintHeaderPixel(row[x], title);
    }
    return out;
}

}  // namespace tintforge
