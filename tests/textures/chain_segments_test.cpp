#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "designer/textures/chain_segments.h"
#include "platform/random_source.h"

namespace {

using textures::runChainSegments;

// Draws for a chain, seeded.
std::vector<double> drawsFor(int n, uint64_t seed) {
    platform::RandomSource random;
    random.seed(seed);
    std::vector<double> draws(std::size_t(std::max(n, 0)));
    random.fill(draws.data(), draws.size());
    return draws;
}

// A grain-like chain in [64, 255] (its runs meet only once a limit is touched: for a small
// step, never) and a cloud-like one in 0..255 (its runs meet within a few steps). The segments
// give the values and the last state of one step after another, for any length and step.
struct ChainCase {
    int n;
    int density;
};

class ChainSegments : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainSegments, GrainLikeChainGivesTheSerialValues) {
    const int n = GetParam().n;
    const int d = GetParam().density;
    const std::vector<double> draws = drawsFor(n, 7);
    auto step = [&](int i, float v, double& value) {
        v = std::clamp(float((draws[std::size_t(i)] * d + v) - d / 2.0), 64.0f, 255.0f);
        value = v;
        return v;
    };
    std::vector<double> serial(draws.size()), segmented(draws.size());
    float s = 195.0f;
    for (int i = 0; i < n; ++i) s = step(i, s, serial[std::size_t(i)]);
    EXPECT_EQ(runChainSegments<4>(n, 195.0f, 64.0f, 255.0f, segmented.data(), step), s);
    EXPECT_EQ(segmented, serial);
    std::vector<double> eight(draws.size());
    EXPECT_EQ(runChainSegments<8>(n, 195.0f, 64.0f, 255.0f, eight.data(), step), s);
    EXPECT_EQ(eight, serial);
}

TEST_P(ChainSegments, CloudLikeChainGivesTheSerialValues) {
    const int n = GetParam().n;
    const int b = GetParam().density;
    const std::vector<double> draws = drawsFor(n, 11);
    auto step = [&](int i, int above, double& value) {
        double v = 100.5 + above / 4.0 + b * draws[std::size_t(i)] - b / 2.0;
        v = std::clamp(v * 1.0042, 0.0, 255.0);
        value = v;
        return int(std::floor(v));
    };
    std::vector<double> serial(draws.size()), segmented(draws.size());
    int s = 0;
    for (int i = 0; i < n; ++i) s = step(i, s, serial[std::size_t(i)]);
    EXPECT_EQ(runChainSegments<8>(n, 0, 0, 255, segmented.data(), step), s);
    EXPECT_EQ(segmented, serial);
}

INSTANTIATE_TEST_SUITE_P(LengthsAndSteps, ChainSegments,
                         testing::Values(ChainCase{0, 64}, ChainCase{1, 64}, ChainCase{127, 64}, ChainCase{128, 64},
                                         ChainCase{255, 64}, ChainCase{256, 64}, ChainCase{257, 64},
                                         ChainCase{768, 64}, ChainCase{777, 200}, ChainCase{768, 1},
                                         ChainCase{1000, 8}, ChainCase{3001, 255}, ChainCase{768, 0}));

}  // namespace
