#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/gel_buttons.h"
#include "designer/render/render_pass.h"
#include "designer/render/testing/sample_skin.h"
#include "platform/numeric.h"
#include "support/golden_bytes.h"
#include "support/pixel_buffer_grid.h"

using namespace raster;
using namespace render;

namespace {

// f form area, b buttons, t text, g glow text; l a line pixel.
const KeyColors kKeys{0x808080, 0x00FFFF, 0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00};
constexpr uint8_t kUntouched = 77;

QRgb rgbOfNumber(int32_t n) { return qRgb(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }
int32_t number(int r, int g, int b) { return r | (g << 8) | (b << 16); }

const testkit::Legend kLegend{{'f', rgbOfNumber(kKeys.back)},    {'b', rgbOfNumber(kKeys.buttons)},
                              {'t', rgbOfNumber(kKeys.text)},    {'g', rgbOfNumber(kKeys.glow)},
                              {'d', rgbOfNumber(kKeys.display)}, {'l', qRgb(16, 32, 48)}};

RenderBuffers buffersOf(PixelBuffer tpl, uint8_t texture = 128) {
    RenderBuffers b;
    b.imgWidth = tpl.width();
    b.imgHeight = tpl.height();
    b.templatePixels = std::move(tpl);
    b.texturePixels = PixelBuffer(b.imgWidth, b.imgHeight);
    b.texturePixels.fill(texture);
    b.outputPixels = PixelBuffer(b.imgWidth, b.imgHeight);
    b.outputPixels.fill(kUntouched);
    b.edgeMapPixels = PixelBuffer(b.imgWidth, b.imgHeight);
    return b;
}

// A w x h picture of one key colour with a frame of another `frame` pixels wide.
PixelBuffer framed(int w, int h, int frame, int32_t inside, int32_t outside) {
    PixelBuffer p(w, h);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            const bool in = x > frame && y > frame && x <= w - frame && y <= h - frame;
            const int32_t c = in ? inside : outside;
            p(3, x, y) = uint8_t(c), p(2, x, y) = uint8_t(c >> 8), p(1, x, y) = uint8_t(c >> 16);
        }
    return p;
}

RenderColors colours() {
    RenderColors c;
    c.keys = kKeys;
    c.shine = number(255, 255, 255);
    c.gelButtons = number(200, 100, 40);
    c.gelText = number(10, 220, 30);
    c.activeGel = number(250, 40, 120);
    c.downGel = number(20, 30, 160);
    return c;
}

// No texture, no reflection, no text shadow anywhere near.
EffectSettings plainSettings(double angle = 315) {
    EffectSettings s;
    s.gelRefraction = 4;
    s.gelLensEffect = 5;
    s.gelRefractionContrast = 75;
    s.gelReflectionWidth = 6;
    s.gelReflectionOffset = 2;
    s.gelTextShadow = 3;
    s.gelTextureTrans = 0;
    s.gelReflection = 1;
    s.gelShineOverText = 50;
    s.renderGelText = 0;
    s.lightAngle = angle;
    return s;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "," << c.g << "," << c.b; }
Rgb pixel(const PixelBuffer& p, int x, int y) { return {p(3, x, y), p(2, x, y), p(1, x, y)}; }
const Rgb kUntouchedRgb{kUntouched, kUntouched, kUntouched};

bool renderGel(RenderBuffers& b, const EffectSettings& s, int mode, const RenderColors& c = colours(), int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return renderGelButtons(b, {s, c}, b.edgeMapPixels, job, mode);
}

// ---- The pass written out plainly: every probe computed and read on its own. ----

constexpr double kDegToRad = std::numbers::pi / 180.0;

struct LiteralRays {
    int R[8];
    int hits;
    float shadow;
};

bool isTextColour(int32_t c, const KeyColors& k) { return c == k.text || c == k.glow; }

LiteralRays literalRays(const PixelBuffer& tpl, const KeyColors& k, int W, int H, float L, int shadowAt, int x, int y) {
    LiteralRays out{{}, 0, 1};
    for (int a = 0; a < 360; a += 45) {
        const float theta = float(double(float(a) + L) * kDegToRad);
        int step = 0;
        bool met = false;
        for (;;) {
            ++step;
            int xpos = int(std::nearbyint(double(x) - double(step) * std::sin(double(theta))));
            int ypos = int(std::nearbyint(double(y) - double(step) * std::cos(double(theta))));
            if (clampCursor(xpos, ypos, W, H)) break;
            const int32_t last = tpl.colorAt(xpos, ypos);
            if (a == 0 && step == shadowAt && isTextColour(last, k)) out.shadow = 0.75f;
            if (last == k.buttons && !met) {
                ++out.hits;
                met = true;
            }
            if (!(last == k.glow || last == k.text || last == k.buttons)) break;
        }
        out.R[a / 45] = step;
    }
    return out;
}

void literalGel(RenderBuffers& b, const EffectSettings& s, const RenderColors& col, int mode) {
    const KeyColors& k = col.keys;
    const int W = b.imgWidth, H = b.imgHeight;
    auto split = [](int32_t c, float* rgb) {
        rgb[0] = float(c & 0xFF), rgb[1] = float((c >> 8) & 0xFF), rgb[2] = float((c >> 16) & 0xFF);
    };
    int renderText = s.renderGelText;
    const float L = float(360.0 - s.lightAngle);
    const float refraction = float(s.gelRefraction);
    const float lensK = float(5.0 / s.gelLensEffect);
    const float contrast = float(s.gelRefractionContrast / 100.0);
    float rw = float(s.gelReflectionWidth);
    const float ro = float(s.gelReflectionOffset);
    const int shadowAt = s.gelTextShadow;
    const float texTrans = float(s.gelTextureTrans / 100.0);
    const float refl = float(s.gelReflection / 100.0);
    const float shineText = float(s.gelShineOverText / 100.0);
    float state[3] = {0, 0, 0};
    float edgeW = 0;
    int dx = 0, dy = 0;
    if (mode == 1) split(col.activeGel, state);
    if (mode == 2) {
        split(col.downGel, state);
        edgeW = float(s.edgeWidth);
        renderText = 1;
        dy = int(std::nearbyint(2 * std::cos(double(L) * kDegToRad)));       // d
        dx = int(std::nearbyint(2 * std::cos(double(L - 90) * kDegToRad)));  // d'
        rw = rw + 1;
    }
    float shine[3], gel[3], gelText[3];
    split(col.shine, shine);
    split(col.gelButtons, gel);
    split(col.gelText, gelText);
    for (int x = 1; x <= W; ++x) {
        for (int y = 1; y <= H; ++y) {
            int32_t c = b.templatePixels.colorAt(x, y);
            const bool isText = isTextColour(c, k);
            if ((shineText > 0 || renderText == 1) && isText) c = k.buttons;
            if (c != k.buttons) continue;
            const LiteralRays rays = literalRays(b.templatePixels, k, W, H, L, shadowAt, x, y);
            const int* R = rays.R;
            float m = ro + 2 * rw + 1;
            double sw = 0, swc = 0;
            float lens = 1;
            for (int a = 0; a < 360; a += 45) {
                float cs = float(std::cos(a * kDegToRad));
                const float Ra = float(R[a / 45]);
                if (Ra <= ro + 2 * rw) {
                    if (Ra < m) m = Ra;
                    const float w = 1 - ((Ra - ro) - 1) / (2 * rw);
                    swc = swc + double(cs * w);
                    sw = sw + double(w);
                }
                cs = (1 - std::fabs((cs - 1) / 2)) * 4;
                if (cs == 0) cs = 1E-16f;
                const float q = (Ra / (cs * lensK)) / refraction;
                if (q < lens) lens = q;
            }
            lens = (lens - 1) * contrast;
            float shade = (1 - float(R[4] - R[0]) / float(R[4] + R[0])) * 0.5f + 0.5f;
            if (shade < 1) shade = 1;
            float r = 0;
            if (sw > 0 && m > ro) {
                const float mc = float(swc / sw);
                if (ro < m && m < ro + 2 * rw) {
                    if (m > ro + rw) m = (ro + rw) - (m - (ro + rw));
                    r = (m - ro) / rw;
                }
                r = 2 * r * mc * refl;
                if (r < 0) r = 0;
            }
            float centre = 0;
            if (mode >= 1) {
                for (int a = 0; a <= 135; a += 45) {
                    const int p = R[a / 45], q = R[(a + 180) / 45];
                    centre += 1 - float(std::abs(p - q)) / (float(p + q) / 2);
                }
                centre = centre / 3;
                centre = std::clamp(centre, 0.0f, 1.0f);
            }
            float down = 1;
            if (mode == 2 && !(float(R[0]) > edgeW)) down = float(R[0]) / edgeW;
            float colour[3];
            if (isText) {
                r = r * shineText;
                if (rays.hits < 4) continue;
                for (int ch = 0; ch < 3; ++ch) colour[ch] = renderText == 1 ? gelText[ch] : float(b.outputPixels(3 - ch, x, y));
            } else {
                const float bright = (shade + lens) * rays.shadow * down;
                int xpos = x - dx, ypos = y - dy;
                clampCursor(xpos, ypos, W, H);
                for (int ch = 0; ch < 3; ++ch) {
                    colour[ch] = gel[ch] * bright;
                    const int t = b.texturePixels(3 - ch, xpos, ypos);
                    colour[ch] = colour[ch] * (float(t - 128) / 128 * texTrans * (1 + lens) + 1);
                    if (mode >= 1) colour[ch] = (1 - centre) * colour[ch] + centre * state[ch];
                }
            }
            for (int ch = 0; ch < 3; ++ch) {
                float v = (1 - r) * colour[ch] + r * shine[ch];
                if (!(v >= 0)) v = 0;
                if (v > 255) v = 255;
                b.outputPixels(3 - ch, x, y) = uint8_t(std::nearbyint(v));
            }
        }
    }
}

// ---- Random small templates. ----

struct RandomCase {
    RenderBuffers buffers;
    EffectSettings settings;
    RenderColors colours;
};

RandomCase randomCase(std::mt19937& rng, double angle) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int w = pick(1, 26), h = pick(1, 22);
    PixelBuffer tpl(w, h);
    const int32_t others[] = {kKeys.back, kKeys.display, 0x203040};
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) tpl.setColorAt(x, y, others[pick(0, 2) == 0 ? pick(0, 2) : 0]);
    for (int n = pick(1, 4); n > 0; --n) {
        const int x0 = pick(-3, w), y0 = pick(-3, h), x1 = x0 + pick(0, 18), y1 = y0 + pick(0, 16);
        const bool round = pick(0, 1) == 1;
        for (int y = std::max(1, y0); y <= std::min(h, y1); ++y)
            for (int x = std::max(1, x0); x <= std::min(w, x1); ++x) {
                const double u = (2.0 * x - x0 - x1) / std::max(1, x1 - x0), v = (2.0 * y - y0 - y1) / std::max(1, y1 - y0);
                if (!round || u * u + v * v <= 1.0) tpl.setColorAt(x, y, kKeys.buttons);
            }
    }
    // Text and glow strokes anywhere, and a few holes.
    for (int n = pick(0, 6); n > 0; --n) {
        const int32_t c = pick(0, 3) == 0 ? 0x112233 : pick(0, 1) ? kKeys.text : kKeys.glow;
        int x = pick(1, w), y = pick(1, h);
        for (int len = pick(1, 6); len > 0; --len) {
            tpl.setColorAt(x, y, c);
            x = std::clamp(x + pick(-1, 1), 1, w);
            y = std::clamp(y + pick(-1, 1), 1, h);
        }
    }
    RandomCase rc{buffersOf(std::move(tpl)), {}, colours()};
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x)
            for (int ch = 1; ch <= 3; ++ch) {
                rc.buffers.texturePixels(ch, x, y) = uint8_t(pick(0, 255));
                rc.buffers.outputPixels(ch, x, y) = uint8_t(pick(0, 255));
            }
    EffectSettings& s = rc.settings;
    s.gelRefraction = pick(1, 10);
    s.gelLensEffect = pick(1, 10);
    s.gelRefractionContrast = pick(1, 100);
    s.gelReflectionWidth = pick(1, 20);
    s.gelReflectionOffset = pick(0, 10);
    s.gelTextShadow = pick(1, 10);
    s.gelTextureTrans = pick(0, 100);
    s.gelReflection = pick(1, 100);
    s.gelShineOverText = pick(1, 100);
    s.renderGelText = pick(0, 2);
    s.edgeWidth = pick(1, 32);
    s.lightAngle = angle;
    rc.colours.shine = pick(0, 0xFFFFFF);
    rc.colours.gelButtons = pick(0, 0xFFFFFF);
    rc.colours.gelText = pick(0, 0xFFFFFF);
    rc.colours.activeGel = pick(0, 0xFFFFFF);
    rc.colours.downGel = pick(0, 0xFFFFFF);
    return rc;
}

