// The column-scan generators, drawn ahead and worked out in blocks on several threads, against
// their plain walks on random sizes, densities and seeds.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "designer/textures/column_scan_textures.h"
#include "plain_column_scan.h"
#include "texture_fixture.h"

using namespace textures;

namespace {

struct PlainCase {
    const char* name;
    TextureGenerator generator;
    void (*plain)(raster::PixelBuffer&, int, platform::RandomSource&);
};
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

const PlainCase kPlainCases[] = {
    {"Speckle", &TexSpeckle, &plainscan::speckle},
    {"WoodGrain", &TexWoodGrain, &plainscan::woodGrain},
    {"WildWest", &TexWildWest, &plainscan::wildWest},
    {"StormCloud", &TexStormCloud, &plainscan::stormCloud},
};

class ColumnScanPlain : public texturetest::TextureFixture, public testing::WithParamInterface<PlainCase> {
protected:
    // The plain walk's bytes and the draw after it, from the fixture's seed.
    std::pair<raster::PixelBuffer, double> plainRun(int w, int h, int density, uint64_t seed) const {
        raster::PixelBuffer expected(w, h);
        expected.fill(7);
        platform::RandomSource plainRandom;
        plainRandom.setFixedSeed(seed);
        plainRandom.seed(seed);
        GetParam().plain(expected, density, plainRandom);
        return {expected, plainRandom.next()};
    }
};

}  // namespace

// Sizes from one pixel to blocks of several hundred thousand draws, so that the draws are
// drawn in pieces on other threads; densities over the whole slider and beyond.
TEST_P(ColumnScanPlain, GivesThePlainWalksBytesAndLeavesTheSourceAlike) {
    std::mt19937 pick(20240601);
    for (int trial = 0; trial < 14; ++trial) {
        const int w = trial < 3 ? 1 + int(pick() % 4) : 1 + int(pick() % 700);
        const int h = trial < 3 ? 1 + int(pick() % 4) : trial % 4 == 0 ? 1500 + int(pick() % 900) : 1 + int(pick() % 500);
        const int density = trial % 5 == 0 ? int(pick() % 3) : int(pick() % 300);
        const uint64_t seed = pick();
        const auto [expected, nextDraw] = plainRun(w, h, density, seed);
        for (int threads : {1, 2, 8}) {
            make(w, h, density, seed);
            job.setThreadCount(threads);
            auto c = ctx();
            GetParam().generator(c);
            ASSERT_EQ(0, std::memcmp(texture.data(), expected.data(), expected.byteCount()))
                << w << " x " << h << " density " << density << " seed " << seed << " on " << threads << " threads";
            ASSERT_EQ(random.next(), nextDraw) << w << " x " << h << " on " << threads << " threads";
        }
    }
}

// A stop after a column leaves the columns up to it generated, the rest as they were, and the
// source where the plain walk is after that column.
TEST_P(ColumnScanPlain, AStopLeavesTheColumnsAndTheSourceOfThePlainWalkUpToIt) {
    const int w = 400, h = 300, density = 90;
    const uint64_t seed = 31;
    const raster::PixelBuffer whole = plainRun(w, h, density, seed).first;
    const int runIn = GetParam().generator == &TexWildWest ? 11 : GetParam().generator == &TexStormCloud ? 41 : 0;
    for (int threads : {1, 8}) {
        make(w, h, density, seed);
        job.setThreadCount(threads);
        job.previewX = 0;  // the run before stopped at the column watched for
        const int stopColumn = 200;  // the column where 50% is first reached
        stopAt(stopColumn);
        auto c = ctx();
        GetParam().generator(c);
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x)
                ASSERT_EQ(texture(3, x, y), x <= stopColumn ? whole(3, x, y) : 7) << x << "," << y << " on " << threads;
        platform::RandomSource plainRandom;
        plainRandom.seed(seed);
        std::vector<double> skipped(std::size_t(stopColumn + runIn) * std::size_t(h));
        plainRandom.fill(skipped.data(), skipped.size());
        EXPECT_EQ(random.next(), plainRandom.next()) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Generators, ColumnScanPlain, testing::ValuesIn(kPlainCases),
                         [](const testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });
