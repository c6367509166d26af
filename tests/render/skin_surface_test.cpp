#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

#include "designer/render/edge_map.h"
#include "designer/render/edge_scan.h"
#include "designer/render/skin_surface.h"
#include "designer/render/surface_shade.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/testing/sample_skin.h"
#include "support/golden_bytes.h"

using namespace raster;
using namespace render;

namespace {

// Key colours of the small grids: f form area, a flat area, b buttons, d display, t text,
// g glow text; anything else (l) is a line pixel, drawn black.
const KeyColors kKeys{0x808080, 0x00FFFF, 0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00};
const uint8_t kUntouched = 77;

int32_t colourOf(char c) {
    switch (c) {
    case 'f': return kKeys.back;
    case 'a': return kKeys.flat;
    case 'b': return kKeys.buttons;
    case 'd': return kKeys.display;
    case 't': return kKeys.text;
    case 'g': return kKeys.glow;
    default: return 0;
    }
}

RenderBuffers gridBuffers(const std::vector<const char*>& rows, uint8_t textureLevel = 128) {
    const int w = int(std::strlen(rows[0]));
    const int h = int(rows.size());
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            b.templatePixels.setColorAt(x, y, colourOf(rows[std::size_t(y - 1)][x - 1]));
        }
    }
    b.texturePixels = PixelBuffer(w, h);
    b.texturePixels.fill(textureLevel);
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(kUntouched);
    b.edgeMapPixels = PixelBuffer(w, h);
    return b;
}

RenderColors colours() {
    RenderColors c;
    c.keys = kKeys;
    c.formArea = {150, 140, 120};
    c.buttons = {100, 60, 20};
    c.text = {250, 200, 40};
    return c;
}

// No texture contrast, no bevel depth, no colour variance, no glow, brightness 1.
raster::EffectSettings flatSettings() {
    raster::EffectSettings s;
    s.textureContrast = 0;
    s.edgeDepth = 0;
    s.skinBrightness = 50;
    s.activeButton = 0;
    s.mouseDown = 0;
    s.autolevelOut = s.adjustRed = s.adjustGreen = s.adjustBlue = 0;
    return s;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "," << c.g << "," << c.b; }
Rgb pixel(const PixelBuffer& p, int x, int y) { return {p(3, x, y), p(2, x, y), p(1, x, y)}; }
Rgb rgbOf(const SkinColor& c) { return {int(c.red), int(c.green), int(c.blue)}; }

bool renderPass(RenderBuffers& b, const raster::EffectSettings& s, int mode, const RenderColors& c = colours()) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    return renderSkinSurface(b, {s, c}, b.edgeMapPixels, job, mode);
}

const std::vector<const char*> kButtonGrid = {
    "fffffffffffff",  //
    "fffbbbbbbbfff",  //
    "fffbbttbbbfll",  //
    "fffbbggbbbfff",  //
    "fffbbbbbbbfaa",  //
    "fffbbbbbbbfdd",  //
    "fffffffffffff",
};

}  // namespace

TEST(SkinSurface, FlatSettingsPaintEveryRegionPixelInTheSkinColourAndCopyLinesInMode0Only) {
    for (int mode = 0; mode <= 3; ++mode) {
        RenderBuffers b = gridBuffers(kButtonGrid, 37);
        ASSERT_TRUE(renderPass(b, flatSettings(), mode));
        const Rgb skin = rgbOf(mode == 0 ? colours().formArea : colours().buttons);
        const char key = mode == 0 ? 'f' : 'b';
        for (int y = 1; y <= b.imgHeight; ++y) {
            for (int x = 1; x <= b.imgWidth; ++x) {
                const char c = kButtonGrid[std::size_t(y - 1)][x - 1];
                Rgb want{kUntouched, kUntouched, kUntouched};
                if (c == key) want = skin;
                else if (c == 'l' && mode == 0) want = {0, 0, 0};
                EXPECT_EQ(pixel(b.outputPixels, x, y), want) << "mode " << mode << " at " << x << "," << y;
                EXPECT_EQ(b.outputPixels(4, x, y), kUntouched);
            }
        }
    }
}

// A button across the whole height (the clamped probe makes the image border no edge), light
// from 315 degrees, Edge Width 2 and Edge Depth 10 (depth 10 / 5 / (2^2 / 2) = 1). Only the
// neighbours at distance 1 and sqrt 2 weigh: 1 - 1/2 and 1 - sqrt(2)/2. On the left edge the
// outside neighbours lie at 225, 270 and 315 degrees from straight down (weights cos pi,
// cos(-5 pi / 4), cos(-3 pi / 2)): I = 1 + 0.29289 + 0.35355 = 1.64645. On the right edge
// (135, 90 and 45 degrees, weights cos(-pi / 2), cos(-pi / 4), cos 0): I = 1 - 0.35355 - 0.29289 = 0.35355.
TEST(SkinSurface, WorkedBevelOnTheLeftAndRightEdgesOfAButton) {
    const std::vector<const char*> grid(6, "ffbbbbbbff");
    raster::EffectSettings s = flatSettings();
    s.edgeWidth = 2;
    s.edgeDepth = 10;
    s.lightAngle = 315;
    RenderBuffers b = gridBuffers(grid);
    ASSERT_TRUE(renderPass(b, s, 1));
    for (int y = 1; y <= 6; ++y) {
        EXPECT_EQ(pixel(b.outputPixels, 3, y), (Rgb{165, 99, 33})) << y;  // 164.645, 98.787, 32.929
        EXPECT_EQ(pixel(b.outputPixels, 4, y), (Rgb{100, 60, 20})) << y;  // no neighbour within reach
        EXPECT_EQ(pixel(b.outputPixels, 8, y), (Rgb{35, 21, 7})) << y;    // 35.355, 21.213, 7.071
    }
    // The form area beside the button: its right neighbour is outside, as on a button's right edge.
    RenderBuffers f = gridBuffers(grid);
    ASSERT_TRUE(renderPass(f, s, 0));
    EXPECT_EQ(pixel(f.outputPixels, 2, 3), (Rgb{53, 49, 42}));  // 0.35355 x 150, 140, 120
    EXPECT_EQ(pixel(f.outputPixels, 9, 3), (Rgb{247, 231, 198}));
}