const double kAngles[] = {315, 0, 90, 30, 12.5, 200.25, 135, 359.9};

}  // namespace

// The offsets worked out once per ray are those of rounding x - k * sin (or y - k * cos) halves
// to even at every position: exactly half-way they follow the parity of the position; a step
// only nearly half-way is left to a probe-by-probe walk.
TEST(GelRays, StepOffsetsAreTheRoundedProbesAtEveryPosition) {
    const double cases[] = {0.5, -0.5, 1.5 / 3.0, 0.25, 1.0, 0.0, -1.0, 0.70710678118654757, std::sin(0.3),
                            -std::cos(1.1), 0.5000000126};
    for (double s : cases) {
        const RaySteps steps = raySteps(s, -s, 60);
        ASSERT_TRUE(steps.regular) << s;
        for (int k = 1; k <= 60; ++k)
            for (int x = -3; x <= 400; ++x) {
                const double v = double(k) * s;
                const std::size_t p = std::size_t(x & 1);
                ASSERT_EQ(steps.dx[p][std::size_t(k)], int(platform::roundHalfEven(double(x) - v)) - x) << s << " " << k << " " << x;
                ASSERT_EQ(steps.dy[p][std::size_t(k)], int(platform::roundHalfEven(double(x) + v)) - x) << s << " " << k << " " << x;
            }
    }
    EXPECT_FALSE(raySteps(0.5 + 0x1p-40, 0, 3).regular);
    EXPECT_FALSE(raySteps(0, (2.5 - 0x1p-35) / 3, 3).regular);
}

