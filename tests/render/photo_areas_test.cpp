/*
 * Tests for the photo form-area and flat-area passes. Each test builds a small template from
 * letter rows with gridBuffers, fills the photograph with bytes, runs a pass through a RenderJob,
 * and reads the output pixels back. Outputs are compared with the photograph itself, with tone
 * values worked out by hand, or with the photowalk plain walks run on the same input at 1, 2 and 8
 * threads. A RecordingRenderView records stage captions, pumps and preview rows. Its onPump hook
 * requests a stop partway through a pass, so the tests can check that columns past previewX are
 * left untouched.
 */
#include <gtest/gtest.h>

#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/photo_areas.h"
#include "photo_plain_walks.h"
#include "region_grid.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

// A photograph that differs in every channel of every pixel.
void paintPhoto(RenderBuffers& b, uint32_t seed = 7) {
    // The fixed seed gives the same bytes on every run; only channels 1 to 3 are written, with x
    // and y running from 1 to the size inclusive.
    std::mt19937 rng(seed);
    for (int y = 1; y <= b.imgHeight; ++y)
        for (int x = 1; x <= b.imgWidth; ++x)
            for (int ch = 1; ch <= 3; ++ch) b.texturePixels(ch, x, y) = uint8_t(rng() & 0xFF);
}

// Sets the thread count before the pass runs and returns the pass's own result, which the stop
// tests show is false after a requested stop.
template <class Run>
bool runOn(RenderBuffers& b, const EffectSettings& s, Run run, int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return run(b, PassSettings{s, keyColours()}, b.edgeMapPixels, job);
}

bool formArea(RenderBuffers& b, const EffectSettings& s, int threads = 1) {
    return runOn(b, s, renderPhotoFormArea, threads);
}
bool flatAreas(RenderBuffers& b, const EffectSettings& s, int threads = 1) {
    return runOn(b, s, renderPhotoFlatAreas, threads);
}

// Rows of every region and a line, with two non-key colours set by hand at (2, 1) and (5, 4).
const std::vector<const char*> kMixed = {"ffbbffaaff", "fbttbfaalf", "fdddddfllf", "fdgdddaaaf", "ffffffffff"};
// These two colours match no key, so the form-area pass treats them as form area and copies the
// photograph.
constexpr int32_t kStray = 0x123456;

// The stray colours overwrite template pixels after the grid is built, and the photograph is
// painted last with seed 7.
RenderBuffers mixed() {
    RenderBuffers b = gridBuffers(kMixed);
    setColour(b.templatePixels, 2, 1, kStray);
    setColour(b.templatePixels, 5, 5, kStray + 1);
    paintPhoto(b);
    return b;
}

}  // namespace

TEST(PhotoFormArea, AllFormAreaGivesThePhotographBack) {
    // The grid keeps c_str pointers into rows, so rows must outlive grid and must not be resized
    // while grid is in use.
    std::vector<std::string> rows(40, std::string(70, 'f'));
    std::vector<const char*> grid;
    for (const std::string& r : rows) grid.push_back(r.c_str());
    // Eight threads on a 70 x 40 image make the pass split its work, and the bytes must match the
    // one-thread run exactly.
    for (int threads : {1, 8}) {
        RenderBuffers b = gridBuffers(grid);
        paintPhoto(b, 3);
        ASSERT_TRUE(formArea(b, EffectSettings{}, threads));
        for (int y = 1; y <= 40; ++y)
            for (int x = 1; x <= 70; ++x)
                for (int ch = 1; ch <= 3; ++ch)
                    ASSERT_EQ(b.outputPixels(ch, x, y), b.texturePixels(ch, x, y)) << x << "," << y;
        // The fourth byte is the output's own.
        EXPECT_EQ(b.outputPixels(4, 9, 9), kUntouched);
    }
}