// A button reaching the right border of a 12 x 8 picture, light from 315 degrees, Edge Width 2,
// Edge Depth 10 (depth 1), flat texture: each pixel is 1 minus the sum, over neighbours outside
// the region, of (1 - distance / 2) x Cos(L - direction). Outside neighbours straight above or
// to the left add 0.35355, up-left adds 0.29289, up-right and down-left add 0; straight below
// or to the right take 0.35355 away, down-right 0.29289. Probes past the border read the border
// pixel, so the button's right end is no edge. Expected pixels, by letter (I x skin colour):
//   C 2 = 1 + 0.35355 + 0.29289 + 0.35355     L 1.64645 = 1 + 0.35355 + 0.29289
//   i 1 (nothing, or up-left and left gains cancelled by the losses below)
//   D 0.35355 = 1 - 0.35355 - 0.29289         h 0.70711 = 1 - 0.29289
//   m 0.64645 = 1 - 0.35355                   u 1.35355 = 1 + 0.35355
//   . not the pass's region: left as it was.
TEST(SkinSurface, WorkedSmallPictureInBothRegions) {
    const std::vector<const char*> grid = {
        "ffffffffffff", "ffffffffffff", "fffbbbbbbbbb", "fffbbbbbbbbb",
        "fffbbbbbbbbb", "fffbbbbbbbbb", "fffbbbbbbbbb", "ffffffffffff",
    };
    struct Case {
        int mode;
        std::map<char, Rgb> shades;
        std::vector<const char*> expected;
    };
    const Case cases[] = {
        {1,
         {{'C', {200, 120, 40}}, {'L', {165, 99, 33}}, {'i', {100, 60, 20}}, {'D', {35, 21, 7}}},
         {"............", "............", "...CLLLLLLLL", "...Liiiiiiii",
          "...Liiiiiiii", "...Liiiiiiii", "...iDDDDDDDD", "............"}},
        {0,
         // 150, 140, 120 times the factors: 0.35355 gives 53.03, 49.50 (49.497), 42.43.
         {{'i', {150, 140, 120}}, {'h', {106, 99, 85}}, {'D', {53, 49, 42}}, {'m', {97, 91, 78}},
          {'u', {203, 189, 162}}, {'L', {247, 231, 198}}},
         {"iiiiiiiiiiii", "iihDDDDDDDDD", "iiD.........", "iiD.........",
          "iiD.........", "iiD.........", "iim.........", "iiiuLLLLLLLL"}},
    };
    raster::EffectSettings s = flatSettings();
    s.edgeWidth = 2;
    s.edgeDepth = 10;
    s.lightAngle = 315;
    for (const Case& c : cases) {
        RenderBuffers b = gridBuffers(grid);
        ASSERT_TRUE(renderPass(b, s, c.mode));
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 12; ++x) {
                const char letter = c.expected[std::size_t(y - 1)][x - 1];
                const Rgb want = letter == '.' ? Rgb{kUntouched, kUntouched, kUntouched} : c.shades.at(letter);
                EXPECT_EQ(pixel(b.outputPixels, x, y), want) << "mode " << c.mode << " at " << x << "," << y;
            }
        }
    }
}

TEST(SkinSurface, EdgeWidthOneRendersNoBevel) {
    raster::EffectSettings s = flatSettings();
    s.edgeWidth = 1;
    s.edgeDepth = 20;
    s.activeButton = s.mouseDown = 100;
    for (int mode = 0; mode <= 3; ++mode) {
        RenderBuffers b = gridBuffers(kButtonGrid);
        ASSERT_TRUE(renderPass(b, s, mode));
        const int x = mode == 0 ? 3 : 4;
        EXPECT_EQ(pixel(b.outputPixels, x, 2), rgbOf(mode == 0 ? colours().formArea : colours().buttons)) << mode;
    }
}

TEST(SkinSurface, EdgeMapOf255SuppressesTheBevelInModes0And1Only) {
    raster::EffectSettings s = flatSettings();
    s.edgeWidth = 3;
    s.edgeDepth = 12;
    s.activeButton = s.mouseDown = 60;
    for (int mode = 0; mode <= 3; ++mode) {
        RenderBuffers scanned = gridBuffers(kButtonGrid);
        ASSERT_TRUE(renderPass(scanned, s, mode));
        RenderBuffers skipped = gridBuffers(kButtonGrid);
        skipped.edgeMapPixels.fill(255);
        ASSERT_TRUE(renderPass(skipped, s, mode));
        const int x = mode == 0 ? 3 : 4;  // next to an edge
        const Rgb skin = rgbOf(mode == 0 ? colours().formArea : colours().buttons);
        EXPECT_NE(pixel(scanned.outputPixels, x, 3), skin) << mode;
        if (mode <= 1) {
            EXPECT_EQ(pixel(skipped.outputPixels, x, 3), skin) << mode;
        } else {
            EXPECT_EQ(skipped.outputPixels, scanned.outputPixels) << mode;
        }
    }
    // A map value of 1 still scans.
    RenderBuffers one = gridBuffers(kButtonGrid);
    one.edgeMapPixels.fill(1);
    ASSERT_TRUE(renderPass(one, s, 1));
    EXPECT_NE(pixel(one.outputPixels, 4, 3), rgbOf(colours().buttons));
}

TEST(SkinSurface, DownButtonsSeeTheTextureOnePixelRightAndDownHeldInsideTheImage) {
    const std::vector<const char*> grid(7, "bbbbbbbbb");
    raster::EffectSettings s = flatSettings();
    s.textureContrast = 100;  // contrast 0.5
    RenderBuffers up = gridBuffers(grid);
    samples::fillSampleTexture(up.texturePixels, 3);
    RenderBuffers down = up;
    ASSERT_TRUE(renderPass(up, s, 1));
    ASSERT_TRUE(renderPass(down, s, 3));
    for (int y = 1; y <= 7; ++y)
        for (int x = 1; x <= 9; ++x)
            EXPECT_EQ(pixel(down.outputPixels, x, y), pixel(up.outputPixels, std::max(1, x - 1), std::max(1, y - 1)))
                << x << "," << y;
}

