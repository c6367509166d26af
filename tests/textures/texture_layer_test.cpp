/*
 * Tests the texture-layer helpers: tile counts, tiling a picture from its corner, inversion, the
 * built-in pattern, and the colour copy that gives each output pixel the texture's hue at the
 * output's brightness. The buffer-wide copy runs with a recording view, so a stop can be requested
 * before a run or at the event pass after a column.
 */
#include <gtest/gtest.h>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/texture_layer.h"

using namespace textures;
using raster::PixelBuffer;

// The expected counts are the whole number of tiles plus two: 130 / 64 gives 2, so 4; 200 / 64
// gives 3, so 5; 10 / 64 gives 0, so 2. A zero tile side gives no counts.
TEST(TextureTiles, CountsReachPastTheEdges) {
    struct Case {
        QSize picture, tile;
        std::optional<TileCounts> expected;
    };
    const Case cases[] = {
        {{200, 130}, {64, 64}, TileCounts{4, 5}},  // rows 0 to 3, columns 0 to 4
        {{128, 128}, {64, 64}, TileCounts{4, 4}},  // a whole number of tiles still draws one more
        {{10, 10}, {64, 64}, TileCounts{2, 2}},
        {{200, 130}, {0, 64}, std::nullopt},  // a picture with no pixels tiles nothing
        {{200, 130}, {64, 0}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(tileCounts(c.picture, c.tile), c.expected) << c.tile.width() << "x" << c.tile.height();
}

TEST(TextureTiles, TilesFromTheTopLeftCornerClippedAtTheEdges) {
    QImage tile(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) tile.setPixel(x, y, qRgb(x * 50, y * 50, 9));
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(tilePicture(picture, tile));
    EXPECT_EQ(picture.size(), QSize(7, 5));
    // Each pixel must match the tile at (x mod 3, y mod 2), so the tile is laid from (0, 0) and
    // cut off at the right and bottom edges.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(picture.pixel(x, y), tile.pixel(x % 3, y % 2)) << x << "," << y;
    const QImage before = picture;
    // A null tile is refused with false and must leave the picture as it was.
    EXPECT_FALSE(tilePicture(picture, QImage()));
    EXPECT_EQ(picture, before);
}

TEST(TextureInvert, TwiceGivesTheTextureBack) {
    QImage picture(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgb(x * 60, y * 70, 200 - x * 7));
    const QImage original = picture;
    invertPicture(picture);
    // Pixel (1, 2) was qRgb(60, 140, 193); each channel becomes 255 minus itself.
    EXPECT_EQ(picture.pixel(1, 2), qRgb(255 - 60, 255 - 140, 255 - 193));
    EXPECT_NE(picture, original);
    invertPicture(picture);
    EXPECT_EQ(picture, original);
}

TEST(TexturePattern, BuiltInPatternHasAShapeOnBlack) {
    const PixelBuffer p = builtInPattern();
    ASSERT_FALSE(p.isEmpty());
    int black = 0, shown = 0;
    for (int y = 1; y <= p.height(); ++y)
        for (int x = 1; x <= p.width(); ++x) (p.colorAt(x, y) == 0 ? black : shown)++;
    EXPECT_GT(black, 0);
    EXPECT_GT(shown, 0);
}

TEST(CopyTextureColor, KeepsTheOutputsBrightnessWithTheTexturesHue) {
    struct Case {
        const char* name;
        ColorBytes texture, output, expected;  // blue, green, red
    };
    const Case cases[] = {
        // f = 3 x 384 / 765 = 1.506: red 384, clamped.
        {"red texture on mid grey", {0, 0, 255}, {128, 128, 128}, {0, 0, 255}},
        {"black output stays black", {10, 200, 30}, {0, 0, 0}, {0, 0, 0}},
        {"black texture makes black", {0, 0, 0}, {250, 250, 250}, {0, 0, 0}},
        // Sum 300 against 150: f = 0.5; 25.5 and 22.5 round half to even.
        {"halves to even", {51, 204, 45}, {50, 50, 50}, {26, 102, 22}},
        {"grey on grey", {100, 100, 100}, {30, 60, 90}, {60, 60, 60}},
    };
    // For grey on grey the output sums to 180 and the texture to 300, so each channel is 100 x 0.6
    // = 60.
    for (const Case& c : cases) EXPECT_EQ(copyTextureColorPixel(c.texture, c.output), c.expected) << c.name;
}

TEST(CopyTextureColor, RunsEveryColumnAndStopsAfterOne) {
    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
    PixelBuffer texture(3, 2), output(3, 2);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 3; ++x) {
            texture(3, x, y) = 255;
            output.setGrey(x, y, 128);
            output(4, x, y) = 7;
        }
    PixelBuffer all = output;
    // A stop asked for before the command's pass stops it after the first column.
    PixelBuffer first = output;
    job.requestStop();
    EXPECT_FALSE(copyTextureColor(texture, first, job));
    EXPECT_EQ(first(2, 1, 1), 0);
    EXPECT_EQ(first(2, 2, 1), 128);
    // Without clearing, the flag left by the first run would stop this run after its first column
    // too.
    job.clearKillIt();
    EXPECT_TRUE(copyTextureColor(texture, all, job));
    for (int x = 1; x <= 3; ++x) {
        EXPECT_EQ(all(3, x, 2), 255);
        EXPECT_EQ(all(2, x, 2), 0);
        EXPECT_EQ(all(4, x, 2), 7);
    }
    // Here the stop comes from the event pass after column 1, so column 1 is changed (green 0)
    // while columns 2 and 3 keep their 128.
    view.onPump = [&job] {
        if (job.previewX == 1) job.requestStop();
    };
    EXPECT_FALSE(copyTextureColor(texture, output, job));
    EXPECT_EQ(output(2, 1, 1), 0);
    EXPECT_EQ(output(2, 2, 1), 128);
    EXPECT_EQ(output(2, 3, 2), 128);
}
