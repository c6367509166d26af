#include <gtest/gtest.h>

#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/corner_smoothing.h"
#include "region_grid.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

PassSettings keySettings() {
    PassSettings s;
    s.colors.keys = kKeys;
    return s;
}

bool smooth(RenderBuffers& b, int mode, int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return smoothCorners(b, keySettings(), job, mode);
}

// The smoothing loop written plainly, one pixel at a time in place, over columns 2..lastColumn.
void plainSmoothCorners(RenderBuffers& b, int mode, int lastColumn) {
    const PixelBuffer& t = b.templatePixels;
    PixelBuffer& o = b.outputPixels;
    const int32_t text = kKeys.text, glow = kKeys.glow;
    auto textual = [&](int32_t c) { return c == text || c == glow; };
    for (int x = 2; x <= std::min(lastColumn, b.imgWidth - 1); ++x) {
        for (int y = 2; y <= b.imgHeight - 1; ++y) {
            const int32_t L = t.colorAt(x - 1, y), R = t.colorAt(x + 1, y);
            const int32_t D = t.colorAt(x, y + 1), U = t.colorAt(x, y - 1);
            if (textual(t.colorAt(x, y))) continue;
            if (mode == 0 && (textual(L) || textual(R) || textual(D) || textual(U))) continue;
            if (L == R || D == U) continue;
            float v[4];
            for (int k = 3; k >= 1; --k) {
                const float sum = float(o(k, x - 1, y - 1)) + o(k, x - 1, y + 1) + o(k, x + 1, y - 1) + o(k, x + 1, y + 1);
                v[k] = float(o(k, x, y) * 0.3333 + (sum / 4) * 0.6666);
            }
            for (int k = 3; k >= 1; --k) o(k, x, y) = uint8_t(std::nearbyint(std::clamp(v[k], 0.0f, 255.0f)));
        }
    }
}

// Output columns alternately 0 and 240 (channel 4 left at kUntouched): a corner pixel's own value
// always differs from its diagonal neighbours', so smoothing it always shows.
void stripeOutput(RenderBuffers& b) {
    for (int y = 1; y <= b.imgHeight; ++y)
        for (int x = 1; x <= b.imgWidth; ++x) b.outputPixels.setGrey(x, y, x % 2 ? 240 : 0);
}

// "x,y;" for each pixel whose red, green or blue differs between the two.
std::string changed(const PixelBuffer& before, const PixelBuffer& after) {
    std::string s;
    for (int y = 1; y <= before.height(); ++y)
        for (int x = 1; x <= before.width(); ++x)
            if (pixel(before, x, y) != pixel(after, x, y)) s += std::to_string(x) + "," + std::to_string(y) + ";";
    return s;
}

}  // namespace

// The weights are 0.3333 and 0.6666, not thirds: a uniform neighbourhood of 255 gives 254.9745,
// stored 255, and no uniform value changes; a centre of 0 among diagonals summing 9 gives 1.49985,
// stored 1 (thirds would give 1.5, stored 2).
TEST(CornerSmoothing, WorkedChannelValues) {
    EXPECT_EQ(smoothedCorner(255, 4 * 255), 255);
    for (int v = 0; v <= 255; ++v) EXPECT_EQ(smoothedCorner(v, 4 * v), v) << v;
    struct Case {
        int centre, sum, stored;
    };
    const Case cases[] = {
        {0, 9, 1},            // 1.49985
        {3, 0, 1},            // 0.9999
        {100, 320, 87},       // 33.33 + 53.328
        {0, 1020, 170},       // 169.983
        {255, 0, 85},         // 84.9915
        {1, 1, 0},            // 0.49995
    };
    for (const Case& c : cases) EXPECT_EQ(smoothedCorner(c.centre, c.sum), c.stored) << c.centre << " " << c.sum;
}

