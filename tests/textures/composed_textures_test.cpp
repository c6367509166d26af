// Oil Paint, Germ Warfare and Post Modern: dabs, germ counts and rectangles from scripted draws.
#include "designer/textures/composed_textures.h"

#include <gtest/gtest.h>

#include <array>

#include "picture_texture_fixture.h"

using namespace textures;
using testkit::greyAt;
using testkit::ScriptedDraws;

namespace {

class ComposedTest : public ::testing::Test {
protected:
    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
};

TEST_F(ComposedTest, OilPaintUpTo128LengthensLevelStrokes) {
    // One dab: dx = 64, grey 102, X0 = 100, Y = 30, every stroke draw 0; the later dabs start
    // 225 pixels left of the picture and never reach it.
    auto picture = testkit::whitePicture(200, 60);
    ScriptedDraws draws{{0.5, 0.4, 0.5, 0.5}};
    EXPECT_TRUE(drawOilPaint(picture, 128, std::ref(draws), job));
    EXPECT_EQ(draws.used, 10001u * 20);
    const std::array<int, 8> reach = {20, 25, 30, 35, 35, 30, 25, 20};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const int y = 30 + k, end = 100 + reach[std::size_t(k)] + 64;
        EXPECT_EQ(greyAt(picture, 99, y), 255);
        EXPECT_EQ(greyAt(picture, 100, y), 102);
        EXPECT_EQ(greyAt(picture, end - 1, y), 102);
        EXPECT_EQ(greyAt(picture, end, y), 255);  // the end point left out
    }
    EXPECT_EQ(greyAt(picture, 120, 29), 255);
    EXPECT_EQ(greyAt(picture, 120, 38), 255);
}

TEST_F(ComposedTest, OilPaintAbove128SlantsUnlengthenedStrokes) {
    // L = 160: dy = 0 * 32 - 16; X0 = 0.5 * 550 - 225 = 50, Y = 0.5 * 510 - 225 = 30.
    auto picture = testkit::whitePicture(100, 60);
    ScriptedDraws draws{{0.0, 0.4, 0.5, 0.5}};
    drawOilPaint(picture, 160, std::ref(draws), job);
    // The first stroke runs from (50, 30) towards (70, 14): 20 pixels, one row up per 1.25.
    EXPECT_EQ(greyAt(picture, 50, 30), 102);
    EXPECT_EQ(greyAt(picture, 55, 26), 102);
    EXPECT_EQ(greyAt(picture, 69, 15), 102);
    EXPECT_EQ(greyAt(picture, 70, 14), 255);
    EXPECT_EQ(greyAt(picture, 55, 37), 255);  // the last stroke leaves its row at once
}

TEST_F(ComposedTest, OilPaintStopsAfterTheDabAndKeepsIt) {
    auto picture = testkit::whitePicture(200, 60);
    view.onPump = [this] { job.requestStop(); };
    ScriptedDraws draws{{0.5, 0.4, 0.5, 0.5}};
    EXPECT_FALSE(drawOilPaint(picture, 128, std::ref(draws), job));
    EXPECT_EQ(draws.used, 101u * 20);  // the percentage first changes after dab 100
    EXPECT_EQ(greyAt(picture, 100, 30), 102);
}

TEST(GermCount, IsOneMoreThanTheRoundedQuotient) {
    struct Case {
        int fw, fh, density, germs;
    };
    for (const Case& c : {Case{176, 120, 64, 83},  // 82.5 halves to 82
                          Case{176, 120, 16, 331}, Case{0, 120, 64, 1}, Case{176, 0, 1, 1},
                          Case{1280, 1024, 1, 327681}, Case{2, 2, 255, 1}}) {
        SCOPED_TRACE(testing::Message() << c.fw << " x " << c.fh << " at " << c.density);
        EXPECT_EQ(germCount(c.fw, c.fh, c.density), c.germs);
    }
}

TEST_F(ComposedTest, GermWarfarePlacesItsGermsWith725DrawsEach) {
    auto picture = testkit::whitePicture(40, 30);
    ScriptedDraws draws{{}, 0.5};
    drawGerms(picture, 176, 120, 64, std::ref(draws), job);
    EXPECT_EQ(draws.used, 83u * (3 + 361 * 2));
    EXPECT_EQ(view.progressTexts.last(), "100%");
}

