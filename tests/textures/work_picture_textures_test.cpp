// Mosaic, Radial Spread, Speaker Spots, Pinstripe and Reptile: the density decodes, the shapes
// drawn from scripted draws, stops, and every picture style on 64 x 48 run twice from a seed.
#include "designer/textures/work_picture_textures.h"

#include <gtest/gtest.h>

#include "picture_texture_fixture.h"

using namespace textures;
using testkit::greyAt;
using testkit::ScriptedDraws;

namespace {

class WorkPictureTest : public ::testing::Test {
protected:
    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
};

TEST(WorkPictureDecode, SpeakerSpotsRadiusAndSpacing) {
    struct Case {
        int density, radius, spacing;
    };
    for (const Case& c : {Case{237, 2, 6}, Case{236, 1, 4}, Case{1, 2, 6}, Case{2, 1, 4}, Case{255, 2, 6}}) {
        const SpeakerSpots s = speakerSpots(c.density);
        EXPECT_EQ(s.radius, c.radius) << c.density;
        EXPECT_EQ(s.spacing, c.spacing) << c.density;
    }
}

TEST(WorkPictureDecode, PinstripeDirectionStyleAndSpacing) {
    using raster::DrawStyle;
    struct Case {
        int density, direction;
        DrawStyle style;
        int spacing;
    };
    for (const Case& c : {Case{5, 0, DrawStyle::Solid, 6}, Case{64, 0, DrawStyle::DashDotDot, 13},
                          Case{65, 1, DrawStyle::Solid, 2}, Case{13, 0, DrawStyle::Solid, 14},
                          Case{14, 0, DrawStyle::Dash, 2}, Case{26, 0, DrawStyle::Dash, 14},
                          Case{27, 0, DrawStyle::Dot, 2}, Case{40, 0, DrawStyle::DashDot, 2},
                          Case{128, 1, DrawStyle::DashDotDot, 13}, Case{129, 2, DrawStyle::Solid, 2},
                          Case{193, 3, DrawStyle::Solid, 2}, Case{255, 3, DrawStyle::DashDotDot, 12}, Case{1, 0, DrawStyle::Solid, 2}}) {
        const Pinstripe p = pinstripe(c.density);
        EXPECT_EQ(p.direction, c.direction) << c.density;
        EXPECT_EQ(p.style, c.style) << c.density;
        EXPECT_EQ(p.spacing, c.spacing) << c.density;
    }
}

TEST(WorkPictureDecode, ReptileNoiseAndScaleSide) {
    struct Case {
        int density;
        float noise;
        int side;
    };
    for (const Case& c : {Case{72, 0.12f, 11}, Case{1, 0, 4}, Case{32, 0, 35}, Case{33, 0.06f, 4},
                          Case{64, 0.06f, 35}, Case{255, 0.42f, 34}}) {
        const ReptileScale r = reptileScale(c.density);
        EXPECT_NEAR(r.noise, c.noise, 1e-6) << c.density;
        EXPECT_EQ(r.side, c.side) << c.density;
    }
}

TEST_F(WorkPictureTest, MosaicLaysSquaresTheLaterOneWinningTheSharedEdge) {
    // 10 x 10 at side 4: squares at 1, 5 and 9 across and down, column by column.
    auto picture = testkit::whitePicture(10, 10);
    ScriptedDraws draws{{0.0, 0.25, 0.5, 1.0 / 196, 2.0 / 196, 3.0 / 196}};
    EXPECT_TRUE(drawMosaic(picture, 4, std::ref(draws), job));
    EXPECT_EQ(draws.used, 9u);
    EXPECT_EQ(greyAt(picture, 0, 0), 255);  // row and column 0 are never reached
    EXPECT_EQ(greyAt(picture, 1, 1), 59);
    EXPECT_EQ(greyAt(picture, 4, 4), 59);
    EXPECT_EQ(greyAt(picture, 1, 5), 108);  // (1, 5) drawn second: 0.25 * 196 + 59
    EXPECT_EQ(greyAt(picture, 1, 9), 157);
    EXPECT_EQ(greyAt(picture, 5, 1), 60);   // column 5 belongs to the second column of squares
    EXPECT_EQ(greyAt(picture, 5, 5), 61);
    EXPECT_EQ(view.progressTexts, QStringList({"10%", "50%", "90%"}));
}

TEST_F(WorkPictureTest, MosaicStopCancelsAfterTheColumn) {
    auto picture = testkit::whitePicture(10, 10);
    view.onPump = [this] { job.requestStop(); };
    ScriptedDraws draws;
    EXPECT_FALSE(drawMosaic(picture, 4, std::ref(draws), job));
    EXPECT_EQ(draws.used, 3u);
    EXPECT_EQ(view.statusTexts.last(), "Operation Cancelled.");
}

TEST_F(WorkPictureTest, RadialSpreadRingsAQuarterPixelApart) {
    // Centre (4, 3); radii 0, 0.25, 0.5 round to 0, 0.75 to 1.25 to 1.
    auto picture = testkit::whitePicture(8, 6);
    ScriptedDraws draws{{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}};
    EXPECT_TRUE(drawRadialSpread(picture, 5, std::ref(draws), job));
    EXPECT_EQ(draws.used, 33u);  // 0 to 8 by quarters
    EXPECT_EQ(greyAt(picture, 4, 3), 80);  // 5 + 0.3 * 250
    EXPECT_EQ(greyAt(picture, 5, 3), 155);  // 5 + 0.6 * 250
    EXPECT_EQ(greyAt(picture, 4, 4), 155);
    EXPECT_EQ(greyAt(picture, 6, 3), 5);
}

TEST_F(WorkPictureTest, RadialSpreadAt255IsAllWhiteRings) {
    auto picture = testkit::whitePicture(8, 6);
    picture.fill(0);
    ScriptedDraws draws{{}, 0.7};
    drawRadialSpread(picture, 255, std::ref(draws), job);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(greyAt(picture, x, 3), 255) << x;
}

TEST_F(WorkPictureTest, SpeakerSpotsAlternateColumnsOnLightGrey) {
    // Density 2: radius 1 every 4; column x = 1 unshifted, x = 5 shifted down by 2.
    auto picture = testkit::whitePicture(12, 12);
    ScriptedDraws draws{{}, 0.5};  // rims 2 * 0.5 + 16 = 17
    EXPECT_TRUE(drawSpeakerSpots(picture, 2, std::ref(draws), job));
    EXPECT_EQ(draws.used, 6u * 7);  // x 1 to 21, y 0 to 24, every 4
    EXPECT_EQ(greyAt(picture, 1, 4), 0);
    EXPECT_EQ(greyAt(picture, 1, 3), 17);
    EXPECT_EQ(greyAt(picture, 2, 4), 17);
    EXPECT_EQ(greyAt(picture, 3, 3), 239);
    EXPECT_EQ(greyAt(picture, 5, 6), 0);
    EXPECT_EQ(greyAt(picture, 5, 4), 239);
    EXPECT_EQ(job.previewX, 10.5);
    EXPECT_EQ(view.progressTexts.last(), "88%");  // CInt(21 * 100 / 24)
}

TEST_F(WorkPictureTest, PinstripeLinesAcrossAndDown) {
    auto picture = testkit::whitePicture(20, 14);
    ScriptedDraws draws{{}, 0.5};
    int reseeds = 0;
    drawPinstripe(picture, 5, std::ref(draws), [&] { ++reseeds; });
    EXPECT_EQ(draws.used, 3u);  // rows 0, 6, 12
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(greyAt(picture, x, 6), 32) << x;
        EXPECT_EQ(greyAt(picture, x, 7), 255) << x;
    }
    drawPinstripe(picture, 65, std::ref(draws), [&] { ++reseeds; });
    EXPECT_EQ(greyAt(picture, 4, 5), 32);
    EXPECT_EQ(greyAt(picture, 5, 5), 255);
    EXPECT_EQ(reseeds, 0);
}