// The walk over the class mask gives the lengths, hits and shadow of the plain walk, probe by
// probe, on random templates under several angles (including one between whole degrees), and
// so does the walker's own probe-by-probe fallback.
TEST(GelRays, WalkerMatchesTheLiteralWalkOnRandomTemplates) {
    std::mt19937 rng(2024);
    for (double angle : kAngles) {
        for (int n = 0; n < 40; ++n) {
            const RandomCase rc = randomCase(rng, angle);
            const RenderBuffers& b = rc.buffers;
            const int shadowAt = rc.settings.gelTextShadow;
            const float L = gelLightDegrees(rc.settings.lightAngle);
            const GelRayWalker fast(b.templatePixels, b.imgWidth, b.imgHeight, kKeys, L, shadowAt, 2);
            const GelRayWalker plain(b.templatePixels, b.imgWidth, b.imgHeight, kKeys, L, shadowAt, 1, true);
            for (int y = 1; y <= b.imgHeight; ++y)
                for (int x = 1; x <= b.imgWidth; ++x) {
                    const LiteralRays want = literalRays(b.templatePixels, kKeys, b.imgWidth, b.imgHeight, L, shadowAt, x, y);
                    for (const GelRayWalker* walker : {&fast, &plain}) {
                        const GelRays got = walker->walk(x, y);
                        for (int a = 0; a < 8; ++a)
                            ASSERT_EQ(got.length[std::size_t(a)], want.R[a])
                                << angle << " case " << n << " at " << x << "," << y << " ray " << a * 45;
                        ASSERT_EQ(got.hits, want.hits) << angle << " case " << n << " at " << x << "," << y;
                        ASSERT_EQ(got.shadow, want.shadow != 1) << angle << " case " << n << " at " << x << "," << y;
                    }
                }
        }
    }
}

