#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/blank_buttons.h"
#include "support/golden_bytes.h"

using namespace raster;
using namespace render;

namespace {

// Key colours of the grids: b buttons, t text, g glow text, f form area, d display; '.' a line.
const KeyColors kKeys{0x808080, 0x00FFFF, 0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00};
const uint8_t kUntouched = 77;

int32_t colourOf(char c) {
    switch (c) {
    case 'b': return kKeys.buttons;
    case 't': return kKeys.text;
    case 'g': return kKeys.glow;
    case 'f': return kKeys.back;
    case 'd': return kKeys.display;
    default: return 0x102030;
    }
}

void setRgb(PixelBuffer& p, int x, int y, int r, int g, int b) {
    p(3, x, y) = uint8_t(r);
    p(2, x, y) = uint8_t(g);
    p(1, x, y) = uint8_t(b);
}

bool isButtonSurface(char c) { return c == 'b' || c == 't' || c == 'g'; }

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "," << c.g << "," << c.b; }
Rgb pixel(const PixelBuffer& p, int x, int y) { return {p(3, x, y), p(2, x, y), p(1, x, y)}; }

// Template from the grid, texture of one colour, output all 77.
RenderBuffers gridBuffers(const std::vector<const char*>& rows, Rgb texture = {0, 0, 0}) {
    const int w = int(std::strlen(rows[0]));
    const int h = int(rows.size());
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    b.texturePixels = PixelBuffer(w, h);
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(kUntouched);
    b.edgeMapPixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            const int32_t c = colourOf(rows[std::size_t(y - 1)][x - 1]);
            setRgb(b.templatePixels, x, y, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            setRgb(b.texturePixels, x, y, texture.r, texture.g, texture.b);
        }
    }
    return b;
}

RenderColors colours(SkinColor buttons = {255, 255, 255}) {
    RenderColors c;
    c.keys = kKeys;
    c.buttons = buttons;
    c.text = {10, 20, 30};
    return c;
}

// Brightness 50, no texture contrast, no Color Variance, no Auto-Tone.
EffectSettings plainSettings() {
    EffectSettings s;
    s.skinBrightness = 50;
    s.textureContrast = 0;
    s.autolevelOut = s.adjustRed = s.adjustGreen = s.adjustBlue = 0;
    s.autoTone = false;
    return s;
}

bool runBlank(RenderBuffers& b, const EffectSettings& s, const RenderColors& c = colours(), int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return renderBlankButtons(b, {s, c}, b.edgeMapPixels, job);
}

const std::vector<const char*> kGrid = {"ffffff", "fbbbbf", "fbtgb.", "fbbbbd", "ffffff"};

}  // namespace

// Brightness 50 gives tone 127 (50 x 2.55 lies just below 127.5); without Auto-Tone a white
// button is damped by 255 / 192: 127 x 255 / 192 = 168.67, stored as 169, on buttons, text and
// glow text alike. Other pixels and the fourth byte are left.
TEST(BlankButtons, WorkedValueOnEveryButtonTextAndGlowPixel) {
    RenderBuffers b = gridBuffers(kGrid, {200, 10, 90});
    ASSERT_TRUE(runBlank(b, plainSettings()));
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 6; ++x) {
            const Rgb want = isButtonSurface(kGrid[std::size_t(y - 1)][x - 1]) ? Rgb{169, 169, 169}
                                                                               : Rgb{kUntouched, kUntouched, kUntouched};
            EXPECT_EQ(pixel(b.outputPixels, x, y), want) << x << "," << y;
            EXPECT_EQ(b.outputPixels(4, x, y), kUntouched);
        }
    }
}

// The tone is Brightness x 2.55 rounded halves to even: 10 gives 25.5 -> 26, 30 gives 76.5 -> 76.
TEST(BlankButtons, ToneRoundsHalvesToEven) {
    struct Case {
        int brightness;
        int stored;  // tone x 255 / 192
    };
    for (const Case c : {Case{10, 35}, Case{30, 101}, Case{50, 169}, Case{0, 0}, Case{100, 255}}) {
        EffectSettings s = plainSettings();
        s.skinBrightness = c.brightness;
        RenderBuffers b = gridBuffers({"b"});
        ASSERT_TRUE(runBlank(b, s));
        EXPECT_EQ(pixel(b.outputPixels, 1, 1), (Rgb{c.stored, c.stored, c.stored})) << c.brightness;
    }
}