TEST(SkinSurface, GlowTextLightsActiveAndDownButtonsInTheTextColour) {
    raster::EffectSettings s = flatSettings();
    s.edgeWidth = 3;
    s.activeButton = 50;
    s.mouseDown = 100;
    Rgb seen[4];
    for (int mode = 1; mode <= 3; ++mode) {
        RenderBuffers b = gridBuffers(kButtonGrid);
        ASSERT_TRUE(renderPass(b, s, mode));
        seen[mode] = pixel(b.outputPixels, 8, 4);  // two to the right of the glow text
    }
    EXPECT_EQ(seen[1], rgbOf(colours().buttons));
    EXPECT_GT(seen[2].r, 100);
    EXPECT_GT(seen[3].r, seen[2].r);
}

TEST(SkinSurface, AutoToneWithABlackSkinColourGivesBlack) {
    raster::EffectSettings s = flatSettings();
    s.autoTone = true;
    RenderColors c = colours();
    c.buttons = {0, 0, 0};
    RenderBuffers b = gridBuffers(kButtonGrid);
    ASSERT_TRUE(renderPass(b, s, 1, c));
    EXPECT_EQ(pixel(b.outputPixels, 4, 2), (Rgb{0, 0, 0}));
}

TEST(SkinSurface, ParametersKeepTheirPrecision) {
    raster::EffectSettings s;
    s.textureContrast = 30;
    s.edgeWidth = 5;
    s.edgeDepth = 10;
    s.textureThreshold = 2;
    s.redLevel = 150;
    s.greenLevel = 100;
    s.blueLevel = 10;
    s.autolevelOut = 1;
    s.adjustRed = 1;
    s.adjustGreen = 0;
    s.adjustBlue = 1;
    s.autoTone = true;
    const SkinSurfaceParams p = skinSurfaceParams(s, colours(), 0);
    EXPECT_EQ(p.textureContrast, 0.15f);
    EXPECT_EQ(p.bevelDepth, 0.16);   // 10 / 5 / (5^2 / 2), in double
    EXPECT_EQ(p.threshold, 5.1f);    // 2 / 100 * 255
    EXPECT_EQ(p.redLevel, 3.0f);     // 1.5 stretched: (1.5 - 1) * 4 + 1
    EXPECT_EQ(p.greenLevel, 1.0f);
    EXPECT_EQ(p.blueLevel, 0.1f);
    EXPECT_EQ(p.autolevel, 595.199951f);          // (3 + 0.1) * 192 in single precision
    EXPECT_EQ(p.lightAngle, 0.785398185f);        // 45 degrees
    EXPECT_EQ(p.colourDamping, 0.93658536672592163);  // 384 / 410 in single precision
}

TEST(SkinSurface, StageCaptionsPreviewRowAndCancel) {
    const char* captions[] = {"Rendering Form Area...", "Rendering Up Buttons...", "Rendering Active Buttons...",
                              "Rendering Down Buttons..."};
    for (int mode = 0; mode <= 3; ++mode) {
        RenderBuffers b = gridBuffers(kButtonGrid);
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        ASSERT_TRUE(renderSkinSurface(b, {flatSettings(), colours()}, b.edgeMapPixels, job, mode));
        EXPECT_EQ(view.stageCaptions, QStringList{QString::fromLatin1(captions[mode])});
        EXPECT_EQ(job.previewY, mode == 0 ? 1 : 2);
    }

    RenderBuffers b = gridBuffers(kButtonGrid);
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    view.onPump = [&] {
        if (job.perCompl() > 0) job.requestStop();
    };
    EXPECT_FALSE(renderSkinSurface(b, {flatSettings(), colours()}, b.edgeMapPixels, job, 0));
    EXPECT_EQ(view.statusTexts, QStringList{QStringLiteral("Operation Cancelled.")});
    EXPECT_EQ(pixel(b.outputPixels, 1, 1), rgbOf(colours().formArea));
    EXPECT_EQ(pixel(b.outputPixels, 2, 1), (Rgb{kUntouched, kUntouched, kUntouched}));  // after the stop
}