TEST_F(WorkPictureTest, PinstripeFallingLinesReseedBeforeEachLine) {
    // Density 193: falling solid lines every 2 along x - y = k - D, D = 20.
    auto picture = testkit::whitePicture(20, 14);
    ScriptedDraws draws{{}, 0.5};
    int reseeds = 0;
    drawPinstripe(picture, 193, std::ref(draws), [&] {
        ++reseeds;
        draws.used = 0;
    });
    EXPECT_EQ(reseeds, 21);  // k = 0 to 40 by 2
    for (auto [x, y] : {std::pair{0, 0}, {5, 5}, {7, 3}, {3, 7}}) EXPECT_EQ(greyAt(picture, x, y), 32);
    for (auto [x, y] : {std::pair{1, 0}, {5, 4}, {0, 3}}) EXPECT_EQ(greyAt(picture, x, y), 255);
}

TEST_F(WorkPictureTest, ReptileBuildsAMirroredTileAndLaysItAcross) {
    // Density 1: side 4, no noise; the tile is 14 x 8, laid every 12 across and 8 down.
    auto picture = testkit::whitePicture(40, 20);
    ScriptedDraws draws{{}, 0.9};
    int liveViews = 0;
    EXPECT_TRUE(drawReptile(picture, 1, std::ref(draws), job, [&] { ++liveViews; }));
    EXPECT_EQ(view.progressTexts.first(), "Pre-rendering...");
    // Gradient (h = 7): A(t, w) = (7 - t) * 128 / 7 + (4 - w) * 32.
    EXPECT_EQ(greyAt(picture, 0, 0), 255);
    EXPECT_EQ(greyAt(picture, 2, 1), 187);  // 91.43 + 96
    EXPECT_EQ(greyAt(picture, 5, 4), 255);  // (h - 2 - a, u + s) mirrors (0, 0)
    EXPECT_EQ(greyAt(picture, 11, 0), 255);  // (4s - 5 - a, u)
    EXPECT_EQ(greyAt(picture, 3, 5), 187);  // (h - a - 2, s - u) mirrors (2, 1)
    for (auto [x, y] : {std::pair{0, 0}, {2, 1}, {3, 5}, {6, 2}})
        for (auto [ox, oy] : {std::pair{12, 0}, {0, 8}, {24, 8}})
            EXPECT_EQ(greyAt(picture, x + ox, y + oy), greyAt(picture, x, y)) << x << "," << y << " + " << ox << "," << oy;
    EXPECT_EQ(draws.used, 2u * (6 + 5 + 3 + 1));
    EXPECT_EQ(liveViews, 3);  // at 30%, 60% and 90%
}

