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
        twin.seed(seed);
    }
    TextureContext ctx() { return TextureContext{texture, settings, random, job}; }

    // The grey at (x, y), checking that red, green and blue agree and channel 4 is untouched.
    int grey(int x, int y) const {
        EXPECT_EQ(texture(1, x, y), texture(3, x, y));
        EXPECT_EQ(texture(2, x, y), texture(3, x, y));
        EXPECT_EQ(texture(4, x, y), 7);
        return texture(3, x, y);
    }
    static int byteOf(double v) { return platform::roundClamped<uint8_t>(v, 0, 255); }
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
    platform::RandomSource twin;  // the same stream, for the expected values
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
    // Draws in the order (1,1), (1,2), (2,1), (2,2); v = 255 * Rnd - 64 + 128, clamped.
    const int order[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (const auto& p : order) {
        const double v = std::clamp(255 * twin.next() - 64 + 128, 0.0, 255.0);
        EXPECT_EQ(grey(p[0], p[1]), byteOf(v)) << p[0] << "," << p[1];
    }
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
    twin.seed(99);
    auto c = ctx();
    TexWoodGrain(c);
    float v = 195.0f;
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 3; ++y) {
            v = float((twin.next() * 40 + v) - 20.0);
            v = std::clamp(v, 64.0f, 255.0f);
            EXPECT_EQ(grey(x, y), byteOf(v)) << x << "," << y;
        }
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
    EXPECT_EQ(random.next(), twin.next());  // no draws
}

TEST_F(GeneratorTest, FabricWeaveThreadsEveryFourthRow) {
    make(3, 8, 100);
    auto c = ctx();
    TexFabricWeave(c);
    std::vector<float> rows(9);
    for (float& r : rows) r = float(100 + 155 * twin.next());
    for (int x = 1; x <= 3; ++x) {
        const int m = byteOf(float(155 * twin.next() + 100));
        // Odd columns show the row threads on rows 4 and 8, even columns on 2 and 6.
        for (int y = 1; y <= 8; ++y) {
            const bool thread = x % 2 == 1 ? y % 4 == 0 : y % 4 == 2;
            EXPECT_EQ(grey(x, y), thread ? byteOf(rows[std::size_t(y)]) : m) << x << "," << y;
        }
    }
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
    int t[3] = {0, 0, 0};
    double f[3] = {0, 0, 0};
    for (int i = -10; i <= 2; ++i)
        for (int r = 1; r <= 2; ++r) {
            f[r] = i == -10 ? twin.next() * 255 : std::clamp(t[r] + 10 * twin.next() - 5.0, 0.0, 255.0);
            t[r] = int(std::floor(f[r]));
            if (i > 0) {
                EXPECT_EQ(grey(i, r), byteOf(f[r])) << i << "," << r;
            }
        }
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
    // Entry 0 above the top row stays 0; the last row takes its own previous value as the
    // row below.
    int t[4] = {0, 0, 0, 0};
    double v[4] = {0, 0, 0, 0};
    for (int i = -40; i <= 1; ++i)
        for (int r = 1; r <= 3; ++r) {
            if (i == -40) {
                v[r] = twin.next() * 255;
            } else {
                const int below = r < 3 ? t[r + 1] : t[r];
                v[r] = t[r] / 2.0 + below / 4.0 + t[r - 1] / 4.0 + 20 * twin.next() - 10.0;
                v[r] = std::clamp(v[r] * 1.0042, 0.0, 255.0);
            }
            t[r] = int(std::floor(v[r]));
            if (i > 0) {
                EXPECT_EQ(grey(i, r), byteOf(v[r])) << r;
            }
        }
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
    for (int x = 1; x <= 100; ++x) {
        for (int y = 1; y <= 20; ++y) {
            const int want = x <= 37 ? byteOf(std::clamp(255 * twin.next() - 64 + 128, 0.0, 255.0)) : 7;
            ASSERT_EQ(texture(2, x, y), want) << x << "," << y;
        }
    }
}
