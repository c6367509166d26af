#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/display_area.h"
#include "designer/render/edge_map.h"
#include "designer/render/testing/sample_skin.h"
#include "region_grid.h"
#include "support/golden_bytes.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

// The shipped effects file's display skin colour (lines 45 to 47).
RenderColors colours(SkinColor display = {40, 60, 50}) {
    RenderColors c;
    c.keys = kKeys;
    c.formArea = {96, 112, 140};
    c.buttons = {150, 160, 180};
    c.display = display;
    c.text = {230, 235, 255};
    return c;
}

// No darkening (Shadow Density 0), tone 1.
EffectSettings plainSettings() {
    EffectSettings s;
    s.shadowDensity = 0;
    s.skinBrightness = 50;
    return s;
}

bool renderDisplay(RenderBuffers& b, const EffectSettings& s, int mode, const RenderColors& c = colours(), int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return renderDisplayArea(b, {s, c}, b.edgeMapPixels, job, mode);
}

// A display far larger than the shadow reach, framed by form area.
std::vector<const char*> framedDisplay() {
    std::vector<const char*> g(30, "ffddddddddddddddddddddddddddddddddff");
    g[0] = g[1] = g[28] = g[29] = "ffffffffffffffffffffffffffffffffffff";
    return g;
}

}  // namespace

// Away from the outline s = 1, so the pixel is ClrDamp x tone x colour, with the scan or without
// it (a map of 255). Auto-Tone: 384 / 150 x 1.5 = 3.84; Brightness 25: tone 0.5.
TEST(DisplayArea, InteriorIsClrDampTimesToneTimesColour) {
    struct Case {
        const char* name;
        bool autoTone;
        int brightness;
        Rgb interior;
    };
    const Case cases[] = {
        {"plain", false, 50, {40, 60, 50}},
        {"auto-tone", true, 50, {154, 230, 192}},  // 153.6, 230.4, 192
        {"half tone", false, 25, {20, 30, 25}},
        {"black", false, 0, {0, 0, 0}},
    };
    const std::vector<const char*> grid = framedDisplay();
    for (const Case& c : cases) {
        for (uint8_t map : {0, 255}) {
            EffectSettings s;  // Shadow Depth 9, Shadow Density 18
            s.autoTone = c.autoTone;
            s.skinBrightness = c.brightness;
            RenderBuffers b = gridBuffers(grid);
            b.edgeMapPixels.fill(map);
            ASSERT_TRUE(renderDisplay(b, s, 0));
            EXPECT_EQ(pixel(b.outputPixels, 18, 15), c.interior) << c.name << ", map " << int(map);
            // The outline is darker unless the map skips it.
            if (map == 0 && c.brightness > 0) {
                EXPECT_LT(pixel(b.outputPixels, 3, 15).r, c.interior.r) << c.name;
            }
            if (map == 255) {
                EXPECT_EQ(pixel(b.outputPixels, 3, 15), c.interior) << c.name;
            }
            EXPECT_TRUE(othersUntouched(b.outputPixels, grid, 'd')) << c.name;
        }
    }
}

