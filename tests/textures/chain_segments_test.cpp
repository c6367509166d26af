/*
 * Checks that the chained texture kernels, on each kernel chainKernelsHere gives, match a plain
 * one-step-after-another computation exactly. Each parameterized fixture chooses its kernel in
 * SetUp and goes back to the default with nullopt in TearDown, so no choice carries over. The
 * grain and cloud chains take seeded draws laid into the shape's slots and are read back through
 * slot(i). The generator test compares whole textures and the next draw with the plainscan walks.
 * The shape test checks that slots are distinct and that forSteps agrees with slot().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "designer/textures/chain_segments.h"
#include "designer/textures/column_scan_textures.h"
#include "plain_column_scan.h"
#include "platform/random_source.h"
#include "texture_fixture.h"

namespace {

using textures::ChainKernel;
using textures::ChainShape;

// Draws for a chain, seeded.
std::vector<double> drawsFor(int n, uint64_t seed) {
    platform::RandomSource random;
    random.seed(seed);
    // A negative n gives no draws rather than a huge size.
    std::vector<double> draws(std::size_t(std::max(n, 0)));
    random.fill(draws.data(), draws.size());
    return draws;
}

const char* kernelName(ChainKernel kernel) {
    switch (kernel) {
    case ChainKernel::Avx512: return "Avx512";
    case ChainKernel::Avx2: return "Avx2";
    // Any other kernel prints as Portable.
    default: return "Portable";
    }
}

// A chain length and density, run on one of the kernels this machine has.
struct ChainCase {
    int n;
    int density;
};
// Lets gtest print a case by its fields.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.n << " steps, density " << c.density; }
using ChainParam = std::tuple<ChainCase, ChainKernel>;

std::string caseName(const testing::TestParamInfo<ChainParam>& info) {
    const auto& [c, kernel] = info.param;
    // For ChainCase{4096, 64} on Avx2 this gives "4096_d64_Avx2"; names must stay distinct within
    // a suite.
    return std::to_string(c.n) + "_d" + std::to_string(c.density) + "_" + kernelName(kernel);
}

class ChainFixture : public testing::TestWithParam<ChainParam> {
protected:
    void SetUp() override { textures::chooseChainKernel(std::get<1>(GetParam())); }
    void TearDown() override { textures::chooseChainKernel(std::nullopt); }
    int n() const { return std::get<0>(GetParam()).n; }
    int density() const { return std::get<0>(GetParam()).density; }
};

// The grain's segments meet their guessed runs only once the grain has touched a limit: at a
// small density, seldom or never, so that segment after segment runs again from the true end
// of the one before.
class GrainChain : public ChainFixture {};

TEST_P(GrainChain, GivesTheValuesAndLastGrainOfOneStepAfterAnother) {
    const int d = density();
    const std::vector<double> draws = drawsFor(n(), 7);
    std::vector<float> serial(draws.size());
    // The serial reference: each value is the last plus draw times d, less d/2, clamped to
    // 64..255. For d = 64, s = 195 and a draw of 0.5 this gives 32 + 195 - 32 = 195.
    float s = 195.0f;
    for (int i = 0; i < n(); ++i)
        serial[std::size_t(i)] = s = std::clamp(float((draws[std::size_t(i)] * d + s) - d / 2.0), 64.0f, 255.0f);
    const ChainShape shape = textures::grainShape(n());
    std::vector<double> padded = draws;
    // Padded with zeros out to the shape's slot count, the layout grainChain takes; only the slots
    // of real steps are compared.
    padded.resize(shape.slotCount(), 0.0);
    // Both start with a stale -1; the checks read grains only through the slots of real steps.
    std::vector<float> grains{-1.0f};
    std::vector<double> scaled{-1.0};
    // The return is the last grain, which for n = 0 is the starting 195.
    EXPECT_EQ(textures::grainChain(shape, padded.data(), d, 195.0f, grains, scaled), s);
    for (int i = 0; i < n(); ++i) ASSERT_EQ(grains[shape.slot(i)], serial[std::size_t(i)]) << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(LengthsAndDensities, GrainChain,
                         testing::Combine(testing::Values(ChainCase{0, 64}, ChainCase{1, 64}, ChainCase{4095, 64},
                                                          ChainCase{4096, 64}, ChainCase{4097, 64},
                                                          ChainCase{5001, 200}, ChainCase{49152, 64},
                                                          ChainCase{49151, 300}, ChainCase{30000, 8},
                                                          ChainCase{20000, 1}, ChainCase{12345, 0},
                                                          ChainCase{40000, 255}, ChainCase{65536, 32}),
                                          testing::ValuesIn(textures::chainKernelsHere())),
                         caseName);

// A cloud column: what each row takes from the column before (whole numbers halved and
// quartered) and its draw; its segments meet their guessed runs within a few rows.
class CloudChain : public ChainFixture {};

TEST_P(CloudChain, GivesTheValuesOfOneStepAfterAnother) {
    const int b = density();
    const std::vector<double> draws = drawsFor(n(), 11);
    const std::vector<double> left = drawsFor(n() + 1, 12);
    std::vector<double> fromLeft(draws.size()), serial(draws.size());
    // Integer parts of two left draws times 256, halved and quartered: draws 0.5 and 0.25 give 128
    // / 2 + 64 / 4 = 80. left has n + 1 draws, so i + 1 stays in range.
    for (std::size_t i = 0; i < draws.size(); ++i) fromLeft[i] = int(left[i] * 256) / 2.0 + int(left[i + 1] * 256) / 4.0;
    int above = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        // Each row adds a quarter of the floor of the row above (0 for the first), plus the scaled
        // draw less b/2, then scales by 1.0042 and clamps to 0..255.
        const double v = fromLeft[i] + above / 4.0 + b * draws[i] - b / 2.0;
        serial[i] = std::clamp(v * 1.0042, 0.0, 255.0);
        above = int(std::floor(serial[i]));
    }
    const ChainShape shape = textures::cloudShape(n());
    std::vector<double> inLeft(shape.slotCount()), drawn(shape.slotCount()), values(shape.slotCount(), -1.0);
    // Lays the inputs out by slot as cloudChain reads them; slots of no step keep 0.
    shape.forSteps(0, n(), [&](int i, std::size_t slot) {
        inLeft[slot] = fromLeft[std::size_t(i)];
        drawn[slot] = b * draws[std::size_t(i)];
    });
    // b / 2.0 is the offset the serial walk takes from each scaled draw.
    textures::cloudChain(shape, inLeft.data(), drawn.data(), b / 2.0, values.data());
    for (int i = 0; i < n(); ++i) ASSERT_EQ(values[shape.slot(i)], serial[std::size_t(i)]) << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(LengthsAndDensities, CloudChain,
                         testing::Combine(testing::Values(ChainCase{0, 144}, ChainCase{1, 144}, ChainCase{255, 144},
                                                          ChainCase{256, 144}, ChainCase{257, 144},
                                                          ChainCase{768, 144}, ChainCase{777, 1},
                                                          ChainCase{2400, 255}, ChainCase{1000, 0},
                                                          ChainCase{3001, 300}),
                                          testing::ValuesIn(textures::chainKernelsHere())),
                         caseName);

// The two generators on each kernel, against their plain walks: bytes and the draw after.
class ChainGenerators : public texturetest::TextureFixture, public testing::WithParamInterface<ChainKernel> {
protected:
    void SetUp() override { textures::chooseChainKernel(GetParam()); }
    void TearDown() override { textures::chooseChainKernel(std::nullopt); }
};

TEST_P(ChainGenerators, WoodGrainAndStormCloudGiveThePlainWalksBytes) {
    struct Generator {
        textures::TextureGenerator generator;
        void (*plain)(raster::PixelBuffer&, int, platform::RandomSource&);
    };
    for (const Generator& g : {Generator{&textures::TexWoodGrain, &plainscan::woodGrain},
                               Generator{&textures::TexStormCloud, &plainscan::stormCloud}})
        for (const auto& [w, h, density] : {std::tuple{130, 700, 64}, std::tuple{70, 257, 144}, std::tuple{3, 5000, 30}}) {
            raster::PixelBuffer expected(w, h);
            expected.fill(7);
            platform::RandomSource plainRandom;
            // Seeded with 77, the seed make is given below.
            plainRandom.setFixedSeed(77);
            plainRandom.seed(77);
            g.plain(expected, density, plainRandom);
            make(w, h, density, 77);
            auto c = ctx();
            g.generator(c);
            ASSERT_EQ(texture, expected) << w << " x " << h << " density " << density;
            // The draw after must agree too, so the generator took as many draws as the plain
            // walk.
            EXPECT_EQ(random.next(), plainRandom.next()) << w << " x " << h << " density " << density;
        }
}

INSTANTIATE_TEST_SUITE_P(Kernels, ChainGenerators, testing::ValuesIn(textures::chainKernelsHere()),
                         [](const testing::TestParamInfo<ChainKernel>& info) { return std::string(kernelName(info.param)); });

// Slots: every step has its own, the steps of a segment follow each other across the lanes,
// and walking the steps from anywhere gives the same slots.
TEST(ChainShapeTest, EveryStepHasItsOwnSlotAndTheWalkFindsIt) {
    // grainShape(100) has one lane and grainShape(5001) kGrainLanes, as checked below, so both
    // layouts are covered.
    for (const ChainShape& shape : {textures::grainShape(5001), textures::grainShape(100), textures::cloudShape(777)}) {
        std::vector<int> taken(shape.slotCount(), 0);
        for (int i = 0; i < shape.steps; ++i) ++taken[shape.slot(i)];
        // Exactly steps slots are taken once each and the rest never, so no two steps share a
        // slot.
        EXPECT_EQ(std::count(taken.begin(), taken.end(), 1), shape.steps);
        EXPECT_EQ(std::count(taken.begin(), taken.end(), 0), std::ptrdiff_t(shape.slotCount()) - shape.steps);
        // Walks start at the first step, the second, either side of shape.length, and three from
        // the end.
        for (int from : {0, 1, shape.length - 1, shape.length, shape.steps - 3}) {
            std::vector<std::size_t> walked;
            shape.forSteps(from, shape.steps - from, [&](int i, std::size_t slot) {
                EXPECT_EQ(slot, shape.slot(i));
                walked.push_back(slot);
            });
            EXPECT_EQ(walked.size(), std::size_t(shape.steps - from));
        }
    }
    EXPECT_EQ(textures::grainShape(100).lanes, 1);
    EXPECT_EQ(textures::grainShape(5001).lanes, textures::kGrainLanes);
}

}  // namespace