// Black lines are the photograph times Slider1 / 128: invisible at 128, half at 64 (halves to
// even), and at 255 a byte of 200 gives 398, stored as 255.
TEST(PhotoFormArea, BlackLinesAreShaded) {
    struct Case {
        int slider;
        Rgb photo;
        Rgb want;
    };
    const Case cases[] = {
        {128, {200, 17, 3}, {200, 17, 3}},
        {64, {200, 3, 5}, {100, 2, 2}},  // 1.5 -> 2, 2.5 -> 2
        {255, {200, 100, 1}, {255, 199, 2}},  // 199.22, 1.99
        {1, {255, 64, 65}, {2, 0, 1}},  // 1.99, 0.5 -> 0, 0.51
    };
    for (const Case& c : cases) {
        // The line pixels are (2, 1) and (1, 2); (1, 1) is form area and must come back as the
        // plain photograph.
        RenderBuffers b = gridBuffers({"fl", "lf"});
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 2; ++x) {
                // Channel 3 holds red and channel 1 holds blue, matching how pixel() assembles an
                // Rgb.
                b.texturePixels(3, x, y) = uint8_t(c.photo.r);
                b.texturePixels(2, x, y) = uint8_t(c.photo.g);
                b.texturePixels(1, x, y) = uint8_t(c.photo.b);
            }
        EffectSettings s;
        s.effectDensity = c.slider;
        ASSERT_TRUE(formArea(b, s));
        EXPECT_EQ(pixel(b.outputPixels, 2, 1), c.want) << c.slider;
        EXPECT_EQ(pixel(b.outputPixels, 1, 2), c.want) << c.slider;
        EXPECT_EQ(pixel(b.outputPixels, 1, 1), c.photo) << c.slider;
    }
}

// Colours of no key are form area and get the plain photograph; the other key colours are left.
TEST(PhotoFormArea, OnlyTheOtherKeyColoursAreLeft) {
    RenderBuffers b = mixed();
    EffectSettings s;
    s.effectDensity = 20;
    ASSERT_TRUE(formArea(b, s));
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 10; ++x) {
            // Grid strings are indexed from 0 while pixel coordinates start at 1, hence y - 1 and
            // x - 1.
            const char c = kMixed[std::size_t(y - 1)][x - 1];
            const Rgb photo = pixel(b.texturePixels, x, y);
            const int32_t colour = b.templatePixels.colorAt(x, y);
            // The stray pixels are found by their template colour, not by the grid letter, because
            // setColour replaced the letter's colour.
            if (colour == kStray || colour == kStray + 1 || c == 'f') EXPECT_EQ(pixel(b.outputPixels, x, y), photo) << x << "," << y;
            else if (c == 'l') EXPECT_NE(pixel(b.outputPixels, x, y), photo) << x << "," << y;
            else EXPECT_EQ(pixel(b.outputPixels, x, y), kUntouchedRgb) << x << "," << y;
        }
}

// The live preview starts at row 3 and stays there, whatever rows the form area holds.
TEST(PhotoFormArea, StageCaptionAndPreviewRow) {
    // The first grid has form area in rows 1 and 6, and the second only in row 6; previewY ends at
    // 3 for both.
    for (const std::vector<const char*>& grid : {std::vector<const char*>{"fff", "bbb", "bbb", "bbb", "bbb", "fff"},
                                                 std::vector<const char*>{"bbb", "bbb", "bbb", "bbb", "bbb", "bff"}}) {
        RenderBuffers b = gridBuffers(grid);
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        // previewY starts at 1 so the test can see that the pass moves it.
        job.previewY = 1;
        ASSERT_TRUE(renderPhotoFormArea(b, {EffectSettings{}, keyColours()}, b.edgeMapPixels, job));
        EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Form Area...")});
        // The second logged call must be a pump, so events run right at the start of the pass.
        EXPECT_EQ(view.log.value(1), QStringLiteral("pump"));
        EXPECT_EQ(job.previewY, 3);
    }
}

// c = 1, t = 1 copies; contrast 0, brightness 50 turns the photograph almost uniform grey.
TEST(PhotoFlatAreas, ToneRuleOnFlatPixelsOnly) {
    struct Case {
        int contrast, brightness;
        Rgb photo, want;
    };
    const Case cases[] = {
        {100, 50, {0, 201, 255}, {0, 201, 255}},
        {0, 50, {0, 100, 255}, {127, 128, 129}},  // 126.73, 127.72, 129.26
        {100, 0, {0, 201, 255}, {0, 0, 0}},
        {100, 100, {0, 100, 255}, {0, 200, 255}},
    };
    for (const Case& c : cases) {
        // A uniform photograph gives every flat pixel the same expected value; (7, 1) and (9, 4)
        // are both 'a' in kMixed.
        RenderBuffers b = mixed();
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 10; ++x) {
                b.texturePixels(3, x, y) = uint8_t(c.photo.r);
                b.texturePixels(2, x, y) = uint8_t(c.photo.g);
                b.texturePixels(1, x, y) = uint8_t(c.photo.b);
            }
        EffectSettings s;
        // The contrast goes into activeButton and the brightness into mouseDown.
        s.activeButton = c.contrast;
        s.mouseDown = c.brightness;
        ASSERT_TRUE(flatAreas(b, s));
        // Only 'a' pixels may change; every other pixel keeps the untouched value.
        EXPECT_TRUE(othersUntouched(b.outputPixels, kMixed, 'a'));
        EXPECT_EQ(pixel(b.outputPixels, 7, 1), c.want) << c.contrast << "/" << c.brightness;
        EXPECT_EQ(pixel(b.outputPixels, 9, 4), c.want);
    }
}

