#include "edge_map.h"

#include "designer/documents/model/shape_geometry.h"

#include <QRect>
#include <algorithm>
#include <cmath>

#include "platform/numeric.h"

namespace render {
namespace {

void mark(raster::PixelBuffer& map, int x, int y, uint8_t value) { map.setGrey(x, y, value); }

// The pixels a clamped walk from a to b writes: [clamp(a), clamp(b)]; empty when a > b.
struct Span {
    int from;
    int to;
    bool empty() const { return from > to; }
};
Span clampedSpan(int a, int b, int size) {
    if (a > b) return {1, 0};
    return {std::clamp(a, 1, size), std::clamp(b, 1, size)};
}

void fillSpan(raster::PixelBuffer& map, Span xs, Span ys, uint8_t value) {
    if (xs.empty() || ys.empty()) return;
    for (int y = ys.from; y <= ys.to; ++y)
        for (int x = xs.from; x <= xs.to; ++x) mark(map, x, y, value);
}

// Whole pixels, halves to even; NaN and values beyond 16 bits never reach a cast.
int whole(double v) { return platform::roundClamped<int>(v, -32768, 32767); }


bool isRound(int shape) { return shape == raster::BoxOval || shape == raster::BoxCircle; }
bool isRounded(int shape) {
    return shape == raster::BoxRoundedRectangle || shape == raster::BoxRoundedSquare;
}


// Clears a triangle in each corner of the rectangle, just inside its band, with legs of n
// pixels: where the rounded outline leaves the straight edge.
void clearCorners(raster::PixelBuffer& map, int n, int band, int left, int top, int width, int height) {
    const int w = map.width();
    const int h = map.height();
    for (int a = 0; a <= n; ++a) {
        for (int c = 0; a + c <= n; ++c) {
            const int xs[2] = {left + band + c, left + width - band - c};
            const int ys[2] = {top + band + a, top + height - band - a};
            for (int xi : xs)
                for (int yi : ys) {
                    int x = xi;
                    int y = yi;
                    raster::clampCursor(x, y, w, h);
                    mark(map, x, y, 0);
                }
        }
    }
}

// Marks one live object's edge for reach e.
void markObject(raster::PixelBuffer& map, const documents::TemplateObject& o, int e, int shadowDepth) {
    const bool filled = o.shpFill.backStyle == 1;
    const bool outlined = o.shpBorder.borderStyle != raster::LineNone ||
                          o.shpFill.borderStyle != raster::LineNone;
    if (!filled && !outlined) return;

    const int shape = o.shpBorder.shape;
    const QRect bounds = documents::objectBounds(o.imgObject);
    const QRect box = documents::shapeBounds(shape, bounds);
    int left = box.left() + 1 - e;
    int top = box.top() + 1 - e;
    int width = box.width() + 2 * e;
    int height = box.height() + 2 * e;
    int band = 2 * e + 2;
    edgeMapRect(map, filled, 255, band, left, top, width, height);

    // A display keeps a band of twice the shadow depth inside its own edge.
    if (filled && o.shpFill.fillSlot == documents::kSlotDisplay) {
        left += e;
        top += e;
        width -= 2 * e + 1;
        height -= 2 * e + 1;
        band = 2 * shadowDepth;
        edgeMapRect(map, true, 255, band, left, top, width, height);
    }
    if (isRounded(shape)) {
        // One pixel beyond the painted radius covers the arc's rasterisation.
        const int n = int(std::ceil(documents::cornerRadius(box))) + 1;
        clearCorners(map, n, band, left, top, width, height);
    }
    if (isRound(shape)) edgeMapRect(map, true, 0, 0, left, top, width, height);

    // A fill drawn in another shape than the border: nothing inside the box is certain.
    if (o.shpFill.shape != shape) {
        edgeMapRect(map, true, 0, 0, bounds.left() + 1 - e, bounds.top() + 1 - e, bounds.width() + 2 * e,
                    bounds.height() + 2 * e);
    }
}

// A caption makes edges inside its region when text is indented, or when its colour is not one
// of the text key colours (the passes count only those as part of the region).
void markCaption(raster::PixelBuffer& map, const documents::TemplateObject& o, int e, bool indent) {
    const documents::LblText& label = o.lblText;
    if (label.caption.isEmpty()) return;
    const int slot = o.imgObject.textSlot;
    const bool keyText = slot == documents::kSlotText || slot == documents::kSlotGlowText;
    if (!indent && keyText) return;
    // The box the painter clips the caption to.
    const int left = whole(label.left);
    const int top = platform::floorTo<int16_t>(label.top).value_or(0);
    const int width = whole(label.width);
    const int height = whole(std::ceil(label.height));
    edgeMapRect(map, true, 0, 0, left - e, top - e, width + 2 * e, height + 2 * e);
}

}  // namespace

void edgeMapRect(raster::PixelBuffer& map, bool fill, int value, int band, int left, int top, int width, int height) {
    const int w = map.width();
    const int h = map.height();
    if (w < 1 || h < 1 || value < 0 || value > 255) return;
    const int right = left + width;
    const int bottom = top + height;
    if (fill) fillSpan(map, clampedSpan(left + band, right - band, w), clampedSpan(top + band, bottom - band, h),
                       uint8_t(value));
    if (band <= 0) return;
    const uint8_t edge = uint8_t(255 - value);
    // Columns left .. left + band - 1 and right - band + 1 .. right, rows top .. bottom.
    const Span rows = clampedSpan(top, bottom, h);
    fillSpan(map, clampedSpan(left, left + band - 1, w), rows, edge);
    fillSpan(map, clampedSpan(right - band + 1, right, w), rows, edge);
    // Rows top .. top + band - 1 and bottom - band + 1 .. bottom, columns left .. right.
    const Span cols = clampedSpan(left, right, w);
    fillSpan(map, cols, clampedSpan(top, top + band - 1, h), edge);
    fillSpan(map, cols, clampedSpan(bottom - band + 1, bottom, h), edge);
}

int edgeMapReach(const raster::EffectSettings& settings) {
    return std::max(raster::clampSlider(3, settings.edgeWidth), raster::clampSlider(6, settings.shadowDepth));
}

bool buildEdgeMap(raster::RenderJob& job, raster::PixelBuffer& map, const std::vector<documents::TemplateObject>& objects,
                  int templateType, const raster::EffectSettings& settings) {
    const int w = map.width();
    const int h = map.height();
    if (!settings.useRenderOptimizations || templateType == 1) {
        edgeMapRect(map, true, 0, 0, 1, 1, w, h);
        return true;
    }
    const int e = edgeMapReach(settings);
    const int shadowDepth = raster::clampSlider(6, settings.shadowDepth);
    job.setStage(kCalculatingEdgeMap);
    edgeMapRect(map, true, 255, e, 1, 1, w - 1, h - 1);

    const int objCnt = int(objects.size()) - 1;
    for (int i = 1; i <= objCnt; ++i) {
        const documents::TemplateObject& o = objects[std::size_t(i)];
        if (o.isLive()) markObject(map, o, e, shadowDepth);
        markCaption(map, o, e, settings.indentedText);
        job.previewX = 0;
        job.updateProgress(raster::columnPercent(i, objCnt));
        if (job.killIt()) return false;
    }
    return true;
}

void showEdgeMapInOutput(const raster::PixelBuffer& map, raster::LayerPicture& output) {
    const QSize size = output.image.isNull() ? QSize(map.width(), map.height()) : output.image.size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(raster::kClearedPictureColor);
    map.writeInto(image);
    output.image = image;
    output.keepImage();
}

}  // namespace render
