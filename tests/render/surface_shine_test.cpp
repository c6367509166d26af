#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/surface_shine.h"
#include "region_grid.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

RenderColors colours(int32_t shine) {
    RenderColors c;
    c.keys = kKeys;
    c.shine = shine;
    return c;
}

bool run(RenderBuffers& b, const EffectSettings& s, int32_t shine, int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return renderSurfaceShine(b, {s, colours(shine)}, b.edgeMapPixels, job);
}

// Light straight from above: ray a = 0 points up.
EffectSettings fromAbove() {
    EffectSettings s;
    s.lightAngle = 0;
    return s;
}

std::vector<const char*> rowsOf(const std::vector<std::string>& rows) {
    std::vector<const char*> grid;
    for (const std::string& r : rows) grid.push_back(r.c_str());
    return grid;
}

// The pass walked plainly: every ray probe by probe to the first other colour or the
// border, the weights, the band, the fade and the blend, stored by nearbyint.
void plainShine(RenderBuffers& b, const SurfaceShineParams& p) {
    const int W = b.imgWidth, H = b.imgHeight;
    const double pi = std::numbers::pi;
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            const int32_t c = b.templatePixels.colorAt(x, y);
            if (c == kKeys.buttons || c == kKeys.display || c == kKeys.flat) continue;
            float Dist[8];
            for (int a = 0; a < 8; ++a) {
                const double theta = double(float(a * 45) + p.angle) * pi / 180;
                int d = 0;
                for (;;) {
                    ++d;
                    int xp = int(std::nearbyint(x - d * std::sin(theta)));
                    int yp = int(std::nearbyint(y - d * std::cos(theta)));
                    if (clampCursor(xp, yp, W, H)) break;
                    const int32_t t = b.templatePixels.colorAt(xp, yp);
                    if (t != kKeys.glow && t != kKeys.text && t != c) break;
                }
                Dist[a] = float(d);
            }
            const float Off = p.offset, Wd = p.width;
            float m = Off + 2 * Wd + 1;
            double sC = 0, sW = 0;
            for (int a = 0; a < 8; ++a) {
                if (Dist[a] <= Off + 2 * Wd) {
                    if (Dist[a] < m) m = Dist[a];
                    const float w = 1 - (Dist[a] - Off - 1) / (2 * Wd);
                    sC = sC + std::cos(a * 45 * pi / 180) * w;
                    sW = sW + w;
                }
            }
            float s = 0;
            if (sW > 0 && m > Off) {
                const double mean = sC / sW;
                if (m < Off + 2 * Wd) {
                    if (m > Off + Wd) m = (Off + Wd) - (m - (Off + Wd));
                    s = (m - Off) / Wd;
                }
                s = float(s * mean * 2 * p.reflection);
                if (s < 0) s = 0;
            }
            if (p.fade) s = float(s * (double(W - x) * double(H - y)) / (double(W) * double(H)));
            const int shine[4] = {0, p.blue, p.green, p.red};
            for (int ch = 3; ch >= 1; --ch) {
                float v = (1 - s) * b.outputPixels(ch, x, y) + shine[ch] * s;
                v = std::clamp(v, 0.0f, 255.0f);
                b.outputPixels(ch, x, y) = uint8_t(std::nearbyint(v));
            }
        }
}

}  // namespace

// Default sliders (Offset 2, Width 6, Reflection 0.87): one ray towards the light of length d
// makes the band 3 to 13, rising to 1 at 8: s = band x 1 x 2 x 0.87. A ray away from the light
// (cosine -1) or rays whose cosines cancel give nothing.
TEST(SurfaceShine, BandOfTheDefaultSliders) {
    const SurfaceShineParams p = surfaceShineParams(EffectSettings{}, colours(0));
    EXPECT_EQ(p.reach(), 14);
    const float far = 20;
    const std::pair<int, float> band[] = {{1, 0},           {2, 0},          {3, 1.74f / 6}, {5, 0.87f},
                                          {8, 1.74f},       {11, 0.87f},     {13, 1.74f / 6}, {14, 0},
                                          {15, 0}};
    for (const auto& [d, s] : band) {
        std::array<float, 8> toLight{far, far, far, far, far, far, far, far};
        toLight[0] = float(d);
        EXPECT_NEAR(shineOfRays(p, toLight), s, 1e-6) << d;
        std::array<float, 8> away = toLight;
        std::swap(away[0], away[4]);
        EXPECT_EQ(shineOfRays(p, away), 0) << d;
        std::array<float, 8> both = toLight;
        both[4] = float(d);
        EXPECT_EQ(shineOfRays(p, both), 0) << d;
    }
    // The nearest edge decides the band, the weights the direction: towards the light at 8 and
    // away at 3 (weights 7/12 and 1) make the mean negative.
    EXPECT_EQ(shineOfRays(p, {8, far, far, far, 3, far, far, far}), 0);
    // 8 towards the light, 11 at 45 degrees on each side: the mean is
    // (7/12 + 2 x 0.7071 x 4/12) / (15/12) = 0.84379.
    EXPECT_NEAR(shineOfRays(p, {8, 11, far, far, far, far, far, 11}), 0.84379 * 1.74, 1e-4);
}

