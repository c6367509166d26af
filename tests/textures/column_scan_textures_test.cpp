#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/column_scan_textures.h"
#include "platform/numeric.h"

using namespace raster;
using namespace textures;
using raster::PixelBuffer;

namespace {

class GeneratorTest : public ::testing::Test {
protected:
    void make(int w, int h, int density, uint64_t seed = 1234) {
        texture = PixelBuffer(w, h);
        texture.fill(7);  // channel 4 too: generators never write it
        settings.effectDensity = density;
        random.seed(seed);
    }
    TextureContext ctx() { return TextureContext{texture, settings, random, job}; }

    // The grey at (x, y), checking that red, green and blue agree and channel 4 is untouched.
    int grey(int x, int y) const {
        EXPECT_EQ(texture(1, x, y), texture(3, x, y));
        EXPECT_EQ(texture(2, x, y), texture(3, x, y));
        EXPECT_EQ(texture(4, x, y), 7);
        return texture(3, x, y);
    }
    void stopAfterColumn(double x) {
        view.onPump = [this, x] {
            if (job.previewX == x) job.requestStop();
        };
    }

    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
    PixelBuffer texture;
    EffectSettings settings;
    platform::RandomSource random;
};

}  // namespace

TEST_F(GeneratorTest, ShadeOfGreyIsOneGreyWithoutProgress) {
    make(4, 3, 255);
    auto c = ctx();
    TexShadeOfGrey(c);
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y) EXPECT_EQ(grey(x, y), 255);
    settings.effectDensity = 1;
    TexShadeOfGrey(c);
    EXPECT_EQ(grey(2, 2), 1);
    EXPECT_TRUE(view.progressTexts.isEmpty());
    EXPECT_EQ(view.pumps, 0);
}

TEST_F(GeneratorTest, SpeckleWalksColumnsTopToBottom) {
    make(2, 2, 64);
    auto c = ctx();
    TexSpeckle(c);
    // v = 255 * Rnd - 64 + 128, clamped, drawn in the order (1,1), (1,2), (2,1), (2,2). The
    // stream of seed 1234 begins 0.947232, 0.052223, 0.974318, 0.945748: only the second draw
    // stays below 255 (77.317).
    const struct {
        int x, y, grey;
    } expected[] = {{1, 1, 255}, {1, 2, 77}, {2, 1, 255}, {2, 2, 255}};
    for (const auto& e : expected) EXPECT_EQ(grey(e.x, e.y), e.grey) << e.x << "," << e.y;
    EXPECT_EQ(view.progressTexts, QStringList({"50%", "100%"}));
}

TEST_F(GeneratorTest, SpeckleAtDensityOneStaysAtOrAbove127) {
    make(40, 30, 1);
    auto c = ctx();
    TexSpeckle(c);
    int white = 0;
    for (int x = 1; x <= 40; ++x)
        for (int y = 1; y <= 30; ++y) {
            EXPECT_GE(grey(x, y), 127);
            white += grey(x, y) == 255;
        }
    EXPECT_GT(white, 1200 * 4 / 10);
    EXPECT_LT(white, 1200 * 6 / 10);
}

TEST_F(GeneratorTest, WoodGrainReseedsAndContinuesTheWalkAcrossColumns) {
    make(2, 3, 40);
    random.setFixedSeed(99);  // what "from the clock" gives under test
    auto c = ctx();
    TexWoodGrain(c);
    // From v = 195, each pixel down the columns takes v := v + 40 * Rnd - 20, held in 64 to 255.
    // Seed 99 draws 0.434545, 0.981121, 0.670098, 0.139264, 0.643158, 0.477915: v walks
    // 192.38, 211.63, 218.43 down column 1 and on through 204.00, 209.73, 208.84 down column 2.
    const int expected[2][3] = {{192, 212, 218}, {204, 210, 209}};
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 3; ++y) EXPECT_EQ(grey(x, y), expected[x - 1][y - 1]) << x << "," << y;
    // The same texture again, whatever the stream did in between.
    const PixelBuffer first = texture;
    random.next();
    TexWoodGrain(c);
    EXPECT_EQ(texture, first);
}

