#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/glow.h"
#include "designer/render/testing/sample_skin.h"
#include "region_grid.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

RenderColors colours(SkinColor display = {200, 100, 50}) {
    RenderColors c;
    c.keys = kKeys;
    c.display = display;
    return c;
}

bool run(RenderPass pass, RenderBuffers& b, const EffectSettings& s, const RenderColors& c = colours(), int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return pass(b, {s, c}, b.edgeMapPixels, job);
}

EffectSettings glowSettings(int brightness, int reach) {
    EffectSettings s;
    s.accentBrightness = s.glowBrightness = brightness;
    s.accentReach = s.glowReach = reach;
    return s;
}

// The two passes walked plainly: every probe clamped and read, G summed probe by probe,
// the channels rounded by nearbyint.
void plainGlow(RenderBuffers& b, const GlowParams& p, bool buttons) {
    const int W = b.imgWidth, H = b.imgHeight;
    const int32_t Q = buttons ? kKeys.buttons : kKeys.display;
    const double damp[4] = {0, p.damping.blue, p.damping.green, p.damping.red};
    auto store = [&](int x, int y, int ch, double add) {
        float v = float(b.outputPixels(ch, x, y) + add);
        if (v > 255) v = 255;
        b.outputPixels(ch, x, y) = uint8_t(std::nearbyint(v));
    };
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            const int32_t c = b.templatePixels.colorAt(x, y);
            if (buttons) {
                if (c == kKeys.buttons)
                    for (int ch = 3; ch >= 1; --ch) store(x, y, ch, 48 * damp[ch]);
                if (c == kKeys.buttons || c == kKeys.text || c == kKeys.glow) continue;
            } else if (c == kKeys.display) {
                continue;
            }
            float G = 0;
            for (int i = 1; i <= p.reach; ++i) {
                const int probes[8][2] = {{x - i, y - i}, {x, y - i}, {x + i, y - i}, {x + i, y},
                                          {x + i, y + i}, {x, y + i}, {x - i, y + i}, {x - i, y}};
                for (const auto& probe : probes) {
                    int px = probe[0], py = probe[1];
                    clampCursor(px, py, W, H);
                    if (b.templatePixels.colorAt(px, py) == Q) G += p.step;
                }
            }
            if (G == 0) continue;
            for (int ch = 3; ch >= 1; --ch) store(x, y, ch, double(p.brightness * G) * damp[ch]);
        }
}

}  // namespace

TEST(Glow, ReachSliderGivesTheRadiusHalvesToEven) {
    const std::pair<int, int> rows[] = {{1, 0},  {5, 0},  {6, 1},  {14, 1}, {15, 2},  {25, 2},
                                        {26, 3}, {34, 3}, {35, 4}, {45, 4}, {100, 10}};
    for (const auto& [slider, reach] : rows) {
        EXPECT_EQ(glowReach(slider), reach) << slider;
        EXPECT_EQ(displayGlowParams(glowSettings(50, slider), colours()).reach, reach) << slider;
        EXPECT_EQ(buttonGlowParams(glowSettings(50, slider)).reach, reach) << slider;
    }
    const GlowParams p = displayGlowParams(glowSettings(20, 30), colours());
    EXPECT_EQ(p.brightness, 51.0f);
    EXPECT_EQ(p.step, float(1.0 / 12));
}

// The colour scaled so its largest component is 1; black leaves ClrDamp 1 and every damp 0.
TEST(Glow, ColourNormalisation) {
    const GlowDamping d = buttonGlowParams(EffectSettings{}).damping;  // the panel's 254, 216, 1
    EXPECT_EQ(d.colour, 254);
    EXPECT_DOUBLE_EQ(d.red, 1);
    EXPECT_DOUBLE_EQ(d.green, (1.0 / 254) * 216);
    EXPECT_DOUBLE_EQ(d.blue, (1.0 / 254) * 1);
    const GlowDamping black = glowDamping(0, 0, 0);
    EXPECT_EQ(black.colour, 1);
    EXPECT_EQ(black.red + black.green + black.blue, 0);
    const GlowDamping blue = displayGlowParams(EffectSettings{}, colours({20, 40, 80})).damping;
    EXPECT_EQ(blue.colour, 80);
    EXPECT_DOUBLE_EQ(blue.red, 0.25);
}

// A form area pixel with display at every probe up to R gets G = 2: 2K added before the clamp.
// Brightness 20 gives K = 51; the colour (200, 100, 50) damps to 1, 0.5, 0.25: 77 + 102, 77 + 51,
// 77 + 25.5 = 102.5, which goes to the even 102.
TEST(Glow, SurroundedPixelGetsTwiceTheBrightness) {
    const std::pair<int, std::vector<const char*>> cases[] = {
        {10, {"ddd", "dfd", "ddd"}},
        {20, {"ddddd", "ddddd", "ddfdd", "ddddd", "ddddd"}},
        {30, {"ddddddd", "ddddddd", "ddddddd", "dddfddd", "ddddddd", "ddddddd", "ddddddd"}},
    };
    for (const auto& [reach, grid] : cases) {
        RenderBuffers b = gridBuffers(grid);
        ASSERT_TRUE(run(renderDisplayGlow, b, glowSettings(20, reach)));
        const int mid = int(grid.size() + 1) / 2;
        EXPECT_EQ(pixel(b.outputPixels, mid, mid), (Rgb{179, 128, 102})) << reach;
        EXPECT_TRUE(othersUntouched(b.outputPixels, grid, 'f')) << reach;
    }
    // At full brightness the sum passes 255 and is held there.
    RenderBuffers b = gridBuffers({"ddd", "dfd", "ddd"});
    ASSERT_TRUE(run(renderDisplayGlow, b, glowSettings(100, 10)));
    EXPECT_EQ(pixel(b.outputPixels, 2, 2), (Rgb{255, 255, 204}));  // 77 + 510, + 255, + 127.5 = 204.5
}