namespace {

// The values the scan reads once, worked out here from the settings (all within their slider
// ranges) as the table of the pass names them: Singles except D, the depth and the damping.
struct LiteralParams {
    int reach;                    // D
    double bevelDepth;            // edge depth / 5 / (D^2 / 2)
    float textureContrast;        // c
    float brightness;             // bright
    float threshold;              // thr
    float redLevel, greenLevel, blueLevel;
    float activeGlow, downGlow;   // gA, gD
    float autolevel;              // A
    float lightAngle;             // L
    double colourDamping;         // ClrDamp
};

float literalLevel(int slider) {
    float v = float(slider / 100.0);
    if (v > 1) v = (v - 1) * 4 + 1;
    return v;
}

LiteralParams literalParams(const raster::EffectSettings& s, const RenderColors& col, int mode) {
    LiteralParams p{};
    p.reach = s.edgeWidth;
    const double half = double(p.reach) * p.reach / 2;
    p.bevelDepth = s.edgeDepth / 5.0 / half;
    p.textureContrast = float(s.textureContrast / 200.0);
    p.brightness = float(s.skinBrightness / 50.0);
    p.threshold = float(s.textureThreshold / 100.0 * 255);
    p.redLevel = literalLevel(s.redLevel);
    p.greenLevel = literalLevel(s.greenLevel);
    p.blueLevel = literalLevel(s.blueLevel);
    p.activeGlow = float(s.activeButton / 50.0 / half);
    p.downGlow = float(s.mouseDown / 50.0 / half);
    const float cR = s.adjustRed == 1, cG = s.adjustGreen == 1, cB = s.adjustBlue == 1;
    p.autolevel = s.autolevelOut == 1 ? (cR * p.redLevel + cG * p.greenLevel + cB * p.blueLevel) * 192 : 0;
    p.lightAngle = float((360 - s.lightAngle) * std::numbers::pi / 180);
    const SkinColor& skin = mode == 0 ? col.formArea : col.buttons;
    p.colourDamping = s.autoTone ? double(384.0f / (skin.red + skin.green + skin.blue)) : 1;
    return p;
}

// The probe held inside the image.
void clampProbe(int& x, int& y, int w, int h) {
    x = std::clamp(x, 1, w);
    y = std::clamp(y, 1, h);
}

// The pass as the scan is written out, pixel by pixel, without anything computed ahead.
void literalSkinSurface(RenderBuffers& b, const raster::EffectSettings& s, const RenderColors& col, int mode) {
    const LiteralParams p = literalParams(s, col, mode);
    const double pi = std::numbers::pi;
    const KeyColors& k = col.keys;
    const int32_t K = mode == 0 ? k.back : k.buttons;
    const SkinColor& skin = mode == 0 ? col.formArea : col.buttons;
    const int W = b.imgWidth;
    const int H = b.imgHeight;
    // An edge map that does not cover the picture is none.
    const bool mapped = b.edgeMapPixels.width() >= W && b.edgeMapPixels.height() >= H;
    auto store = [](double v) { return uint8_t(!(v > 0) ? 0 : v > 255 ? 255 : std::nearbyint(v)); };
    for (int x = 1; x <= W; ++x) {
        for (int y = 1; y <= H; ++y) {
            const int32_t T = b.templatePixels.colorAt(x, y);
            if (mode == 0 && T != k.back) {
                if (T != k.flat && T != k.glow && T != k.display && T != k.text && T != k.buttons)
                    for (int ch = 1; ch <= 3; ++ch) b.outputPixels(ch, x, y) = b.templatePixels(ch, x, y);
                continue;
            }
            if (mode != 0 && T != k.buttons) continue;
            float I = 1, g = 0;
            int sx = x, sy = y;
            if (mode == 3) {
                sx = x - 1;
                sy = y - 1;
                clampProbe(sx, sy, W, H);
            }
            const PixelBuffer& tex = b.texturePixels;
            float t = float((tex(1, sx, sy) + tex(2, sx, sy) + tex(3, sx, sy)) / 3.0);
            if (p.autolevel != 0 && t < p.threshold) t = p.autolevel;
            const float S = (t / 128 - 1) * p.textureContrast + (1 - p.textureContrast);
            if (mode >= 2 || !mapped || b.edgeMapPixels(3, x, y) <= 1) {
                for (int dx = -p.reach; dx <= p.reach; ++dx) {
                    for (int dy = -p.reach; dy <= p.reach; ++dy) {
                        float th = float(std::atan(dx / (dy + 1E-22)));
                        if (dy < 0) th = float(th + pi);
                        else if (dx <= 0) th = float(th + 2 * pi);
                        const float w = float(std::cos(double(p.lightAngle - th)));
                        float d = float(std::sqrt(std::pow(10 * std::abs(dx), 2) + std::pow(10 * std::abs(dy), 2)) /
                                        (10 * p.reach));
                        if (!(d > 0 && d <= 1)) continue;
                        d = 1 - d;
                        int px = x + dx, py = y + dy;
                        clampProbe(px, py, W, H);
                        int32_t N = b.templatePixels.colorAt(px, py);
                        if (mode == 2 && N == k.glow) g = g + p.activeGlow * d;
                        if (mode == 3 && N == k.glow) g = g + p.downGlow * d;
                        if (!s.indentedText && (N == k.text || N == k.glow)) N = K;
                        if (N != K) {
                            float V = float(d * w * p.bevelDepth);
                            if (mode == 3 && w < 0 && d > 0.5) V = float(V - V * ((d - 0.5) * 25));
                            I = I - V;
                        }
                    }
                }
            }
            I = float(I * S * p.colourDamping);
            I = I * p.brightness;
            double r = I * skin.red, gr = I * skin.green, bl = I * skin.blue;
            if (tex(3, x, y) < p.threshold && s.adjustRed == 1) r = p.redLevel * r;
            if (tex(2, x, y) < p.threshold && s.adjustGreen == 1) gr = p.greenLevel * gr;
            if (tex(1, x, y) < p.threshold && s.adjustBlue == 1) bl = p.blueLevel * bl;
            if (mode >= 2 && g > 0) {
                r += g * col.text.red;
                gr += g * col.text.green;
                bl += g * col.text.blue;
            }
            b.outputPixels(3, x, y) = store(r);
            b.outputPixels(2, x, y) = store(gr);
            b.outputPixels(1, x, y) = store(bl);
        }
    }
}

struct SettingsCase {
    const char* name;
    int edgeWidth, edgeDepth, contrast, threshold, active, down;
    bool variance, indent, autoTone;
    double angle;
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

raster::EffectSettings settingsOf(const SettingsCase& c) {
    raster::EffectSettings s;
    s.edgeWidth = c.edgeWidth;
    s.edgeDepth = c.edgeDepth;
    s.textureContrast = c.contrast;
    s.textureThreshold = c.threshold;
    s.activeButton = c.active;
    s.mouseDown = c.down;
    s.autolevelOut = s.adjustRed = s.adjustBlue = c.variance;
    s.redLevel = 150;
    s.blueLevel = 40;
    s.indentedText = c.indent;
    s.autoTone = c.autoTone;
    s.lightAngle = c.angle;
    return s;
}

const SettingsCase kSettingsCases[] = {
    {"Defaults", 5, 10, 30, 2, 26, 70, false, false, false, 315},
    {"WideDeepBevel", 12, 20, 60, 10, 80, 100, false, false, false, 315},
    {"VarianceAndAutolevel", 4, 8, 100, 40, 26, 70, true, false, true, 120},
    {"IndentedText", 6, 14, 0, 2, 50, 50, false, true, false, 200.5},
    {"NarrowEdge", 2, 20, 50, 100, 100, 100, true, true, true, 0},
};

class SkinSurfaceSettings : public ::testing::TestWithParam<SettingsCase> {};

}  // namespace

// Runs with one lane kernel chosen, then lets the pass choose again.
struct KernelChoice {
    explicit KernelChoice(ScanKernel kernel) { chooseScanKernel(kernel); }
    ~KernelChoice() { chooseScanKernel(std::nullopt); }
};

const char* kernelName(ScanKernel k) {
    switch (k) {
    case ScanKernel::Portable: return "portable";
    case ScanKernel::Sse2: return "sse2";
    case ScanKernel::Avx512: return "avx512";
    }
    return "?";
}

// The pass computes its per-neighbour terms once and skips neighbourhoods without edges; its
// bytes are those of the scan written out pixel by pixel, with every lane kernel this machine
// runs, on one thread (whole runs of lanes in wide bands) and on three (narrow bands).
TEST_P(SkinSurfaceSettings, MatchesTheLiteralScanInEveryMode) {
    const raster::EffectSettings s = settingsOf(GetParam());
    const QSize canvas(150, 110);
    const RenderColors col = samples::sampleColors();
    const RenderBuffers start = samples::sampleBuffers(samples::sampleTemplate(canvas, 6), canvas, 5);
    for (int mode = 0; mode <= 3; ++mode) {
        RenderBuffers literal = start;
        literalSkinSurface(literal, s, col, mode);
        for (ScanKernel kernel : scanKernelsHere()) {
            KernelChoice choice(kernel);
            for (int threads : {1, 3}) {
                RenderBuffers fast = start;
                fakes::NullRenderView view;
                RenderJob job(view, fast);
                job.setThreadCount(threads);
                ASSERT_TRUE(renderSkinSurface(fast, {s, col}, fast.edgeMapPixels, job, mode));
                ASSERT_EQ(fast.outputPixels, literal.outputPixels)
                    << "mode " << mode << ", " << kernelName(kernel) << ", " << threads << " threads";
            }
        }
    }
}

// Pictures narrower or lower than a run of lanes or than the reach: every neighbour outside the
// picture reads the nearest border pixel, with every kernel, as the scan written out does.
TEST(SkinSurface, SmallPicturesUnderAWideReachMatchTheLiteralScan) {
    const std::vector<std::vector<const char*>> grids = {
        {"b"},
        {"fb"},
        kButtonGrid,
        {"ffffffffffffffffbbbbbbbbbbbbbbbbbbbbbbbbfffff", "fffgggffffffffffbbbttbbbbggbbbbbbbbbbbbbfllff",
         "aaaaaaddddddffffbbbbbbbbbbbbbbbbbbbbbbbbfffff"},
    };
    for (int edgeWidth : {3, 32}) {
        raster::EffectSettings s;
        s.edgeWidth = edgeWidth;
        s.edgeDepth = 20;
        s.activeButton = 60;
        s.mouseDown = 90;
        for (const auto& grid : grids) {
            for (int mode = 0; mode <= 3; ++mode) {
                RenderBuffers literal = gridBuffers(grid, 90);
                literalSkinSurface(literal, s, colours(), mode);
                for (ScanKernel kernel : scanKernelsHere()) {
                    KernelChoice choice(kernel);
                    RenderBuffers fast = gridBuffers(grid, 90);
                    ASSERT_TRUE(renderPass(fast, s, mode));
                    ASSERT_EQ(fast.outputPixels, literal.outputPixels)
                        << grid[0] << ", edge width " << edgeWidth << ", mode " << mode << ", " << kernelName(kernel);
                }
            }
        }
    }
}

namespace {

// A random template: the form area with blobs of the other key colours (buttons, flat areas,
// displays, text, glow text, form area again inside them) and line pixels, of a random size
// (narrow, odd and wider than a block of lanes); a random texture; an edge map of random
// values, or none.
struct RandomTemplate {
    RenderBuffers buffers;
    raster::EffectSettings settings;
};

// The colours templates are drawn in: key colours (buttons twice), a line colour and black.
const int32_t kDrawnColours[] = {kKeys.buttons, kKeys.buttons, kKeys.flat, kKeys.display, kKeys.text,
                                 kKeys.glow,    kKeys.back,    0x102030,   0};

void drawTheRest(std::mt19937& random, int reach, RandomTemplate& t);

// A w x h template of form area only.
RandomTemplate formAreaOnly(int w, int h) {
    RandomTemplate t;
    RenderBuffers& b = t.buffers;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) b.templatePixels.setColorAt(x, y, kKeys.back);
    return t;
}

RandomTemplate randomTemplate(std::mt19937& random, int reach) {
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Narrow or low pictures; pictures large enough to run in bands on several threads (bands of
    // one column up to whole runs of lanes); others up to a side that keeps the walk written out
    // quick.
    int w = 0, h = 0;
    switch (uniform(0, 3)) {
    case 0:
        w = uniform(1, 5);
        h = uniform(1, 40);
        if (uniform(0, 1)) std::swap(w, h);
        break;
    case 1:
        w = uniform(2, 110);
        h = (4096 + w - 1) / w + uniform(0, 9);
        break;
    default: {
        const int side = reach <= 6 ? 110 : reach <= 16 ? 72 : 48;
        w = uniform(1, side);
        h = uniform(1, side);
    }
    }
    RandomTemplate t = formAreaOnly(w, h);
    RenderBuffers& b = t.buffers;
    const int blobs = uniform(0, 8);
    for (int i = 0; i < blobs; ++i) {
        const int32_t colour = kDrawnColours[uniform(0, 8)];
        const int x0 = uniform(1, w), y0 = uniform(1, h);
        const int rx = uniform(0, std::max(1, w / 2)), ry = uniform(0, std::max(1, h / 2));
        const bool round = uniform(0, 1) == 1;
        for (int y = std::max(1, y0 - ry); y <= std::min(h, y0 + ry); ++y) {
            for (int x = std::max(1, x0 - rx); x <= std::min(w, x0 + rx); ++x) {
                const double u = rx ? double(x - x0) / rx : 0, v = ry ? double(y - y0) / ry : 0;
                if (!round || u * u + v * v <= 1) b.templatePixels.setColorAt(x, y, colour);
            }
        }
    }
    // Lines and single pixels of text, glow text and line colours.
    const int lines = uniform(0, 3);
    for (int i = 0; i < lines; ++i) {
        const int32_t colour = kDrawnColours[uniform(4, 8)];
        if (uniform(0, 1)) {
            const int y = uniform(1, h);
            for (int x = uniform(1, w); x <= w && uniform(0, 15); ++x) b.templatePixels.setColorAt(x, y, colour);
        } else {
            const int x = uniform(1, w);
            for (int y = uniform(1, h); y <= h && uniform(0, 15); ++y) b.templatePixels.setColorAt(x, y, colour);
        }
    }
    const int dots = uniform(0, 24);
    for (int i = 0; i < dots; ++i) b.templatePixels.setColorAt(uniform(1, w), uniform(1, h), kDrawnColours[uniform(0, 8)]);
    drawTheRest(random, reach, t);
    return t;
}

// Straight-edged boxes, some filled with a tile 16, 8, 4, 2 or 1 pixels wide and 4, 2 or 1 high
// repeated, so that neighbourhoods repeat across and down, with a few pixels changed, so that
// some only nearly do; texture and settings at random.
RandomTemplate repeatingTemplate(std::mt19937& random, int reach) {
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int side = reach <= 6 ? 110 : reach <= 16 ? 90 : 72;
    const int w = uniform(1, side), h = uniform(1, side);
    RandomTemplate t = formAreaOnly(w, h);
    RenderBuffers& b = t.buffers;
    const int boxes = uniform(1, 4);
    for (int i = 0; i < boxes; ++i) {
        const int x0 = uniform(1, w), y0 = uniform(1, h);
        const int x1 = uniform(x0, w), y1 = uniform(y0, h);
        const int tileW = 1 << uniform(0, 4), tileH = 1 << uniform(0, 2);
        std::vector<int32_t> tile(std::size_t(tileW * tileH));
        const bool plain = uniform(0, 1) == 1;
        const int32_t fill = kDrawnColours[uniform(0, 8)];
        for (int32_t& c : tile) c = plain ? fill : uniform(0, 1) ? kKeys.back : kDrawnColours[uniform(0, 8)];
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) b.templatePixels.setColorAt(x, y, tile[std::size_t((y % tileH) * tileW + x % tileW)]);
    }
    const int changed = uniform(0, 3);
    for (int i = 0; i < changed; ++i) b.templatePixels.setColorAt(uniform(1, w), uniform(1, h), kDrawnColours[uniform(0, 8)]);
    drawTheRest(random, reach, t);
    return t;
}

// A template's texture, edge map and settings at random.
void drawTheRest(std::mt19937& random, int reach, RandomTemplate& t) {
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    RenderBuffers& b = t.buffers;
    const int w = b.imgWidth, h = b.imgHeight;
    b.texturePixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x)
            for (int ch = 1; ch <= 4; ++ch) b.texturePixels(ch, x, y) = uint8_t(uniform(0, 255));
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(kUntouched);
    // No edge map, or one with values around the threshold of 1.
    if (uniform(0, 1) == 1) {
        b.edgeMapPixels = PixelBuffer(w, h);
        const uint8_t values[] = {0, 1, 2, 255};
        for (int y = 1; y <= b.edgeMapPixels.height(); ++y)
            for (int x = 1; x <= b.edgeMapPixels.width(); ++x) b.edgeMapPixels.setGrey(x, y, values[uniform(0, 3)]);
    }

