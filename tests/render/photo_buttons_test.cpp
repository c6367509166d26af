#include <gtest/gtest.h>

#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/edge_scan.h"
#include "designer/render/photo_buttons.h"
#include "photo_plain_walks.h"
#include "region_grid.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

// The tone rule copies (c = 101/101, t = 50/50): a button pixel is the photograph times its level.
EffectSettings copying(int edgeWidth, int edgeDepth) {
    EffectSettings s;
    s.textureContrast = 100;
    s.skinBrightness = 50;
    s.edgeWidth = edgeWidth;
    s.edgeDepth = edgeDepth;
    s.adjustRed = s.adjustGreen = s.adjustBlue = 0;
    return s;
}

bool runButtons(RenderBuffers& b, const EffectSettings& s, PhotoButtons kind, int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return renderPhotoButtons(b, {s, keyColours()}, job, kind);
}

AreaCounts outsideOf(const RenderBuffers& b) {
    const uint32_t btn = pixelWordOf(kKeys.buttons), text = pixelWordOf(kKeys.text), glow = pixelWordOf(kKeys.glow);
    return AreaCounts(b.templatePixels, b.imgWidth, b.imgHeight, {btn, text, glow}, 1);
}

std::vector<const char*> gridOf(const std::vector<std::string>& rows) {
    std::vector<const char*> g;
    for (const std::string& r : rows) g.push_back(r.c_str());
    return g;
}

// A button of 9 x 7 in a frame of form area two pixels wide, text in its middle.
const std::vector<std::string> kButton = {
    "fffffffffffff", "fffffffffffff", "ffbbbbbbbbbff", "ffbbbbbbbbbff", "ffbbbtgtbbbff",
    "ffbbbbbbbbbff", "ffbbbbbbbbbff", "ffbbbbbbbbbff", "ffbbbbbbbbbff", "fffffffffffff", "fffffffffffff"};

}  // namespace

// The bevel's parameters: b0 = Brightness x 2.55 rounded (50 gives 127.4999..., so 127),
// TotalDist = Edge Width + 1, Effect = (Edge Depth / 1000) / ((Edge Width + 0.5)^2 x 0.005).
TEST(PhotoButtons, BevelParameters) {
    struct Case {
        int brightness, width, depth;
        int b0;
        double total, effect;
    };
    const Case cases[] = {
        {50, 5, 10, 127, 6, 0.01 / (5.5 * 5.5 * 0.005)},
        {10, 1, 20, 26, 2, 0.02 / (1.5 * 1.5 * 0.005)},  // 25.5 -> 26
        {30, 32, 0, 76, 33, 0},                         // 76.5 -> 76
        {100, 3, 7, 255, 4, 0.007 / (3.5 * 3.5 * 0.005)},
    };
    for (const Case& c : cases) {
        EffectSettings s;
        s.skinBrightness = c.brightness;
        s.edgeWidth = c.width;
        s.edgeDepth = c.depth;
        const PhotoBevelParams p = photoBevelParams(s, false);
        EXPECT_EQ(p.start, c.b0) << c.brightness;
        EXPECT_EQ(p.totalDist, c.total);
        EXPECT_EQ(p.effect, c.effect);
    }
}

// Far from every edge, and everywhere with Edge Depth 0, an up or down button is the photograph
// times b0 / 128: 200 x 127 / 128 = 198.44, stored 198.
TEST(PhotoButtons, InteriorAndNoDepthScaleByB0) {
    const std::vector<const char*> g = gridOf(kButton);
    for (PhotoButtons kind : {PhotoButtons::Up, PhotoButtons::Down}) {
        RenderBuffers deep = gridBuffers(g, 200);
        ASSERT_TRUE(runButtons(deep, copying(1, 20), kind));
        EXPECT_EQ(pixel(deep.outputPixels, 5, 7), (Rgb{198, 198, 198}));
        RenderBuffers flat = gridBuffers(g, 200);
        ASSERT_TRUE(runButtons(flat, copying(5, 0), kind));
        for (int y = 1; y <= 11; ++y)
            for (int x = 1; x <= 13; ++x) {
                if (kButton[std::size_t(y - 1)][std::size_t(x - 1)] == 'b') {
                    ASSERT_EQ(pixel(flat.outputPixels, x, y), (Rgb{198, 198, 198})) << x << "," << y;
                }
            }
        EXPECT_TRUE(othersUntouched(flat.outputPixels, g, 'b'));
    }
}

