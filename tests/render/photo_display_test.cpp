#include <gtest/gtest.h>

#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/photo_display.h"
#include "photo_plain_walks.h"
#include "region_grid.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

// The tone rule copies (c = 32/32, t = 10/10), so a display pixel is the photograph times F.
EffectSettings copying(int reach, int shade) {
    EffectSettings s;
    s.shadowDepth = 31;
    s.shadowDensity = 10;
    s.weatherReach = reach;
    s.weatherSmoothness = shade;
    s.adjustRed = s.adjustGreen = s.adjustBlue = 0;
    return s;
}

bool runDisplay(RenderBuffers& b, const EffectSettings& s, int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return renderPhotoDisplay(b, {s, keyColours()}, b.edgeMapPixels, job);
}

// The red byte of (x, y) with a photograph of 200 everywhere.
int redAt(const std::vector<const char*>& grid, const EffectSettings& s, int x, int y) {
    RenderBuffers b = gridBuffers(grid, 200);
    EXPECT_TRUE(runDisplay(b, s));
    EXPECT_TRUE(othersUntouched(b.outputPixels, grid, 'd'));
    return b.outputPixels(3, x, y);
}

std::vector<const char*> squareOf(char c, int n) {
    static std::vector<std::string> rows;
    rows.assign(std::size_t(n), std::string(std::size_t(n), c));
    std::vector<const char*> g;
    for (const std::string& r : rows) g.push_back(r.c_str());
    return g;
}

}  // namespace

// F along one row: the outline shade s next to the outline, s + (1 - s)(d - 1) / R at distance
// d <= R, 1 beyond. Fade Reach 4, Shade 25 (s = 0.5): 200 x 0.5 = 100, x 0.875 = 175.
TEST(PhotoDisplay, FadeTable) {
    struct Case {
        const char* name;
        std::vector<const char*> grid;
        int reach, shade, x, y, want;
    };
    const Case cases[] = {
        {"left neighbour", {"fdddddddddddddf"}, 4, 25, 2, 1, 100},
        {"distance 2", {"fdddddddddddddf"}, 4, 25, 3, 1, 125},
        {"distance R", {"fdddddddddddddf"}, 4, 25, 5, 1, 175},
        {"beyond R", {"fdddddddddddddf"}, 4, 25, 6, 1, 200},
        {"shade 50: no band", {"fdddddddddddddf"}, 4, 50, 2, 1, 200},
        {"shade 1: almost black", {"fdddddddddddddf"}, 4, 1, 2, 1, 4},  // 0.02 x 200
        {"shade 100: brighter", {"fdddddddddddddf"}, 4, 100, 2, 1, 255},  // 400
        {"shade 100 at R", {"fdddddddddddddf"}, 4, 100, 5, 1, 250},  // 2 - 3/4 = 1.25
        {"above, on the diagonal", {"fffff", "ddddd", "ddddd", "ddddd"}, 4, 25, 3, 3, 125},  // d = 2 up
        {"reach 1", {"fdddf"}, 1, 1, 3, 1, 200},
        // Text inside a display is outline; the text pixel is left.
        {"text inside", {"ddddddd", "ddddddd", "dddtddd", "ddddddd", "ddddddd"}, 4, 25, 3, 2, 100},
        {"text inside, distance 2", {"ddddddd", "ddddddd", "dddtddd", "ddddddd", "ddddddd"}, 4, 25, 4, 1, 125},
    };
    for (const Case& c : cases)
        EXPECT_EQ(redAt(c.grid, copying(c.reach, c.shade), c.x, c.y), c.want) << c.name;
}

// A display along the image border shows no band there: probes past the border land on the
// border's own display pixels.
TEST(PhotoDisplay, BorderIsNeverAnOutline) {
    const std::vector<const char*> all = squareOf('d', 9);
    RenderBuffers b = gridBuffers(all, 200);
    ASSERT_TRUE(runDisplay(b, copying(5, 10)));
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) ASSERT_EQ(pixel(b.outputPixels, x, y), (Rgb{200, 200, 200})) << x << "," << y;
}

// A non-display pixel at (x + 1, y + 2) lies on no ray at distance 1 or 2; one at (x + 2, y + 2)
// is met at distance 2.
TEST(PhotoDisplay, OffRayPixelsAreUnseen) {
    std::vector<std::string> rows(9, std::string(9, 'd'));
    rows[6][5] = 'f';  // (6, 7) seen from (5, 5)
    std::vector<const char*> g;
    for (const std::string& r : rows) g.push_back(r.c_str());
    for (int reach : {1, 2}) EXPECT_EQ(redAt(g, copying(reach, 25), 5, 5), 200) << reach;
    rows[6][5] = 'd';
    rows[6][6] = 'f';  // (7, 7)
    EXPECT_EQ(redAt(g, copying(2, 25), 5, 5), 150);
}

