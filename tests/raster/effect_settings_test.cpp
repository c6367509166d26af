/*
 * Checks the effect settings: start values against the slider spec tables, numbered access to
 * named members, clamping and value labels, and parsing and reduction of the light angle. The
 * reduction is compared with a plain subtraction loop in single precision. It also checks the off
 * captions in kPhotoCaptions against the slider captions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "designer/raster/effect_settings.h"

using namespace raster;

TEST(EffectSettings, StartValuesAreThoseOfTheSliderTables) {
    const EffectSettings s;
    // Sliders are numbered 1 to 15 but their spec table is indexed from 0, hence n - 1; slider19
    // is indexed 0 to 20 directly.
    for (int n = 1; n <= 15; ++n) {
        const SliderSpec& def = kSliderSpecs[std::size_t(n - 1)];
        EXPECT_EQ(s.slider(n), def.start) << def.control;
        EXPECT_LE(def.min, def.start) << def.control;
        EXPECT_GE(def.max, def.start) << def.control;
    }
    for (int i = 0; i <= 20; ++i) {
        const SliderSpec& def = kSlider19Specs[std::size_t(i)];
        EXPECT_EQ(s.slider19(i), def.start) << def.control;
        EXPECT_LE(def.min, def.start) << def.control;
        EXPECT_GE(def.max, def.start) << def.control;
    }
    EXPECT_EQ(s.lightAngle, 315.0);
    // glowColour holds one channel per byte, lowest byte first: 254, then 216, then 1.
    EXPECT_EQ(s.glowColour & 0xFF, 254);
    EXPECT_EQ((s.glowColour >> 8) & 0xFF, 216);
    EXPECT_EQ((s.glowColour >> 16) & 0xFF, 1);
    EXPECT_TRUE(s.autoTexture);
    EXPECT_TRUE(s.autoTextDown);
    EXPECT_TRUE(s.useRenderOptimizations);
    EXPECT_FALSE(s.autoWeather);
}

TEST(EffectSettings, SliderAccessByNumberReachesTheNamedMember) {
    EffectSettings s;
    // slider(n) returns a reference, so assigning through it changes the member: 1 is
    // effectDensity, 10 is textureThreshold and 15 is mouseDown.
    s.slider(1) = 200;
    s.slider(10) = 9;
    s.slider(15) = 1;
    EXPECT_EQ(s.effectDensity, 200);
    EXPECT_EQ(s.textureThreshold, 9);
    EXPECT_EQ(s.mouseDown, 1);
}

TEST(EffectSettings, RangesClampAtTheirEnds) {
    struct Case {
        int slider;
        int value;
        int expected;
    } cases[] = {
        {1, 0, 1},   {1, 300, 255}, {3, 0, 1},    {3, 33, 32},  {2, -5, 0},
        {6, 0, 1},   {8, 0, 1},     {9, 0, 1},    {10, 0, 1},   {11, 201, 200},
        {4, 21, 20}, {7, 21, 20},   {14, 50, 50}, {15, 101, 100},
    };
    // Values outside a slider's range move to its nearest end, for example 300 on slider 1 becomes
    // 255 and 0 becomes 1, while 50 on slider 14 stays as it is.
    for (const Case& c : cases) EXPECT_EQ(clampSlider(c.slider, c.value), c.expected) << c.slider;
    EXPECT_EQ(clampSlider19(2, -1), 0);
    EXPECT_EQ(clampSlider19(12, 11), 10);
    EXPECT_EQ(clampSlider19(9, 0), 0);
    // Slider19 number 0 has a floor of 1, where numbers 2 and 9 go down to 0.
    EXPECT_EQ(clampSlider19(0, 0), 1);
}

TEST(EffectSettings, ValueLabelTexts) {
    struct Case {
        int slider;
        int value;
        const char* text;
    } cases[] = {
        {1, 64, "64"},    {10, 2, "If < 2% of White"}, {10, 1, "If < 1% of White"},
        {11, 10, "0.10"}, {12, 200, "2.00"},            {13, 0, "0.00"},
        {13, 105, "1.05"}, {15, 70, "70"},             {9, 1, "1"},
    };
    // Slider 10 gets a worded label, and sliders 11 to 13 show hundredths with two decimals, so
    // 105 reads 1.05. The others show the plain number.
    for (const Case& c : cases) EXPECT_EQ(sliderValueText(c.slider, c.value), c.text) << c.slider;
    EXPECT_EQ(slider19ValueText(87), "87");
}

namespace {

// The angle rule as first written: subtract 360 in single precision while above 359.
float loopReduce(float v) {
    while (v > 359.0f) v = v - 360.0f;
    return v;
}

}  // namespace

TEST(LightAngle, TextTable) {
    struct Case {
        const char* text;
        bool numeric;
        float degrees;
    } cases[] = {
        {"315", true, 315},   {"725", true, 5},      {"-45", true, -45},  {"400", true, 40},
        {"720", true, 0},     {"360", true, 0},      {"359", true, 359},  {"359.5", true, -0.5f},
        {" 90 ", true, 90},   {"-400", true, -400},  {"abc", false, 0},   {"", false, 0},
        {"inf", false, 0},    {"nan", false, 0},     {"1e39", false, 0},  {"12abc", false, 0},
    };
    for (const Case& c : cases) {
        const auto a = lightAngleFromText(c.text);
        EXPECT_EQ(a.has_value(), c.numeric) << c.text;
        // degrees is compared only when parsing succeeded, so the non-numeric rows check has_value
        // alone.
        if (a && c.numeric) {
            EXPECT_EQ(*a, c.degrees) << c.text;
        }
    }
}

TEST(LightAngle, OneStepGivesTheLoopsResultWhereTheLoopEnds) {
    // Exact region, binade edges, and the rounding region above 2^27 where each step takes
    // off 352 or 368 and more.
    const float values[] = {
        359.0f,       359.5f,       360.0f,        719.0f,        719.5f,       720.0f,
        1e6f + 0.25f, 16777215.0f,  16777217.0f,   0x1p26f + 8,   0x1p27f - 8,  0x1p27f,
        0x1p27f + 16, 0x1p27f + 48, 0x1p28f - 16,  0x1p28f,       0x1p28f + 32, 0x1p29f + 64,
        0x1p30f + 128, 0x1p31f - 128, 0x1p31f + 256, 0x1p32f - 256, 0x1p32f + 512, 0x1p33f - 512,
    };
    // EXPECT_EQ on floats needs bit-for-bit agreement with the loop, so an answer one float step
    // away fails.
    for (float v : values) EXPECT_EQ(reduceLightAngle(v), loopReduce(v)) << std::fixed << v;
    for (int i = 0; i < 2000; ++i) {
        // These 2000 values, 9973.37 apart, reach about 2e7. That is past 2^24, where floats can
        // no longer hold every integer and v - 360 starts to round.
        const float v = 359.0f + float(i) * 9973.37f;
        EXPECT_EQ(reduceLightAngle(v), loopReduce(v)) << v;
    }
}

// From 2^33 up, v - 360 rounds back to v itself because float spacing there is 1024, so the loop
// would never end and only the range is checked.
TEST(LightAngle, HugeValuesEndInsteadOfLoopingForever) {
    const float huge[] = {0x1p33f, 1e12f, 3.4e38f};
    for (float v : huge) {
        const float a = reduceLightAngle(v);
        EXPECT_GT(a, -1.0f) << v;
        EXPECT_LE(a, 359.0f) << v;
    }
    EXPECT_EQ(reduceLightAngle(-1e30f), -1e30f);  // negative values stay as they are
}

TEST(PhotoCaptions, SwitchingOffDiffersFromTheStartCaptionsInThreePlaces) {
    // Returns an empty string for a control absent from the table, which none of the expectations
    // below match.
    auto offOf = [](const char* control) -> QString {
        for (const PhotoCaption& c : kPhotoCaptions)
            if (std::strcmp(c.control, control) == 0) return QString::fromLatin1(c.off);
        return {};
    };
    EXPECT_EQ(offOf("Label5"), "Depth");
    EXPECT_EQ(offOf("Label4"), "Density");
    EXPECT_EQ(offOf("Label1(3)"), " Text Rendering");
    EXPECT_EQ(offOf("Label24"), "Texture Threshold");
    // The slider captions switched off are those of the panel except the three above.
    for (const PhotoCaption& c : kPhotoCaptions) {
        for (const SliderSpec& s : kSliderSpecs) {
            if (std::strcmp(c.control, s.captionLabel) != 0) continue;
            // Covers every caption entry whose control is some slider's captionLabel. Only Label5
            // and Label4 may differ from the slider's caption; any other match must be equal.
            const bool differs = std::strcmp(c.off, s.caption) != 0;
            const bool expected = std::strcmp(c.control, "Label5") == 0 || std::strcmp(c.control, "Label4") == 0;
            EXPECT_EQ(differs, expected) << c.control;
        }
    }
}