    raster::EffectSettings& s = t.settings;
    s.edgeWidth = reach;
    s.edgeDepth = uniform(0, 20);
    s.textureContrast = uniform(0, 100);
    s.textureThreshold = uniform(1, 100);
    s.activeButton = uniform(0, 100);
    s.mouseDown = uniform(0, 100);
    s.skinBrightness = uniform(0, 100);
    s.autolevelOut = uniform(0, 1);
    s.adjustRed = uniform(0, 1);
    s.adjustGreen = uniform(0, 1);
    s.adjustBlue = uniform(0, 1);
    s.redLevel = uniform(0, 200);
    s.greenLevel = uniform(0, 200);
    s.blueLevel = uniform(0, 200);
    s.indentedText = uniform(0, 1) == 1;
    s.autoTone = uniform(0, 1) == 1;
    s.lightAngle = uniform(0, 3599) / 10.0;
}

// Where two outputs first differ, for the failure message.
std::string firstDifference(const RenderBuffers& b, const PixelBuffer& got, const PixelBuffer& want) {
    for (int y = 1; y <= want.height(); ++y)
        for (int x = 1; x <= want.width(); ++x)
            if (pixel(got, x, y) != pixel(want, x, y) || got(4, x, y) != want(4, x, y)) {
                std::ostringstream os;
                os << "at " << x << "," << y << " (template " << std::hex << b.templatePixels.colorAt(x, y) << std::dec
                   << "): " << pixel(got, x, y) << " where the scan written out gives " << pixel(want, x, y);
                return os.str();
            }
    return "no pixel differs";
}