// A square of flat area on form area: only its four corner pixels lie on a horizontal and a
// vertical change at once; the straight sides and everything else keep their values. The top left
// corner worked by hand, channel by channel.
TEST(CornerSmoothing, OnlyCornersOfAreasChange) {
    const std::vector<const char*> grid = {
        "ffffffff", "ffffffff", "ffaaaaff", "ffaaaaff", "ffaaaaff", "ffaaaaff", "ffffffff", "ffffffff",
    };
    for (int mode : {0, 1}) {
        RenderBuffers b = gridBuffers(grid);
        stripeOutput(b);
        const PixelBuffer before = b.outputPixels;
        ASSERT_TRUE(smooth(b, mode));
        EXPECT_EQ(changed(before, b.outputPixels), "3,3;6,3;3,6;6,6;") << mode;
        // (3,3): 240 among diagonals 0, 0, 0, 0 (columns 2 and 4) is 79.992.
        EXPECT_EQ(pixel(b.outputPixels, 3, 3), (Rgb{80, 80, 80}));
        // (6,3): 0 among diagonals of 240 (columns 5 and 7): 240 x 0.6666 = 159.984.
        EXPECT_EQ(pixel(b.outputPixels, 6, 3), (Rgb{160, 160, 160}));
        EXPECT_EQ(b.outputPixels(4, 3, 3), kUntouched);
    }

    // The channels apart: centre (100, 10, 255), diagonals red 0, 40, 80, 200, green 0, blue 255.
    RenderBuffers b = gridBuffers(grid);
    b.outputPixels.fill(0);
    auto set = [&](int x, int y, Rgb c) {
        b.outputPixels(3, x, y) = uint8_t(c.r);
        b.outputPixels(2, x, y) = uint8_t(c.g);
        b.outputPixels(1, x, y) = uint8_t(c.b);
    };
    set(3, 3, {100, 10, 255});
    set(2, 2, {0, 0, 255});
    set(2, 4, {40, 0, 255});
    set(4, 2, {80, 0, 255});
    set(4, 4, {200, 0, 255});
    ASSERT_TRUE(smooth(b, 0));
    EXPECT_EQ(pixel(b.outputPixels, 3, 3), (Rgb{87, 3, 255}));  // 86.658, 3.333, 254.9745
}

// Normal mode leaves every pixel beside text or glow text alone; Plus Text smooths those too, but
// never a text or glow-text pixel. (3,3) and (4,4) touch the letter at (4,3); (3,4) touches none.
TEST(CornerSmoothing, NormalAndPlusTextAroundText) {
    struct Case {
        const char* name;
        std::vector<const char*> grid;
        int mode;
        const char* changedPixels;
    };
    const std::vector<const char*> text = {"fffff", "fffff", "ffatf", "ffaaf", "fffff"};
    const std::vector<const char*> glow = {"fffff", "fffff", "ffagf", "ffaaf", "fffff"};
    // A letter on its own corner: its pixel stays in both modes.
    const std::vector<const char*> letterCorner = {"fffff", "fffff", "fftaf", "ffaaf", "fffff"};
    const Case cases[] = {
        {"text, normal", text, 0, "3,4;"},
        {"text, plus text", text, 1, "3,3;3,4;4,4;"},
        {"glow, normal", glow, 0, "3,4;"},
        {"glow, plus text", glow, 1, "3,3;3,4;4,4;"},
        {"letter on a corner, normal", letterCorner, 0, "4,4;"},
        {"letter on a corner, plus text", letterCorner, 1, "4,3;3,4;4,4;"},
        {"any mode but 0 is plus text", text, -3, "3,3;3,4;4,4;"},
    };
    for (const Case& c : cases) {
        RenderBuffers b = gridBuffers(c.grid);
        stripeOutput(b);
        const PixelBuffer before = b.outputPixels;
        ASSERT_TRUE(smooth(b, c.mode));
        EXPECT_EQ(changed(before, b.outputPixels), c.changedPixels) << c.name;
    }
}

// In place, column by column: (4,3) reads its lower left diagonal (3,4) as already smoothed,
// while (3,4) read (4,3) before it was. (3,4): 200 x 0.3333 + 100 / 4 x 0.6666 = 83.325 -> 83;
// (4,3): 100 x 0.3333 + 83 / 4 x 0.6666 = 47.16 -> 47 (from the old 200 it would be 66.66 -> 67).
TEST(CornerSmoothing, ColumnSeesTheSmoothedColumnToItsLeft) {
    // Flat area at (3,3) and (4,4): the corners are (3,4) and (4,3).
    const std::vector<const char*> grid = {"ffffff", "ffffff", "ffafff", "fffaff", "ffffff", "ffffff"};
    RenderBuffers b = gridBuffers(grid);
    b.outputPixels.fill(0);
    b.outputPixels.setGrey(3, 4, 200);
    b.outputPixels.setGrey(4, 3, 100);
    ASSERT_TRUE(smooth(b, 0));
    EXPECT_EQ(pixel(b.outputPixels, 3, 4), (Rgb{83, 83, 83}));
    EXPECT_EQ(pixel(b.outputPixels, 4, 3), (Rgb{47, 47, 47}));
}

// Templates narrower or lower than 3 pixels change nothing; a narrow one visits no column and
// reports no progress, a low one reports each column.
TEST(CornerSmoothing, SmallTemplates) {
    struct Case {
        std::vector<const char*> grid;
        QStringList progress;
    };
    const Case cases[] = {
        {{"fa", "af", "fa", "af"}, {}},
        {{"f", "a", "f"}, {}},
        {{"fafaf", "afafa"}, {"40%", "60%", "80%"}},
    };
    for (const Case& c : cases) {
        RenderBuffers b = gridBuffers(c.grid);
        stripeOutput(b);
        const PixelBuffer before = b.outputPixels;
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        ASSERT_TRUE(smoothCorners(b, keySettings(), job, 1));
        EXPECT_EQ(b.outputPixels, before) << c.grid.size();
        EXPECT_EQ(view.progressTexts, c.progress) << c.grid.size();
        EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Corner Smoothing...")});
    }
}

