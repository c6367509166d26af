#include <gtest/gtest.h>

#include "designer/render/photo_tone.h"

using namespace raster;
using namespace render;

namespace {

// Every level box cleared; the slider values of each source set apart, so a source that read
// another's sliders shows.
EffectSettings toneSettings() {
    EffectSettings s;
    s.adjustRed = s.adjustGreen = s.adjustBlue = 0;
    s.activeButton = 100;   // Slider14
    s.mouseDown = 50;       // Slider15
    s.shadowDepth = 31;     // Slider6
    s.shadowDensity = 10;   // Slider7
    s.textureContrast = 100;  // Slider2
    s.skinBrightness = 50;    // Slider5
    return s;
}

}  // namespace

// Contrast from the pass's own slider plus one (a whole number) over its divisor, brightness
// from its own slider; each in single precision.
TEST(PhotoTone, EachPassReadsItsOwnSliders) {
    struct Case {
        PhotoToneSource source;
        int contrastSlider, brightnessSlider;
        float c, t;
    };
    const Case cases[] = {
        {PhotoToneSource::FlatAreas, 14, 15, float(27 / 101.0), float(70 / 50.0)},
        {PhotoToneSource::Display, 6, 7, float(10 / 32.0), float(18 / 10.0)},
        {PhotoToneSource::Buttons, 2, 5, float(31 / 101.0), float(50 / 50.0)},
    };
    for (const Case& c : cases) {
        EffectSettings s = toneSettings();
        s.slider(14) = 26;
        s.slider(15) = 70;
        s.slider(6) = 9;
        s.slider(7) = 18;
        s.slider(2) = 30;
        s.slider(5) = 50;
        const PhotoTone p = photoTone(s, c.source);
        EXPECT_EQ(p.contrast, c.c) << c.contrastSlider;
        EXPECT_EQ(p.brightness, c.t) << c.brightnessSlider;
        EXPECT_EQ(p.a, c.t * c.c);
        EXPECT_EQ(p.b, (128.0f * c.t) * (1.0f - c.c));
    }
}

// v = ((X A) + B) x L, clamped and rounded halves to even, for the cases of the rule.
TEST(PhotoTone, RuleTable) {
    struct Case {
        const char* name;
        PhotoToneSource source;
        int slider, value;   // the one slider changed from toneSettings
        int slider2, value2;
        int x;
        int want;
    };
    const Case cases[] = {
        // Flat-area contrast 0, brightness 50: c = 1/101, 0 gives 126.73, 255 gives 129.26.
        {"flat contrast 0, black", PhotoToneSource::FlatAreas, 14, 0, 15, 50, 0, 127},
        {"flat contrast 0, white", PhotoToneSource::FlatAreas, 14, 0, 15, 50, 255, 129},
        // c = 1, t = 2: 510 is stored as 255.
        {"buttons doubled", PhotoToneSource::Buttons, 2, 100, 5, 100, 255, 255},
        {"buttons doubled, dark", PhotoToneSource::Buttons, 2, 100, 5, 100, 60, 120},
        // Display contrast 32: c = 33/32, B = -4 t; at t = 1 the bytes 0 to 3 fall below 0.
        {"display contrast 32, 0", PhotoToneSource::Display, 6, 32, 7, 10, 0, 0},
        {"display contrast 32, 3", PhotoToneSource::Display, 6, 32, 7, 10, 3, 0},
        {"display contrast 32, 5", PhotoToneSource::Display, 6, 32, 7, 10, 5, 1},  // 1.156
        {"display contrast 32, 255", PhotoToneSource::Display, 6, 32, 7, 10, 255, 255},  // 258.97
        // Brightness 0: black whatever the photograph.
        {"flat brightness 0", PhotoToneSource::FlatAreas, 15, 0, 14, 40, 255, 0},
        {"display brightness 0", PhotoToneSource::Display, 7, 0, 6, 9, 200, 0},
        {"buttons brightness 0", PhotoToneSource::Buttons, 5, 0, 2, 0, 255, 0},
    };
    for (const Case& c : cases) {
        EffectSettings s = toneSettings();
        s.slider(c.slider) = c.value;
        s.slider(c.slider2) = c.value2;
        const PhotoTone p = photoTone(s, c.source);
        for (int channel = 1; channel <= 3; ++channel)
            EXPECT_EQ(photoToneByte(p, uint8_t(c.x), channel), c.want) << c.name << ", channel " << channel;
    }
}