// Every mode of the pass on a template, with every lane kernel on 1, 2, 3 and 8 threads, against
// the scan written out pixel by pixel.
void expectTheLiteralScan(const RandomTemplate& t, const std::string& which) {
    const RenderBuffers& start = t.buffers;
    for (int mode = 0; mode <= 3; ++mode) {
        RenderBuffers literal = start;
        literalSkinSurface(literal, t.settings, colours(), mode);
        for (ScanKernel kernel : scanKernelsHere()) {
            KernelChoice choice(kernel);
            for (int threads : {1, 2, 3, 8}) {
                RenderBuffers fast = start;
                fakes::NullRenderView view;
                RenderJob job(view, fast);
                job.setThreadCount(threads);
                ASSERT_TRUE(renderSkinSurface(fast, {t.settings, colours()}, fast.edgeMapPixels, job, mode));
                ASSERT_TRUE(fast.outputPixels == literal.outputPixels)
                    << firstDifference(start, fast.outputPixels, literal.outputPixels) << "; " << which << ": "
                    << start.imgWidth << " x " << start.imgHeight << ", reach " << t.settings.edgeWidth << ", mode "
                    << mode << ", " << kernelName(kernel) << ", " << threads << " threads";
            }
        }
    }
}

}  // namespace

// Random templates, reaches and settings, every mode, with and without an edge map: every lane
// kernel on 1, 2, 3 and 8 threads gives the bytes of the scan written out pixel by pixel.
TEST(SkinSurface, RandomTemplatesMatchTheLiteralScanWithEveryKernelAndThreadCount) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 64; ++round) {
        const int reach = round < 32 ? round + 1 : std::uniform_int_distribution<int>(1, 32)(random);
        expectTheLiteralScan(randomTemplate(random, reach), "round " + std::to_string(round));
        if (HasFatalFailure()) return;
    }
}