// Reach at 5 or below: no probe; the display glow changes nothing, the button glow only tints.
// So does a black display colour, whatever the reach.
TEST(Glow, NoReachOrBlackColourLeavesTheSurroundings) {
    const std::vector<const char*> grid = {"fffff", "fdbdf", "ftbgf", "fffff"};
    RenderBuffers display = gridBuffers(grid);
    ASSERT_TRUE(run(renderDisplayGlow, display, glowSettings(100, 5)));
    EXPECT_TRUE(othersUntouched(display.outputPixels, grid, '-'));
    RenderBuffers black = gridBuffers(grid);
    ASSERT_TRUE(run(renderDisplayGlow, black, glowSettings(100, 100), colours({0, 0, 0})));
    EXPECT_TRUE(othersUntouched(black.outputPixels, grid, '-'));

    RenderBuffers buttons = gridBuffers(grid);
    ASSERT_TRUE(run(renderButtonGlow, buttons, glowSettings(100, 5)));
    EXPECT_TRUE(othersUntouched(buttons.outputPixels, grid, 'b'));
    // The panel's glow colour 254, 216, 1: 77 + 48, 77 + 40.8, 77 + 0.19.
    EXPECT_EQ(pixel(buttons.outputPixels, 3, 2), (Rgb{125, 118, 77}));
    EXPECT_EQ(pixel(buttons.outputPixels, 3, 3), (Rgb{125, 118, 77}));
}

// The tint adds 48 in the glow colour's direction: a red channel of 240 under pure red becomes
// 255 and green and blue stay; under white each channel gains 48.
TEST(Glow, ButtonTintIsFortyEightLevels) {
    struct Case {
        int32_t colour;
        Rgb expected;
    };
    for (const Case& c : {Case{0x0000FF, {255, 100, 50}}, Case{0xFFFFFF, {255, 148, 98}}, Case{0x000000, {240, 100, 50}}}) {
        RenderBuffers b = gridBuffers({"b"});
        b.outputPixels(3, 1, 1) = 240;
        b.outputPixels(2, 1, 1) = 100;
        b.outputPixels(1, 1, 1) = 50;
        EffectSettings s = glowSettings(50, 80);
        s.glowColour = c.colour;
        ASSERT_TRUE(run(renderButtonGlow, b, s));
        EXPECT_EQ(pixel(b.outputPixels, 1, 1), c.expected) << std::hex << c.colour;
    }
}

// A probe past the border reads the border pixel: next to a display along the left border, at
// reach 2, the three probes of the first ring that fall on the display and the three of the
// second that fall past the border count, 6 x 1/8 = 0.75: K G = 38.25, times 1, 0.5, 0.25.
TEST(Glow, ProbesPastTheBorderReadTheBorderPixel) {
    const std::vector<const char*> grid = {"dffff", "dffff", "dffff", "dffff", "dffff"};
    RenderBuffers b = gridBuffers(grid);
    ASSERT_TRUE(run(renderDisplayGlow, b, glowSettings(20, 20)));
    EXPECT_EQ(pixel(b.outputPixels, 2, 3), (Rgb{115, 96, 87}));  // 115.25, 96.125, 86.5625
    // The second column's corner pixel: its probes above and below the image read row 1 and 5.
    EXPECT_EQ(pixel(b.outputPixels, 2, 1), (Rgb{115, 96, 87}));
}

// Text and glow text take the display glow, never the button glow; line pixels take both.
TEST(Glow, TextTakesDisplayGlowOnly) {
    const std::vector<const char*> grid = {"tdlg", "tblg"};
    RenderBuffers display = gridBuffers(grid);
    ASSERT_TRUE(run(renderDisplayGlow, display, glowSettings(50, 20)));
    for (const auto& [x, y] : {std::pair{1, 1}, {3, 1}, {4, 1}, {1, 2}, {3, 2}, {4, 2}})
        EXPECT_NE(pixel(display.outputPixels, x, y), kUntouchedRgb) << x << "," << y;
    EXPECT_EQ(pixel(display.outputPixels, 2, 1), kUntouchedRgb);

    RenderBuffers buttons = gridBuffers(grid);
    ASSERT_TRUE(run(renderButtonGlow, buttons, glowSettings(50, 20)));
    for (const auto& [x, y] : {std::pair{1, 1}, {4, 1}, {1, 2}, {4, 2}})
        EXPECT_EQ(pixel(buttons.outputPixels, x, y), kUntouchedRgb) << x << "," << y;
    EXPECT_NE(pixel(buttons.outputPixels, 3, 1), kUntouchedRgb);
    EXPECT_NE(pixel(buttons.outputPixels, 3, 2), kUntouchedRgb);
    EXPECT_NE(pixel(buttons.outputPixels, 2, 1), kUntouchedRgb);  // a display pixel glows too
}

