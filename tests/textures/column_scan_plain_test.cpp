// The column-scan generators, worked out a column or a block of columns at once on vectors,
// against their plain walks on random sizes, densities and seeds, with every draw kernel.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "designer/textures/column_scan_textures.h"
#include "designer/textures/column_walk.h"
#include "plain_column_scan.h"
#include "texture_fixture.h"

using namespace textures;

namespace {

using PlainWalk = void (*)(raster::PixelBuffer&, int, platform::RandomSource&);

struct PlainCase {
    const char* name;
    TextureGenerator generator;
    PlainWalk plain;
    int lowestDensity;  // Crazy-Pane's panes need a size of at least 1
    // Draws taken up to and including column x of a texture h rows high.
    long long (*drawsUpTo)(int x, int h);
};
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

const PlainCase kPlainCases[] = {
    {"Speckle", &TexSpeckle, &plainscan::speckle, 0, [](int x, int h) { return 1LL * x * h; }},
    {"WoodGrain", &TexWoodGrain, &plainscan::woodGrain, 0, [](int x, int h) { return 1LL * x * h; }},
    {"WildWest", &TexWildWest, &plainscan::wildWest, 0, [](int x, int h) { return (x + 11LL) * h; }},
    {"StormCloud", &TexStormCloud, &plainscan::stormCloud, 0, [](int x, int h) { return (x + 41LL) * h; }},
    {"FabricWeave", &TexFabricWeave, &plainscan::fabricWeave, 0, [](int x, int h) { return h + 1LL + x; }},
    {"CrazyPane", &TexCrazyPane, &plainscan::crazyPane, 1, nullptr},  // last: no stop case
};

const char* kernelName(platform::DrawKernel k) {
    switch (k) {
    case platform::DrawKernel::Portable: return "portable";
    case platform::DrawKernel::Avx2: return "avx2";
    case platform::DrawKernel::Avx512: return "avx512";
    }
    return "?";
}

const char* kernelName(StripKernel k) {
    switch (k) {
    case StripKernel::Portable: return "portable";
    case StripKernel::Sse2: return "sse2";
    }
    return "?";
}

// Uses one draw kernel and one strip kernel for as long as it lives.
struct KernelChoice {
    KernelChoice(platform::DrawKernel draws, StripKernel strip) {
        platform::chooseDrawKernel(draws);
        chooseStripKernel(strip);
    }
    ~KernelChoice() {
        platform::chooseDrawKernel(std::nullopt);
        chooseStripKernel(std::nullopt);
    }
};

class ColumnScanPlain : public texturetest::TextureFixture, public testing::WithParamInterface<PlainCase> {
protected:
    // The plain walk's bytes (over grey 7, as the fixture's texture) and the draw after it.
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

// The generators that stop after a column of pixels (Crazy-Pane stops after a column of panes).
class ColumnScanStop : public ColumnScanPlain {};

}  // namespace

// Sizes from one pixel to columns of a few thousand rows, strips of sixteen columns and what is
// left of them, densities over the whole slider and beyond.
TEST_P(ColumnScanPlain, GivesThePlainWalksBytesAndLeavesTheSourceAlike) {
    std::mt19937 pick(20240601);
    for (int trial = 0; trial < 12; ++trial) {
        const int w = trial < 3 ? 1 + int(pick() % 4) : trial == 3 ? 16 : 1 + int(pick() % 300);
        const int h = trial < 3 ? 1 + int(pick() % 4) : trial % 4 == 0 ? 1500 + int(pick() % 900) : 1 + int(pick() % 400);
        int density = trial % 5 == 0 ? int(pick() % 3) : trial == 7 ? 1100 + int(pick() % 100) : int(pick() % 300);
        density = std::max(density, GetParam().lowestDensity);
        const uint64_t seed = pick();
        const auto [expected, nextDraw] = plainRun(w, h, density, seed);
        for (const platform::DrawKernel draws : platform::drawKernelsHere())
            for (const StripKernel strip : stripKernelsHere()) {
                const KernelChoice choice(draws, strip);
                make(w, h, density, seed);
                auto c = ctx();
                GetParam().generator(c);
                ASSERT_EQ(0, std::memcmp(texture.data(), expected.data(), expected.byteCount()))
                    << w << " x " << h << " density " << density << " seed " << seed << " kernels " << kernelName(draws)
                    << " and " << kernelName(strip);
                ASSERT_EQ(random.next(), nextDraw) << w << " x " << h << " kernel " << kernelName(draws);
            }
    }
}

// A stop after a column leaves the columns up to it generated, the rest as they were, and the
// source where the plain walk is after that column.
TEST_P(ColumnScanStop, AStopLeavesTheColumnsAndTheSourceOfThePlainWalkUpToIt) {
    const int w = 400, h = 300, density = 90;
    const uint64_t seed = 31;
    const raster::PixelBuffer whole = plainRun(w, h, density, seed).first;
    for (const StripKernel strip : stripKernelsHere()) {
    const KernelChoice choice(platform::DrawKernel::Portable, strip);
    make(w, h, density, seed);
    job.previewX = 0;
    const int stopColumn = 200;  // the column where 50% is first reached
    stopAt(stopColumn);
    auto c = ctx();
    GetParam().generator(c);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) ASSERT_EQ(texture(3, x, y), x <= stopColumn ? whole(3, x, y) : 7) << x << "," << y;
    platform::RandomSource plainRandom;
    plainRandom.seed(seed);
    for (long long n = GetParam().drawsUpTo(stopColumn, h); n > 0; --n) plainRandom.next();
    EXPECT_EQ(random.next(), plainRandom.next());
    }
}

std::string caseName(const testing::TestParamInfo<PlainCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Generators, ColumnScanPlain, testing::ValuesIn(kPlainCases), caseName);
INSTANTIATE_TEST_SUITE_P(Generators, ColumnScanStop, testing::ValuesIn(kPlainCases, kPlainCases + 5), caseName);
