#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/edge_map.h"
#include "designer/render/flat_area.h"
#include "designer/render/testing/sample_skin.h"
#include "region_grid.h"
#include "support/golden_bytes.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

// The shipped effects file's form area skin colour (lines 39 to 41).
RenderColors shippedColours() {
    RenderColors c;
    c.keys = kKeys;
    c.formArea = {96, 112, 140};
    c.buttons = {150, 160, 180};
    c.display = {40, 60, 50};
    c.text = {230, 235, 255};
    return c;
}

bool renderFlat(RenderBuffers& b, const EffectSettings& s, const RenderColors& c = shippedColours(), int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return renderFlatArea(b, {s, c}, b.edgeMapPixels, job);
}

// A flat area inside a one-pixel frame of form area: the frame's pixels are outside on every side
// (a probe past the image reads the frame), and the middle lies beyond the reach of every edge.
const std::vector<const char*> kFramedFlat = {
    "ffffffffffffff", "faaaaaaaaaaaaf", "faaaaaaaaaaaaf", "faaaaaaaaaaaaf", "faaaaaaaaaaaaf", "faaaaaaaaaaaaf",
    "faaaaaaaaaaaaf", "faaaaaaaaaaaaf", "faaaaaaaaaaaaf", "faaaaaaaaaaaaf", "ffffffffffffff",
};

}  // namespace

// The panel's start values and the shipped colours on a mid-grey texture (level 128: S = 1 - 0.15
// = 0.85), light from 315 degrees, Edge Width 5, Edge Depth 10 (depth 10 / 5 / 12.5 = 0.16). The
// middle is 0.85 x (96, 112, 140). Outside neighbours to the left and above lie away from the
// light (w < 0) and darken within 3.75 pixels: on the left edge I = 0.49027, giving
// (40.006, 46.674, 58.343). To the right and below they lie towards the light (w > 0) and darken
// within half that: I = 0.87503 on the right edge, giving (71.403, 83.303, 104.129): the 71. With
// the light from 135 degrees the sides change places, and the left edge gives the 71.
TEST(FlatArea, WorkedRimOfTheShippedDefaults) {
    struct Case {
        double angle;
        Rgb left, right, top, bottom;
    };
    const Rgb narrow{71, 83, 104};
    const Rgb wide{40, 47, 58};
    const Case cases[] = {{315, wide, narrow, wide, narrow}, {135, narrow, wide, narrow, wide}};
    for (const Case& c : cases) {
        EffectSettings s;
        s.lightAngle = c.angle;
        RenderBuffers b = gridBuffers(kFramedFlat, 128);
        ASSERT_TRUE(renderFlat(b, s));
        const PixelBuffer& out = b.outputPixels;
        EXPECT_EQ(pixel(out, 2, 6), c.left) << c.angle;
        EXPECT_EQ(pixel(out, 13, 6), c.right) << c.angle;
        EXPECT_EQ(pixel(out, 7, 2), c.top) << c.angle;
        EXPECT_EQ(pixel(out, 7, 10), c.bottom) << c.angle;
        EXPECT_EQ(pixel(out, 7, 6), (Rgb{82, 95, 119})) << c.angle;  // 81.6, 95.2, 119
        // Every edge darkens: no flat pixel comes out brighter than the middle.
        for (int y = 2; y <= 10; ++y)
            for (int x = 2; x <= 13; ++x) {
                const Rgb p = pixel(out, x, y);
                EXPECT_TRUE(p.r <= 82 && p.g <= 95 && p.b <= 119) << x << "," << y << ": " << p;
            }
        EXPECT_TRUE(othersUntouched(out, kFramedFlat, 'a'));
    }
}

