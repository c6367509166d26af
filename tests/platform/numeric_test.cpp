/*
 * Tests for the rounding and checked conversions in platform/numeric. roundHalfEven is checked
 * against a table of halves and against std::nearbyint near zero, near 2^52 and at infinity,
 * signed zero included. roundByte is checked to equal roundClamped to 0..255. cint, clng and
 * floorTo are checked to return no value for NaN, infinity or a result out of range, and
 * roundClamped to saturate at its bounds.
 */
#include "platform/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

using namespace platform;

struct RoundCase {
    double in;
    double halfEven;
};
// Failure messages show only the input value rather than the struct's raw bytes.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.in; }

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, HalvesGoToEven) {
    const auto& c = GetParam();
    EXPECT_EQ(roundHalfEven(c.in), c.halfEven);
}

INSTANTIATE_TEST_SUITE_P(Table, Rounding,
                         ::testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                           RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
                                           RoundCase{-2.5, -2}, RoundCase{2.4999, 2},
                                           RoundCase{2.5001, 3}, RoundCase{-7.2, -7}),
                         [](const ::testing::TestParamInfo<RoundCase>& info) {
                             // -2.5 is named Minus2Point5
                             std::ostringstream number;
                             number << info.param.in;
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so '-'
                             // and '.' are spelled out: 2.4999 becomes 2Point4999.
                             for (const char c : number.str())
                                 name += c == '-' ? std::string("Minus") : c == '.' ? std::string("Point") : std::string(1, c);
                             return name;
                         });

// The inline rounding gives std::nearbyint's result, sign of zero included, at the edges of
// the range where adding 2^52 rounds.
TEST(Rounding, AgreesWithNearbyintAtTheEdges) {
    // 2^52: from here on every double is a whole number.
    const double two52 = 4503599627370496.0;
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[] = {0.0,           -0.0,          0.49999999999999994, -0.49999999999999994, 0.5,
                            -0.3,          254.5,         255.5,               1e-310,               two52 - 0.5,
                            -(two52 - 1.5), two52,        two52 + 1,           two52 * 2 + 2,        1e300,
                            -1e300,        inf,           -inf};
    for (const double v : cases) {
        const double want = std::nearbyint(v);
        const double got = roundHalfEven(v);
        EXPECT_EQ(got, want) << v;
        // EXPECT_EQ counts -0.0 equal to 0.0, so the sign is compared separately; -0.3 must give
        // -0.0.
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << v;
    }
    EXPECT_TRUE(std::isnan(roundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Rounding, ByteRoundingIsTheClampedRounding) {
    // The cases include values one step either side of a half, such as 200.49999999999997 and
    // 254.50000000000003.
    const double cases[] = {-1e300, -3, -0.5, -0.0, 0.0, 0.25, 0.5, 1.5, 2.5, 3.5, 127.5, 128.5, 200.49999999999997,
                            254.5, 254.50000000000003, 254.9, 255, 255.4, 1e300};
    for (const double v : cases) EXPECT_EQ(roundByte(v), roundClamped<uint8_t>(v, 0, 255)) << v;
    // NaN gives 0 and infinity gives 255.
    EXPECT_EQ(roundByte(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(roundByte(std::numeric_limits<double>::infinity()), 255);
}

TEST(GuardedConversion, RefusesWhatTheTypeCannotHold) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(cint(32767.4), std::optional<int16_t>(32767));
    // Half goes to even: 32767.5 gives 32768, which is past int16_t's maximum.
    EXPECT_FALSE(cint(32767.5));  // rounds to 32768
    // -32768.5 goes to the even -32768, which fits.
    EXPECT_EQ(cint(-32768.5), std::optional<int16_t>(-32768));
    EXPECT_FALSE(cint(nan));
    EXPECT_FALSE(cint(inf));
    EXPECT_FALSE(clng(-inf));
    // floorTo rounds down: -0.1 gives -1, not 0.
    EXPECT_EQ(floorTo<int16_t>(-0.1), std::optional<int16_t>(-1));
    EXPECT_FALSE(floorTo<int16_t>(nan));
}

TEST(GuardedConversion, ClampedRoundingSaturates) {
    EXPECT_EQ(roundClamped<int>(300.0, 0, 255), 255);
    EXPECT_EQ(roundClamped<int>(-4.0, 0, 255), 0);
    // 128.5 goes to the even 128.
    EXPECT_EQ(roundClamped<int>(128.5, 0, 255), 128);
    EXPECT_EQ(roundClamped<int>(std::numeric_limits<double>::quiet_NaN(), 0, 255), 0);
    EXPECT_EQ(roundClamped<int>(std::numeric_limits<double>::infinity(), 0, 255), 255);
}