// Shadow Density 0 darkens nothing; a display covering the whole picture has no outline (every
// probe past the border reads a display pixel); Brightness 0 gives black in modes 0 and 1; a black
// display colour under Auto-Tone gives black in every mode.
TEST(DisplayArea, WholeAreaCases) {
    struct Case {
        const char* name;
        std::vector<const char*> grid;
        int density, brightness;
        bool autoTone;
        SkinColor colour;
        int mode;
        Rgb want;
    };
    const Case cases[] = {
        {"density 0", framedDisplay(), 0, 50, false, {40, 60, 50}, 0, {40, 60, 50}},
        {"whole picture", std::vector<const char*>(12, "dddddddddddd"), 20, 50, false, {40, 60, 50}, 0, {40, 60, 50}},
        {"brightness 0", framedDisplay(), 18, 0, false, {40, 60, 50}, 0, {0, 0, 0}},
        {"brightness 0, lamp off", framedDisplay(), 18, 0, false, {40, 60, 50}, 1, {0, 0, 0}},
        {"black auto-tone", framedDisplay(), 18, 50, true, {0, 0, 0}, 0, {0, 0, 0}},
        {"black auto-tone, lamp off", framedDisplay(), 18, 50, true, {0, 0, 0}, 1, {0, 0, 0}},
        {"black auto-tone, lamp on", framedDisplay(), 18, 50, true, {0, 0, 0}, 2, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EffectSettings s;
        s.shadowDensity = c.density;
        s.skinBrightness = c.brightness;
        s.autoTone = c.autoTone;
        RenderBuffers b = gridBuffers(c.grid);
        ASSERT_TRUE(renderDisplay(b, s, c.mode, colours(c.colour)));
        for (int y = 1; y <= b.imgHeight; ++y)
            for (int x = 1; x <= b.imgWidth; ++x) {
                if (c.grid[std::size_t(y - 1)][x - 1] == 'd') {
                    ASSERT_EQ(pixel(b.outputPixels, x, y), c.want) << c.name << " at " << x << "," << y;
                }
            }
        EXPECT_TRUE(othersUntouched(b.outputPixels, c.grid, 'd')) << c.name;
    }
}

// Text in a display: not indented, the letters make no outline; indented, the display pixels
// beside them darken as beside any edge. The letters are not the pass's.
TEST(DisplayArea, TextMakesAnOutlineOnlyWhenIndented) {
    std::vector<const char*> grid = framedDisplay();
    grid[14] = "ffddddddddddddddttggdddddddddddddddff";
    grid[14] = "ffddddddddddddddttggddddddddddddddff";
    for (bool indented : {false, true}) {
        EffectSettings s;
        s.shadowDepth = 4;
        s.indentedText = indented;
        RenderBuffers b = gridBuffers(grid);
        ASSERT_TRUE(renderDisplay(b, s, 0));
        const Rgb beside = pixel(b.outputPixels, 21, 15);  // right of the glow text
        const Rgb below = pixel(b.outputPixels, 17, 16);
        if (indented) {
            EXPECT_LT(beside.r, 40);
            EXPECT_LT(below.r, 40);
        } else {
            EXPECT_EQ(beside, (Rgb{40, 60, 50}));
            EXPECT_EQ(below, (Rgb{40, 60, 50}));
        }
        EXPECT_TRUE(othersUntouched(b.outputPixels, grid, 'd')) << indented;
    }
}

// With the light straight to the right (270 degrees) outside neighbours to the right count within
// half the shadow reach; Shadow Depth 8 darkens 7 columns on the left, 3 on the right.
TEST(DisplayArea, OutlineIsHalvedTowardsTheLight) {
    const std::vector<const char*> grid(21, "fffddddddddddddddddddddddddfff");
    struct Case {
        double angle;
        int leftRim, rightRim;
    };
    for (const Case& c : {Case{270, 7, 3}, Case{90, 3, 7}}) {
        EffectSettings s;
        s.shadowDepth = 8;
        s.shadowDensity = 20;
        s.lightAngle = c.angle;
        RenderBuffers b = gridBuffers(grid);
        ASSERT_TRUE(renderDisplay(b, s, 0));
        const Rgb middle{40, 60, 50};
        int left = 0, right = 0;
        for (int x = 4; x <= 27 && pixel(b.outputPixels, x, 11) != middle; ++x) ++left;
        for (int x = 27; x >= 4 && pixel(b.outputPixels, x, 11) != middle; --x) ++right;
        EXPECT_EQ(left, c.leftRim) << c.angle;
        EXPECT_EQ(right, c.rightRim) << c.angle;
    }
}

// Lamp off: the first display pixel in visiting order (down each column, column after column) is
// divided by 2.25 (40 x 0.4444 = 17.78), the next by 2, and so on. Columns of an even number of
// display pixels give stripes along the rows, of an odd number a checkerboard.
TEST(DisplayArea, LampOffAlternatesInStripesOrACheckerboard) {
    const Rgb dark{18, 27, 22};
    const Rgb light{20, 30, 25};
    struct Case {
        const char* name;
        std::vector<const char*> grid;
        std::vector<const char*> want;  // D dark, L light, . untouched
    };
    const Case cases[] = {
        {"even", {"fffff", "fdddf", "fdddf", "fdddf", "fdddf", "fffff"},
         {".....", ".DDD.", ".LLL.", ".DDD.", ".LLL.", "....."}},
        {"odd", {"fffff", "fdddf", "fdddf", "fdddf", "fffff"}, {".....", ".DLD.", ".LDL.", ".DLD.", "....."}},
        // Text and other regions do not turn the flag.
        {"mixed", {"dtd", "fdd", "ddb"}, {"D.D", ".DL", "LL."}},
    };
    for (const Case& c : cases) {
        for (int threads : {1, 8}) {
            RenderBuffers b = gridBuffers(c.grid);
            ASSERT_TRUE(renderDisplay(b, plainSettings(), 1, colours(), threads));
            for (int y = 1; y <= b.imgHeight; ++y)
                for (int x = 1; x <= b.imgWidth; ++x) {
                    const char want = c.want[std::size_t(y - 1)][x - 1];
                    EXPECT_EQ(pixel(b.outputPixels, x, y), want == 'D' ? dark : want == 'L' ? light : kUntouchedRgb)
                        << c.name << " at " << x << "," << y;
                }
        }
    }
}

// Lamp on, along a display one row high: every vertical ray is 1 (the first step leaves the
// picture), the horizontal ones count the steps to the first pixel that is not display, text or
// glow text, or out of the picture. Worked for colour 40, 60, 50, no darkening, tone 1:
//   ends (rays 1 and 5): c = 0.55, s = (1.55 - 0.4) / 1.5 -> 154.05, 160.95, 157.4999990
//   next (2 and 4): c = 0.875, s = (1.875 - 0.4) / 1.25 -> 229.03, 231.98, 230.50000048
//   middle (3 and 3): c = 1: white whatever the colour.
// Text does not stop a ray but takes no turn of the flag; a form area pixel stops the ray.
TEST(DisplayArea, LampOnRaysAndWhiteCentre) {
    struct Case {
        const char* grid;
        std::vector<Rgb> want;
    };
    const Rgb end{154, 161, 157}, next{229, 232, 231}, white{255, 255, 255};
    const Case cases[] = {
        {"ddddd", {end, next, white, next, end}},
        // After the text the flag comes round one pixel later: / 1.5 and / 1.25 change places.
        {"ddtdd", {end, next, kUntouchedRgb, {228, 230, 229}, {157, 165, 161}}},
        // Rays 1 and 2: c = 0.875 on the left pixel, and its neighbour's 2 and 1.
        {"ddfdd", {{228, 230, 229}, next, kUntouchedRgb, {228, 230, 229}, next}},
    };
    for (const Case& c : cases) {
        RenderBuffers b = gridBuffers({c.grid});
        ASSERT_TRUE(renderDisplay(b, plainSettings(), 2));
        for (int x = 1; x <= 5; ++x) EXPECT_EQ(pixel(b.outputPixels, x, 1), c.want[std::size_t(x - 1)]) << c.grid << " at " << x;
    }
    // The centre of a symmetric display is white whatever the colour and the outline's darkening.
    const std::vector<const char*> square = {"fffffff", "fdddddf", "fdddddf", "fdddddf", "fdddddf", "fdddddf", "fffffff"};
    for (SkinColor colour : {SkinColor{40, 60, 50}, SkinColor{255, 0, 9}}) {
        EffectSettings s;
        s.shadowDepth = 2;
        s.shadowDensity = 20;
        RenderBuffers b = gridBuffers(square);
        ASSERT_TRUE(renderDisplay(b, s, 2, colours(colour)));
        EXPECT_EQ(pixel(b.outputPixels, 4, 4), white);
        EXPECT_NE(pixel(b.outputPixels, 2, 4), white);
    }
    // Any mode above 2 is the lamp on.
    RenderBuffers two = gridBuffers({"ddddd"});
    RenderBuffers seven = gridBuffers({"ddddd"});
    ASSERT_TRUE(renderDisplay(two, plainSettings(), 2));
    ASSERT_TRUE(renderDisplay(seven, plainSettings(), 7));
    EXPECT_EQ(two.outputPixels, seven.outputPixels);
}

TEST(DisplayArea, StageCaptionPreviewRowTableEntryAndStop) {
    const std::vector<const char*> grid = {"ffff", "fffd", "fddd"};
    RenderBuffers b = gridBuffers(grid);
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    ASSERT_TRUE(renderDisplayArea(b, {EffectSettings{}, colours()}, b.edgeMapPixels, job, 0));
    EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Display Area...")});
    EXPECT_EQ(job.previewY, 2);

    // The table's entry is mode 0.
    RenderBuffers viaTable = gridBuffers(framedDisplay());
    RenderBuffers direct = viaTable;
    ASSERT_TRUE(runPass(Pass::Display, viaTable, {EffectSettings{}, colours()}, viaTable.edgeMapPixels, job));
    ASSERT_TRUE(renderDisplay(direct, EffectSettings{}, 0));
    EXPECT_EQ(viaTable.outputPixels, direct.outputPixels);

    // A stop after the first column leaves every later column as it was, in every mode.
    for (int mode = 0; mode <= 2; ++mode) {
        for (int threads : {1, 8}) {
            const std::vector<const char*> wide(64, "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd");
            RenderBuffers w = gridBuffers(wide);
            fakes::RecordingRenderView stopView;
            RenderJob stopJob(stopView, w);
            stopJob.setThreadCount(threads);
            stopView.onPump = [&] {
                if (stopJob.perCompl() > 0) stopJob.requestStop();
            };
            EXPECT_FALSE(renderDisplayArea(w, {EffectSettings{}, colours()}, w.edgeMapPixels, stopJob, mode));
            for (int y = 1; y <= 64; ++y) {
                EXPECT_NE(pixel(w.outputPixels, 1, y), kUntouchedRgb) << mode << ", row " << y;
                for (int x = 2; x <= w.imgWidth; ++x)
                    ASSERT_EQ(pixel(w.outputPixels, x, y), kUntouchedRgb) << mode << ", " << threads << " threads at " << x << "," << y;
            }
        }
    }
}

TEST(DisplayArea, ParametersKeepTheirPrecision) {
    EffectSettings s;
    s.shadowDepth = 9;
    s.shadowDensity = 18;
    s.skinBrightness = 35;
    s.autoTone = true;
    s.lightAngle = 315;
    const DisplayAreaParams p = displayAreaParams(s, colours({40, 60, 70}));
    EXPECT_EQ(p.reach, 9);
    EXPECT_EQ(p.effect, 18 / 5.0 / 40.5);
    EXPECT_EQ(p.tone, 0.7f);
    EXPECT_EQ(p.colourDamping, double(384.0f / 170.0f) * 1.5);
    EXPECT_EQ(p.lightAngle, 0.785398185f);
}

namespace {

// The pass's loop written out plainly: every neighbour probed, every ray walked step by step with the
// angle arithmetic as written.
void literalDisplayArea(RenderBuffers& b, const EffectSettings& s, const RenderColors& col, int mode) {
    const double degToRad = 4 * std::atan(1.0) / 180;
    const double piVal = degToRad * 180, twoPi = degToRad * 360;
    const float L = float((360 - s.lightAngle) * degToRad);
    const double totalDist = s.shadowDepth;
    const double effect = (s.shadowDensity / 5.0) / (totalDist * totalDist / 2);
    const float tone = float(s.skinBrightness / 50.0);
    const SkinColor& dg = col.display;
    const double clrDamp = s.autoTone ? double(384.0f / (dg.red + dg.green + dg.blue)) * 1.5 : 1;
    const KeyColors& k = col.keys;
    const int W = b.imgWidth, H = b.imgHeight;
    const int D = int(totalDist);
    auto store = [](double v) { return uint8_t(!(v > 0) ? 0 : v > 255 ? 255 : std::nearbyint(v)); };
    int flag = 0;
    for (int x = 1; x <= W; ++x) {
        for (int y = 1; y <= H; ++y) {
            float sh = 1;
            if (b.templatePixels.colorAt(x, y) != k.display) continue;
            if (b.edgeMapPixels(3, x, y) <= 1) {
                for (int dx = -D; dx <= D; ++dx) {
                    for (int dy = -D; dy <= D; ++dy) {
                        float th = float(std::atan(dx / (dy + 1E-22)));
                        if (dy < 0) th = float(th + piVal);
                        else if (dx <= 0) th = float(th + twoPi);
                        const float kk = float(std::cos(double(L - th)));
                        float d = float(std::sqrt(std::pow(10 * std::abs(dx), 2) + std::pow(10 * std::abs(dy), 2)) /
                                        (10 * totalDist));
                        if (kk > 0) d = 2 * d;
                        if (d > 1 || d == 0) continue;
                        const int px = std::clamp(x + dx, 1, W), py = std::clamp(y + dy, 1, H);
                        int32_t n = b.templatePixels.colorAt(px, py);
                        if (!s.indentedText && (n == k.text || n == k.glow)) n = k.display;
                        if (n != k.display) sh = float(sh - std::abs(kk) * (1 - d) * effect);
                    }
                }
            }
            if (mode == 1) {
                flag = ~flag;
                sh = float(flag == -1 ? sh / 2.25 : sh / 2.0);
            }
            sh = float(sh * clrDamp * tone);
            double r, g, bl;
            if (mode >= 2) {
                float R[4];
                for (int j = 0; j <= 3; ++j) {
                    const double a = j * 90 * degToRad;
                    int n = 1;
                    for (;; ++n) {
                        int px = int(std::nearbyint(x - n * std::sin(a)));
                        int py = int(std::nearbyint(y - n * std::cos(a)));
                        const bool clamped = px < 1 || py < 1 || px > W || py > H;
                        if (clamped) break;
                        const int32_t c = b.templatePixels.colorAt(px, py);
                        if (c != k.display && c != k.text && c != k.glow) break;
                    }
                    R[j] = float(n);
                }
                float q0 = R[0] / R[2], q1 = R[1] / R[3];
                if (q0 > 1) q0 = 1 / q0;
                if (q1 > 1) q1 = 1 / q1;
                const float m = q0 * q1 / (q0 + q1);
                float c = (3 * m + (q0 + q1) / 2) / 2;
                if (c > 1) c = 1;
                sh = float(sh * 0.5 + 0.5);
                sh = (1 + c) * sh;
                sh = float(sh - 0.4);
                flag = ~flag;
                sh = float(flag == -1 ? sh / 1.5 : sh / 1.25);
                r = sh * dg.red;
                g = sh * dg.green;
                bl = sh * dg.blue;
                r = (1 - c) * r + c * 255;
                g = (1 - c) * g + c * 255;
                bl = (1 - c) * bl + c * 255;
            } else {
                r = sh * dg.red;
                g = sh * dg.green;
                bl = sh * dg.blue;
            }
            b.outputPixels(3, x, y) = store(r);
            b.outputPixels(2, x, y) = store(g);
            b.outputPixels(1, x, y) = store(bl);
        }
    }
}

}  // namespace

// The pass computes its neighbour terms once, finds the rays from runs and the flag of each
// column from a count of the columns before: its bytes are those of the loop written out, in
// every mode, on 1, 2 and 8 threads.
TEST(DisplayArea, MatchesTheLiteralLoopOnRandomTemplates) {
    std::mt19937 rng(2110);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 45; ++round) {
        const int w = round % 9 == 8 ? 96 : in(1, 40);
        const int h = round % 9 == 8 ? 64 : in(1, 30);
        const RenderBuffers start = randomBuffers(rng, w, h, 'd', "ffddddddatgbl");
        EffectSettings s;
        s.shadowDepth = in(1, 32);
        s.shadowDensity = in(0, 20);
        s.skinBrightness = in(0, 100);
        s.autoTone = in(0, 1) == 1;
        s.indentedText = in(0, 1) == 1;
        const double angles[] = {315, 0, 90, 135, 200.5, 359, 12.25, 360};
        s.lightAngle = angles[in(0, 7)];
        const RenderColors col = colours(round % 7 == 3 ? SkinColor{0, 0, 0} : SkinColor{float(in(0, 255)), float(in(0, 255)), float(in(0, 255))});
        for (int mode = 0; mode <= 2; ++mode) {
            RenderBuffers literal = start;
            literalDisplayArea(literal, s, col, mode);
            for (int threads : {1, 2, 8}) {
                RenderBuffers fast = start;
                ASSERT_TRUE(renderDisplay(fast, s, mode, col, threads));
                ASSERT_EQ(fast.outputPixels, literal.outputPixels)
                    << "round " << round << ", " << w << "x" << h << ", mode " << mode << ", " << threads << " threads";
            }
        }
    }
}

