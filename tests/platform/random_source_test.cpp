#include <gtest/gtest.h>

#include "platform/random_source.h"

#include <random>

using namespace platform;

TEST(RandomSource, SameSeedSameStreamInRange) {
    RandomSource a, b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

// The stream is the 64-bit Mersenne Twister's, top 53 bits scaled: the same on every platform
// and over several regenerations of its state, whether drawn one by one or a column at once.
TEST(RandomSource, TheStreamIsTheStandard64BitMersenneTwisters) {
    for (const uint64_t seed : {uint64_t(0), uint64_t(1), uint64_t(5489), uint64_t(0x8000000000003039), UINT64_MAX}) {
        RandomSource source;
        source.seed(seed);
        std::mt19937_64 reference(seed);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(source.next(), double(reference() >> 11) * 0x1.0p-53) << seed << " draw " << i;
        double column[777];
        source.fill(column, 777);
        for (int i = 0; i < 777; ++i)
            ASSERT_EQ(column[i], double(reference() >> 11) * 0x1.0p-53) << seed << " column draw " << i;
    }
}

TEST(RandomSource, AFixedSeedReplacesTheClock) {
    RandomSource a, b;
    a.setFixedSeed(7);
    b.setFixedSeed(7);
    a.seedFromClock();
    b.seedFromClock();
    EXPECT_EQ(a.next(), b.next());
    a.seedFromClock();  // reseeding restarts the fixed stream
    RandomSource c;
    c.seed(7);
    EXPECT_EQ(a.next(), c.next());
}

TEST(RandomSource, ClockSeedsDiffer) {
    RandomSource a, b;
    a.seedFromClock();
    b.seedFromClock();
    EXPECT_NE(a.next(), b.next());
}

TEST(RandomSource, SeedTextIsDecimalOnly) {
    EXPECT_EQ(parseSeed("123"), std::optional<uint64_t>(123));
    EXPECT_FALSE(parseSeed(""));
    EXPECT_FALSE(parseSeed(nullptr));
    EXPECT_FALSE(parseSeed("12a"));
    EXPECT_FALSE(parseSeed("-1"));
    EXPECT_FALSE(parseSeed("99999999999999999999999"));
}
