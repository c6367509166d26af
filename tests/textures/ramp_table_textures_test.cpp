#include "designer/textures/ramp_table_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "texture_fixture.h"

using namespace textures;
using Rows = std::vector<std::vector<int>>;

namespace {
class RampTextures : public texturetest::TextureFixture {};
}  // namespace

TEST(RampTable, ClimbsTo128AndFallsTo0) {
    // Interference at 64: k = 7.4, steps of 17.297297 up to 128, then down to 0 and up again.
    EXPECT_EQ(rampTable(RampStep::Even, 64, 20, nullptr),
              std::vector<int>({17, 35, 52, 69, 86, 104, 121, 128, 111, 93, 76, 59, 42, 24, 7, 0, 17, 35, 52, 69}));
    // Ripple Fuse at 255: steps of 128 / 25.5.
    EXPECT_EQ(rampTable(RampStep::Steep, 255, 6, nullptr), std::vector<int>({5, 10, 15, 20, 25, 30}));
}

TEST(RampTable, JitteredStepsTakeOneDrawEach) {
    // Throw-Rug at 100: e = 32. Rising v := 32 * Rnd + 32 + v; falling v := v - 32 + 32 * Rnd.
    const double draws[] = {0, 0.5, 0.75, 0.25, 0, 0.9, 0.5, 0.5};
    EXPECT_EQ(rampTable(RampStep::Jittered, 100, 8, draws), std::vector<int>({32, 80, 128, 104, 72, 69, 53, 37}));
    // Rib-Mixer at 100: e2 = 6.4; a draw of 0 climbs one step, nearly 1 two.
    const double ribs[] = {0, 0.999, 0.5};
    EXPECT_EQ(rampTable(RampStep::Ribbed, 100, 3, ribs), std::vector<int>({6, 19, 29}));
}

TEST(RampTable, EntriesAreReadBackFromSevenDigits) {
    // Throw-Rug at 100 climbs to 32 * Rnd + 32: this draw gives the single just below 35.5,
    // 35.499996, kept as "35.5", which rounds to the even 36 (the single itself would give 35).
    const double draws[] = {0.10937488079071045};
    EXPECT_EQ(rampTable(RampStep::Jittered, 100, 1, draws).front(), 36);
}

TEST(RampTable, ShiftingMovesEntryZeroJustBeforeTheLast) {
    ShiftingRamp ramp({10, 11, 12, 13, 14});
    const int expected[][5] = {
        {10, 11, 12, 13, 14},
        {11, 12, 13, 10, 14},
        {12, 13, 10, 11, 14},
        {13, 10, 11, 12, 14},
        {10, 11, 12, 13, 14},
    };
    for (const auto& row : expected) {
        for (int i = 0; i < 5; ++i) EXPECT_EQ(ramp.at(i), row[i]) << i;
        ramp.shift();
    }
}

TEST(RampTable, StartIndexWrapsByOneMoreThanTheTable) {
    // While s lies past the last entry, n + 1 is taken away: s reaching exactly n gives -1,
    // which the next column advances from.
    const struct {
        long long s;
        int n, start;
    } cases[] = {
        {0, 5, 0},      {4, 5, 4},     {5, 5, -1},   {6, 5, 0},
        {30, 9, 0},     {255, 15, -1},  // 255 - 15 * 16 = 15 = n, then -1
        {254, 15, 14},  {269, 15, 13}, {16, 15, 0},  {1000000007, 5, -1},  // 1000000007 = 6 * 166666668 - 1
        {-1, 15, -1},   {-2, 15, 14},   // only an impossible density gets below -1
    };
    for (const auto& c : cases) EXPECT_EQ(wrapStartIndex(c.s, c.n), c.start) << c.s << " in " << c.n;
}

TEST_F(RampTextures, InterferenceAddsTheRowAndTheTurnedColumnEntry) {
    make(3, 2, 64);
    auto c = ctx();
    TexInterference(c);
    // N = 11 entries: 17 35 52 69 86 104 121 128 111 93 | 76. Column x reads entry y and entry
    // x + 4 of the table turned x - 1 times.
    EXPECT_EQ(greys(), Rows({{35 + 104, 52 + 128, 69 + 93}, {52 + 104, 69 + 128, 86 + 93}}));
    EXPECT_EQ(view.progressTexts, QStringList({"33%", "66%", "100%"}));
    EXPECT_EQ(random.next(), 0.94723161660780431);  // no draws: the first of seed 1234
}