// The drawn sample template with its real edge map renders as with optimisations off.
TEST(DisplayArea, SampleTemplateRendersTheSameWithAndWithoutRenderOptimizations) {
    const QSize canvas(320, 240);
    const RenderColors col = samples::sampleColors();
    const documents::TemplateDocument doc = samples::sampleTemplate(canvas, 12);
    for (int shadowDepth : {1, 9, 32}) {
        EffectSettings s;
        s.shadowDepth = shadowDepth;
        s.shadowDensity = 20;
        for (int mode = 0; mode <= 2; ++mode) {
            RenderBuffers results[2];
            for (int opti = 0; opti <= 1; ++opti) {
                s.useRenderOptimizations = opti == 1;
                RenderBuffers& b = results[opti];
                b = samples::sampleBuffers(doc, canvas, 9);
                fakes::NullRenderView view;
                RenderJob job(view, b);
                ASSERT_TRUE(buildEdgeMap(job, b.edgeMapPixels, doc.objects, 0, s));
                ASSERT_TRUE(renderDisplayArea(b, {s, col}, b.edgeMapPixels, job, mode));
            }
            ASSERT_EQ(results[0].outputPixels, results[1].outputPixels) << "shadow depth " << shadowDepth << ", mode " << mode;
        }
    }
}