// Random templates of areas and letters, output of random bytes: the pass gives the plain walk's
// bytes in both modes on 1, 2 and 8 threads.
TEST(CornerSmoothing, SameAsThePlainWalkOnAnyThreadCount) {
    std::mt19937 rng(115);
    for (int round = 0; round < 40; ++round) {
        const int w = std::uniform_int_distribution<int>(1, 90)(rng);
        const int h = std::uniform_int_distribution<int>(1, 70)(rng);
        RenderBuffers b = randomBuffers(rng, w, h, 'f', "fabdtgl");
        // Scatter single pixels too, so that corners touch corners.
        for (int i = 0; i < w * h / 8; ++i) {
            const int x = std::uniform_int_distribution<int>(1, w)(rng), y = std::uniform_int_distribution<int>(1, h)(rng);
            setColour(b.templatePixels, x, y, colourOf("fabtgl"[std::uniform_int_distribution<int>(0, 5)(rng)]));
        }
        for (std::size_t i = 0; i < b.outputPixels.byteCount(); ++i)
            b.outputPixels.data()[i] = uint8_t(std::uniform_int_distribution<int>(0, 255)(rng));
        for (int mode : {0, 1}) {
            RenderBuffers expected = b;
            plainSmoothCorners(expected, mode, w);
            for (int threads : {1, 2, 8}) {
                RenderBuffers got = b;
                ASSERT_TRUE(smooth(got, mode, threads));
                ASSERT_EQ(got.outputPixels, expected.outputPixels)
                    << "round " << round << " mode " << mode << " threads " << threads << " " << w << "x" << h;
            }
        }
    }
}

// Preview row 0 from the start, the preview column the last column done; a stop after column 5
// leaves columns 2 to 5 smoothed and every later column as it was. Nine colours repeating every
// three pixels each way put every inner pixel on a corner.
TEST(CornerSmoothing, PreviewAndStop) {
    std::mt19937 rng(3115);
    RenderBuffers b = gridBuffers(std::vector<const char*>(30, "ffffffffffffffffffffffffffffffffffffffff"));
    for (int y = 1; y <= 30; ++y)
        for (int x = 1; x <= 40; ++x) setColour(b.templatePixels, x, y, 0x102030 + (x % 3) * 3 + y % 3);
    for (std::size_t i = 0; i < b.outputPixels.byteCount(); ++i)
        b.outputPixels.data()[i] = uint8_t(std::uniform_int_distribution<int>(0, 255)(rng));
    {
        RenderBuffers done = b;
        fakes::RecordingRenderView view;
        RenderJob job(view, done);
        ASSERT_TRUE(smoothCorners(done, keySettings(), job, 0));
        EXPECT_EQ(job.previewY, 0);
        EXPECT_EQ(job.previewX, 39);
        EXPECT_EQ(view.progressTexts.back(), QStringLiteral("97%"));
    }
    for (int threads : {1, 8}) {
        RenderBuffers stopped = b;
        fakes::RecordingRenderView view;
        RenderJob job(view, stopped);
        job.setThreadCount(threads);
        view.onPump = [&] {
            if (job.previewX >= 5) job.requestStop();
        };
        EXPECT_FALSE(smoothCorners(stopped, keySettings(), job, 0));
        EXPECT_EQ(view.statusTexts, QStringList{QStringLiteral("Operation Cancelled.")});
        RenderBuffers expected = b;
        plainSmoothCorners(expected, 0, 5);
        EXPECT_EQ(stopped.outputPixels, expected.outputPixels) << threads;
        EXPECT_NE(stopped.outputPixels, b.outputPixels) << threads;
    }
}

TEST(CornerSmoothing, PassTableEntries) {
    const std::vector<const char*> grid = {"fffff", "fffff", "ffatf", "ffaaf", "fffff"};
    for (int mode : {0, 1}) {
        RenderBuffers viaTable = gridBuffers(grid);
        stripeOutput(viaTable);
        RenderBuffers direct = viaTable;
        fakes::NullRenderView view;
        RenderJob job(view, viaTable);
        const Pass pass = mode == 0 ? Pass::SmoothCornersNormal : Pass::SmoothCornersPlusText;
        ASSERT_TRUE(runPass(pass, viaTable, keySettings(), viaTable.edgeMapPixels, job));
        ASSERT_TRUE(smooth(direct, mode));
        EXPECT_EQ(viaTable.outputPixels, direct.outputPixels) << passEntry(pass).name;
    }
    EXPECT_STREQ(passEntry(Pass::SmoothCornersNormal).name, "smooth corners");
    EXPECT_STREQ(passEntry(Pass::SmoothCornersPlusText).name, "smooth corners plus text");
}