// The whole pass: a single button pixel d rows above a form area pixel, light from above. The
// output 100 blends towards 120: 100 + 20 s.
TEST(SurfaceShine, WorkedBandThroughThePass) {
    const std::pair<int, int> rows[] = {{1, 100},  {2, 100},  {3, 106},  {5, 117}, {8, 135},
                                        {11, 117}, {13, 106}, {14, 100}, {15, 100}};
    for (const auto& [d, expected] : rows) {
        for (const bool above : {true, false}) {
            std::vector<std::string> rows40(40, std::string(40, 'f'));
            rows40[std::size_t(above ? 19 - d : 19 + d)][19] = 'b';
            RenderBuffers b = gridBuffers(rowsOf(rows40));
            b.outputPixels.fill(100);
            ASSERT_TRUE(run(b, fromAbove(), 0x787878));
            // An edge away from the light gives nothing.
            EXPECT_EQ(pixel(b.outputPixels, 20, 20), (above ? Rgb{expected, expected, expected} : Rgb{100, 100, 100}))
                << d << (above ? " above" : " below");
        }
    }
}

// Reflection 100 at the peak with the only edge towards the light: s = 2, so each channel
// becomes 2 x shine - output before the clamp.
TEST(SurfaceShine, FullReflectionOvershoots) {
    std::vector<std::string> rows40(40, std::string(40, 'f'));
    rows40[11][19] = 'b';
    EffectSettings s = fromAbove();
    s.shineReflection = 100;
    for (const auto& [shine, expected] : {std::pair{0x1E3264, Rgb{123, 23, 0}}, {0xFFFFFF, Rgb{255, 255, 255}}}) {
        RenderBuffers b = gridBuffers(rowsOf(rows40));
        ASSERT_TRUE(run(b, s, shine));
        EXPECT_EQ(pixel(b.outputPixels, 20, 20), expected) << std::hex << shine;
    }
}

// Fade Shine: nothing in the last column and the last row, where without it some pixels shine.
TEST(SurfaceShine, FadeLeavesTheLastColumnAndRow) {
    const std::vector<const char*> grid(12, "ffffffffffffffff");
    int lastColumn = 0, lastRow = 0;
    for (double angle : {0, 90, 180, 270, 135, 315}) {
        EffectSettings s;
        s.lightAngle = angle;
        s.shineReflectionOffset = 0;
        RenderBuffers plain = gridBuffers(grid);
        ASSERT_TRUE(run(plain, s, 0xFFFFFF));
        s.fadeShine = 1;
        RenderBuffers faded = gridBuffers(grid);
        ASSERT_TRUE(run(faded, s, 0xFFFFFF));
        bool inside = false;
        for (int y = 1; y <= 12; ++y)
            for (int x = 1; x <= 16; ++x) {
                const bool shone = pixel(plain.outputPixels, x, y) != kUntouchedRgb;
                if (x == 16 || y == 12) {
                    EXPECT_EQ(pixel(faded.outputPixels, x, y), kUntouchedRgb) << angle << " at " << x << "," << y;
                    lastColumn += x == 16 && shone;
                    lastRow += y == 12 && shone;
                } else {
                    inside |= pixel(faded.outputPixels, x, y) != kUntouchedRgb;
                }
            }
        EXPECT_TRUE(inside) << angle;
    }
    EXPECT_GT(lastColumn, 0);
    EXPECT_GT(lastRow, 0);
}

// Text is walked through: form area pixels shine as if it were form area; a text area alone
// shines as a form area of its shape does.
TEST(SurfaceShine, TextNeverStopsARay) {
    std::vector<std::string> plainRows(30, std::string(30, 'f'));
    plainRows[0] = std::string(30, 'b');
    std::vector<std::string> lettered = plainRows;
    for (int y = 1; y <= 6; ++y) lettered[std::size_t(y)][14] = y % 2 ? 't' : 'g';
    lettered[3].replace(3, 6, "tttggg");
    std::vector<std::string> allText = plainRows;
    for (std::size_t y = 1; y < 30; ++y) allText[y] = std::string(30, 't');

    RenderBuffers plain = gridBuffers(rowsOf(plainRows));
    RenderBuffers withText = gridBuffers(rowsOf(lettered));
    RenderBuffers text = gridBuffers(rowsOf(allText));
    for (RenderBuffers* b : {&plain, &withText, &text}) ASSERT_TRUE(run(*b, fromAbove(), 0xFFFFFF));
    EXPECT_EQ(text.outputPixels, plain.outputPixels);
    int shone = 0;
    for (int y = 2; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x) {
            if (lettered[std::size_t(y - 1)][std::size_t(x - 1)] != 'f') continue;
            EXPECT_EQ(pixel(withText.outputPixels, x, y), pixel(plain.outputPixels, x, y)) << x << "," << y;
            shone += pixel(plain.outputPixels, x, y) != kUntouchedRgb;
        }
    EXPECT_GT(shone, 0);
}