// The middle of a straight top edge with the whole row above outside: ring 1 finds three outside
// probes on the top side, the top corners on the left and right sides, none below. Ring 2 adds
// five on top and the corners of its sides.
TEST(PhotoButtons, StraightTopEdgeProbes) {
    const RenderBuffers b = gridBuffers(gridOf(kButton));
    const AreaCounts outside = outsideOf(b);
    EXPECT_EQ(ringSides(outside, 6, 3, 1), (RingSides{3, 0, 1, 1}));
    EXPECT_EQ(ringSides(outside, 6, 3, 2), (RingSides{5, 0, 2, 2}));
    EXPECT_EQ(ringSides(outside, 6, 4, 1), (RingSides{0, 0, 0, 0}));
    // Text and glow text in the button are never outside.
    EXPECT_EQ(ringSides(outside, 7, 4, 1), (RingSides{0, 0, 0, 0}));
    EXPECT_EQ(outside.nearestSquare(7, 6, 3), 0);
}

// Edge Width 1: TotalDist 2, so only ring 1 counts, with weight 1/2, and the second row of the
// button keeps b0. The top-edge pixel: +1.05 three times, +1 once, -1 once, each times Effect / 2.
TEST(PhotoButtons, EdgeWidthOneWeighsRingOneByHalf) {
    const EffectSettings s = copying(1, 10);
    const PhotoBevelParams p = photoBevelParams(s, false);
    double level = 127;
    for (int i = 0; i < 3; ++i) level = level + level * p.effect * 1.05 * 1 / 2;
    level = level + level * p.effect * 1 / 2;
    level = level - level * p.effect * 1 / 2;
    const RenderBuffers grid = gridBuffers(gridOf(kButton));
    const AreaCounts outside = outsideOf(grid);
    EXPECT_EQ(photoBevelLevel(p, outside, 6, 3), level / 128);
    EXPECT_EQ(photoBevelLevel(p, outside, 6, 4), 127.0 / 128);

    RenderBuffers b = gridBuffers(gridOf(kButton), 100);
    ASSERT_TRUE(runButtons(b, s, PhotoButtons::Up));
    const int top = int(std::nearbyint(float(100 * level / 128)));
    EXPECT_GT(top, 99);
    EXPECT_EQ(pixel(b.outputPixels, 6, 3), (Rgb{top, top, top}));
    EXPECT_EQ(pixel(b.outputPixels, 6, 4), (Rgb{99, 99, 99}));  // 99.2
}

// The down pass darkens the top and left sides again for rings 1 to 4. Edge Width 1 and Edge
// Depth 11 (Effect 0.978, weight 1/2): each second darkening of the top side multiplies the level
// by 1 - 2.05 x 0.489 < 0, three times in the middle of the top edge, so the level turns
// negative and the pixel black; the up pass brightens it.
TEST(PhotoButtons, DownPassGoingNegativeIsBlack) {
    const EffectSettings s = copying(1, 11);
    const RenderBuffers grid = gridBuffers(gridOf(kButton));
    const AreaCounts outside = outsideOf(grid);
    EXPECT_LT(photoBevelLevel(photoBevelParams(s, true), outside, 6, 3), 0);
    EXPECT_GT(photoBevelLevel(photoBevelParams(s, false), outside, 6, 3), 1.5);
    RenderBuffers down = gridBuffers(gridOf(kButton), 180);
    ASSERT_TRUE(runButtons(down, s, PhotoButtons::Down));
    EXPECT_EQ(pixel(down.outputPixels, 6, 3), (Rgb{0, 0, 0}));
    RenderBuffers up = gridBuffers(gridOf(kButton), 180);
    ASSERT_TRUE(runButtons(up, s, PhotoButtons::Up));
    EXPECT_EQ(pixel(up.outputPixels, 6, 3), (Rgb{255, 255, 255}));
}