TEST_F(RampTextures, RippleFuseStartThatWouldBeMinusOneIsTheLastEntry) {
    make(3, 4, 255);
    auto c = ctx();
    TexRippleFuse(c);
    // N = 15 entries 5, 10, ..., 75. Column 1 starts at 255 - 15 * 16 = -1, read as entry 14
    // (75), and adds entry 1 (10); column 2 advances from -1 to 254 - 15 * 16 = 14 and adds
    // entry 2 (15); column 3 starts at 269 - 16 * 16 = 13 and adds entry 3 (20).
    EXPECT_EQ(greys(), Rows({{85, 90, 90}, {15, 20, 95}, {20, 25, 25}, {25, 30, 30}}));
}

namespace {

// Ripple Fuse written out plainly: the start s advanced by d and wrapped by N + 1 while it
// lies past the last entry, the column entry j, the rows from s on; a start of -1 reads the
// last entry, then goes on from entry 0.
Rows plainRippleFuse(int w, int h, int d) {
    const int n = 2 * (h + w) + 1;
    const std::vector<int> t = rampTable(RampStep::Steep, d, n, nullptr);
    Rows rows(std::size_t(h), std::vector<int>(std::size_t(w), 0));
    long long s = 0;
    int j = 0;
    for (int x = 1; x <= w; ++x) {
        s = s + d;
        while (s > n - 1) s = s - (n + 1);
        j = j + 1 > n - 1 ? 0 : j + 1;
        long long m = s;
        for (int y = 1; y <= h; ++y) {
            const int row = m == -1 ? t[std::size_t(n - 1)] : t[std::size_t(m)];
            rows[std::size_t(y - 1)][std::size_t(x - 1)] = std::clamp(row + t[std::size_t(j)], 0, 255);
            m = m + 1 > n - 1 ? 0 : m + 1;
        }
    }
    return rows;
}

}  // namespace

TEST_F(RampTextures, RippleFuseIsThePlainLoopWhereverItsStartWrapsToMinusOne) {
    const struct {
        int w, h, d;
    } cases[] = {
        {3, 4, 255},   // starts -1, 14, 13
        {30, 33, 17},  // N = 127: column 15 starts at -1, half the columns follow it
        {64, 48, 17},  // the thumbnail's density: no start reaches -1 on this size
        {40, 7, 95},   {1, 1, 1}, {17, 2, 3},
    };
    for (const auto& k : cases) {
        make(k.w, k.h, k.d);
        auto c = ctx();
        TexRippleFuse(c);
        EXPECT_EQ(greys(), plainRippleFuse(k.w, k.h, k.d)) << k.w << " x " << k.h << " at " << k.d;
    }
}

TEST_F(RampTextures, RibMixerAdvancesItsStartBy30) {
    make(2, 3, 255);
    auto c = ctx();
    TexRibMixer(c);
    // N = 11 entries: column 1 starts at 30 - 2 * 12 = 6 and adds entry 1, column 2 at
    // 36 - 3 * 12 = 0 and adds entry 2.
    platform::RandomSource again;
    again.seed(1234);
    std::vector<double> draws(11);
    again.fill(draws.data(), draws.size());
    const std::vector<int> t = rampTable(RampStep::Ribbed, 255, 11, draws.data());
    EXPECT_EQ(greys(), Rows({{std::min(255, t[6] + t[1]), std::min(255, t[0] + t[2])},
                             {std::min(255, t[7] + t[1]), std::min(255, t[1] + t[2])},
                             {std::min(255, t[8] + t[1]), std::min(255, t[2] + t[2])}}));
}

TEST_F(RampTextures, ThrowRugTurnsItsDrawnTable) {
    make(4, 3, 100, 55);
    auto c = ctx();
    TexThrowRug(c);
    platform::RandomSource again;
    again.seed(55);
    const int n = 2 * (3 + 4) + 1;
    std::vector<double> draws(static_cast<std::size_t>(n));
    again.fill(draws.data(), draws.size());
    const std::vector<int> t = rampTable(RampStep::Jittered, 100, n, draws.data());
    // Column x, row y: entries y and x + 6, turned x - 1 times round the first n - 1 entries.
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y)
            EXPECT_EQ(grey(x, y), std::min(255, t[std::size_t((y + x - 1) % (n - 1))] +
                                                    t[std::size_t((x + 6 + x - 1) % (n - 1))]))
                << x << "," << y;
    EXPECT_EQ(again.next(), random.next());  // one draw per entry, no more
}

TEST_F(RampTextures, StopLeavesAfterTheColumn) {
    make(4, 2, 64);
    stopAt(2);
    auto c = ctx();
    TexInterference(c);
    EXPECT_EQ(view.progressTexts, QStringList({"25%", "50%"}));
    EXPECT_EQ(view.statusTexts.last(), "Operation Cancelled.");
    EXPECT_EQ(grey(3, 1), 7);  // not reached
}