TEST(PhotoFlatAreas, StageCaptionAndPreviewRow) {
    RenderBuffers b = mixed();
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    ASSERT_TRUE(renderPhotoFlatAreas(b, {EffectSettings{}, keyColours()}, b.edgeMapPixels, job));
    EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Flat Areas...")});
    EXPECT_EQ(view.log.value(1), QStringLiteral("pump"));
    // mixed() has flat pixels in row 1, so the preview stays at row 1.
    EXPECT_EQ(job.previewY, 1);
    // The only flat pixel is in row 3, so lowJob's preview moves to row 3; the same recording view
    // is reused.
    RenderBuffers low = gridBuffers({"fff", "fff", "ffa"});
    RenderJob lowJob(view, low);
    ASSERT_TRUE(renderPhotoFlatAreas(low, {EffectSettings{}, keyColours()}, low.edgeMapPixels, lowJob));
    EXPECT_EQ(lowJob.previewY, 3);
}

// Both passes against the plain walk on random templates, photographs and settings, on 1, 2 and
// 8 threads; some large enough to run in bands.
TEST(PhotoAreas, SameBytesAsThePlainWalkOnAnyThreadCount) {
    std::mt19937 rng(2024);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 30; ++round) {
        // Every fifth round is 80 to 140 wide and 60 to 100 high, large enough to run in bands.
        const int w = round % 5 == 0 ? in(80, 140) : in(1, 20);
        const int h = round % 5 == 0 ? in(60, 100) : in(1, 20);
        RenderBuffers base = randomBuffers(rng, w, h, 'f', "abdtgl");
        // Some pixels of no key colour.
        for (int n = in(0, 5); n > 0; --n) setColour(base.templatePixels, in(1, w), in(1, h), in(1, 0xFFFFFF));
        EffectSettings s;
        s.effectDensity = in(1, 255);
        s.activeButton = in(0, 100);
        s.mouseDown = in(0, 100);
        s.adjustRed = in(0, 2);
        s.adjustGreen = in(0, 1);
        s.adjustBlue = in(0, 1);
        s.redLevel = in(0, 200);
        s.greenLevel = in(0, 200);
        s.blueLevel = in(0, 200);
        // The reference runs form area and then flat areas, the same order the passes run in
        // below.
        RenderBuffers want = base;
        photowalk::formArea(want, s, kKeys);
        photowalk::flatAreas(want, s, kKeys);
        for (int threads : {1, 2, 8}) {
            // Each thread count starts from a fresh copy of base, so no run sees another's output.
            RenderBuffers got = base;
            ASSERT_TRUE(formArea(got, s, threads));
            ASSERT_TRUE(flatAreas(got, s, threads));
            ASSERT_EQ(got.outputPixels, want.outputPixels) << "round " << round << ", " << threads << " threads";
        }
    }
}

// A stop in column x leaves the later columns as they were, on one thread and on eight.
TEST(PhotoAreas, StopLeavesLaterColumns) {
    std::mt19937 rng(5);
    const RenderBuffers base = randomBuffers(rng, 120, 80, 'f', "abdl");
    for (auto run : {renderPhotoFormArea, renderPhotoFlatAreas}) {
        RenderBuffers full = base;
        ASSERT_TRUE(runOn(full, EffectSettings{}, run));
        for (int threads : {1, 8}) {
            RenderBuffers b = base;
            fakes::RecordingRenderView view;
            RenderJob job(view, b);
            job.setThreadCount(threads);
            // Once the job reports 30 or more, a stop is requested; the pass then returns false.
            view.onPump = [&] {
                if (job.perCompl() >= 30) job.requestStop();
            };
            EXPECT_FALSE(run(b, {EffectSettings{}, keyColours()}, b.edgeMapPixels, job));
            // previewX is the last column written: columns up to it match the full run, and all
            // later columns stay untouched.
            const int stopped = int(job.previewX);
            // The stop must land strictly inside the image for both halves of the check to mean
            // anything.
            ASSERT_GT(stopped, 1);
            ASSERT_LT(stopped, 120);
            for (int y = 1; y <= 80; ++y) {
                for (int x = 1; x <= stopped; ++x) ASSERT_EQ(pixel(b.outputPixels, x, y), pixel(full.outputPixels, x, y));
                for (int x = stopped + 1; x <= 120; ++x) ASSERT_EQ(pixel(b.outputPixels, x, y), kUntouchedRgb) << x;
            }
        }
    }
}