TEST_F(GeneratorTest, WoodGrainNeverGoesBelow64) {
    make(30, 30, 255, 5);
    random.setFixedSeed(5);
    auto c = ctx();
    TexWoodGrain(c);
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 30; ++y) EXPECT_GE(grey(x, y), 64);
}

TEST_F(GeneratorTest, CrazyPaneDensityFourByHand) {
    make(5, 5, 4);
    auto c = ctx();
    TexCrazyPane(c);
    // Tiles of 5 x 5 every 4 pixels, ramp step 255 / 4 / 2 = 31.875; tiles beyond the
    // edge are clamped onto the last row and column, the later tile winning.
    const int expected[5][5] = {
        {255, 223, 191, 159, 128},
        {223, 191, 159, 128, 159},
        {191, 159, 128, 96, 191},
        {159, 128, 96, 64, 223},
        {128, 159, 191, 223, 0},
    };
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) EXPECT_EQ(grey(x, y), expected[y - 1][x - 1]) << x << "," << y;
    EXPECT_EQ(view.progressTexts, QStringList({"20%", "100%"}));
    EXPECT_EQ(random.next(), 0.94723161660780431);  // no draws: the first of seed 1234
}

TEST_F(GeneratorTest, FabricWeaveThreadsEveryFourthRow) {
    make(3, 8, 100);
    auto c = ctx();
    TexFabricWeave(c);
    // Nine row threads of 100 + 155 * Rnd first (rows 0 to 8: 247, 108, 251, 247, 129, 247, 237,
    // 246, 114 from seed 1234), then one column thread each (216, 247, 117). Odd columns show
    // the row threads on rows 4 and 8, even columns on 2 and 6.
    const int expected[3][8] = {
        {216, 216, 216, 129, 216, 216, 216, 114},
        {247, 251, 247, 247, 247, 237, 247, 247},
        {117, 117, 117, 129, 117, 117, 117, 114},
    };
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 8; ++y) EXPECT_EQ(grey(x, y), expected[x - 1][y - 1]) << x << "," << y;
}

TEST_F(GeneratorTest, FabricWeaveAtFullDensityIsWhite) {
    make(6, 9, 255);
    auto c = ctx();
    TexFabricWeave(c);
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 9; ++y) EXPECT_EQ(grey(x, y), 255);
}

TEST_F(GeneratorTest, WildWestRunsInTenColumnsThenStores) {
    make(2, 2, 10);
    auto c = ctx();
    TexWildWest(c);
    // Each row starts at 255 * Rnd in column -10 and steps by Int of the last plus 10 * Rnd - 5;
    // columns 1 and 2 are stored. Seed 1234 starts the rows at 241.54 and 13.32 and brings them
    // to 224.99 and 32.97 in column 1, 219.81 and 33.60 in column 2.
    const int expected[2][2] = {{225, 33}, {220, 34}};
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y) EXPECT_EQ(grey(x, y), expected[x - 1][y - 1]) << x << "," << y;
    EXPECT_EQ(view.stageCaptions, QStringList({"Developing Texture...", "Generating Texture... "}));
    ASSERT_GE(view.progressTexts.size(), 4);
    EXPECT_EQ(view.progressTexts[0], "");  // emptied at the start
    EXPECT_EQ(view.progressTexts[1], "Pre-rendering...");
    EXPECT_TRUE(view.progressTexts.contains("0%"));
    EXPECT_EQ(view.progressTexts.last(), "100%");
}

TEST_F(GeneratorTest, StormCloudSmoothsWithNeighboursAndStaysInsideItsTable) {
    make(1, 3, 20);
    auto c = ctx();
    TexStormCloud(c);
    // Each row starts at 255 * Rnd in column -40, then takes half its own, a quarter of the
    // row above and a quarter of the row below, plus 20 * Rnd - 10, times 1.0042, held in 0 to
    // 255. Entry 0 above the top row stays 0, which pulls the column towards black; the last row
    // takes its own previous value as the row below. After 41 columns from seed 1234 the rows
    // stand at 2.19, 7.33 and 11.77.
    const int expected[3] = {2, 7, 12};
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(grey(1, y), expected[y - 1]) << y;
    EXPECT_EQ(view.stageCaptions.last(), "Generating Texture... ");
}