// With the light straight to the right (270 degrees) every outside neighbour to the right lies
// towards it and counts within half the reach, every one to the left within the whole reach.
// Edge Width 8 (reach 6): along the middle row the pixels within 5 of the left edge are darkened,
// those within 2 of the right edge; 90 degrees is the mirror.
TEST(FlatArea, RimIsHalvedTowardsTheLight) {
    const std::vector<const char*> grid(15, "fffaaaaaaaaaaaaaaaaaaaafff");
    struct Case {
        double angle;
        int leftRim, rightRim;
    };
    for (const Case& c : {Case{270, 5, 2}, Case{90, 2, 5}}) {
        EffectSettings s;
        s.edgeWidth = 8;
        s.edgeDepth = 20;
        s.textureContrast = 0;
        s.lightAngle = c.angle;
        RenderBuffers b = gridBuffers(grid);
        ASSERT_TRUE(renderFlat(b, s));
        const Rgb middle{96, 112, 140};
        int left = 0, right = 0;
        for (int x = 4; x <= 23 && pixel(b.outputPixels, x, 8) != middle; ++x) ++left;
        for (int x = 23; x >= 4 && pixel(b.outputPixels, x, 8) != middle; --x) ++right;
        EXPECT_EQ(left, c.leftRim) << c.angle;
        EXPECT_EQ(right, c.rightRim) << c.angle;
    }
}

// Text and glow text on a flat area count as flat area, with or without indented text; the
// letters themselves are not the pass's. Edge Width 1 reaches no neighbour (0.75 x 1), and a map
// value above 1 skips the scan: the whole area is the middle colour in each case.
TEST(FlatArea, NoRimAroundTextAtEdgeWidthOneOrWhereTheMapSkips) {
    const std::vector<const char*> lettered = {
        "aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaattaggaaaa", "aaatgattaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa",
    };
    const std::vector<const char*> framed(kFramedFlat);
    struct Case {
        const char* name;
        const std::vector<const char*>* grid;
        int edgeWidth;
        bool indented;
        int map;
    };
    const Case cases[] = {
        {"text", &lettered, 5, false, 0},      {"indented text", &lettered, 5, true, 0},
        {"edge width 1", &framed, 1, false, 0}, {"map 255", &framed, 5, false, 255},
        {"map 2", &framed, 5, false, 2},
    };
    for (const Case& c : cases) {
        EffectSettings s;
        s.edgeWidth = c.edgeWidth;
        s.edgeDepth = 20;
        s.textureContrast = 0;
        s.indentedText = c.indented;
        RenderBuffers b = gridBuffers(*c.grid);
        b.edgeMapPixels.fill(uint8_t(c.map));
        ASSERT_TRUE(renderFlat(b, s));
        for (int y = 1; y <= b.imgHeight; ++y)
            for (int x = 1; x <= b.imgWidth; ++x) {
                if ((*c.grid)[std::size_t(y - 1)][x - 1] == 'a') {
                    EXPECT_EQ(pixel(b.outputPixels, x, y), (Rgb{96, 112, 140})) << c.name << " at " << x << "," << y;
                }
            }
        EXPECT_TRUE(othersUntouched(b.outputPixels, *c.grid, 'a')) << c.name;
    }
    // A map value of 1 still scans.
    EffectSettings s;
    RenderBuffers one = gridBuffers(kFramedFlat);
    one.edgeMapPixels.fill(1);
    ASSERT_TRUE(renderFlat(one, s));
    EXPECT_EQ(pixel(one.outputPixels, 2, 6), (Rgb{40, 47, 58}));
}

// Colour variance and Auto-Tone as the form area takes them: the channel whose texture byte lies
// below the threshold takes its level; Auto-Tone scales by 384 / (96 + 112 + 140).
TEST(FlatArea, VarianceAndAutoTone) {
    const std::vector<const char*> grid(3, "aaa");
    EffectSettings s;
    s.textureContrast = 0;
    s.textureThreshold = 40;  // 102
    s.adjustRed = s.adjustBlue = 1;
    s.redLevel = 150;  // 3 after the stretch
    s.blueLevel = 50;
    s.autoTone = true;
    RenderBuffers b = gridBuffers(grid, 200);
    b.texturePixels(3, 2, 2) = 20;  // red below the threshold
    b.texturePixels(1, 2, 2) = 20;  // blue
    ASSERT_TRUE(renderFlat(b, s));
    // 384 / 348 = 1.103448: 105.93, 123.59, 154.48; the levelled channels x 3 and x 0.5.
    EXPECT_EQ(pixel(b.outputPixels, 1, 1), (Rgb{106, 124, 154}));
    EXPECT_EQ(pixel(b.outputPixels, 2, 2), (Rgb{255, 124, 77}));
}

