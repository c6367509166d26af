/*
 * Renders a template into an RGB32 picture. paintTemplate may first fill the background, then
 * walks indices 1 to ObjCnt and draws each live object's fill, border and caption through one
 * QPainter set up by beginExact. After that painter is gone, it inverts the grid lines directly in
 * the pixel rows. flattenTemplate makes a fresh canvas and calls paintTemplate with the background
 * on and the grid off. Captions are wrapped and aligned with the measurer's widths, not the
 * painter's.
 */
#include "designer/documents/model/template_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "designer/documents/model/shape_geometry.h"
#include "designer/raster/drawing.h"
#include "platform/numeric.h"

namespace documents {
namespace {

void ensureRgb32(QImage& image) {
    // The grid inversion writes each pixel as a 32-bit QRgb through scanLine, so every entry point
    // converts the picture to this format first.
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
}

using raster::beginExact;
using raster::drawShape;

// Whole pixels, halves to even; NaN and values beyond 16 bits never reach a cast.
int whole(double v) { return platform::roundClamped<int>(v, -32768, 32767); }

void drawCaption(QPainter& painter, const LblText& label, QRgb color) {
    // The negated comparisons also turn away a NaN width or height.
    if (label.caption.isEmpty() || !(label.width >= 0) || !(label.height > 0)) return;
    const TextMeasurer& measurer = fontMeasurer();
    const QFont font = captionFont(label);
    int words = 0;
    const int labelWidth = whole(label.width);
    // Lines wrap at the label's width plus two pixels, and each piece is measured by the same
    // measurer that aligns the lines below.
    const CaptionLines wrapped = wrapCaption(
        label.caption, labelWidth + 2, [&](const QString& t) { return measurer.textWidth(t, label); }, words);
    const int left = whole(label.left);
    // The label sits half a pixel high; a half pixel goes up.
    const int top = platform::floorTo<int16_t>(label.top).value_or(0);
    const int lineHeight = measurer.lineHeight(label);
    // The clip's height rounds the label's height up, so 13.2 gives 14 and a partly covered last
    // row still shows.
    const QRect clip(left, top, labelWidth, whole(std::ceil(label.height)));
    if (clip.isEmpty()) return;

    painter.save();
    painter.setClipRect(clip);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(color));
    const QFontMetrics metrics = painter.fontMetrics();
    // Lines wholly outside the picture are not drawn; a line may reach a line's height beyond its own.
    const QRect shown = clip & painter.transform().inverted().mapRect(
                                   QRect(0, 0, painter.device()->width(), painter.device()->height()));
    int y = top;
    for (QString line : wrapped.lines) {
        // Drawing stops once a line starts more than one line height below the visible part. A
        // line whose y plus two line heights is at or above its top is skipped, but y still
        // advances. For example, with a line height of 13 and a top of 100, y = 74 is skipped and
        // y = 75 is drawn.
        if (y - lineHeight > shown.bottom()) break;
        if (y + 2 * lineHeight <= shown.top()) {
            y += lineHeight;
            continue;
        }
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);
        const int w = measurer.textWidth(line, label);
        int x = left;
        if (label.alignment == AlignRight) x = left + labelWidth - w;
        else if (label.alignment == AlignCentre) x = left + (labelWidth - w) / 2;
        // drawText places the baseline, so the ascent is added to the line's top.
        painter.drawText(QPoint(x, y + metrics.ascent()), line);
        y += lineHeight;
    }
    painter.restore();
}

}  // namespace

void paintBackground(QImage& image, const SwatchTable& swatches) {
    ensureRgb32(image);
    if (image.isNull()) return;
    image.fill(rgbOfSwatch(swatches[0]));
    QPainter painter(&image);
    beginExact(painter);
    // A null fill pointer draws only the black frame along the image's rectangle, over the
    // swatch-0 fill.
    drawShape(painter, raster::BoxRectangle, image.rect(), nullptr, qRgb(0, 0, 0), raster::LineSolid);
}

bool captionOfButtonRender(const TemplateObject& object) {
    return object.shpFill.fillSlot == kSlotButtons || object.imgObject.textSlot == kSlotCustomText;
}

// Fill and border share the hit box's bounds. The fill's outline is drawn in the fill colour even
// when backStyle leaves it unfilled, and the border shape is drawn after it, on top.
static void paintObjectWith(QPainter& painter, const TemplateObject& object, const SwatchTable& swatches,
                            bool withCaption) {
    const QRect bounds = objectBounds(object.imgObject);
    const QRgb fill = object.fillColor(swatches);
    drawShape(painter, object.shpFill.shape, bounds, object.shpFill.backStyle == 1 ? &fill : nullptr, fill,
              object.shpFill.borderStyle);
    drawShape(painter, object.shpBorder.shape, bounds, nullptr, object.borderColor(swatches),
              object.shpBorder.borderStyle);
    if (withCaption) drawCaption(painter, object.lblText, object.textColor(swatches));
}

void paintGridLines(QImage& image, const std::vector<GridLine>& lines) {
    ensureRgb32(image);
    const int w = image.width();
    const int h = image.height();
    for (const GridLine& l : lines) {
        // Only vertical and horizontal lines are drawn; a line that is neither is skipped. A
        // vertical line at x = 5 from y = 10 to y = 3 inverts rows 3 to 9.
        if (l.x1 == l.x2) {
            if (l.x1 < 0 || l.x1 >= w) continue;
            const int from = std::max(0, std::min(l.y1, l.y2));
            const int to = std::min(h, std::max(l.y1, l.y2));  // the end point is not drawn
            for (int y = from; y < to; ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                // XOR with 0x00FFFFFF flips the three colour bytes and leaves the top byte alone.
                row[l.x1] ^= 0x00FFFFFFu;
            }
        } else if (l.y1 == l.y2) {
            if (l.y1 < 0 || l.y1 >= h) continue;
            const int from = std::max(0, std::min(l.x1, l.x2));
            const int to = std::min(w, std::max(l.x1, l.x2));
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(l.y1));
            for (int x = from; x < to; ++x) row[x] ^= 0x00FFFFFFu;
        }
    }
}

void paintTemplate(QImage& image, const TemplateDocument& doc, const SwatchTable& swatches,
                   const PaintOptions& options) {
    ensureRgb32(image);
    if (image.isNull()) return;
    if (options.background) paintBackground(image, swatches);
    {
        QPainter painter(&image);
        beginExact(painter);
        // Indices start at 1, and a later index paints over an earlier one.
        for (int i = 1; i <= doc.ObjCnt(); ++i)
            if (doc.object(i).isLive())
                paintObjectWith(painter, doc.object(i), swatches,
                                !options.buttonCaptionsOnly || captionOfButtonRender(doc.object(i)));
    }
    if (options.grid) paintGridLines(image, doc.gridLines);
}

QImage flattenTemplate(const TemplateDocument& doc, QSize canvas, const SwatchTable& swatches,
                       bool buttonCaptionsOnly) {
    QImage image(canvas, QImage::Format_RGB32);
    // A null image comes back as it is, for example when the canvas size is empty.
    if (image.isNull()) return image;
    paintTemplate(image, doc, swatches, {true, false, buttonCaptionsOnly});
    return image;
}

}  // namespace documents
