#include <gtest/gtest.h>

#include "platform/random_source.h"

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