TEST(FlatArea, StageCaptionPreviewRowAndStop) {
    const std::vector<const char*> grid = {"ffff", "fffa", "faaa"};
    RenderBuffers b = gridBuffers(grid);
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    ASSERT_TRUE(renderFlatArea(b, {EffectSettings{}, shippedColours()}, b.edgeMapPixels, job));
    EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Flat Area...")});
    EXPECT_EQ(job.previewY, 2);

    // A stop after the first column leaves every later column as it was, on any thread count.
    for (int threads : {1, 2, 8}) {
        const std::vector<const char*> wide(64, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
        RenderBuffers w = gridBuffers(wide);
        fakes::RecordingRenderView stopView;
        RenderJob stopJob(stopView, w);
        stopJob.setThreadCount(threads);
        stopView.onPump = [&] {
            if (stopJob.perCompl() > 0) stopJob.requestStop();
        };
        EXPECT_FALSE(renderFlatArea(w, {EffectSettings{}, shippedColours()}, w.edgeMapPixels, stopJob));
        EXPECT_EQ(stopView.statusTexts, QStringList{QStringLiteral("Operation Cancelled.")});
        for (int y = 1; y <= 64; ++y) {
            EXPECT_NE(pixel(w.outputPixels, 1, y), kUntouchedRgb) << threads << " threads, row " << y;
            for (int x = 2; x <= w.imgWidth; ++x)
                ASSERT_EQ(pixel(w.outputPixels, x, y), kUntouchedRgb) << threads << " threads at " << x << "," << y;
        }
    }
}

TEST(FlatArea, PassTableEntryRunsThePass) {
    const QSize canvas(90, 70);
    const PassSettings settings{EffectSettings{}, samples::sampleColors()};
    RenderBuffers viaTable = samples::sampleBuffers(samples::sampleTemplate(canvas, 4), canvas, 3);
    RenderBuffers direct = viaTable;
    fakes::NullRenderView view;
    RenderJob job(view, viaTable);
    ASSERT_TRUE(runPass(Pass::FlatArea, viaTable, settings, viaTable.edgeMapPixels, job));
    ASSERT_TRUE(renderFlatArea(direct, settings, direct.edgeMapPixels, job));
    EXPECT_EQ(viaTable.outputPixels, direct.outputPixels);
    EXPECT_NE(viaTable.outputPixels, samples::sampleBuffers(samples::sampleTemplate(canvas, 4), canvas, 3).outputPixels);
}

namespace {

float literalLevel(int slider) {
    float v = float(slider / 100.0);
    if (v > 1) v = (v - 1) * 4 + 1;
    return v;
}

// The pass's loop written plainly, pixel by pixel and neighbour by neighbour.
void literalFlatArea(RenderBuffers& b, const EffectSettings& s, const RenderColors& col) {
    const double pi = std::numbers::pi;
    const int D = s.edgeWidth;
    const double totalDist = D;
    const double depth = s.edgeDepth / 5.0 / (totalDist * totalDist / 2);
    const float c = float(s.textureContrast / 200.0);
    const float bright = float(s.skinBrightness / 50.0);
    const float thr = float(s.textureThreshold / 100.0 * 255);
    const float lvR = literalLevel(s.redLevel), lvG = literalLevel(s.greenLevel), lvB = literalLevel(s.blueLevel);
    const float cR = s.adjustRed == 1, cG = s.adjustGreen == 1, cB = s.adjustBlue == 1;
    const float A = s.autolevelOut == 1 ? (cR * lvR + cG * lvG + cB * lvB) * 192 : 0;
    const float L = float((360 - s.lightAngle) * pi / 180);
    const SkinColor& skin = col.formArea;
    const double clrDamp = s.autoTone ? double(384.0f / (skin.red + skin.green + skin.blue)) : 1;
    const KeyColors& k = col.keys;
    const int W = b.imgWidth, H = b.imgHeight;
    const PixelBuffer& tex = b.texturePixels;
    auto store = [](double v) { return uint8_t(!(v > 0) ? 0 : v > 255 ? 255 : std::nearbyint(v)); };
    for (int x = 1; x <= W; ++x) {
        for (int y = 1; y <= H; ++y) {
            if (b.templatePixels.colorAt(x, y) != k.flat) continue;
            float I = 1;
            float t = float((tex(1, x, y) + tex(2, x, y) + tex(3, x, y)) / 3.0);
            if (A != 0 && t < thr) t = A;
            const float S = (t / 128 - 1) * c + (1 - c);
            if (b.edgeMapPixels(3, x, y) <= 1) {
                for (int dx = -D; dx <= D; ++dx) {
                    for (int dy = -D; dy <= D; ++dy) {
                        float th = float(std::atan(dx / (dy + 1E-22)));
                        if (dy < 0) th = float(th + pi);
                        else if (dx <= 0) th = float(th + 2 * pi);
                        const float w = float(std::cos(double(L - th)));
                        float d = float(std::sqrt(std::pow(10 * std::abs(dx), 2) + std::pow(10 * std::abs(dy), 2)) /
                                        (totalDist * 7.5));
                        if (w > 0) d = 2 * d;
                        if (!(d > 0 && d <= 1)) continue;
                        d = 1 - d;
                        const int px = std::clamp(x + dx, 1, W), py = std::clamp(y + dy, 1, H);
                        int32_t N = b.templatePixels.colorAt(px, py);
                        if (N == k.text || N == k.glow) N = k.flat;
                        if (N != k.flat) I = float(I - std::abs(w) * d * depth);
                    }
                }
            }
            I = float(I * clrDamp * bright * S);
            double r = I * skin.red, g = I * skin.green, bl = I * skin.blue;
            if (tex(3, x, y) < thr && s.adjustRed == 1) r = lvR * r;
            if (tex(2, x, y) < thr && s.adjustGreen == 1) g = lvG * g;
            if (tex(1, x, y) < thr && s.adjustBlue == 1) bl = lvB * bl;
            b.outputPixels(3, x, y) = store(r);
            b.outputPixels(2, x, y) = store(g);
            b.outputPixels(1, x, y) = store(bl);
        }
    }
}


EffectSettings randomSettings(std::mt19937& rng) {
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    EffectSettings s;
    s.edgeWidth = in(1, 32);
    s.edgeDepth = in(0, 20);
    s.textureContrast = in(0, 100);
    s.skinBrightness = in(0, 100);
    s.textureThreshold = in(1, 100);
    s.redLevel = in(0, 200);
    s.greenLevel = in(0, 200);
    s.blueLevel = in(0, 200);
    s.autolevelOut = in(0, 1);
    s.adjustRed = in(0, 1);
    s.adjustGreen = in(0, 1);
    s.adjustBlue = in(0, 1);
    s.autoTone = in(0, 1) == 1;
    s.indentedText = in(0, 1) == 1;
    const double angles[] = {315, 0, 90, 135, 200.5, 359, 12.25, 360};
    s.lightAngle = angles[in(0, 7)];
    return s;
}

}  // namespace

// The pass computes its neighbour terms once, walks rows in runs and skips neighbourhoods
// without edges: its bytes are those of the loop written out, on 1, 2 and 8 threads.
TEST(FlatArea, MatchesTheLiteralLoopOnRandomTemplates) {
    std::mt19937 rng(2107);
    for (int round = 0; round < 60; ++round) {
        const int w = round % 10 == 9 ? 96 : std::uniform_int_distribution<int>(1, 40)(rng);
        const int h = round % 10 == 9 ? 64 : std::uniform_int_distribution<int>(1, 30)(rng);
        const RenderBuffers start = randomBuffers(rng, w, h, 'a', "ffaaaaabdtgl");
        const EffectSettings s = randomSettings(rng);
        RenderColors col = shippedColours();
        if (round % 7 == 3) col.formArea = {0, 0, 0};
        RenderBuffers literal = start;
        literalFlatArea(literal, s, col);
        for (int threads : {1, 2, 8}) {
            RenderBuffers fast = start;
            ASSERT_TRUE(renderFlat(fast, s, col, threads));
            ASSERT_EQ(fast.outputPixels, literal.outputPixels)
                << "round " << round << ", " << w << "x" << h << ", edge width " << s.edgeWidth << ", " << threads
                << " threads";
        }
    }
}

// The drawn sample template with its real edge map renders as with optimisations off.
TEST(FlatArea, SampleTemplateRendersTheSameWithAndWithoutRenderOptimizations) {
    const QSize canvas(320, 240);
    const RenderColors col = samples::sampleColors();
    const documents::TemplateDocument doc = samples::sampleTemplate(canvas, 12);
    for (int edgeWidth : {1, 5, 32}) {
        EffectSettings s;
        s.edgeWidth = edgeWidth;
        s.edgeDepth = 20;
        RenderBuffers results[2];
        for (int opti = 0; opti <= 1; ++opti) {
            s.useRenderOptimizations = opti == 1;
            RenderBuffers& b = results[opti];
            b = samples::sampleBuffers(doc, canvas, 9);
            fakes::NullRenderView view;
            RenderJob job(view, b);
            ASSERT_TRUE(buildEdgeMap(job, b.edgeMapPixels, doc.objects, 0, s));
            ASSERT_TRUE(renderFlatArea(b, {s, col}, b.edgeMapPixels, job));
        }
        ASSERT_EQ(results[0].outputPixels, results[1].outputPixels) << "edge width " << edgeWidth;
    }
}

namespace {

// A template drawn by formula: a flat title bar across the top touching three borders, a flat
// panel with text and glow text, a display, buttons and a line.
RenderBuffers goldenTemplate(const KeyColors& k, int w, int h) {
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            int32_t c = k.back;
            const int cx = x - 70, cy = y - 42;
            if (y <= 9) c = k.flat;
            if (x >= 6 && x <= 44 && y >= 20 && y <= 56) c = k.flat;
            if (x >= 12 && x <= 30 && y >= 30 && y <= 33) c = k.text;
            if (x >= 14 && x <= 26 && y >= 40 && y <= 42) c = k.glow;
            if (x >= 50 && x <= 90 && y >= 16 && y <= 26) c = k.display;
            if (cx * cx + cy * cy <= 12 * 12) c = k.buttons;
            if (cx * cx + cy * cy <= 6 * 6) c = k.flat;
            if (y == 60 && x >= 4) c = 0x102030;
            setColour(b.templatePixels, x, y, c);
        }
    b.texturePixels = PixelBuffer(w, h);
    samples::fillSampleTexture(b.texturePixels, 7);
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(kUntouched);
    b.edgeMapPixels = PixelBuffer(w, h);
    return b;
}


}  // namespace