// The whole pass: bytes equal to the plain pass written out, in every mode, on one and three threads.
TEST(GelButtons, MatchesTheLiteralPassOnRandomTemplates) {
    std::mt19937 rng(77);
    for (double angle : kAngles) {
        for (int n = 0; n < 25; ++n) {
            const RandomCase rc = randomCase(rng, angle);
            for (int mode = 0; mode <= 2; ++mode) {
                RenderBuffers literal = rc.buffers;
                literalGel(literal, rc.settings, rc.colours, mode);
                for (int threads : {1, 3}) {
                    RenderBuffers fast = rc.buffers;
                    ASSERT_TRUE(renderGel(fast, rc.settings, mode, rc.colours, threads));
                    ASSERT_EQ(fast.outputPixels, literal.outputPixels)
                        << angle << " case " << n << " mode " << mode << " threads " << threads;
                }
            }
        }
    }
}

TEST(GelButtons, ParametersFromTheSliders) {
    const EffectSettings s = plainSettings();
    const GelParams up = gelParams(s, 0);
    EXPECT_EQ(up.lensK, 1.0f);
    EXPECT_EQ(up.contrast, 0.75f);
    EXPECT_EQ(up.rw, 6.0f);
    EXPECT_EQ(up.light, 45.0f);
    EXPECT_EQ(up.texDx, 0);
    EXPECT_EQ(up.texDy, 0);
    EXPECT_EQ(gelParams(s, 2).rw, 7.0f);
    // The pressed state's texture sample: two pixels towards the light, rounded.
    struct Case {
        double angle;
        int dx, dy;
    };
    for (const Case& c : {Case{315, 1, 1}, Case{0, 0, 2}, Case{90, -2, 0}, Case{180, 0, -2}, Case{45, -1, 1}}) {
        const GelParams p = gelParams(plainSettings(c.angle), 2);
        EXPECT_EQ(p.texDx, c.dx) << c.angle;
        EXPECT_EQ(p.texDy, c.dy) << c.angle;
    }
    EXPECT_EQ(gelLightDegrees(12.5), 347.5f);
}