// Where blocks of pixels see the same neighbourhood as the block above or to the left, and where
// they nearly do, the pass still gives the bytes of the scan written out.
TEST(SkinSurface, RepeatingTemplatesMatchTheLiteralScan) {
    std::mt19937 random(1215);
    for (int round = 0; round < 48; ++round) {
        const int reach = std::uniform_int_distribution<int>(1, 32)(random);
        expectTheLiteralScan(repeatingTemplate(random, reach), "round " + std::to_string(round));
        if (HasFatalFailure()) return;
    }
}

// With optimisations on, the edge map lets the pass skip its scan where no edge is near: the
// skin must come out byte for byte as without them.
TEST_P(SkinSurfaceSettings, DrawnTemplateRendersTheSameWithAndWithoutRenderOptimizations) {
    raster::EffectSettings s = settingsOf(GetParam());
    const QSize canvas(320, 240);
    const RenderColors col = samples::sampleColors();
    const documents::TemplateDocument doc = samples::sampleTemplate(canvas, 12);
    for (int shadowDepth : {1, 9, 32}) {
        s.shadowDepth = shadowDepth;
        RenderBuffers results[2];
        for (int opti = 0; opti <= 1; ++opti) {
            s.useRenderOptimizations = opti == 1;
            RenderBuffers& b = results[opti];
            b = samples::sampleBuffers(doc, canvas, 9);
            fakes::NullRenderView view;
            RenderJob job(view, b);
            ASSERT_TRUE(buildEdgeMap(job, b.edgeMapPixels, doc.objects, 0, s));
            ASSERT_TRUE(renderSkinSurface(b, {s, col}, b.edgeMapPixels, job, 0));
            ASSERT_TRUE(renderSkinSurface(b, {s, col}, b.edgeMapPixels, job, 1));
        }
        int marked = 0;
        for (int y = 1; y <= canvas.height(); ++y)
            for (int x = 1; x <= canvas.width(); ++x) marked += results[1].edgeMapPixels(3, x, y) == 255;
        if (shadowDepth == 1) {
            EXPECT_GT(marked, canvas.width() * canvas.height() / 10) << "the map skips little";
        }
        ASSERT_EQ(results[0].outputPixels, results[1].outputPixels) << "shadow depth " << shadowDepth;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinSurfaceSettings, ::testing::ValuesIn(kSettingsCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

// Seeded renders kept as golden bytes: the pass gives these bytes on every machine and with
// any number of threads.
namespace {

// A template drawn by formula (no fonts): form area with a line, a flat area, a display, square
// and round buttons with text and glow-text pixels, and a button reaching past the right edge.
RenderBuffers goldenBuffers(const KeyColors& k, int w, int h) {
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            int32_t c = k.back;
            const int cx = x - 70, cy = y - 40;
            if (x >= 8 && x <= 40 && y >= 24 && y <= 50) c = k.buttons;
            if (x >= 16 && x <= 30 && y >= 34 && y <= 37) c = k.text;
            if (x >= 18 && x <= 28 && y >= 40 && y <= 42) c = k.glow;
            if (cx * cx + cy * cy <= 15 * 15) c = k.buttons;
            if (cx * cx + cy * cy <= 4 * 4) c = k.glow;
            if (x >= 6 && x <= 50 && y >= 4 && y <= 14) c = k.display;
            if (x >= 56 && x <= 86 && y >= 4 && y <= 12) c = k.flat;
            if (x >= 88 && y >= 50 && y <= 60) c = k.buttons;
            if (y == 20 && x >= 4 && x <= 90) c = 0x102030;
            b.templatePixels.setColorAt(x, y, c);
        }
    }
    b.texturePixels = PixelBuffer(w, h);
    samples::fillSampleTexture(b.texturePixels, 7);
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(77);
    b.edgeMapPixels = PixelBuffer(w, h);
    return b;
}

struct GoldenCase {
    SettingsCase settings;
    bool edgeMap;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.settings.name; }

const GoldenCase kGoldenCases[] = {
    {{"Narrow", 3, 10, 30, 2, 26, 70, false, false, false, 315}, false},
    {{"VarianceIndentAutoTone", 12, 20, 60, 40, 80, 100, true, true, true, 120}, false},
    {{"WideWithEdgeMap", 32, 16, 45, 10, 60, 90, false, false, false, 200.5}, true},
};

class SkinSurfaceGolden : public ::testing::TestWithParam<GoldenCase> {};

}  // namespace

// Every mode in turn over the same output, as Complete Skin runs them, on 1, 2 and 8 threads,
// with every lane kernel this machine runs.
TEST_P(SkinSurfaceGolden, AllModesGiveTheKeptBytes) {
    const GoldenCase& c = GetParam();
    const raster::EffectSettings s = settingsOf(c.settings);
    const RenderColors colours = samples::sampleColors();
    RenderBuffers start = goldenBuffers(colours.keys, 96, 64);
    if (c.edgeMap) {
        // Marked inside the flat area and the round button's middle band.
        for (int y = 1; y <= 64; ++y)
            for (int x = 1; x <= 96; ++x)
                if ((y >= 6 && y <= 10 && x >= 58) || (x >= 66 && x <= 74 && y >= 30 && y <= 34))
                    start.edgeMapPixels.setGrey(x, y, 255);
    }
    for (ScanKernel kernel : scanKernelsHere()) {
        KernelChoice choice(kernel);
        for (int threads : {1, 2, 8}) {
            RenderBuffers b = start;
            fakes::NullRenderView view;
            RenderJob job(view, b);
            job.setThreadCount(threads);
            for (int mode = 0; mode <= 3; ++mode) ASSERT_TRUE(renderSkinSurface(b, {s, colours}, b.edgeMapPixels, job, mode));
            EXPECT_TRUE(testkit::bytesMatchGolden(QStringLiteral(RENDER_GOLDEN_DIR "/skin_") + c.settings.name + ".bin",
                                                  b.outputPixels.data(), b.outputPixels.byteCount()))
                << kernelName(kernel) << ", " << threads << " threads";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinSurfaceGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.settings.name);
                         });

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Every lane of a run shaded by the chosen kernel against shadeOne, lane by lane, into pixels
// whose bytes start as a pattern: a wanted lane's fourth byte and every other lane keep theirs.
void expectLanesAsShadeOne(const ShadeConstants& c, uint32_t lanes, const float* I, const float* g, const float* S,
                           const uint8_t* levels, const std::string& where) {
    uint8_t before[kScanLanes * 4];
    for (int i = 0; i < kScanLanes * 4; ++i) before[i] = uint8_t(0xA5 ^ (i * 7));
    uint8_t got[kScanLanes * 4];
    std::memcpy(got, before, sizeof got);
    laneShade()(c, lanes, I, g, S, levels, got);
    for (int lane = 0; lane < kScanLanes; ++lane) {
        const uint8_t* px = got + lane * 4;
        if (!(lanes >> lane & 1)) {
            ASSERT_EQ(0, std::memcmp(px, before + lane * 4, 4)) << where << " lane " << lane << " not wanted";
            continue;
        }
        ASSERT_EQ(int(px[3]), int(before[lane * 4 + 3])) << where << " lane " << lane << " fourth byte";
        uint8_t want[3];
        shadeOne(c, I[lane], g[lane], S[lane], levels[lane], want);
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(int(px[2 - k]), int(want[k]))
                << where << " lane " << lane << " channel " << k << " I " << I[lane] << " g " << g[lane] << " S "
                << S[lane] << " levels " << int(levels[lane]);
    }
}

}  // namespace