// Kept bytes on 1, 2 and 8 threads, with a right edge map (optimisations on) and without one
// (off: all 0), checked against the loop written out.
TEST(FlatArea, GoldenBytes) {
    struct Case {
        const char* name;
        int edgeWidth, edgeDepth, contrast;
        bool variance, autoTone;
        double angle;
    };
    const Case cases[] = {{"Defaults", 5, 10, 30, false, false, 315}, {"WideVarianceAutoTone", 16, 20, 80, true, true, 200.5}};
    for (const Case& c : cases) {
        EffectSettings s;
        s.edgeWidth = c.edgeWidth;
        s.edgeDepth = c.edgeDepth;
        s.textureContrast = c.contrast;
        s.textureThreshold = 40;
        s.adjustRed = s.adjustGreen = s.autolevelOut = c.variance;
        s.redLevel = 150;
        s.greenLevel = 40;
        s.autoTone = c.autoTone;
        s.lightAngle = c.angle;
        const RenderColors col = shippedColours();
        RenderBuffers literal = goldenTemplate(col.keys, 96, 64);
        literalFlatArea(literal, s, col);
        for (bool opti : {false, true}) {
            for (int threads : {1, 2, 8}) {
                RenderBuffers b = goldenTemplate(col.keys, 96, 64);
                if (opti) rightEdgeMap(b, c.edgeWidth);
                ASSERT_TRUE(renderFlat(b, s, col, threads));
                ASSERT_EQ(b.outputPixels, literal.outputPixels) << c.name << ", " << threads << " threads";
                EXPECT_TRUE(testkit::bytesMatchGolden(QStringLiteral(RENDER_GOLDEN_DIR "/flat_") + c.name + ".bin",
                                                      b.outputPixels.data(), b.outputPixels.byteCount()))
                    << (opti ? "optimised, " : "") << threads << " threads";
            }
        }
    }
}