TEST_F(GeneratorTest, StormCloudTopRowIsPulledTowardsBlack) {
    make(60, 40, 144, 77);
    auto c = ctx();
    TexStormCloud(c);
    double top = 0, middle = 0;
    for (int x = 1; x <= 60; ++x) {
        top += grey(x, 1);
        middle += grey(x, 20);
    }
    EXPECT_LT(top, middle * 0.75);
}

TEST_F(GeneratorTest, StormCloudOnASingleRow) {
    make(3, 1, 144);
    auto c = ctx();
    TexStormCloud(c);
    for (int x = 1; x <= 3; ++x) grey(x, 1);
    EXPECT_EQ(view.closes, 0);
}

namespace {

struct StopCase {
    const char* name;
    TextureGenerator generator;
    double stopAt;        // the column (previewX) after which the stop is asked for
    int lastWritten;      // the last column that holds generated pixels (0: none)
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class GeneratorStop : public GeneratorTest, public ::testing::WithParamInterface<StopCase> {};

}  // namespace

TEST_P(GeneratorStop, EndsAfterTheColumnAndCancelsOnce) {
    const StopCase& s = GetParam();
    make(10, 3, 255);  // at 255 every generated pixel differs from the 7 left in the buffer
    stopAfterColumn(s.stopAt);
    auto c = ctx();
    s.generator(c);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 3; ++y) {
            if (x <= s.lastWritten)
                EXPECT_NE(grey(x, y), 7) << x << "," << y;
            else
                EXPECT_EQ(grey(x, y), 7) << x << "," << y;
        }
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(view.statusTexts, QStringList({"Operation Cancelled."}));
    EXPECT_EQ(view.hides, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Generators, GeneratorStop,
    ::testing::Values(StopCase{"Speckle", &TexSpeckle, 3, 3}, StopCase{"WoodGrain", &TexWoodGrain, 4, 4},
                      StopCase{"CrazyPane", &TexCrazyPane, 1, 10},  // the first column of tiles reaches x 256
                      StopCase{"FabricWeave", &TexFabricWeave, 5, 5}, StopCase{"WildWest", &TexWildWest, 6, 6},
                      StopCase{"WildWestRunIn", &TexWildWest, -5, 0}, StopCase{"StormCloud", &TexStormCloud, 2, 2},
                      StopCase{"StormCloudRunIn", &TexStormCloud, -30, 0}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// A walk keeps a few columns before writing them out: whenever events run (and a stop may
// come), every column reported is in the texture and no later one is.
TEST_F(GeneratorTest, ReportedColumnsAreInTheTextureWheneverEventsRun) {
    make(100, 20, 64);
    auto c = ctx();
    int checks = 0;
    view.onPump = [&] {
        const int reported = int(job.previewX);
        if (reported < 1) return;
        ++checks;
        EXPECT_NE(texture(1, reported, 20), 7) << "column " << reported;
        if (reported < 100) {
            EXPECT_EQ(texture(1, reported + 1, 1), 7) << "column " << reported + 1;
        }
        if (reported == 37) job.requestStop();
    };
    TexSpeckle(c);
    EXPECT_GT(checks, 10);
    const PixelBuffer stopped = texture;
    // The columns up to the stop are those of a run that was not stopped; the rest is untouched.
    make(100, 20, 64);
    view.onPump = nullptr;
    job.clearKillIt();
    auto whole = ctx();
    TexSpeckle(whole);
    for (int x = 1; x <= 100; ++x)
        for (int y = 1; y <= 20; ++y)
            ASSERT_EQ(stopped(2, x, y), x <= 37 ? texture(2, x, y) : 7) << x << "," << y;
}
