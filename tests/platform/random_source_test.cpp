#include <gtest/gtest.h>

#include "platform/random_source.h"

#include <random>
#include <set>
#include <vector>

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

// Columns of every length around the state block's size, one after another, keep the stream.
TEST(RandomSource, ColumnsOfAnyLengthKeepTheStream) {
    RandomSource source;
    source.seed(99);
    std::mt19937_64 reference(99);
    std::vector<double> column(700);
    for (const std::size_t n : {std::size_t(1), std::size_t(0), std::size_t(311), std::size_t(312), std::size_t(313),
                                std::size_t(2), std::size_t(624), std::size_t(700), std::size_t(5)}) {
        source.fill(column.data(), n);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(column[i], double(reference() >> 11) * 0x1.0p-53) << "column of " << n << " draw " << i;
        ASSERT_EQ(source.next(), double(reference() >> 11) * 0x1.0p-53) << "draw after a column of " << n;
    }
}

namespace {

const char* kernelName(DrawKernel k) {
    switch (k) {
    case DrawKernel::Portable: return "portable";
    case DrawKernel::Avx2: return "avx2";
    case DrawKernel::Avx512: return "avx512";
    }
    return "?";
}

// Uses one draw kernel for as long as it lives.
struct KernelChoice {
    explicit KernelChoice(DrawKernel kernel) { chooseDrawKernel(kernel); }
    ~KernelChoice() { chooseDrawKernel(std::nullopt); }
};

}  // namespace

// Every kernel this machine has gives the standard stream across the ends of state blocks:
// fills of odd lengths that start and stop anywhere in a block, single draws between them.
TEST(RandomSource, EveryDrawKernelGivesTheStandardStream) {
    for (const DrawKernel kernel : drawKernelsHere()) {
        const KernelChoice choice(kernel);
        for (const uint64_t seed : {uint64_t(0), uint64_t(77), UINT64_MAX}) {
            RandomSource source;
            source.seed(seed);
            std::mt19937_64 reference(seed);
            std::mt19937 lengths(unsigned(seed) + 5);
            std::vector<double> column(1000);
            for (int round = 0; round < 300; ++round) {
                const std::size_t n = round % 7 == 0 ? std::size_t(312 * (round % 3) + 1) : std::size_t(lengths() % 1000);
                source.fill(column.data(), n);
                for (std::size_t i = 0; i < n; ++i)
                    ASSERT_EQ(column[i], double(reference() >> 11) * 0x1.0p-53)
                        << kernelName(kernel) << " seed " << seed << " round " << round << " draw " << i << " of " << n;
                for (unsigned k = lengths() % 3; k > 0; --k)
                    ASSERT_EQ(source.next(), double(reference() >> 11) * 0x1.0p-53)
                        << kernelName(kernel) << " seed " << seed << " single draw in round " << round;
            }
        }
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

// Sources seeded one right after the other, within one clock tick, still draw apart.
TEST(RandomSource, ClockSeedsDiffer) {
    std::set<double> first;
    for (int i = 0; i < 200; ++i) {
        RandomSource r;
        r.seedFromClock();
        first.insert(r.next());
    }
    EXPECT_EQ(first.size(), 200u);
}

TEST(RandomSource, SeedTextIsDecimalOnly) {
    EXPECT_EQ(parseSeed("123"), std::optional<uint64_t>(123));
    EXPECT_FALSE(parseSeed(""));
    EXPECT_FALSE(parseSeed(nullptr));
    EXPECT_FALSE(parseSeed("12a"));
    EXPECT_FALSE(parseSeed("-1"));
    EXPECT_FALSE(parseSeed("99999999999999999999999"));
}