// Level sliders: 50 and below 0, 51 to 149 1, 150 and above (1.5 rounds to 2) 5.
TEST(BlankButtons, LevelTable) {
    const std::pair<int, int> table[] = {{0, 0},   {49, 0},  {50, 0},  {51, 1},  {100, 1},
                                         {149, 1}, {150, 5}, {151, 5}, {200, 5}};
    for (const auto& [slider, level] : table) EXPECT_EQ(blankButtonLevel(slider), level) << slider;

    // Through the pass: tone 26 (Brightness 10) x 255 / 192 = 34.53, a black texture below a
    // threshold of 100 %: level 0 gives 0, 1 gives 35, 5 gives 172.66 -> 173. A channel whose
    // check box is off keeps 35.
    struct Case {
        int red, green, blue;
        int checkGreen;
        Rgb want;
    };
    const Case cases[] = {
        {50, 149, 150, 1, {0, 35, 173}},
        {51, 0, 200, 1, {35, 0, 173}},
        {200, 0, 100, 0, {173, 35, 35}},
    };
    for (const Case& c : cases) {
        EffectSettings s = plainSettings();
        s.skinBrightness = 10;
        s.textureThreshold = 100;
        s.adjustRed = 1;
        s.adjustGreen = c.checkGreen;
        s.adjustBlue = 1;
        s.redLevel = c.red;
        s.greenLevel = c.green;
        s.blueLevel = c.blue;
        RenderBuffers b = gridBuffers({"bt"});
        ASSERT_TRUE(runBlank(b, s));
        EXPECT_EQ(pixel(b.outputPixels, 1, 1), c.want) << c.red << "/" << c.green << "/" << c.blue;
        EXPECT_EQ(pixel(b.outputPixels, 2, 1), c.want);
    }
    // A check box of 2 (greyed) does not switch its channel on.
    EffectSettings s = plainSettings();
    s.skinBrightness = 10;
    s.textureThreshold = 100;
    s.adjustRed = 2;
    s.redLevel = 0;
    RenderBuffers b = gridBuffers({"b"});
    ASSERT_TRUE(runBlank(b, s));
    EXPECT_EQ(pixel(b.outputPixels, 1, 1), (Rgb{35, 35, 35}));
}

// Text and glow text inside a button render exactly like the button around them, whatever the
// texture and settings: no caption shows.
TEST(BlankButtons, TextInsideAButtonRendersLikeTheSurface) {
    const std::vector<const char*> captioned = {"fbbbbbbf", "fbttggbf", "fbtgtgbf", "fbbbbbbf"};
    const std::vector<const char*> bare = {"fbbbbbbf", "fbbbbbbf", "fbbbbbbf", "fbbbbbbf"};
    EffectSettings s = plainSettings();
    s.textureContrast = 60;
    s.textureThreshold = 40;
    s.autolevelOut = s.adjustRed = s.adjustBlue = 1;
    s.redLevel = 160;
    s.autoTone = true;
    RenderBuffers a = gridBuffers(captioned);
    RenderBuffers b = gridBuffers(bare);
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 8; ++x)
            for (RenderBuffers* r : {&a, &b}) setRgb(r->texturePixels, x, y, x * 30, y * 50, (x * y * 23) % 256);
    ASSERT_TRUE(runBlank(a, s, colours({90, 120, 200})));
    ASSERT_TRUE(runBlank(b, s, colours({90, 120, 200})));
    EXPECT_EQ(a.outputPixels, b.outputPixels);
}