TEST_F(WorkPictureTest, ReptileNoiseMixesTheDrawsIn) {
    auto quiet = testkit::whitePicture(30, 20), noisy = quiet;
    ScriptedDraws a{{}, 0.0}, b{{}, 0.0};
    drawReptile(quiet, 72, std::ref(a), job, [] {});
    drawReptile(noisy, 72, std::ref(b), job, [] {});
    EXPECT_EQ(quiet, noisy);
    ScriptedDraws c{{}, 0.99};
    drawReptile(noisy, 72, std::ref(c), job, [] {});
    EXPECT_NE(quiet, noisy);
    // (0, 0): r1 = CInt(255 * 0.88 + 0.12 * 252.45) = 255, r2 = CInt(0.88 * 255 + 30.29) = 255.
    EXPECT_EQ(greyAt(noisy, 0, 0), 255);
    EXPECT_EQ(greyAt(quiet, 0, 0), 197);  // r1 = CInt(0.88 * 255) = 224, r2 = CInt(0.88 * 224)
}

TEST_F(WorkPictureTest, ReptileStopCancelsWhileTheTileIsBuilt) {
    auto picture = testkit::whitePicture(30, 20);
    job.requestStop();
    ScriptedDraws draws;
    EXPECT_FALSE(drawReptile(picture, 1, std::ref(draws), job, [] {}));
    EXPECT_EQ(draws.used, 0u);
    EXPECT_EQ(view.statusTexts.last(), "Operation Cancelled.");
}

// Every style of the composed and work-picture kinds on 64 x 48 at a few densities: the same
// bytes from the same seed, and a texture that differs from the layer it started from.
TEST(PictureStyles, GenerateTheSameBytesFromTheSameSeed) {
    const char* styles[] = {"Oil Paint", "Germ Warfare", "Post Modern", "Mosaic",
                            "Radial Spread", "Speaker Spots", "Pinstripe", "Reptile"};
    for (const char* style : styles)
        for (int density : {1, 16, 64, 129, 237, 255}) {
            SCOPED_TRACE(testing::Message() << style << " at " << density);
            testkit::StyleRun run(64, 48);
            run.objects = {QRectF(4, 5, 20, 10), QRectF(-3, 40, 30, 12)};
            const raster::PixelBuffer first = run.generate(style, density, 77);
            const raster::PixelBuffer second = run.generate(style, density, 77);
            EXPECT_EQ(first, second);
            EXPECT_NE(first, raster::PixelBuffer::fromImage(run.templateLayer.image));
        }
}

}  // namespace