// Both passes against the plain walk on random templates with several settings, on 1, 2 and 8
// threads.
TEST(Glow, MatchesThePlainWalkOnRandomTemplates) {
    std::mt19937 rng(28117);
    const std::pair<int, int> settings[] = {{50, 80}, {100, 100}, {13, 30}, {77, 15}, {1, 6}};
    for (int round = 0; round < 12; ++round) {
        const int w = 20 + int(rng() % 60), h = 20 + int(rng() % 60);
        const RenderBuffers start = randomBuffers(rng, w, h, 'f', "dbtgla");
        RenderBuffers withOutput = start;
        for (std::size_t i = 0; i < withOutput.outputPixels.byteCount(); ++i) withOutput.outputPixels.data()[i] = uint8_t(rng());
        const auto [brightness, reach] = settings[std::size_t(round) % std::size(settings)];
        EffectSettings s = glowSettings(brightness, reach);
        s.glowColour = int32_t(rng() & 0xFFFFFF);
        const RenderColors c = colours({float(rng() % 256), float(rng() % 256), float(rng() % 256)});
        for (bool buttons : {false, true}) {
            RenderBuffers plain = withOutput;
            plainGlow(plain, buttons ? buttonGlowParams(s) : displayGlowParams(s, c), buttons);
            for (int threads : {1, 2, 8}) {
                RenderBuffers b = withOutput;
                ASSERT_TRUE(run(buttons ? renderButtonGlow : renderDisplayGlow, b, s, c, threads));
                ASSERT_EQ(b.outputPixels, plain.outputPixels)
                    << "round " << round << (buttons ? " button" : " display") << " glow, " << threads << " threads";
            }
        }
    }
}

// The display glow's preview row stays at 3; the button glow's is R above the top-most button.
TEST(Glow, StagePreviewRowTableAndStop) {
    const std::vector<const char*> grid = {"ffff", "ffff", "ffff", "fffb", "fbbb", "dddd"};
    struct Case {
        Pass pass;
        const char* stage;
        int reach;
        int previewY;
    };
    const Case cases[] = {{Pass::DisplayGlow, "Rendering Display Glow...", 80, 3},
                          {Pass::ButtonGlow, "Rendering Button Glow...", 20, 2},
                          {Pass::ButtonGlow, "Rendering Button Glow...", 5, 4},
                          {Pass::ButtonGlow, "Rendering Button Glow...", 100, -6}};
    for (const Case& c : cases) {
        RenderBuffers b = gridBuffers(grid);
        RenderBuffers direct = b;
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        ASSERT_TRUE(runPass(c.pass, b, {glowSettings(50, c.reach), colours()}, b.edgeMapPixels, job));
        EXPECT_EQ(view.stageCaptions, QStringList{QString::fromLatin1(c.stage)});
        EXPECT_EQ(job.previewY, c.previewY) << c.stage << " " << c.reach;
        ASSERT_TRUE(run(c.pass == Pass::DisplayGlow ? renderDisplayGlow : renderButtonGlow, direct, glowSettings(50, c.reach)));
        EXPECT_EQ(b.outputPixels, direct.outputPixels) << c.stage;
    }
    EXPECT_STREQ(passEntry(Pass::DisplayGlow).name, "display glow");
    EXPECT_STREQ(passEntry(Pass::ButtonGlow).name, "button glow");

    // A stop after the first column leaves every later column as it was.
    for (RenderPass pass : {renderDisplayGlow, renderButtonGlow}) {
        for (int threads : {1, 8}) {
            std::vector<std::string> rows(64, std::string(96, 'f'));
            for (int y = 20; y < 40; ++y) rows[std::size_t(y)].replace(0, 96, 96, y % 2 ? 'd' : 'b');
            std::vector<const char*> grid64;
            for (const std::string& r : rows) grid64.push_back(r.c_str());
            RenderBuffers w = gridBuffers(grid64);
            fakes::RecordingRenderView stopView;
            RenderJob stopJob(stopView, w);
            stopJob.setThreadCount(threads);
            stopView.onPump = [&] {
                if (stopJob.perCompl() > 0) stopJob.requestStop();
            };
            EXPECT_FALSE(pass(w, {glowSettings(50, 80), colours()}, w.edgeMapPixels, stopJob));
            EXPECT_NE(pixel(w.outputPixels, 1, 19), kUntouchedRgb);
            for (int y = 1; y <= 64; ++y)
                for (int x = 2; x <= w.imgWidth; ++x)
                    ASSERT_EQ(pixel(w.outputPixels, x, y), kUntouchedRgb) << threads << " threads at " << x << "," << y;
        }
    }
}