TEST_F(ComposedTest, GermWarfareWithNoGermsToPlaceDrawsOneAndFinishes) {
    auto picture = testkit::whitePicture(40, 30);
    ScriptedDraws draws{{}, 0.5};
    drawGerms(picture, 0, 120, 64, std::ref(draws), job);
    EXPECT_EQ(draws.used, 3u + 361 * 2);
    EXPECT_EQ(greyAt(picture, 20, 12), 128);  // a spoke straight up from the centre (20, 15)

    // Through the dispatcher: the germ is drawn and the texture finished.
    testkit::StyleRun run(40, 30);
    run.settings.effectDensity = 64;
    TextureContext ctx{run.buffers.texturePixels, run.settings, run.random, run.job, &run.layers};
    ctx.formWidth = 0;
    ctx.formHeight = 120;
    EXPECT_EQ(generateTexture(ctx, "Germ Warfare"), GenerateResult::Generated);
    EXPECT_EQ(run.view.statusTexts.last(), "Ready");
    EXPECT_EQ(run.view.progressTexts.last(), "100%");
    EXPECT_NE(run.buffers.texturePixels, raster::PixelBuffer::fromImage(run.templateLayer.image));
}

TEST_F(ComposedTest, PostModernRingsTheCentreInItsOwnGreys) {
    // 9 x 7: centre (4, 4) (CInt(4.5) = 4, CInt(3.5) = 4); ring k lies k + 1 pixels out.
    auto picture = testkit::whitePicture(9, 7);
    ScriptedDraws draws{{0.2, 0.4, 0.6, 0.8}};
    EXPECT_TRUE(drawPostModern(picture, 64, {}, std::ref(draws), job));
    EXPECT_EQ(draws.used, 10u);  // rings 0 to R = 9
    EXPECT_EQ(greyAt(picture, 4, 4), 255);
    const std::array<int, 4> grey = {51, 102, 153, 204};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(greyAt(picture, 3 - k, 4), grey[std::size_t(k)]) << k;
    EXPECT_EQ(greyAt(picture, 4, 0), 204);
    EXPECT_EQ(greyAt(picture, 8, 6), 204);  // ring 3 reaches the right edge
    EXPECT_TRUE(view.progressTexts.isEmpty());
}

TEST_F(ComposedTest, PostModernObjectRectanglesStopAtTheBoundsWhenDensityIs16) {
    // Object (5, 4) 6 x 4, m = 0: R = 4, centre (8, 6); the sides stop at 5, 11, 4 and 8.
    auto picture = testkit::whitePicture(20, 20);
    ScriptedDraws draws{std::vector<double>(21, 0.0)};
    for (double d : {0.2, 0.4, 0.6, 0.8, 0.96}) draws.script.push_back(d);
    const std::vector<QRectF> objects = {QRectF(5, 4, 6, 4)};
    EXPECT_TRUE(drawPostModern(picture, 16, objects, std::ref(draws), job));
    EXPECT_EQ(draws.used, 26u);
    EXPECT_EQ(greyAt(picture, 7, 5), 51);  // the first rectangle, (7, 5)-(9, 7)
    EXPECT_EQ(greyAt(picture, 6, 4), 245);
    for (auto [x, y] : {std::pair{5, 4}, {11, 4}, {5, 8}, {11, 8}, {8, 4}, {5, 6}}) EXPECT_EQ(greyAt(picture, x, y), 245);
    for (auto [x, y] : {std::pair{4, 4}, {12, 8}, {5, 3}, {11, 9}, {8, 6}}) EXPECT_EQ(greyAt(picture, x, y), 0);
}

TEST_F(ComposedTest, PostModernStopsInsideAnObjectsRectangles) {
    auto picture = testkit::whitePicture(20, 20);
    ScriptedDraws draws;
    const std::vector<QRectF> objects = {QRectF(5, 4, 6, 4), QRectF(0, 0, 3, 3)};
    job.requestStop();
    EXPECT_FALSE(drawPostModern(picture, 16, objects, std::ref(draws), job));
    EXPECT_EQ(draws.used, 22u);  // the centre rings, then one rectangle
}

}  // namespace