// Refraction 4, Lens Effect 5, Refr. Contrast 75: a pixel whose ray towards the light has length
// 1 gets lens (1 / 4 / 4 - 1) * 0.75 = -0.703125 and b = 1 - 0.703125 = 0.296875; gel red 200
// gives 59.375. Texture level 0 multiplies by 1 - 0.296875, 255 by 1 + 127/128 * 0.296875; 128
// leaves it. The image border ends a ray as the button's outline does.
TEST(GelButtons, WorkedLensOnTheRimFacingTheLight) {
    struct Case {
        uint8_t texture;
        int texTrans;
        Rgb expected;  // 200, 100, 40 times the factor
    };
    const Case cases[] = {
        {128, 100, {59, 30, 12}},  // 59.375, 29.6875, 11.875
        {128, 0, {59, 30, 12}},
        {0, 100, {42, 21, 8}},     // 41.748, 20.874, 8.350
        {255, 100, {77, 38, 15}},  // 76.864, 38.432, 15.373
    };
    for (const Case& c : cases) {
        EffectSettings s = plainSettings();
        s.gelTextureTrans = c.texTrans;
        RenderBuffers inside = buffersOf(framed(20, 10, 1, kKeys.buttons, kKeys.back), c.texture);
        ASSERT_TRUE(renderGel(inside, s, 0));
        EXPECT_EQ(pixel(inside.outputPixels, 10, 2), c.expected) << int(c.texture);  // top row, light up-left
        RenderBuffers border = buffersOf(framed(8, 8, 0, kKeys.buttons, kKeys.back), c.texture);
        ASSERT_TRUE(renderGel(border, s, 0));
        EXPECT_EQ(pixel(border.outputPixels, 1, 1), c.expected) << int(c.texture);
        EXPECT_EQ(pixel(border.outputPixels, 5, 1), c.expected) << int(c.texture);
    }
    // From (3, 3) of a 6 x 6 button under light from above: up, left and the diagonals end
    // outside the picture; the probe outside counts as a step.
    const GelRayWalker rays(framed(6, 6, 0, kKeys.buttons, kKeys.back), 6, 6, kKeys, gelLightDegrees(0), 3, 1);
    const GelRays r = rays.walk(3, 3);
    EXPECT_EQ(r.length, (std::array<int, 8>{3, 4, 3, 4, 4, 5, 4, 4}));
    EXPECT_EQ(r.hits, 8);
}

// The light from straight above, a button as wide as the picture and deep: the shortest ray of
// a pixel is its way up, d rows. A black gel under white shine shows the reflection alone: it
// covers 2 < d < 14 with its peak at 8 in modes 0 and 1 (Reflection Width 6, Offset 2), and
// 2 < d < 16 with its peak at 9 in mode 2 (width 7).
TEST(GelButtons, ReflectionBandBelowTheOutlineFacingTheLight) {
    EffectSettings s = plainSettings(0);
    s.gelReflection = 20;
    RenderColors c = colours();
    c.gelButtons = c.activeGel = c.downGel = 0;
    PixelBuffer tpl = framed(40, 50, 0, kKeys.buttons, kKeys.back);
    for (int x = 1; x <= 40; ++x)
        for (int y : {1, 2, 49, 50}) tpl.setColorAt(x, y, kKeys.back);
    for (int mode = 0; mode <= 2; ++mode) {
        RenderBuffers b = buffersOf(tpl);
        ASSERT_TRUE(renderGel(b, s, mode, c));
        const int last = mode == 2 ? 16 : 14, peak = mode == 2 ? 9 : 8;
        int brightest = 0, best = -1;
        for (int d = 1; d <= 22; ++d) {
            const int red = pixel(b.outputPixels, 20, 2 + d).r;
            if (d <= 2 || d >= last) EXPECT_EQ(red, 0) << "mode " << mode << " depth " << d;
            else EXPECT_GT(red, 0) << "mode " << mode << " depth " << d;
            if (red > best) best = red, brightest = d;
        }
        EXPECT_EQ(brightest, peak) << "mode " << mode;
    }
}