// The texture enters as red + 256 x green + 65536 x blue. Tex. Contrast 100 (h = 127.5),
// threshold 1 % of white (167772.15), red checked with level 0, Brightness 100 (tone 255):
// pure red (t = 255) lies below the threshold, so red becomes 0, and its texture term is
// -127.496: green and blue (255 - 127.496) x 255 / 192 = 169.34. Pure blue
// (t = 16711680) lies above it and is bright: every channel 255.
TEST(BlankButtons, PureRedTextureCountsAsAlmostBlack) {
    EffectSettings s = plainSettings();
    s.textureContrast = 100;
    s.textureThreshold = 1;
    s.skinBrightness = 100;
    s.adjustRed = 1;
    s.redLevel = 0;
    RenderBuffers red = gridBuffers({"b"}, {255, 0, 0});
    RenderBuffers blue = gridBuffers({"b"}, {0, 0, 255});
    ASSERT_TRUE(runBlank(red, s));
    ASSERT_TRUE(runBlank(blue, s));
    EXPECT_EQ(pixel(red.outputPixels, 1, 1), (Rgb{0, 169, 169}));
    EXPECT_EQ(pixel(blue.outputPixels, 1, 1), (Rgb{255, 255, 255}));
}

// Autolevel divides by the texture term. Tex. Contrast 7 puts the term at exactly 0 for the
// texture value 8388608 (blue 128): the quotient is infinite, red (level 1) becomes 255, green
// (level 0) 0 since infinity x 0 is not a number; blue, not checked, keeps 169. With Tex.
// Contrast 0 the term and the autolevel value are both 0: every autolevelled channel is 0.
TEST(BlankButtons, AutolevelWithAZeroTextureTerm) {
    struct Case {
        int contrast;
        Rgb want;
    };
    for (const Case c : {Case{7, {255, 0, 169}}, Case{0, {0, 0, 169}}}) {
        EffectSettings s = plainSettings();
        s.textureContrast = c.contrast;
        s.textureThreshold = 60;
        s.autolevelOut = 1;
        s.adjustRed = s.adjustGreen = 1;
        s.redLevel = 100;
        s.greenLevel = 50;
        RenderBuffers b = gridBuffers({"bgt"}, {0, 0, 128});
        ASSERT_TRUE(runBlank(b, s));
        for (int x = 1; x <= 3; ++x) EXPECT_EQ(pixel(b.outputPixels, x, 1), c.want) << c.contrast << " at " << x;
    }
    // Above the threshold autolevel does not apply.
    EffectSettings s = plainSettings();
    s.textureContrast = 7;
    s.textureThreshold = 50;
    s.autolevelOut = 1;
    s.adjustRed = 1;
    RenderBuffers b = gridBuffers({"b"}, {0, 0, 128});
    ASSERT_TRUE(runBlank(b, s));
    EXPECT_EQ(pixel(b.outputPixels, 1, 1), (Rgb{169, 169, 169}));
}

// Auto-Tone damps by the strongest channel: a white button gets 127 / 1.5 = 84.67; a black one
// counts its strongest channel as 1 and stays black.
TEST(BlankButtons, AutoToneDampsByTheStrongestChannel) {
    struct Case {
        SkinColor button;
        Rgb want;
    };
    // 90, 120, 200: damping 255 / 200 / 1.5 = 0.85; 127 x 0.85 x c / 255 = 38.1, 50.8, 84.67.
    const Case cases[] = {{{255, 255, 255}, {85, 85, 85}}, {{0, 0, 0}, {0, 0, 0}}, {{90, 120, 200}, {38, 51, 85}}};
    for (const Case& c : cases) {
        EffectSettings s = plainSettings();
        s.autoTone = true;
        s.textureContrast = 40;
        RenderBuffers b = gridBuffers({"b"}, {0, 0, 128});  // t = 8388608: a term of about 0
        ASSERT_TRUE(runBlank(b, s, colours(c.button)));
        EXPECT_EQ(pixel(b.outputPixels, 1, 1), c.want) << c.want;
    }
}

TEST(BlankButtons, ParametersKeepTheirPrecision) {
    EffectSettings s = plainSettings();
    s.textureContrast = 30;
    s.textureThreshold = 4;
    s.autoTone = true;
    const BlankButtonParams p = blankButtonParams(s, {90, 120, 200});
    EXPECT_EQ(p.textureContrast, 30 * 2.55);
    EXPECT_EQ(p.scale, float(30 * 2.55 / 16777215.0));
    EXPECT_EQ(p.halfContrast, 38.25f);
    EXPECT_EQ(p.autolevelTerm, (double(p.scale) * 16777215.0 - 38.25) / 4);
    EXPECT_EQ(p.threshold, 4 / 100.0 * 16777215.0);
    EXPECT_EQ(p.colourDamping, 255.0 / 200.0 / 1.5);
}