// Contrast 32 takes 4 t off: bytes up to 3 are black. Brightness 0 paints every display black.
TEST(PhotoDisplay, ToneOfTheDisplaySliders) {
    EffectSettings s = copying(3, 50);
    s.shadowDepth = 32;
    RenderBuffers b = gridBuffers({"ddd"}, 3);
    b.texturePixels(3, 2, 1) = 100;
    ASSERT_TRUE(runDisplay(b, s));
    EXPECT_EQ(pixel(b.outputPixels, 1, 1), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(b.outputPixels, 2, 1), (Rgb{99, 0, 0}));  // 103.125 - 4
    s.shadowDensity = 0;
    RenderBuffers black = gridBuffers({"ddd"}, 250);
    ASSERT_TRUE(runDisplay(black, s));
    EXPECT_EQ(pixel(black.outputPixels, 2, 1), (Rgb{0, 0, 0}));
}

TEST(PhotoDisplay, StageCaptionAndPreviewRow) {
    RenderBuffers b = gridBuffers({"fff", "fff", "fdf", "ddd"});
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    ASSERT_TRUE(renderPhotoDisplay(b, {EffectSettings{}, keyColours()}, b.edgeMapPixels, job));
    EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Display...")});
    EXPECT_EQ(view.log.value(1), QStringLiteral("pump"));
    EXPECT_EQ(job.previewY, 3);
}

// The pass against the plain walk on random templates, photographs and settings, on 1, 2 and 8
// threads; some large enough to run in bands.
TEST(PhotoDisplay, SameBytesAsThePlainWalkOnAnyThreadCount) {
    std::mt19937 rng(77);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 40; ++round) {
        const int w = round % 5 == 0 ? in(80, 140) : in(1, 24);
        const int h = round % 5 == 0 ? in(60, 100) : in(1, 24);
        const RenderBuffers base = randomBuffers(rng, w, h, round % 2 ? 'd' : 'f', "dftbl");
        EffectSettings s;
        s.shadowDepth = in(1, 32);
        s.shadowDensity = in(0, 20);
        s.weatherReach = round % 3 ? in(1, 12) : in(1, 100);
        s.weatherSmoothness = in(1, 100);
        s.adjustRed = in(0, 1);
        s.adjustGreen = in(0, 2);
        s.adjustBlue = in(0, 1);
        s.redLevel = in(0, 200);
        s.greenLevel = in(0, 200);
        s.blueLevel = in(0, 200);
        RenderBuffers want = base;
        photowalk::display(want, s, kKeys);
        for (int threads : {1, 2, 8}) {
            RenderBuffers got = base;
            ASSERT_TRUE(runDisplay(got, s, threads));
            ASSERT_EQ(got.outputPixels, want.outputPixels) << "round " << round << ", " << threads << " threads";
        }
    }
}

TEST(PhotoDisplay, StopLeavesLaterColumns) {
    std::mt19937 rng(9);
    const RenderBuffers base = randomBuffers(rng, 120, 80, 'd', "fdt");
    RenderBuffers full = base;
    ASSERT_TRUE(runDisplay(full, EffectSettings{}));
    for (int threads : {1, 8}) {
        RenderBuffers b = base;
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        job.setThreadCount(threads);
        view.onPump = [&] {
            if (job.perCompl() >= 40) job.requestStop();
        };
        EXPECT_FALSE(renderPhotoDisplay(b, {EffectSettings{}, keyColours()}, b.edgeMapPixels, job));
        EXPECT_EQ(view.statusTexts, QStringList{QStringLiteral("Operation Cancelled.")});
        const int stopped = int(job.previewX);
        ASSERT_GT(stopped, 1);
        ASSERT_LT(stopped, 120);
        for (int y = 1; y <= 80; ++y) {
            for (int x = 1; x <= stopped; ++x) ASSERT_EQ(pixel(b.outputPixels, x, y), pixel(full.outputPixels, x, y));
            for (int x = stopped + 1; x <= 120; ++x) ASSERT_EQ(pixel(b.outputPixels, x, y), kUntouchedRgb) << x;
        }
    }
}
