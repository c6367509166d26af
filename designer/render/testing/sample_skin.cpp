/*
 * Builds a fixed sample skin for tests: a swatch table whose first six entries serve as key
 * colours, skin colours built from it, a template document laid out from the canvas size, a hashed
 * texture, and the render buffers that tie them together. sampleBuffers flattens the template with
 * the same swatches that sampleColors reads its keys from, so the template's key pixels match the
 * colours the passes look for. The texture depends only on the pixel position and the seed.
 */
#include "sample_skin.h"

#include <QString>
#include <algorithm>

#include "designer/documents/model/template_painter.h"

namespace render::samples {

using namespace documents;

SwatchTable sampleSwatches() {
    SwatchTable s{};
    // Every swatch first gets a filler that steps by 0x101010 with k mod 8: k = 3 gives
    // 0x00353332, and the largest, k = 7, gives 0x00757372. The named swatches below then replace
    // theirs.
    for (int k = 0; k < kSwatchCount; ++k) s[std::size_t(k)] = 0x00101010u * uint32_t(k % 8) + 0x00050302u;
    s[0] = 0x00C0A080u;   // Form Area
    s[1] = 0x0000FFFFu;   // Flat Area
    s[2] = 0x000000FFu;   // Buttons
    s[3] = 0x00FF0000u;   // Display
    s[4] = 0x00FFFFFFu;   // Text
    s[5] = 0x0000FF00u;   // Glow-Text
    s[10] = 0x00008080u;  // custom text
    s[11] = 0x00800080u;  // custom fill
    s[12] = 0x00808000u;  // custom border
    s[19] = 0x00F0F8FFu;  // shine
    s[20] = 0x00C06020u;  // gel buttons
    s[21] = 0x0020E0F0u;  // gel text
    s[22] = 0x0040C0FFu;  // active gel
    s[23] = 0x00803010u;  // down gel
    return s;
}

RenderColors sampleColors() {
    const SwatchTable s = sampleSwatches();
    RenderColors c;
    // The key colours are swatches 0 to 5 taken bit for bit, so pixels painted with those swatches
    // compare equal to these keys.
    c.keys = {int32_t(s[0]), int32_t(s[1]), int32_t(s[2]), int32_t(s[3]), int32_t(s[4]), int32_t(s[5])};
    c.formArea = {150, 140, 120};
    c.buttons = {90, 120, 200};
    c.text = {250, 220, 40};
    c.display = {40, 60, 50};
    c.shine = int32_t(s[19]), c.gelButtons = int32_t(s[20]), c.gelText = int32_t(s[21]);
    c.activeGel = int32_t(s[22]), c.downGel = int32_t(s[23]);
    return c;
}

namespace {

struct Shape {
    int x, y, w, h, shape, border, fill, fillSlot, textSlot;
    const char* caption;
};

// Gives the fill and the border the same shape. The fill value serves as both the fill's back
// style and its border style. The box spans x to x + w and y to y + h.
void addObject(TemplateDocument& doc, const Shape& s) {
    const int n = doc.NewObject();
    TemplateObject& o = doc.object(n);
    o.shpFill.shape = o.shpBorder.shape = s.shape;
    o.shpBorder.borderStyle = s.border;
    o.shpFill.backStyle = s.fill;
    o.shpFill.borderStyle = s.fill;
    o.shpFill.fillSlot = s.fillSlot;
    o.imgObject.textSlot = s.textSlot;
    o.lblText.caption = QString::fromLatin1(s.caption);
    o.lblText.fontSize = 10;
    o.lblText.fontBold = true;
    o.lblText.alignment = AlignCentre;
    doc.placeObject(n, s.x, s.x + s.w, s.y, s.y + s.h);
}

}  // namespace

TemplateDocument sampleTemplate(QSize canvas, int buttons) {
    TemplateDocument doc;
    const int W = canvas.width();
    const int H = canvas.height();
    // A title on the form area, a display and a flat area along the top.
    addObject(doc, {W / 20, H / 30, W / 3, H / 10, raster::BoxRectangle, raster::LineNone, 0, kSlotFormArea, kSlotText, "Title"});
    addObject(doc, {W / 2, H / 30, W * 2 / 5, H / 6, raster::BoxRoundedRectangle, raster::LineSolid, 1, kSlotDisplay, kSlotGlowText,
                    "Display"});
    addObject(doc, {W / 20, H / 6, W / 3, H / 12, raster::BoxRectangle, raster::LineSolid, 1, kSlotFlatArea, kSlotText, "Flat"});
    // The buttons, in a grid below.
    static const int kShapes[] = {raster::BoxRectangle, raster::BoxRoundedRectangle, raster::BoxOval,
                                  raster::BoxCircle,    raster::BoxRoundedSquare,    raster::BoxSquare};
    static const int kTextSlots[] = {kSlotText, kSlotGlowText, kSlotCustomText};
    static const char* kCaptions[] = {"Play", "Install", "Browse CD", "Readme", "Exit", "Web"};
    const int columns = 4;
    // Rows round up, so 6 buttons in 4 columns make 2 rows. With no buttons rows is 0, and the max
    // keeps cellH from dividing by zero.
    const int rows = (buttons + columns - 1) / columns;
    const int cellW = W / columns;
    const int cellH = (H * 2 / 3) / std::max(rows, 1);
    // On a 640 by 480 canvas with 6 buttons, cellW = 160 and cellH = 320 / 2 = 160, so button 0
    // sits at (16, 168), 128 by 120. Shapes and captions repeat every six buttons and text slots
    // every three.
    for (int i = 0; i < buttons; ++i) {
        const int cx = (i % columns) * cellW;
        const int cy = H / 3 - H / 40 + (i / columns) * cellH;
        // Squares and circles in wider boxes, so their shapes sit inside them.
        const int w = cellW * 4 / 5;
        const int h = cellH * 3 / 4;
        addObject(doc, {cx + cellW / 10, cy + cellH / 8, w, h, kShapes[i % 6], raster::LineSolid, 1, kSlotButtons,
                        kTextSlots[i % 3], kCaptions[i % 6]});
    }
    // An outline only, over the first button; a custom-coloured fill; objects partly outside.
    addObject(doc, {cellW / 10 + 6, H / 3, cellW / 2, cellH / 3, raster::BoxRectangle, raster::LineDot, 0, kSlotButtons,
                    kSlotText, ""});
    // It starts at W - W/8 but is W/6 wide, so W/24 of it lies past the right edge.
    addObject(doc, {W - W / 8, H / 4, W / 6, H / 8, raster::BoxOval, raster::LineSolid, 1, kSlotCustomFill, kSlotText, "Out"});
    // It starts W/30 left of the canvas, and its bottom, at H - H/12 + H/8, falls below the
    // canvas.
    addObject(doc, {-W / 30, H - H / 12, W / 5, H / 8, raster::BoxRoundedRectangle, raster::LineSolid, 1, kSlotButtons,
                    kSlotGlowText, "Corner"});
    // A deleted button leaves no mark.
    addObject(doc, {W / 2, H / 2, W / 10, H / 10, raster::BoxRectangle, raster::LineSolid, 1, kSlotButtons, kSlotText, "Gone"});
    doc.deleteObject(doc.ObjCnt());
    return doc;
}

// Each 1-based pixel gets a hash of x, y and seed: the scaled values are xored (the multiplies
// bind before ^), then mixed by shifts and a multiply that wrap modulo 2^32. Channels 1, 2 and 3
// take its low three bytes. The same seed always gives the same texture.
void fillSampleTexture(raster::PixelBuffer& texture, uint32_t seed) {
    for (int y = 1; y <= texture.height(); ++y) {
        for (int x = 1; x <= texture.width(); ++x) {
            uint32_t v = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed * 83492791u;
            v ^= v >> 13;
            v *= 0x5bd1e995u;
            v ^= v >> 15;
            texture(1, x, y) = uint8_t(v);
            texture(2, x, y) = uint8_t(v >> 8);
            texture(3, x, y) = uint8_t(v >> 16);
        }
    }
}

// The output starts at 128 and the edge map stays as constructed.
raster::RenderBuffers sampleBuffers(const TemplateDocument& doc, QSize canvas, uint32_t textureSeed) {
    raster::RenderBuffers b;
    b.imgWidth = canvas.width();
    b.imgHeight = canvas.height();
    b.templatePixels = raster::PixelBuffer::fromImage(flattenTemplate(doc, canvas, sampleSwatches()));
    b.texturePixels = raster::PixelBuffer(canvas.width(), canvas.height());
    fillSampleTexture(b.texturePixels, textureSeed);
    b.outputPixels = raster::PixelBuffer(canvas.width(), canvas.height());
    b.outputPixels.fill(128);
    b.edgeMapPixels = raster::PixelBuffer(canvas.width(), canvas.height());
    return b;
}

}  // namespace render::samples