// Probes past the image land on the border's own button pixels: a button filling the picture
// has no bevel.
TEST(PhotoButtons, BorderIsNeverAnEdge) {
    std::vector<std::string> rows(9, std::string(9, 'b'));
    for (PhotoButtons kind : {PhotoButtons::Up, PhotoButtons::Down}) {
        RenderBuffers b = gridBuffers(gridOf(rows), 200);
        ASSERT_TRUE(runButtons(b, copying(4, 20), kind));
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) ASSERT_EQ(pixel(b.outputPixels, x, y), (Rgb{198, 198, 198})) << x << "," << y;
    }
}

// The up and down passes paint Buttons only; the blank pass paints Buttons, Text and Glow-Text
// with the tone rule alone.
TEST(PhotoButtons, RegionsOfTheFamily) {
    const std::vector<const char*> g = gridOf(kButton);
    for (PhotoButtons kind : {PhotoButtons::Up, PhotoButtons::Down}) {
        RenderBuffers b = gridBuffers(g, 200);
        ASSERT_TRUE(runButtons(b, copying(5, 10), kind));
        EXPECT_TRUE(othersUntouched(b.outputPixels, g, 'b'));
    }
    EffectSettings s = copying(5, 20);
    s.skinBrightness = 100;  // t = 2
    s.adjustRed = 1;
    s.redLevel = 30;
    RenderBuffers b = gridBuffers(g, 100);
    ASSERT_TRUE(runButtons(b, s, PhotoButtons::Blank));
    for (int y = 1; y <= 11; ++y)
        for (int x = 1; x <= 13; ++x) {
            const char c = kButton[std::size_t(y - 1)][std::size_t(x - 1)];
            EXPECT_EQ(pixel(b.outputPixels, x, y), (c == 'f' ? kUntouchedRgb : Rgb{60, 200, 200})) << x << "," << y;
        }
}

// The stage captions; the up pass lets no events run at its start, the down and blank passes
// once. The preview follows the top-most row painted.
TEST(PhotoButtons, StageCaptionsEventsAndPreviewRow) {
    struct Case {
        PhotoButtons kind;
        const char* stage;
        bool pumpsFirst;
    };
    const Case cases[] = {{PhotoButtons::Up, "Rendering Up Buttons...", false},
                          {PhotoButtons::Down, "Rendering Down Buttons...", true},
                          {PhotoButtons::Blank, "Rendering Blank Buttons...", true}};
    for (const Case& c : cases) {
        RenderBuffers b = gridBuffers({"fff", "fff", "fff", "fgf", "fbf"});
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        ASSERT_TRUE(renderPhotoButtons(b, {EffectSettings{}, keyColours()}, job, c.kind));
        EXPECT_EQ(view.stageCaptions, QStringList{QString::fromLatin1(c.stage)});
        ASSERT_GE(view.log.size(), 2);
        EXPECT_EQ(view.log[1] == QStringLiteral("pump"), c.pumpsFirst) << c.stage;
        EXPECT_EQ(job.previewY, c.kind == PhotoButtons::Blank ? 4 : 5) << c.stage;
    }
}

// Every ring's side counts against probes counted one by one, the clamp included.
TEST(PhotoButtons, RingSidesCountEveryProbe) {
    std::mt19937 rng(31);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 40; ++round) {
        const int w = in(1, 15), h = in(1, 15);
        const RenderBuffers b = randomBuffers(rng, w, h, 'b', "ftgl");
        const AreaCounts outside = outsideOf(b);
        auto out = [&](int i, int j) {
            const int32_t c = b.templatePixels.colorAt(std::clamp(i, 1, w), std::clamp(j, 1, h));
            return int(c != kKeys.buttons && c != kKeys.text && c != kKeys.glow);
        };
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x)
                for (int d = 1; d <= 18; ++d) {
                    RingSides want;
                    for (int k = -d; k <= d; ++k) {
                        want.top += out(x + k, y - d);
                        want.bottom += out(x + k, y + d);
                        want.left += out(x - d, y + k);
                        want.right += out(x + d, y + k);
                    }
                    ASSERT_EQ(ringSides(outside, x, y, d), want) << x << "," << y << " ring " << d;
                }
    }
}