TEST(BlankButtons, EveryButtonKindRunsTheSamePass) {
    EffectSettings s = plainSettings();
    s.textureContrast = 50;
    RenderBuffers direct = gridBuffers(kGrid, {20, 140, 60});
    ASSERT_TRUE(runBlank(direct, s));
    for (int kind = 0; kind <= 2; ++kind) {
        const Pass pass = buttonPass(kind, 3);
        RenderBuffers b = gridBuffers(kGrid, {20, 140, 60});
        fakes::NullRenderView view;
        RenderJob job(view, b);
        ASSERT_TRUE(runPass(pass, b, {s, colours()}, b.edgeMapPixels, job));
        EXPECT_EQ(b.outputPixels, direct.outputPixels) << kind;
    }
}

namespace {

// Buttons with text and glow text over a texture that sweeps every channel, large enough to run
// in bands on several threads.
RenderBuffers goldenBuffers(int w, int h) {
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    b.texturePixels = PixelBuffer(w, h);
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(kUntouched);
    b.edgeMapPixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            char c = 'f';
            if (x >= 4 && x <= 44 && y >= 6 && y <= 30) c = 'b';
            if (x >= 10 && x <= 36 && y >= 14 && y <= 20) c = x % 3 ? 't' : 'g';
            if ((x - 70) * (x - 70) + (y - 40) * (y - 40) <= 20 * 20) c = 'b';
            if (x >= 88 && y >= 50) c = 'b';
            if (y == 45 && x <= 40) c = 'd';
            const int32_t k = colourOf(c);
            setRgb(b.templatePixels, x, y, k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF);
            setRgb(b.texturePixels, x, y, (x * 11) % 256, (y * 29) % 256, (x * 5 + y * 3) % 256);
        }
    }
    return b;
}

}  // namespace

TEST(BlankButtons, GoldenBytesOnEveryThreadCount) {
    EffectSettings s = plainSettings();
    s.textureContrast = 45;
    s.textureThreshold = 30;
    s.skinBrightness = 60;
    s.autolevelOut = 1;
    s.adjustRed = s.adjustBlue = 1;
    s.redLevel = 160;
    s.blueLevel = 90;
    s.autoTone = true;
    const RenderColors c = colours({90, 120, 200});
    for (int threads : {1, 2, 8}) {
        RenderBuffers b = goldenBuffers(96, 64);
        ASSERT_TRUE(runBlank(b, s, c, threads));
        EXPECT_TRUE(testkit::bytesMatchGolden(QStringLiteral(RENDER_GOLDEN_DIR "/blank_VarianceAutolevel.bin"),
                                              b.outputPixels.data(), b.outputPixels.byteCount()))
            << threads << " threads";
    }
}

TEST(BlankButtons, StageCaptionPreviewRowAndStop) {
    RenderBuffers b = goldenBuffers(96, 64);
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    ASSERT_TRUE(renderBlankButtons(b, {plainSettings(), colours()}, b.edgeMapPixels, job));
    EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Blank Buttons...")});
    EXPECT_EQ(job.previewY, 6);

    for (int threads : {1, 8}) {
        RenderBuffers c = goldenBuffers(96, 64);
        fakes::RecordingRenderView stopView;
        RenderJob stopJob(stopView, c);
        stopJob.setThreadCount(threads);
        // Stopped once a tenth of the columns are reported.
        stopView.onPump = [&] {
            if (stopJob.perCompl() >= 10) stopJob.requestStop();
        };
        EXPECT_FALSE(renderBlankButtons(c, {plainSettings(), colours()}, c.edgeMapPixels, stopJob));
        EXPECT_EQ(stopView.statusTexts, QStringList{QStringLiteral("Operation Cancelled.")});
        const int stopped = int(stopJob.previewX);
        EXPECT_EQ(pixel(c.outputPixels, stopped, 10), (Rgb{169, 169, 169}));
        for (int y = 1; y <= 64; ++y)
            for (int x = stopped + 1; x <= 96; ++x)
                ASSERT_EQ(pixel(c.outputPixels, x, y), (Rgb{kUntouched, kUntouched, kUntouched})) << x << "," << y;
    }
}