// Text is rendered only where at least four of its eight rays meet a button pixel.
TEST(GelButtons, TextWithFewerThanFourHitsIsNotWritten) {
    const PixelBuffer tpl = testkit::bufferFromGrid({"ffffffffff",   //
                                                     "fbbbbbbbtf",   // (9,2): left, down-left, down: 3
                                                     "fbbtbbbbbf",   // (4,3): inside: 8
                                                     "fbbbbbbbtf",   // (9,4): left, up-left, up, down-left: 4
                                                     "fbbbbbbbff",   //
                                                     "ffffffffff",   //
                                                     "ftffffffff"},  // (2,7): none
                                                    kLegend);
    EffectSettings s = plainSettings();
    s.renderGelText = 1;
    for (int mode = 0; mode <= 2; ++mode) {
        RenderBuffers b = buffersOf(tpl);
        ASSERT_TRUE(renderGel(b, s, mode));
        EXPECT_EQ(pixel(b.outputPixels, 9, 2), kUntouchedRgb) << mode;
        EXPECT_EQ(pixel(b.outputPixels, 2, 7), kUntouchedRgb) << mode;
        EXPECT_NE(pixel(b.outputPixels, 4, 3), kUntouchedRgb) << mode;
        EXPECT_NE(pixel(b.outputPixels, 9, 4), kUntouchedRgb) << mode;
        EXPECT_EQ(pixel(b.outputPixels, 1, 1), kUntouchedRgb) << mode;  // form area
    }
}

// Text deep inside a button, out of the reflection: with "Render Text" unchecked (or greyed) in
// modes 0 and 1 it keeps the output's colour; checked, and always in mode 2, it takes the gel
// text colour. Near the lit rim the shine is laid over either, scaled by "Shine Over Text".
TEST(GelButtons, RenderTextChoosesBetweenTheOutputAndTheGelTextColour) {
    PixelBuffer tpl = framed(31, 31, 1, kKeys.buttons, kKeys.back);
    tpl.setColorAt(16, 16, kKeys.text);
    tpl.setColorAt(17, 16, kKeys.glow);
    tpl.setColorAt(16, 5, kKeys.text);  // four rows under the top rim: in the reflection band
    const Rgb gelText{10, 220, 30};
    struct Case {
        int check4, mode;
        bool gelColour;
    };
    const Case cases[] = {{0, 0, false}, {0, 1, false}, {2, 0, false}, {2, 1, false}, {1, 0, true},
                          {1, 1, true},  {0, 2, true},  {2, 2, true},  {1, 2, true}};
    for (const Case& c : cases) {
        EffectSettings s = plainSettings(0);
        s.gelReflectionWidth = 3;
        s.gelReflectionOffset = 1;
        s.gelReflection = 100;
        s.renderGelText = c.check4;
        RenderBuffers b = buffersOf(tpl);
        ASSERT_TRUE(renderGel(b, s, c.mode));
        const Rgb want = c.gelColour ? gelText : kUntouchedRgb;
        EXPECT_EQ(pixel(b.outputPixels, 16, 16), want) << c.check4 << "/" << c.mode;
        EXPECT_EQ(pixel(b.outputPixels, 17, 16), want) << c.check4 << "/" << c.mode;
        // Under the shine: lighter than without it, the more so with more shine over text.
        const Rgb shone = pixel(b.outputPixels, 16, 5);
        EXPECT_GT(shone.r, want.r) << c.check4 << "/" << c.mode;
        s.gelShineOverText = 1;
        RenderBuffers less = buffersOf(tpl);
        ASSERT_TRUE(renderGel(less, s, c.mode));
        EXPECT_LT(pixel(less.outputPixels, 16, 5).r, shone.r) << c.check4 << "/" << c.mode;
    }
}