// With unit factors a channel is I itself: halves go to even, below 0 or not a number to 0,
// above 255 to 255; the glow adds only where g is above 0, and a level multiplies before it.
TEST(SurfaceShade, EveryKernelStoresTheEdgeCasesOfTheByteAsTheSingleLane) {
    struct Case {
        float I, g;
        int levels;
        uint8_t red, green, blue;
    };
    const Case cases[] = {
        {2.5f, 0, 0, 2, 2, 2},          {3.5f, 0, 0, 4, 4, 4},          {0.5f, 0, 0, 0, 0, 0},
        {-0.5f, 0, 0, 0, 0, 0},         {-0.0f, 0, 0, 0, 0, 0},         {254.5f, 0, 0, 254, 254, 254},
        {255.5f, 0, 0, 255, 255, 255},  {1e30f, 0, 0, 255, 255, 255},   {kInf, 0, 0, 255, 255, 255},
        {-kInf, 0, 0, 0, 0, 0},         {kNaN, 0, 0, 0, 0, 0},          {10, 0, 1, 20, 10, 10},
        {10, 0, 6, 10, 20, 20},         {10, 1.5f, 0, 12, 12, 12},      {10, -1.5f, 0, 10, 10, 10},
        {10, kNaN, 0, 10, 10, 10},      {10, kInf, 0, 255, 255, 255},   {10, 0.25f, 7, 20, 20, 20},
        {kInf, -kInf, 0, 255, 255, 255},
    };
    ShadeConstants c;
    c.brightness = 1;
    c.glowing = true;
    std::fill_n(c.skin, 3, 1.0f);
    std::fill_n(c.text, 3, 1.0f);
    std::fill_n(c.level, 3, 2.0f);
    for (ScanKernel kernel : scanKernelsHere()) {
        KernelChoice choice(kernel);
        // The cases in every lane position, a run of lanes at a time.
        const int n = int(std::size(cases));
        for (int start = 0; start < n; ++start) {
            float I[kScanLanes], g[kScanLanes], S[kScanLanes];
            uint8_t levels[kScanLanes];
            for (int lane = 0; lane < kScanLanes; ++lane) {
                const Case& k = cases[(start + lane) % n];
                I[lane] = k.I;
                g[lane] = k.g;
                S[lane] = 1;
                levels[lane] = uint8_t(k.levels);
            }
            uint8_t got[kScanLanes * 4] = {};
            laneShade()(c, 0xFFFFu, I, g, S, levels, got);
            for (int lane = 0; lane < kScanLanes; ++lane) {
                const Case& k = cases[(start + lane) % n];
                uint8_t one[3];
                shadeOne(c, k.I, k.g, 1, k.levels, one);
                const uint8_t want[3] = {k.red, k.green, k.blue};
                for (int ch = 0; ch < 3; ++ch) {
                    EXPECT_EQ(int(one[ch]), int(want[ch])) << "I " << k.I << " g " << k.g << " channel " << ch;
                    EXPECT_EQ(int(got[lane * 4 + 2 - ch]), int(want[ch]))
                        << kernelName(kernel) << " I " << k.I << " g " << k.g << " channel " << ch;
                }
            }
        }
    }
}

// Random factors and sums, some not numbers, infinite or negative, glowing or not, and random
// runs of wanted lanes: every kernel gives each wanted lane the bytes of shadeOne.
TEST(SurfaceShade, EveryKernelShadesRandomRunsAsTheSingleLane) {
    std::mt19937 rng(20261215);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto value = [&](float scale) {
        switch (rng() % 16) {
        case 0: return kNaN;
        case 1: return kInf;
        case 2: return -kInf;
        case 3: return -unit(rng) * scale;
        case 4: return std::round(unit(rng) * scale * 2) / 2;
        default: return unit(rng) * scale;
        }
    };
    for (ScanKernel kernel : scanKernelsHere()) {
        KernelChoice choice(kernel);
        for (int trial = 0; trial < 4000; ++trial) {
            ShadeConstants c;
            c.damping = (rng() % 4 == 0) ? 1.0 : double(unit(rng) * 3.0f);
            c.brightness = unit(rng) * 2.0f;
            c.glowing = rng() % 2 == 0;
            for (int k = 0; k < 3; ++k) {
                c.skin[k] = unit(rng) * 255.0f;
                c.text[k] = unit(rng) * 255.0f;
                c.level[k] = unit(rng) * 2.0f;
            }
            float I[kScanLanes], g[kScanLanes], S[kScanLanes];
            uint8_t levels[kScanLanes];
            for (int lane = 0; lane < kScanLanes; ++lane) {
                I[lane] = value(2.0f);
                g[lane] = value(1.5f);
                S[lane] = value(2.0f);
                levels[lane] = uint8_t(rng() % 8);
            }
            const uint32_t lanes = trial % 3 == 0 ? 0xFFFFu : uint32_t(rng()) & 0xFFFFu;
            expectLanesAsShadeOne(c, lanes, I, g, S, levels,
                                  std::string(kernelName(kernel)) + " trial " + std::to_string(trial));
            if (HasFatalFailure()) return;
        }
    }
}