namespace {

// Two displays (one touching the right and bottom borders), text and glow text in one, flat area,
// buttons and a line, drawn by formula.
RenderBuffers goldenTemplate(const KeyColors& k, int w, int h) {
    RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            int32_t c = k.back;
            const int cx = x - 24, cy = y - 48;
            if (x >= 4 && x <= 60 && y >= 4 && y <= 30) c = k.display;
            if (x >= 12 && x <= 40 && y >= 12 && y <= 15) c = k.text;
            if (x >= 16 && x <= 30 && y >= 20 && y <= 22) c = k.glow;
            if (x >= 66 && y >= 36) c = k.display;
            if (x >= 64 && y <= 20) c = k.flat;
            if (cx * cx + cy * cy <= 11 * 11) c = k.buttons;
            if (cx * cx + cy * cy <= 5 * 5) c = k.display;
            if (y == 33 && x >= 2) c = 0x102030;
            setColour(b.templatePixels, x, y, c);
        }
    b.texturePixels = PixelBuffer(w, h);
    b.outputPixels = PixelBuffer(w, h);
    b.outputPixels.fill(kUntouched);
    b.edgeMapPixels = PixelBuffer(w, h);
    return b;
}


}  // namespace

// Kept bytes of the three modes on 1, 2 and 8 threads, with a right edge map (optimisations on)
// and without one (off: all 0), checked against the loop written out.
TEST(DisplayArea, GoldenBytes) {
    struct Case {
        const char* name;
        int depth, density;
        bool indented, autoTone;
        double angle;
    };
    const Case cases[] = {{"Defaults", 9, 18, false, false, 315}, {"WideIndentAutoTone", 20, 14, true, true, 200.5}};
    for (const Case& c : cases) {
        EffectSettings s;
        s.shadowDepth = c.depth;
        s.shadowDensity = c.density;
        s.indentedText = c.indented;
        s.autoTone = c.autoTone;
        s.lightAngle = c.angle;
        const RenderColors col = colours();
        for (int mode = 0; mode <= 2; ++mode) {
            RenderBuffers literal = goldenTemplate(col.keys, 96, 64);
            literalDisplayArea(literal, s, col, mode);
            const QString golden = QStringLiteral(RENDER_GOLDEN_DIR "/display_%1_mode%2.bin").arg(QLatin1String(c.name)).arg(mode);
            for (bool opti : {false, true}) {
                for (int threads : {1, 2, 8}) {
                    RenderBuffers b = goldenTemplate(col.keys, 96, 64);
                    if (opti) rightEdgeMap(b, c.depth);
                    ASSERT_TRUE(renderDisplay(b, s, mode, col, threads));
                    ASSERT_EQ(b.outputPixels, literal.outputPixels) << c.name << ", mode " << mode << ", " << threads << " threads";
                    EXPECT_TRUE(testkit::bytesMatchGolden(golden, b.outputPixels.data(), b.outputPixels.byteCount()))
                        << (opti ? "optimised, " : "") << threads << " threads";
                }
            }
        }
    }
}
