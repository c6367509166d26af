// The random stroke and circle textures: their strokes from scripted draws, their frame, and a
// stop that keeps what was drawn.
#include "designer/textures/stroke_textures.h"

#include <gtest/gtest.h>

#include <vector>

#include "designer/raster/pixel_drawing.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/tex_styles.h"
#include "picture_style_fixture.h"
#include "support/pixel_buffer_grid.h"
#include "support/pixel_kit.h"

using namespace textures;
using raster::PixelBuffer;

namespace {

// Draws given in order; after the last one the script asks the job to stop, so the loop ends
// after that stroke. Running out of draws fails the test.
class Script {
public:
    Script(std::vector<double> draws, raster::RenderJob& job) : draws_(std::move(draws)), job_(job) {}
    DrawSource source() {
        return [this]() -> double {
            if (next_ >= draws_.size()) {
                ADD_FAILURE() << "more draws than scripted";
                return 0;
            }
            const double d = draws_[next_++];
            if (next_ == draws_.size()) job_.requestStop();
            return d;
        };
    }
    std::size_t used() const { return next_; }

private:
    std::vector<double> draws_;
    raster::RenderJob& job_;
    std::size_t next_ = 0;
};

const testkit::Legend kLegend{{'.', qRgb(255, 255, 255)}, {'a', qRgb(191, 191, 191)}, {'b', qRgb(153, 153, 153)},
                              {'c', qRgb(51, 51, 51)},    {'d', qRgb(128, 128, 128)}, {'e', qRgb(143, 143, 143)}};

class StrokeTest : public ::testing::Test {
protected:
    QString strokes(StrokeStyle style, int w, int h, int density, std::vector<double> draws) {
        PixelBuffer picture(w, h);
        picture.fill(255);
        Script script(std::move(draws), job);
        drawStrokes(style, picture, density, script.source(), job);
        EXPECT_TRUE(job.killIt());
        return testkit::gridOf(picture, kLegend);
    }
    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
};

TEST_F(StrokeTest, BrushedSteelRunsAt45DegreesDownToTheRight) {
    // g = 0.5 * 128 + 127 = 191; x1 = 0.25 * (10 + 6) - 3 = 1; y1 = 0.5 * 16 - 3 = 5; to (4, 8).
    EXPECT_EQ(strokes(StrokeStyle::BrushedSteel, 10, 10, 3, {0.5, 0.25, 0.5}),
              "..........\n"
              "..........\n"
              "..........\n"
              "..........\n"
              "..........\n"
              ".a........\n"
              "..a.......\n"
              "...a......\n"
              "..........\n"
              "..........");
}

TEST_F(StrokeTest, ThunderstormRunsHorizontallyFromItsStart) {
    // g 153, from (5, 2) back to 0 * 4 + 5 - 2 = 3; then g 51, from (1, 1) to 0.99 * 4 + 1 - 2.
    EXPECT_EQ(strokes(StrokeStyle::Thunderstorm, 10, 4, 2, {0.6, 0.5, 0.5, 0.0, 0.2, 0.1, 0.25, 0.99}),
              "..........\n"
              ".cc.......\n"
              "....bb....\n"
              "..........");
}

TEST_F(StrokeTest, ParchmentDrawsAPeakAndFourRisingStrokes) {
    // L = 1: X = 0.5 * 12 - 2 = 4, Y = 0.5 * 8 = 4, g = 191.
    EXPECT_EQ(strokes(StrokeStyle::Parchment, 10, 7, 1, {0.5, 0.5, 0.5}),
              "..........\n"
              "..........\n"
              "..........\n"
              ".....a....\n"
              "....a.aaaa\n"
              "..........\n"
              "..........");
}

TEST_F(StrokeTest, RandomCirclesDrawTheirRadiusFirst) {
    // L = 2: r = 0.5 * 2 = 1, g = 127.5 -> 128, centre 0.5 * 8 - 1 = 3 both ways.
    EXPECT_EQ(strokes(StrokeStyle::RandomCircles, 6, 6, 2, {0.5, 0.5, 0.5, 0.5}),
              "......\n"
              "......\n"
              "...d..\n"
              "..d.d.\n"
              "...d..\n"
              "......");
}

TEST_F(StrokeTest, CircularSanderStepsRightAndDownFromTheMiddle) {
    // L = 0: X = 4 + 0.5 * 4 = 6, Y = 4 + 0.5 = 4.5 -> 4, g = 0.5 * 224 + 31 = 143.
    EXPECT_EQ(strokes(StrokeStyle::CircularSander, 8, 8, 0, {0.5, 0.5, 0.5}),
              "........\n"
              "........\n"
              "........\n"
              "........\n"
              "......e.\n"
              "........\n"
              "........\n"
              "........");
}

TEST_F(StrokeTest, SawCutCentresRunAlongTheMiddleLine) {
    // Density 0: centres x = 1 to W on row 5 / 2 = 2.5 -> 2, radius 0; the last lies off the
    // picture. Progress after centre x: x * 100 / W.
    PixelBuffer picture(4, 5);
    picture.fill(255);
    const std::vector<double> draws = {0.2, 0.6, 0.2, 0.6};
    std::size_t next = 0;
    drawStrokes(StrokeStyle::SawCut, picture, 0, [&] { return draws.at(next++); }, job);
    EXPECT_EQ(testkit::gridOf(picture, kLegend), "....\n....\n.cbc\n....\n....");
    EXPECT_EQ(next, 4u);
    EXPECT_EQ(view.progressTexts, QStringList({"25%", "50%", "75%", "100%"}));
}

TEST_F(StrokeTest, SawCutCirclesReachBackFromBeyondTheRightEdge) {
    // Density 1 on 4 x 21: radius 10 around (x, 10) for x = 1 to 4 + 20. The circle around 13,
    // far right of the picture, is the last whose left arc (column 3) lies inside it.
    PixelBuffer picture(4, 21);
    picture.fill(255);
    int draws = 0;
    drawStrokes(StrokeStyle::SawCut, picture, 1, [&] { return ++draws == 13 ? 0.2 : 0.5; }, job);
    EXPECT_EQ(draws, 24);
    for (int y = 7; y <= 13; ++y) EXPECT_EQ(raster::pointColor(picture, 3, y), 0x333333) << y;
}

// The generators through the dispatcher, on a document's Texture layer.
using StrokeStyleTest = textures::testing::PictureStyleTest;

const char* const kStrokeStyles[] = {"Brushed Steel", "Chaos Thread", "Thunderstorm", "Circles",
                                     "Random Circles", "Circular Sander", "Saw Cut", "Parchment"};

TEST_F(StrokeStyleTest, EveryStyleDrawsTheSameBytesFromTheSameSeed) {
    for (const char* style : kStrokeStyles) {
        make(64, 48, 16, 99);
        ASSERT_EQ(generate(style), GenerateResult::Generated) << style;
        const QImage first = textureLayer.image;
        EXPECT_NE(first, testkit::solidImage(QSize(64, 48), Qt::white)) << style;
        EXPECT_EQ(buffers.texturePixels, PixelBuffer::fromImage(first)) << style;
        EXPECT_EQ(view.statusTexts.last(), "Ready") << style;
        make(64, 48, 16, 99);
        generate(style);
        EXPECT_EQ(textureLayer.image, first) << style;
    }
}

TEST_F(StrokeStyleTest, AStopKeepsTheStrokesDrawnSoFar) {
    // The busy dialog's button, heard at the event pass of 1 %: stroke 500 is the last drawn,
    // over the colour the texture showed.
    const QColor shown(1, 2, 3);
    make(64, 48, 16, 7, shown);
    view.onPump = [this] {
        if (job.perCompl() == 1) job.requestStop();
    };
    ASSERT_EQ(generate("Brushed Steel"), GenerateResult::Generated);
    EXPECT_TRUE(job.killIt());
    EXPECT_EQ(view.progressTexts.last(), "1%");
    EXPECT_EQ(view.statusTexts.last(), "Ready");

    // The same 501 strokes drawn alone, from the same stream.
    raster::RenderBuffers otherBuffers;
    raster::fakes::RecordingRenderView otherView;
    raster::RenderJob otherJob{otherView, otherBuffers};
    platform::RandomSource again;
    again.seed(7);
    PixelBuffer expected = PixelBuffer::fromImage(testkit::solidImage(QSize(64, 48), shown));
    int draws = 0;
    drawStrokes(StrokeStyle::BrushedSteel, expected, 16, [&] {
        if (++draws == 3 * 501) otherJob.requestStop();
        return again.next();
    }, otherJob);
    EXPECT_EQ(PixelBuffer::fromImage(textureLayer.image), expected);
    int stillShown = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) stillShown += raster::pointColor(expected, x, y) == 0x030201;
    EXPECT_GT(stillShown, 0);
    EXPECT_EQ(buffers.texturePixels, expected);
    EXPECT_EQ(random.next(), again.next());  // no draw beyond the last stroke
}

}  // namespace