// Text exactly shadowAt (3) pixels towards the light (up, at angle 0) darkens a button pixel to
// 0.75 of its brightness; text at another distance or the other way does not, nor text beyond a
// gap where the walk has already ended.
TEST(GelButtons, TextShadowAlongTheRayTowardsTheLight) {
    const PixelBuffer plainTpl = framed(41, 41, 1, kKeys.buttons, kKeys.back);
    RenderBuffers plain = buffersOf(plainTpl);
    ASSERT_TRUE(renderGel(plain, plainSettings(0), 0));
    PixelBuffer tpl = plainTpl;
    tpl.setColorAt(21, 18, kKeys.text);  // above (21, 21) by 3
    tpl.setColorAt(15, 24, kKeys.glow);  // below (15, 21) by 3
    RenderBuffers b = buffersOf(tpl);
    ASSERT_TRUE(renderGel(b, plainSettings(0), 0));
    const Rgb before = pixel(plain.outputPixels, 21, 21), after = pixel(b.outputPixels, 21, 21);
    EXPECT_NEAR(after.r, 0.75 * before.r, 0.5);
    EXPECT_NEAR(after.g, 0.75 * before.g, 0.5);
    EXPECT_NEAR(after.b, 0.75 * before.b, 0.5);
    for (int y : {19, 20, 22, 23}) EXPECT_EQ(pixel(b.outputPixels, 21, y), pixel(plain.outputPixels, 21, y)) << y;
    EXPECT_EQ(pixel(b.outputPixels, 15, 21), pixel(plain.outputPixels, 15, 21));

    tpl.setColorAt(21, 20, kKeys.back);  // a gap: the walk up from (21, 21) ends at its first step
    const GelRayWalker gapped(tpl, 41, 41, kKeys, gelLightDegrees(0), 3, 1);
    EXPECT_FALSE(gapped.walk(21, 21).shadow);
    EXPECT_EQ(gapped.walk(21, 21).length[0], 1);
    EXPECT_TRUE(gapped.walk(21, 16).length[0] > 3 && !gapped.walk(21, 16).shadow);
    tpl.setColorAt(21, 20, kKeys.buttons);
    const GelRayWalker whole(tpl, 41, 41, kKeys, gelLightDegrees(0), 3, 1);
    EXPECT_TRUE(whole.walk(21, 21).shadow);
}

// Mode 2 samples the texture two pixels towards the light, rounded and held inside the picture:
// one up and one left at 315, so the pressed button's texture is drawn moved away from the
// light; modes 0 and 1 sample the pixel itself.
TEST(GelButtons, PressedTextureMovesAwayFromTheLight) {
    struct Case {
        double angle;
        int mode;
        int markX, markY;
        std::vector<std::pair<int, int>> changed;
    };
    const Case cases[] = {
        {315, 0, 6, 6, {{6, 6}}},
        {315, 1, 6, 6, {{6, 6}}},
        {315, 2, 6, 6, {{7, 7}}},
        {0, 2, 6, 6, {{6, 8}}},
        {90, 2, 6, 6, {{4, 6}}},
        {315, 2, 1, 1, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
    };
    for (const Case& c : cases) {
        EffectSettings s = plainSettings(c.angle);
        s.gelTextureTrans = 100;
        const PixelBuffer tpl = framed(24, 12, 0, kKeys.buttons, kKeys.back);
        RenderBuffers flat = buffersOf(tpl);
        ASSERT_TRUE(renderGel(flat, s, c.mode));
        RenderBuffers marked = buffersOf(tpl);
        marked.texturePixels.setGrey(c.markX, c.markY, 255);
        ASSERT_TRUE(renderGel(marked, s, c.mode));
        for (int y = 1; y <= 12; ++y)
            for (int x = 1; x <= 24; ++x) {
                const bool want = std::find(c.changed.begin(), c.changed.end(), std::pair{x, y}) != c.changed.end();
                EXPECT_EQ(pixel(marked.outputPixels, x, y) != pixel(flat.outputPixels, x, y), want)
                    << c.angle << " mode " << c.mode << " at " << x << "," << y;
            }
    }
}

TEST(GelButtons, OnlyButtonsAndTextOnThemAreWritten) {
    const PixelBuffer tpl = testkit::bufferFromGrid({"ffffffffff",  //
                                                     "fbbbbbbbdl",  //
                                                     "fbbtgbbbdl",  //
                                                     "fbbbbbbbdl",  //
                                                     "ffffffffff"},
                                                    kLegend);
    EffectSettings s = plainSettings();
    s.renderGelText = 1;
    for (int mode = 0; mode <= 2; ++mode) {
        RenderBuffers b = buffersOf(tpl);
        ASSERT_TRUE(renderGel(b, s, mode));
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 10; ++x) {
                const QRgb c = rgbOfNumber(b.templatePixels.colorAt(x, y));
                const bool ours = c == kLegend.at('b') || c == kLegend.at('t') || c == kLegend.at('g');
                EXPECT_EQ(pixel(b.outputPixels, x, y) != kUntouchedRgb, ours) << mode << " at " << x << "," << y;
                EXPECT_EQ(b.outputPixels(4, x, y), kUntouched);
            }
    }
}