// The three passes against the plain walk on random templates, photographs and settings, on 1,
// 2 and 8 threads; some large enough to run in bands.
TEST(PhotoButtons, SameBytesAsThePlainWalkOnAnyThreadCount) {
    std::mt19937 rng(4242);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 45; ++round) {
        const int w = round % 5 == 0 ? in(80, 140) : in(1, 24);
        const int h = round % 5 == 0 ? in(60, 100) : in(1, 24);
        const RenderBuffers base = randomBuffers(rng, w, h, round % 2 ? 'b' : 'f', "bftgdl");
        EffectSettings s;
        s.textureContrast = in(0, 100);
        s.skinBrightness = in(0, 100);
        s.edgeWidth = round % 4 ? in(1, 8) : in(1, 32);
        s.edgeDepth = in(0, 20);
        s.adjustRed = in(0, 1);
        s.adjustGreen = in(0, 2);
        s.adjustBlue = in(0, 1);
        s.redLevel = in(0, 200);
        s.greenLevel = in(0, 200);
        s.blueLevel = in(0, 200);
        const PhotoButtons kind = PhotoButtons(round % 3);
        RenderBuffers want = base;
        photowalk::buttons(want, s, kKeys, round % 3);
        for (int threads : {1, 2, 8}) {
            RenderBuffers got = base;
            ASSERT_TRUE(runButtons(got, s, kind, threads));
            ASSERT_EQ(got.outputPixels, want.outputPixels) << "round " << round << ", " << threads << " threads";
        }
    }
}

TEST(PhotoButtons, StopLeavesLaterColumns) {
    std::mt19937 rng(12);
    const RenderBuffers base = randomBuffers(rng, 120, 80, 'b', "ftg");
    for (PhotoButtons kind : {PhotoButtons::Up, PhotoButtons::Down, PhotoButtons::Blank}) {
        RenderBuffers full = base;
        ASSERT_TRUE(runButtons(full, EffectSettings{}, kind));
        for (int threads : {1, 8}) {
            RenderBuffers b = base;
            fakes::RecordingRenderView view;
            RenderJob job(view, b);
            job.setThreadCount(threads);
            view.onPump = [&] {
                if (job.perCompl() >= 50) job.requestStop();
            };
            EXPECT_FALSE(renderPhotoButtons(b, {EffectSettings{}, keyColours()}, job, kind));
            const int stopped = int(job.previewX);
            ASSERT_GT(stopped, 1);
            ASSERT_LT(stopped, 120);
            for (int y = 1; y <= 80; ++y) {
                for (int x = 1; x <= stopped; ++x) ASSERT_EQ(pixel(b.outputPixels, x, y), pixel(full.outputPixels, x, y));
                for (int x = stopped + 1; x <= 120; ++x) ASSERT_EQ(pixel(b.outputPixels, x, y), kUntouchedRgb) << x;
            }
        }
    }
}

TEST(PhotoButtons, PassTableEntries) {
    const std::pair<Pass, PhotoButtons> rows[] = {{Pass::PhotoUpButtons, PhotoButtons::Up},
                                                  {Pass::PhotoDownButtons, PhotoButtons::Down},
                                                  {Pass::PhotoBlankButtons, PhotoButtons::Blank}};
    std::mt19937 rng(3);
    const RenderBuffers base = randomBuffers(rng, 30, 20, 'b', "ftg");
    for (const auto& [pass, kind] : rows) {
        RenderBuffers viaTable = base;
        RenderBuffers direct = base;
        fakes::NullRenderView view;
        RenderJob job(view, viaTable);
        ASSERT_TRUE(runPass(pass, viaTable, {copying(3, 20), keyColours()}, viaTable.edgeMapPixels, job));
        ASSERT_TRUE(runButtons(direct, copying(3, 20), kind));
        EXPECT_EQ(viaTable.outputPixels, direct.outputPixels) << passEntry(pass).name;
    }
}
