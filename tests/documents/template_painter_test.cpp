/*
 * Renders template documents with flattenTemplate and paintTemplate and checks the pixels exactly.
 * The checks cover the black frame, each shape's fill and outline colour taken from the swatch
 * table by slot, dashed against solid borders, caption lines in their text colour, and the button
 * snapshot that drops other captions. They also cover skipping deleted and unplaced objects,
 * inverted grid lines, and drawing order. Objects are made with NewObject and positioned with
 * placeObject, which already gives captions their line count before any drawing. Colours are
 * always compared after rgbOfSwatch, never as raw swatch values.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "designer/documents/model/template_painter.h"

using namespace documents;

namespace {

SwatchTable testSwatches() {
    SwatchTable s{};
    // Each slot first gets its own stepped value so that unnamed slots still differ from each
    // other; the named slots are then overwritten.
    for (int k = 0; k < kSwatchCount; ++k) s[static_cast<size_t>(k)] = 0x00202020u + 0x00030303u * static_cast<uint32_t>(k);
    s[0] = 0x00FF00FFu;   // Form Area
    s[1] = 0x00FFFF00u;   // Flat Area
    s[2] = 0x000000FFu;   // Buttons
    s[3] = 0x00FF0000u;   // Display
    s[4] = 0x0000FFFFu;   // Text
    s[5] = 0x0000FF00u;   // Glow-Text
    s[10] = 0x00008080u;  // custom text
    s[11] = 0x00800080u;  // custom fill
    s[12] = 0x00808000u;  // custom border
    return s;
}

// Converts a slot's swatch value with rgbOfSwatch into a QRgb that can be compared with image
// pixels.
QRgb sw(const SwatchTable& s, int k) { return rgbOfSwatch(s[static_cast<size_t>(k)]); }
const QRgb kBlack = qRgb(0, 0, 0);

// Both bounds are inclusive, as QRect's right() and bottom() are, so QRect(30, 10, 80, 1) covers x
// 30..109 on row 10.
int countOf(const QImage& image, QRgb colour, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

class PainterTest : public ::testing::Test {
protected:
    // fill goes into both backStyle and the fill shape's borderStyle. placeObject takes left,
    // right, top and bottom, so the box spans x..x+w and y..y+h.
    int add(int x, int y, int w, int h, int shape, int border, int fill, int fillSlot, int textSlot,
            const char* caption, int appearance = 1) {
        const int n = doc.NewObject();
        TemplateObject& o = doc.object(n);
        o.shpFill.shape = o.shpBorder.shape = shape;
        o.shpBorder.borderStyle = border;
        o.shpFill.backStyle = fill;
        o.shpFill.borderStyle = fill;
        o.shpFill.fillSlot = fillSlot;
        o.imgObject.textSlot = textSlot;
        o.imgObject.appearance = appearance;
        o.lblText.caption = QString::fromLatin1(caption);
        o.lblText.fontSize = 14;
        o.lblText.fontBold = true;
        o.lblText.alignment = AlignCentre;
        doc.placeObject(n, x, x + w, y, y + h);
        return n;
    }
    TemplateDocument doc;
    SwatchTable swatches = testSwatches();
};

}  // namespace

TEST_F(PainterTest, BackgroundIsTheFormAreaColourInABlackFrame) {
    // An empty document gives only the frame and the background.
    const QImage image = flattenTemplate(doc, QSize(40, 30), swatches);
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0), kBlack);
    EXPECT_EQ(image.pixel(39, 29), kBlack);
    EXPECT_EQ(image.pixel(39, 10), kBlack);
    EXPECT_EQ(image.pixel(10, 29), kBlack);
    // The frame is one pixel wide: a 40x30 image leaves a 38x28 interior, 1064 pixels, in the form
    // colour.
    EXPECT_EQ(countOf(image, sw(swatches, 0), image.rect()), 38 * 28);
    EXPECT_EQ(countOf(image, kBlack, image.rect()), 40 * 30 - 38 * 28);
}

TEST_F(PainterTest, ShapesAndCaptionsUseExactlyTheirSwatchColoursWithoutAntialiasing) {
    add(10, 10, 120, 40, raster::BoxRectangle, raster::LineSolid, 1, kSlotButtons, kSlotText, "Play Now");
    add(140, 10, 120, 40, raster::BoxRoundedRectangle, raster::LineDash, 1, kSlotFlatArea, kSlotGlowText, "Glow");
    add(10, 60, 120, 60, raster::BoxOval, raster::LineDot, 1, kSlotDisplay, kSlotCustomText, "Custom text", 0);
    add(140, 60, 120, 60, raster::BoxCircle, raster::LineDashDot, 1, kSlotCustomFill, kSlotText, "Round");
    add(10, 130, 120, 40, raster::BoxSquare, raster::LineDashDotDot, 0, kSlotButtons, kSlotText, "Open");
    add(140, 130, 120, 40, raster::BoxRoundedSquare, raster::LineNone, 1, kSlotFormArea, kSlotGlowText, "Sq");
    const QImage image = flattenTemplate(doc, QSize(280, 190), swatches);

    // Black plus the nine named slots; any pixel blended by antialiasing would fall outside this
    // set.
    QSet<QRgb> allowed{kBlack};
    for (int k : {0, 1, 2, 3, 4, 5, 10, 11, 12}) allowed.insert(sw(swatches, k));
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
    for (QRgb c : seen) EXPECT_TRUE(allowed.contains(c)) << std::hex << c;

    // Fills and outlines.
    EXPECT_EQ(image.pixel(15, 15), sw(swatches, 2));
    // The outline lies on the box's own first and last pixels: 10..129 and 10..49 for a 120x40 box
    // at 10,10.
    EXPECT_EQ(image.pixel(10, 10), kBlack);
    EXPECT_EQ(image.pixel(129, 49), kBlack);
    EXPECT_EQ(image.pixel(130, 30), sw(swatches, 0));  // just outside
    EXPECT_EQ(image.pixel(145, 40), sw(swatches, 1));
    EXPECT_EQ(image.pixel(70, 65), sw(swatches, 3));
    EXPECT_EQ(image.pixel(200, 65), sw(swatches, 11));
    EXPECT_EQ(image.pixel(145, 65), sw(swatches, 0));  // the circle is centred, the corner stays free
    // The oval's border is swatch 12; every caption shows in its text colour.
    EXPECT_GT(countOf(image, sw(swatches, 12), QRect(10, 60, 120, 60)), 20);
    EXPECT_GT(countOf(image, sw(swatches, 4), QRect(10, 10, 120, 40)), 20);
    EXPECT_GT(countOf(image, sw(swatches, 5), QRect(140, 10, 120, 40)), 10);
    EXPECT_GT(countOf(image, sw(swatches, 10), QRect(10, 60, 120, 60)), 20);
    // Dashed borders leave gaps; a solid one does not.
    EXPECT_EQ(countOf(image, kBlack, QRect(30, 10, 80, 1)), 80);
    const int dashed = countOf(image, kBlack, QRect(160, 10, 80, 1));
    EXPECT_GT(dashed, 40);
    EXPECT_LT(dashed, 80);
    // An unfilled square shows the background inside; a fill without outline stops short.
    EXPECT_EQ(image.pixel(75, 135), sw(swatches, 0));
}

TEST_F(PainterTest, FillWithoutOutlineStopsOnePixelShort) {
    const int n = add(10, 10, 20, 20, raster::BoxRectangle, raster::LineNone, 1, kSlotButtons, kSlotText, "");
    // Also clears the fill's own outline, so nothing covers the last row and column.
    doc.object(n).shpFill.borderStyle = raster::LineNone;
    const QImage image = flattenTemplate(doc, QSize(40, 40), swatches);
    // The fill spans 10..28 in each direction, 19x19 = 361 pixels; the 20th row and column stay
    // background.
    EXPECT_EQ(image.pixel(10, 10), sw(swatches, 2));
    EXPECT_EQ(image.pixel(28, 28), sw(swatches, 2));
    EXPECT_EQ(image.pixel(29, 29), sw(swatches, 0));
    EXPECT_EQ(countOf(image, sw(swatches, 2), image.rect()), 19 * 19);
}

TEST_F(PainterTest, CaptionLinesFollowTheLineCount) {
    // One word per line: each line's text lies in its own band of the label.
    const int n = add(10, 10, 60, 120, raster::BoxRectangle, raster::LineNone, 0, kSlotButtons, kSlotText,
                      "Wwwwwwww Wwwwwwww Wwwwwwww");
    const TemplateObject& o = doc.object(n);
    // The line height comes from the same font measurer the painter uses, so the bands below match
    // the drawn text; the assert confirms that each word stands alone on its line.
    const int lineHeight = fontMeasurer().lineHeight(o.lblText);
    ASSERT_EQ(o.lblText.height, 3 * lineHeight);
    const QImage image = flattenTemplate(doc, QSize(80, 140), swatches);
    // Bands start at the label's top rounded down to a whole pixel.
    const int top = static_cast<int>(std::floor(o.lblText.top));
    for (int line = 0; line < 3; ++line)
        EXPECT_GT(countOf(image, sw(swatches, 4), QRect(10, top + line * lineHeight, 60, lineHeight)), 5) << line;
    // No text may appear between the box top and the label top, nor below the third band down to
    // the box bottom at 130.
    EXPECT_EQ(countOf(image, sw(swatches, 4), QRect(10, 10, 60, top - 10)), 0);
    EXPECT_EQ(countOf(image, sw(swatches, 4), QRect(10, top + 3 * lineHeight, 60, 130 - top - 3 * lineHeight)), 0);
}

TEST_F(PainterTest, AButtonRenderSnapshotKeepsOnlyButtonAndCustomColourCaptions) {
    // A title on the form area, a caption on a button, a custom-coloured caption on a display.
    add(2, 2, 70, 30, raster::BoxRectangle, raster::LineNone, 0, kSlotFormArea, kSlotText, "Title");
    add(2, 40, 70, 30, raster::BoxRectangle, raster::LineNone, 0, kSlotButtons, kSlotText, "Play");
    add(2, 80, 70, 30, raster::BoxRectangle, raster::LineNone, 0, kSlotDisplay, kSlotCustomText, "Info");
    const QRect title(2, 2, 70, 30), button(2, 40, 70, 30), display(2, 80, 70, 30);
    const QImage all = flattenTemplate(doc, QSize(80, 120), swatches);
    // The extra true argument asks for the button snapshot.
    const QImage kept = flattenTemplate(doc, QSize(80, 120), swatches, true);
    EXPECT_GT(countOf(all, sw(swatches, 4), title), 5);
    // The title's caption, on a form-area fill, is dropped from the snapshot.
    EXPECT_EQ(countOf(kept, sw(swatches, 4), title), 0);
    EXPECT_GT(countOf(kept, sw(swatches, 4), button), 5);
    // The button's caption is drawn exactly as in the full render.
    EXPECT_EQ(countOf(kept, sw(swatches, 4), button), countOf(all, sw(swatches, 4), button));
    // The custom-coloured caption stays even though its fill slot is Display.
    EXPECT_GT(countOf(kept, sw(swatches, 10), display), 5);
}

TEST_F(PainterTest, DeletedAndUnplacedObjectsAreNotDrawn) {
    const int n = add(10, 10, 20, 20, raster::BoxRectangle, raster::LineSolid, 1, kSlotButtons, kSlotText, "");
    // The deleted object must not be drawn.
    doc.deleteObject(n);
    doc.NewObject();
    // The geometry is set directly, without placeObject, so visible stays false from NewObject and
    // the object is not drawn.
    doc.object(doc.ObjCnt()).imgObject.left = 5;
    doc.object(doc.ObjCnt()).imgObject.top = 5;
    doc.object(doc.ObjCnt()).imgObject.width = 20;
    doc.object(doc.ObjCnt()).imgObject.height = 20;
    const QImage image = flattenTemplate(doc, QSize(40, 40), swatches);
    // Only the frame and background remain: 38x38 pixels of the form colour.
    EXPECT_EQ(countOf(image, sw(swatches, 0), image.rect()), 38 * 38);
}

TEST_F(PainterTest, GridLinesInvertAndCrossingsInvertTwice) {
    doc.ShowGrid = 1;
    doc.GridBreed(10, {1024, 768});
    QImage image(40, 30, QImage::Format_RGB32);
    // Unlike flattenTemplate, paintTemplate draws into an image the caller supplies and, with
    // these options, includes the grid.
    paintTemplate(image, doc, swatches, {true, true});
    const QRgb form = sw(swatches, 0);
    // Inversion is an XOR over the RGB bits.
    const QRgb inverted = form ^ 0x00FFFFFFu;
    EXPECT_EQ(image.pixel(10, 5), inverted);
    EXPECT_EQ(image.pixel(5, 20), inverted);
    // At (10,10) a vertical and a horizontal line cross, so the pixel is inverted twice and
    // returns to the form colour.
    EXPECT_EQ(image.pixel(10, 10), form);
    EXPECT_EQ(image.pixel(5, 5), form);
    // The grid also inverts the black frame at x 0.
    EXPECT_EQ(image.pixel(0, 5), kBlack ^ 0x00FFFFFFu);
    // The flattened layer never has the grid.
    const QImage flat = flattenTemplate(doc, QSize(40, 30), swatches);
    EXPECT_EQ(flat.pixel(10, 5), form);
}

TEST_F(PainterTest, HigherIndexLiesAbove) {
    add(10, 10, 30, 30, raster::BoxRectangle, raster::LineNone, 1, kSlotButtons, kSlotText, "");
    add(20, 20, 30, 30, raster::BoxRectangle, raster::LineNone, 1, kSlotDisplay, kSlotText, "");
    const QImage image = flattenTemplate(doc, QSize(60, 60), swatches);
    // Where the two boxes overlap, 20..39, the later object, index 2, is the one that shows.
    EXPECT_EQ(image.pixel(15, 15), sw(swatches, 2));
    EXPECT_EQ(image.pixel(25, 25), sw(swatches, 3));
    EXPECT_EQ(image.pixel(45, 45), sw(swatches, 3));
}