TEST(GelButtons, StageCaptionPreviewRowAndStop) {
    PixelBuffer tpl = framed(30, 20, 3, kKeys.buttons, kKeys.back);
    tpl.setColorAt(10, 2, kKeys.text);  // text off the button above it: not a region row
    for (int mode = 0; mode <= 2; ++mode) {
        RenderBuffers b = buffersOf(tpl);
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        ASSERT_TRUE(runPass(buttonPass(2, mode), b, {plainSettings(), colours()}, b.edgeMapPixels, job));
        EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Gel Buttons...")});
        EXPECT_EQ(job.previewY, 4);
    }
    RenderBuffers b = buffersOf(tpl);
    const RenderBuffers before = b;
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(4);
    view.onPump = [&] {
        if (job.perCompl() >= 20) job.requestStop();
    };
    EXPECT_FALSE(renderGelButtons(b, {plainSettings(), colours()}, b.edgeMapPixels, job, 0));
    EXPECT_EQ(view.statusTexts, QStringList{QStringLiteral("Operation Cancelled.")});
    // 100 / 30 * 6 = 20: the stop is seen after column 6.
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 20; ++y)
            if (x > 6) {
                EXPECT_EQ(pixel(b.outputPixels, x, y), pixel(before.outputPixels, x, y)) << x << "," << y;
            }
    EXPECT_NE(pixel(b.outputPixels, 6, 10), kUntouchedRgb);
}

namespace {

// A template by formula: a square button with text and glow text, a round button, a button
// past the right and bottom edges, text on the form area and a line.
RenderBuffers goldenBuffers(int w, int h) {
    PixelBuffer tpl(w, h);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            int32_t c = kKeys.back;
            const int cx = x - 66, cy = y - 26;
            if (x >= 6 && x <= 44 && y >= 8 && y <= 40) c = kKeys.buttons;
            if (x >= 14 && x <= 34 && y >= 18 && y <= 21) c = kKeys.text;
            if (x >= 16 && x <= 30 && y >= 27 && y <= 29) c = kKeys.glow;
            if (cx * cx + cy * cy <= 17 * 17) c = kKeys.buttons;
            if (cx * cx + cy * cy <= 3 * 3) c = kKeys.glow;
            if (x >= 70 && y >= 48) c = kKeys.buttons;
            if (y == 52 && x >= 78 && x <= 90) c = kKeys.text;
            if (y == 4 && x >= 4 && x <= 60) c = 0x102030;
            if (y >= 54 && y <= 56 && x >= 10 && x <= 30) c = kKeys.text;
            tpl.setColorAt(x, y, c);
        }
    RenderBuffers b = buffersOf(std::move(tpl));
    samples::fillSampleTexture(b.texturePixels, 11);
    samples::fillSampleTexture(b.outputPixels, 12);
    return b;
}

EffectSettings goldenSettings() {
    EffectSettings s = plainSettings(315);
    s.gelTextureTrans = 30;
    s.gelReflection = 87;
    s.gelShineOverText = 50;
    s.gelTextShadow = 2;
    s.edgeWidth = 5;
    return s;
}

}  // namespace

// Kept bytes of each mode over the same start, checked first against the plain pass written out, on
// 1, 2 and 8 threads.
TEST(GelButtons, GoldenBytesInEveryModeOnAnyThreadCount) {
    const RenderBuffers start = goldenBuffers(96, 64);
    const RenderColors col = samples::sampleColors();
    for (int mode = 0; mode <= 2; ++mode) {
        for (int check4 : {0, 1}) {
            EffectSettings s = goldenSettings();
            s.renderGelText = check4;
            RenderBuffers literal = start;
            RenderColors c = col;
            c.keys = kKeys;
            literalGel(literal, s, c, mode);
            for (int threads : {1, 2, 8}) {
                RenderBuffers b = start;
                ASSERT_TRUE(renderGel(b, s, mode, c, threads));
                ASSERT_EQ(b.outputPixels, literal.outputPixels) << mode << " " << threads;
                EXPECT_TRUE(testkit::bytesMatchGolden(
                    QStringLiteral(RENDER_GOLDEN_DIR "/gel_mode%1_text%2.bin").arg(mode).arg(check4),
                    b.outputPixels.data(), b.outputPixels.byteCount()))
                    << threads << " threads";
            }
        }
    }
}
