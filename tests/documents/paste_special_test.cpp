/*
 * Checks the paste-special helpers: tileOrigins lists the top-left points where copies of a
 * picture fall on a layer, and pastedIntoLayer draws a picture into a layer image according to a
 * PasteMode. Pictures and expected results are written as character grids, mapped to colours
 * through kLegend, so each expectation reads as the pixels row by row. The cases pin tiling,
 * top-left placement, stretching to the layer size, clipping of an oversize picture, a null
 * picture, and an opaque RGB32 result.
 */
#include <gtest/gtest.h>

#include "designer/documents/paste_special.h"
#include "support/pixel_kit.h"
#include "support/qt_printers.h"

using namespace tintforge;

namespace {

const testkit::Legend kLegend{{'.', qRgb(255, 255, 255)}, {'r', qRgb(255, 0, 0)}, {'g', qRgb(0, 255, 0)},
                              {'b', qRgb(0, 0, 255)}, {'k', qRgb(0, 0, 0)}};

// A white layer in RGB32, the format the transparency test expects pastedIntoLayer to return;
// white is '.' in the legend, so pixels left untouched show as dots.
QImage layerOf(QSize size) { return testkit::solidImage(size, Qt::white).convertToFormat(QImage::Format_RGB32); }

TEST(PasteSpecial, TilesCoverTheLayerRowByRow) {
    // A 50 x 40 picture on a 120 x 100 layer: rows 0 to 3, columns 0 to 3.
    const std::vector<QPoint> tiles = tileOrigins({120, 100}, {50, 40});
    // Columns start at x = 0, 50, 100 and 150, and rows at y = 0, 40, 80 and 120, giving 4 x 4 =
    // 16 origins; the last column and the last row start past the 120 x 100 layer.
    ASSERT_EQ(tiles.size(), 16u);
    EXPECT_EQ(tiles.front(), QPoint(0, 0));
    EXPECT_EQ(tiles[1], QPoint(50, 0));
    EXPECT_EQ(tiles[3], QPoint(150, 0));
    EXPECT_EQ(tiles[4], QPoint(0, 40));
    EXPECT_EQ(tiles.back(), QPoint(150, 120));
    // An exact fit still walks one row and column more, wholly outside.
    EXPECT_EQ(tileOrigins({100, 80}, {50, 40}).size(), 16u);
    // A picture of zero width gives an empty list.
    EXPECT_TRUE(tileOrigins({100, 80}, {0, 40}).empty());
}

TEST(PasteSpecial, DrawsThePictureByMode) {
    const QImage picture = testkit::imageFromGrid({"rg", "bk"}, kLegend);
    struct Case {
        PasteMode mode;
        QStringList expected;
    };
    // Tile repeats the 2 x 2 picture across the 5 x 3 layer and cuts off the last column and row;
    // NoOperation draws it once at the top-left and leaves the rest of the layer white.
    for (const Case& c : {Case{PasteMode::Tile, {"rgrgr", "bkbkb", "rgrgr"}},
                          Case{PasteMode::NoOperation, {"rg...", "bk...", "....."}}}) {
        const QImage out = pastedIntoLayer(layerOf({5, 3}), picture, c.mode);
        EXPECT_EQ(out.size(), QSize(5, 3));
        // The mode is streamed as an int so that a failure names the case.
        EXPECT_EQ(testkit::gridOf(out, kLegend), c.expected.join('\n')) << static_cast<int>(c.mode);
    }
}

TEST(PasteSpecial, ScaleStretchesWithoutKeepingProportions) {
    // A square picture on a 6 x 2 layer: each picture pixel becomes 3 x 1.
    const QImage out = pastedIntoLayer(layerOf({6, 2}), testkit::imageFromGrid({"rg", "bk"}, kLegend), PasteMode::Scale);
    // Each column of the picture becomes three columns of the layer, because the width grows by a
    // factor of 3 (2 to 6) while the height stays at factor 1.
    EXPECT_EQ(testkit::gridOf(out, kLegend), "rrrggg\nbbbkkk");
    // Shrunk: no colour appears that the picture does not hold.
    const QImage big = testkit::imageFromGrid({"rrgg", "rrgg", "bbkk", "bbkk"}, kLegend);
    // Halving a 4 x 4 picture made of 2 x 2 blocks must reduce each block to its own colour.
    EXPECT_EQ(testkit::gridOf(pastedIntoLayer(layerOf({2, 2}), big, PasteMode::Scale), kLegend), "rg\nbk");
}

TEST(PasteSpecial, APictureLargerThanTheLayerShowsItsTopLeftPart) {
    const QImage big = testkit::imageFromGrid({"rgb", "gbr", "brg"}, kLegend);
    const QImage out = pastedIntoLayer(layerOf({2, 2}), big, PasteMode::NoOperation);
    // The 3 x 3 picture keeps its first two rows and columns and is not scaled down.
    EXPECT_EQ(testkit::gridOf(out, kLegend), "rg\ngb");
}

TEST(PasteSpecial, NoPictureLeavesTheLayer) {
    const QImage layer = testkit::imageFromGrid({"rg", "bk"}, kLegend);
    // A null QImage leaves the layer's pixels as they were, even in Tile mode.
    EXPECT_EQ(testkit::gridOf(pastedIntoLayer(layer, QImage(), PasteMode::Tile), kLegend), "rg\nbk");
}

TEST(PasteSpecial, TransparentPicturesPasteTheirColoursOpaque) {
    QImage picture(1, 1, QImage::Format_ARGB32);
    // The colour channels are red and the alpha is 0; the result keeps the red and is not blended
    // with the white layer.
    picture.setPixel(0, 0, qRgba(255, 0, 0, 0));
    const QImage out = pastedIntoLayer(layerOf({1, 1}), picture, PasteMode::NoOperation);
    // Only the low 24 bits are compared, since pixel() also reports an alpha byte for RGB32.
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(out.format(), QImage::Format_RGB32);
}

}  // namespace