TEST(PhotoTone, DisplayContrast32TakesFourBrightnessesOff) {
    for (int brightness : {1, 10, 20}) {
        EffectSettings s = toneSettings();
        s.shadowDepth = 32;
        s.shadowDensity = brightness;
        const PhotoTone p = photoTone(s, PhotoToneSource::Display);
        EXPECT_EQ(p.b, -4 * p.brightness) << brightness;
        for (int x = 0; x <= 3; ++x) EXPECT_EQ(photoToneByte(p, uint8_t(x), 3), 0) << brightness << ": " << x;
    }
}

// c = t = 1 with the level boxes cleared copies every byte, in every source that can reach it.
TEST(PhotoTone, UnitContrastAndBrightnessCopy) {
    EffectSettings s = toneSettings();
    s.activeButton = 100;
    s.mouseDown = 50;
    for (PhotoToneSource source : {PhotoToneSource::FlatAreas, PhotoToneSource::Buttons}) {
        const PhotoTone p = photoTone(s, source);
        ASSERT_EQ(p.a, 1.0f);
        ASSERT_EQ(p.b, 0.0f);
        for (int x = 0; x <= 255; ++x)
            for (int channel = 1; channel <= 3; ++channel)
                ASSERT_EQ(photoToneByte(p, uint8_t(x), channel), x) << x;
    }
}

// A level applies to its own channel only when its box holds exactly 1; halves go to even:
// level 0.5 gives 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
TEST(PhotoTone, ChannelLevelsAndHalves) {
    EffectSettings s = toneSettings();
    s.activeButton = 100;
    s.mouseDown = 50;
    s.adjustRed = 1;
    s.redLevel = 50;
    s.adjustGreen = 2;
    s.greenLevel = 50;
    s.adjustBlue = 1;
    s.blueLevel = 200;
    const PhotoTone p = photoTone(s, PhotoToneSource::FlatAreas);
    EXPECT_EQ(p.red, 0.5f);
    EXPECT_EQ(p.green, 1.0f);
    EXPECT_EQ(p.blue, 2.0f);
    const std::pair<int, int> halves[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {255, 128}};
    for (const auto& [x, want] : halves) EXPECT_EQ(photoToneByte(p, uint8_t(x), 3), want) << x;
    EXPECT_EQ(photoToneByte(p, 200, 2), 200);
    EXPECT_EQ(photoToneByte(p, 200, 1), 255);
    EXPECT_EQ(photoToneByte(p, 100, 1), 200);
}

// The shading factor stands between the tone and the level, in single precision; a double level
// is kept in single precision before it is rounded: 0.5 + 2^-30 is 0.5 as a Single, stored as 0.
TEST(PhotoTone, FactorAndLevelPrecision) {
    EffectSettings s = toneSettings();
    s.activeButton = 100;
    s.mouseDown = 50;
    const PhotoTone p = photoTone(s, PhotoToneSource::FlatAreas);
    EXPECT_EQ(photoToneByte(p, 100, 3, 0.5f), 50);
    EXPECT_EQ(photoToneByte(p, 1, 3, 0.5 + 1.0 / (1 << 30)), 0);
    EXPECT_EQ(photoToneByte(p, 1, 3, 0.5 + 1.0 / (1 << 20)), 1);
    EXPECT_EQ(photoToneByte(p, 100, 3, -0.25), 0);
}
