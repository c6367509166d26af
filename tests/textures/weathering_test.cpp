/*
 * Tests the weathering pass, which streaks a texture down its columns wherever the template's
 * colour changes and leaves it grey. A scripted draw source feeds exact values: first one table
 * draw per picture row plus eleven, then one draw per colour change, so each test can trace the
 * darkening factors by hand. The helpers build buffers column by column from colour numbers and
 * read a column back as greys, checking that the channels agree and that channel 4 stays 7.
 */
#include <gtest/gtest.h>

#include <vector>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/weathering.h"

using namespace textures;
using raster::PixelBuffer;

namespace {

// Draws from a script; running past its end is a fault of the code under test.
struct ScriptedDraws {
    std::vector<double> values;
    std::size_t used = 0;
    // The returned function holds this, so the ScriptedDraws must outlive every call to it; past
    // the end it records a failure and returns 0.0 so the run can still finish.
    UniformDraw draw() {
        return [this] {
            if (used >= values.size()) {
                ADD_FAILURE() << "more draws than scripted";
                return 0.0;
            }
            return values[used++];
        };
    }
};

// A buffer of one column per entry of `columns`, each pixel the given colour number
// (red + 256 green + 65536 blue); channel 4 is 7.
PixelBuffer buffer(const std::vector<std::vector<int32_t>>& columns) {
    // The height comes from the first column; every column must have that many entries, and there
    // must be at least one column.
    PixelBuffer b(int(columns.size()), int(columns.front().size()));
    for (int x = 1; x <= b.width(); ++x)
        for (int y = 1; y <= b.height(); ++y) {
            const int32_t c = columns[std::size_t(x - 1)][std::size_t(y - 1)];
            // Channel 3 takes the low byte, channel 2 the middle byte and channel 1 the high byte.
            b(3, x, y) = uint8_t(c & 0xFF), b(2, x, y) = uint8_t((c >> 8) & 0xFF), b(1, x, y) = uint8_t((c >> 16) & 0xFF);
            b(4, x, y) = 7;
        }
    return b;
}

// 65793 is 1 + 256 + 65536, so each of the three bytes equals g for g from 0 to 255.
constexpr int32_t grey(int g) { return g * 65793; }

class Weathering : public ::testing::Test {
protected:
    // The table's draws (pictureHeight + 11 of them, each 0.5), then the scripted changes.
    void script(int pictureHeight, std::vector<double> changes) {
        draws.values.assign(std::size_t(pictureHeight + 11), 0.5);
        draws.values.insert(draws.values.end(), changes.begin(), changes.end());
    }
    // The texture's column x as greys, checking the three channels agree and channel 4 is kept.
    std::vector<int> column(const PixelBuffer& t, int x) {
        std::vector<int> out;
        for (int y = 1; y <= t.height(); ++y) {
            EXPECT_EQ(t(1, x, y), t(3, x, y));
            EXPECT_EQ(t(2, x, y), t(3, x, y));
            EXPECT_EQ(t(4, x, y), 7);
            out.push_back(t(3, x, y));
        }
        return out;
    }

    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
    ScriptedDraws draws;
    // Reach 50, Smoothness 50, not reversed.
    WeatherParameters reachHalfSmoothHalf{50, 50, false};
};

}  // namespace

TEST(StreakLengths, OneSinglePrecisionDrawPerRowOfThePicture) {
    ScriptedDraws d{{0.1, 0.3, 0.7, 0.9, 0.2, 0.4, 0.6, 0.8, 0.05, 0.15, 0.25, 0.35, 0.45}};
    // With a picture height of 2 the table takes 2 + 11 = 13 draws, each scaled by 30 / 100 and
    // rounded to float.
    const std::vector<double> rates = makeStreakLengths(2, 2, 30, d.draw());
    ASSERT_EQ(rates.size(), 13u);
    EXPECT_EQ(d.used, 13u);
    EXPECT_EQ(rates[0], double(float(0.1 * 0.3)));
    EXPECT_NE(rates[0], 0.1 * 0.3) << "rounded to single precision";
    EXPECT_EQ(rates[12], double(float(0.45 * 0.3)));
}