// Against the plain walk on random templates, with several sliders and angles (30 degrees puts
// probes next to half-way between pixels), on 1, 2 and 8 threads. Buttons, displays and flat
// areas keep their bytes.
TEST(SurfaceShine, MatchesThePlainWalkOnRandomTemplates) {
    std::mt19937 rng(31118);
    const double angles[] = {315, 30, 0, 137.5, 200, 45, 360};
    for (int round = 0; round < 14; ++round) {
        const int w = 20 + int(rng() % 80), h = 20 + int(rng() % 80);
        RenderBuffers start = randomBuffers(rng, w, h, 'f', "bdatgl");
        for (std::size_t i = 0; i < start.outputPixels.byteCount(); ++i) start.outputPixels.data()[i] = uint8_t(rng());
        EffectSettings s;
        s.lightAngle = angles[std::size_t(round) % std::size(angles)];
        s.shineReflection = 1 + int(rng() % 100);
        // Mostly narrow bands, so that many pixels lie beyond every edge's reach.
        s.shineReflectionWidth = 1 + int(rng() % (round % 4 == 0 ? 20 : 6));
        s.shineReflectionOffset = int(rng() % (round % 4 == 0 ? 11 : 4));
        s.fadeShine = int(rng() % 2);
        const int32_t shine = int32_t(rng() & 0xFFFFFF);
        RenderBuffers plain = start;
        plainShine(plain, surfaceShineParams(s, colours(shine)));
        for (int threads : {1, 2, 8}) {
            RenderBuffers b = start;
            ASSERT_TRUE(run(b, s, shine, threads));
            ASSERT_EQ(b.outputPixels, plain.outputPixels) << "round " << round << ", " << threads << " threads";
        }
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x) {
                const int32_t c = start.templatePixels.colorAt(x, y);
                if (c == kKeys.buttons || c == kKeys.display || c == kKeys.flat) {
                    ASSERT_EQ(pixel(plain.outputPixels, x, y), pixel(start.outputPixels, x, y));
                }
            }
    }
}

// The preview row is the top-most form area or line pixel; text does not move it.
TEST(SurfaceShine, StagePreviewRowTableAndStop) {
    const std::vector<const char*> grid = {"bbbb", "tbbb", "bflb", "ffff"};
    RenderBuffers b = gridBuffers(grid);
    RenderBuffers direct = b;
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    ASSERT_TRUE(runPass(Pass::SurfaceShine, b, {EffectSettings{}, colours(0xFFFFFF)}, b.edgeMapPixels, job));
    EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Surface Shine...")});
    EXPECT_EQ(job.previewY, 3);
    ASSERT_TRUE(run(direct, EffectSettings{}, 0xFFFFFF));
    EXPECT_EQ(b.outputPixels, direct.outputPixels);
    EXPECT_STREQ(passEntry(Pass::SurfaceShine).name, "surface shine");

    for (int threads : {1, 8}) {
        std::vector<std::string> rows(64, std::string(96, 'f'));
        for (int y = 0; y < 64; y += 9) rows[std::size_t(y)] = std::string(96, 'b');
        RenderBuffers w = gridBuffers(rowsOf(rows));
        fakes::RecordingRenderView stopView;
        RenderJob stopJob(stopView, w);
        stopJob.setThreadCount(threads);
        stopView.onPump = [&] {
            if (stopJob.perCompl() > 0) stopJob.requestStop();
        };
        EffectSettings s = fromAbove();
        s.shineReflectionOffset = 0;  // the border column shines too
        EXPECT_FALSE(renderSurfaceShine(w, {s, colours(0xFFFFFF)}, w.edgeMapPixels, stopJob));
        int shone = 0;
        for (int y = 1; y <= 64; ++y) shone += pixel(w.outputPixels, 1, y) != kUntouchedRgb;
        EXPECT_GT(shone, 0);
        for (int y = 1; y <= 64; ++y)
            for (int x = 2; x <= w.imgWidth; ++x)
                ASSERT_EQ(pixel(w.outputPixels, x, y), kUntouchedRgb) << threads << " threads at " << x << "," << y;
    }
}