TEST(StreakLengths, ATemplateTallerThanThePictureGetsRowsWithoutMoreDraws) {
    ScriptedDraws d{std::vector<double>(13, 0.5)};
    // Template height 20 gives 20 + 11 = 31 rates; the rows past the 13 that were drawn get 0.
    const std::vector<double> rates = makeStreakLengths(2, 20, 40, d.draw());
    EXPECT_EQ(d.used, 13u) << "the same draws as for the picture's height";
    ASSERT_EQ(rates.size(), 31u) << "a rate for every template row";
    EXPECT_EQ(rates[12], double(0.2f));
    for (std::size_t i = 13; i < rates.size(); ++i) EXPECT_EQ(rates[i], 0.0) << i;
}

// One column: template A, A, B over the greys 120, 200, 200; Reach 50 and Smoothness 50, every
// table rate 0.25; the changes draw 0.4 (rate 0.225) and 0.8 (rate 0.325).
TEST_F(Weathering, AColumnOfTwoStreaks) {
    struct Case {
        const char* name;
        bool reverse;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // Darker: 120 x 0.325, 200 x 0.55, 200 x 0.425.
        {"darker", false, {39, 110, 85}},
        // Lighter: 120 + 0.675 x 196 = 252.3; 288.2 and 312.7 round above 255 and stay.
        {"lighter", true, {252, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two template rows match and the third differs, so the changes at rows 1 and 3
        // take the two scripted draws.
        const PixelBuffer templ = buffer({{0x102030, 0x102030, 0x405060}});
        PixelBuffer texture = buffer({{grey(120), grey(200), grey(200)}});
        script(3, {0.4, 0.8});
        // script() resets the values but not the count; without this the second case would start
        // past the end of its script.
        draws.used = 0;
        WeatherParameters p = reachHalfSmoothHalf;
        p.reverse = c.reverse;
        EXPECT_TRUE(weatherTexture(templ, texture, 3, p, draws.draw(), job));
        EXPECT_EQ(column(texture, 1), c.expected);
        // All 14 table draws and both change draws are used, no more and no fewer.
        EXPECT_EQ(draws.used, draws.values.size());
    }
    EXPECT_EQ(view.stageCaptions.value(0), "Rendering Weathering...");
}

TEST_F(Weathering, AStreakRunsOnFromTheBottomOfAColumnToTheTopOfTheNext) {
    // One colour: one streak from (1, 1), rate 0.225, fading over four rows.
    const PixelBuffer templ = buffer({{0x0000FF, 0x0000FF}, {0x0000FF, 0x0000FF}, {0x0000FF, 0x0000FF}});
    // A change resets the factor to 0.1 and each row adds the rate, the change row included:
    // factors 0.325, 0.55, 0.775 and 1.0 give 65, 110, 155 and 200 across the column break.
    PixelBuffer texture = buffer({{grey(200), grey(200)}, {grey(200), grey(200)}, {grey(200), grey(200)}});
    script(2, {0.4});
    EXPECT_TRUE(weatherTexture(templ, texture, 2, reachHalfSmoothHalf, draws.draw(), job));
    EXPECT_EQ(column(texture, 1), (std::vector<int>{65, 110}));
    EXPECT_EQ(column(texture, 2), (std::vector<int>{155, 200}));
    EXPECT_EQ(column(texture, 3), (std::vector<int>{200, 200}));
    EXPECT_EQ(draws.used, draws.values.size());
}

TEST_F(Weathering, AChangeAtTheTopOfAColumnStartsAStreakThere) {
    const PixelBuffer templ = buffer({{0x0000FF, 0x0000FF}, {0x00FF00, 0x00FF00}});
    PixelBuffer texture = buffer({{grey(200), grey(200)}, {grey(200), grey(200)}});
    script(2, {0.4, 0.4});
    EXPECT_TRUE(weatherTexture(templ, texture, 2, reachHalfSmoothHalf, draws.draw(), job));
    // Row 1's second rate: 0.225 x 0.5 + 0.1 = 0.2125: 200 x 0.3125 = 62.5 (halves to even), then 200 x 0.525.
    EXPECT_EQ(column(texture, 2), (std::vector<int>{62, 105}));
    EXPECT_EQ(draws.used, draws.values.size());
}

TEST_F(Weathering, ABlackTemplateOnlyTurnsTheTextureGrey) {
    // No colour change: no streak and no draw; a coloured texture comes out grey by its number.
    const PixelBuffer templ = buffer({{0, 0, 0}});
    PixelBuffer texture = buffer({{0x0000FF, 0xFF0000, grey(77)}});
    // Only the table's 3 + 11 draws are scripted, and the check below needs all of them to be
    // used.
    script(3, {});
    EXPECT_TRUE(weatherTexture(templ, texture, 3, reachHalfSmoothHalf, draws.draw(), job));
    EXPECT_EQ(column(texture, 1), (std::vector<int>{0, 254, 77}));
    EXPECT_EQ(draws.used, draws.values.size());
}

TEST_F(Weathering, ReachOfAHundredKeepsARateOfNothingDownToTheNextChange) {
    // Table rates u x 1 = 0: no fresh part and nothing kept, so the streak factor stays 0.1.
    const PixelBuffer templ = buffer({{0x0000FF, 0x0000FF, 0x0000FF}});
    PixelBuffer texture = buffer({{grey(200), grey(200), grey(200)}});
    // 3 + 11 table draws of 0.0, then 0.9 for the change at row 1.
    draws.values.assign(14, 0.0);
    draws.values.push_back(0.9);
    EXPECT_TRUE(weatherTexture(templ, texture, 3, {100, 50, false}, draws.draw(), job));
    EXPECT_EQ(column(texture, 1), (std::vector<int>{20, 20, 20}));
}

TEST_F(Weathering, ATemplateTallerThanThePictureIsWeatheredToItsLastRow) {
    const PixelBuffer templ = buffer({std::vector<int32_t>(20, 0x0000FF)});
    // The table takes only 2 + 11 draws, from the picture height, yet row 2 of the 20-row column
    // still darkens to 110, as in a two-row column.
    PixelBuffer texture = buffer({std::vector<int32_t>(20, grey(200))});
    script(2, {0.4});
    EXPECT_TRUE(weatherTexture(templ, texture, 2, reachHalfSmoothHalf, draws.draw(), job));
    EXPECT_EQ(column(texture, 1)[1], 110);
    EXPECT_EQ(draws.used, draws.values.size());
}

TEST_F(Weathering, AStopLeavesTheLaterColumnsAndEndsTheJob) {
    const PixelBuffer templ = buffer({{0x0000FF}, {0x0000FF}, {0x0000FF}});
    PixelBuffer texture = buffer({{grey(200)}, {grey(200)}, {grey(200)}});
    script(1, {0.4});
    // The stop is requested at the event pass after column 1, so only that column is weathered and
    // the call returns false.
    view.onPump = [this] {
        if (job.previewX == 1) job.requestStop();
    };
    EXPECT_FALSE(weatherTexture(templ, texture, 1, reachHalfSmoothHalf, draws.draw(), job));
    EXPECT_EQ(column(texture, 1), (std::vector<int>{65}));
    EXPECT_EQ(column(texture, 2), (std::vector<int>{200}));
    EXPECT_EQ(column(texture, 3), (std::vector<int>{200}));
}

TEST_F(Weathering, TheProgramsSourceGivesTheSameBytesFromTheSameSeed) {
    PixelBuffer templ(64, 48), first(64, 48);
    for (int y = 1; y <= 48; ++y)
        for (int x = 1; x <= 64; ++x) {
            templ.setGrey(x, y, uint8_t((x / 7 + y / 5) % 3 * 80));
            first.setGrey(x, y, uint8_t(x * 3 + y));
        }
    PixelBuffer second = first;
    platform::RandomSource random;
    random.seed(42);
    weatherTexture(templ, first, 48, reachHalfSmoothHalf, random, job);
    // Reseeding puts the source back in the same state, so the second run sees the same draws.
    random.seed(42);
    weatherTexture(templ, second, 48, reachHalfSmoothHalf, random, job);
    EXPECT_EQ(first, second);
}
