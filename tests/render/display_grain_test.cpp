/*
 * Tests the display grain pass, which darkens the channels of each display pixel in the output by
 * a factor taken from random numbers and leaves other pixels and the fourth channel alone. One
 * test feeds scripted numbers through renderDisplayGrainDrawing and checks the scaled bytes. The
 * others drive renderDisplayGrainFrom or the pass table with seeded RandomSource objects and
 * compare bytes across thread counts and after a requested stop. They check how far a source moved
 * by comparing it with a fresh source that has the same seed and is skipped forward by a known
 * count.
 */
#include <gtest/gtest.h>

#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/display_grain.h"
#include "region_grid.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

// Only accentContrast is set; the pass's strength G is this value over 200, so 100 gives 0.5 and 8
// gives 0.04.
EffectSettings contrast(int value) {
    EffectSettings s;
    s.accentContrast = value;
    return s;
}

// Hands out the numbers given, in order, and records each request.
struct ScriptedDraws {
    // Each request reads from index 0, so no request may ask for more numbers than this holds, or
    // at() throws.
    std::vector<double> numbers;
    std::vector<std::size_t> requests;
    NumberDraws draws() {
        // The lambda captures this, so the ScriptedDraws must outlive the draws it returns.
        return [this](double* out, std::size_t n) {
            requests.push_back(n);
            for (std::size_t i = 0; i < n; ++i) out[i] = numbers.at(i);
        };
    }
};

// Coordinates run from 1 to the width and height, as in the buffers' accessors.
int displayPixels(const RenderBuffers& b) {
    int n = 0;
    for (int y = 1; y <= b.imgHeight; ++y)
        for (int x = 1; x <= b.imgWidth; ++x) n += b.templatePixels.colorAt(x, y) == kKeys.display;
    return n;
}

}  // namespace

// Contrast 100: G = 0.5. The numbers go to the display pixels column by column: (1,1), (1,2),
// (2,1), (3,2). f = 0.75, 0.875, about 1 and 0.5; 77 x f = 57.75, 67.375, 76.99999 and 38.5,
// which goes to the even 38; 200 x f = 150, 175, 200 and 100.
TEST(DisplayGrain, InjectedNumbersScaleEachDisplayPixel) {
    // The rows run top to bottom; d marks display and f another region, which gives four display
    // pixels and two others.
    const std::vector<const char*> grid = {"ddf", "dfd"};
    for (const auto& [level, expected] : {std::pair{77, std::array<int, 4>{58, 67, 77, 38}},
                                          {200, std::array<int, 4>{150, 175, 200, 100}}}) {
        RenderBuffers b = gridBuffers(grid);
        b.outputPixels.fill(uint8_t(level));
        // Each factor matches 1 - G x (1 - number) with G = 0.5, so 0.0 gives the strongest
        // darkening, 0.5, and a number near 1 leaves the pixel almost unchanged.
        ScriptedDraws script{{0.5, 0.75, 0.99999999999, 0.0}, {}};
        fakes::NullRenderView view;
        RenderJob job(view, b);
        std::size_t used = 0;
        ASSERT_TRUE(renderDisplayGrainDrawing(b, {contrast(100), keyColours()}, job, script.draws(), used));
        // One number per display pixel, drawn at once.
        EXPECT_EQ(script.requests, std::vector<std::size_t>{4});
        EXPECT_EQ(used, 4u);
        // The order in which the pass takes numbers: x in the outer loop, y in the inner one.
        const std::pair<int, int> order[] = {{1, 1}, {1, 2}, {2, 1}, {3, 2}};
        for (std::size_t i = 0; i < 4; ++i) {
            const int v = expected[i];
            EXPECT_EQ(pixel(b.outputPixels, order[i].first, order[i].second), (Rgb{v, v, v})) << level << " #" << i;
        }
        // The two f pixels keep the level they were filled with.
        EXPECT_EQ(pixel(b.outputPixels, 3, 1), (Rgb{level, level, level}));
        EXPECT_EQ(pixel(b.outputPixels, 2, 2), (Rgb{level, level, level}));
    }
    EXPECT_FLOAT_EQ(grainContrast(contrast(1)), 0.005f);
    EXPECT_FLOAT_EQ(grainContrast(contrast(8)), 0.04f);
}

// Each channel keeps between 1 - G and all of its value; black stays black; other regions keep
// their bytes.
TEST(DisplayGrain, NeverBrightens) {
    std::mt19937 rng(3118);
    for (int round = 0; round < 6; ++round) {
        RenderBuffers b = randomBuffers(rng, 40, 30, 'd', "fbt");
        // Random bytes fill every channel; the top five rows are then made black, so the bounds
        // are also checked on zeros.
        for (std::size_t i = 0; i < b.outputPixels.byteCount(); ++i) b.outputPixels.data()[i] = uint8_t(rng());
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 40; ++x) b.outputPixels.setGrey(x, y, 0);
        const RenderBuffers before = b;
        platform::RandomSource source;
        source.seed(uint64_t(round));
        fakes::NullRenderView view;
        RenderJob job(view, b);
        // Odd rounds use the maximum of 100 (G = 0.5), and even rounds use a random value from 1
        // to 100.
        const int value = round % 2 ? 100 : 1 + int(rng() % 100);
        ASSERT_TRUE(renderDisplayGrainFrom(b, {contrast(value), keyColours()}, job, source));
        const double G = value / 200.0;
        for (int y = 1; y <= 30; ++y)
            for (int x = 1; x <= 40; ++x)
                for (int ch = 1; ch <= 4; ++ch) {
                    const int was = before.outputPixels(ch, x, y), now = b.outputPixels(ch, x, y);
                    // The fourth channel and every non-display pixel must come through byte for
                    // byte.
                    if (ch == 4 || b.templatePixels.colorAt(x, y) != kKeys.display) {
                        ASSERT_EQ(now, was) << x << "," << y;
                    } else {
                        ASSERT_LE(now, was) << x << "," << y;
                        // int() truncates, so for was = 255 and G = 0.5 the lower bound is 127.
                        ASSERT_GE(now, int(was * (1 - G))) << x << "," << y;
                    }
                }
    }
}

// Seeded, the bytes are the same on any thread count, and the source ends one number per display
// pixel further on. After a stop after the first column it stands as after that column's
// display pixels, and that column holds the bytes of the full run.
TEST(DisplayGrain, SeededRunsAndStops) {
    std::mt19937 rng(77);
    RenderBuffers start = randomBuffers(rng, 96, 64, 'd', "fb");
    // The count of numbers a full run should take from the source.
    const int display = displayPixels(start);
    int firstColumn = 0;
    // The display pixels of column 1 alone, which are the numbers a run stopped after that column
    // should have taken.
    for (int y = 1; y <= 64; ++y) firstColumn += start.templatePixels.colorAt(1, y) == kKeys.display;
    // Without a display pixel in column 1, the stop check below could not tell a stopped run from
    // one that did nothing.
    ASSERT_GT(firstColumn, 0);

    std::optional<PixelBuffer> reference;
    for (int threads : {1, 2, 8}) {
        RenderBuffers b = start;
        platform::RandomSource source;
        source.seed(5);
        fakes::NullRenderView view;
        RenderJob job(view, b);
        job.setThreadCount(threads);
        ASSERT_TRUE(renderDisplayGrainFrom(b, {contrast(60), keyColours()}, job, source));
        // The bytes from the first thread count are the reference for the other thread counts and
        // for the stop runs.
        if (!reference) reference = b.outputPixels;
        EXPECT_EQ(b.outputPixels, *reference) << threads << " threads";
        // The used source and the skipped fresh one must give the same next number, which shows
        // that exactly display numbers were taken.
        platform::RandomSource after;
        after.seed(5);
        std::vector<double> skip(static_cast<std::size_t>(display));
        after.fill(skip.data(), skip.size());
        EXPECT_EQ(source.next(), after.next()) << threads << " threads";
    }
    // Keeps a pass that writes nothing from passing the equality checks.
    EXPECT_NE(*reference, start.outputPixels);

    for (int threads : {1, 8}) {
        RenderBuffers b = start;
        platform::RandomSource source;
        source.seed(5);
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        job.setThreadCount(threads);
        // A stop is requested at the first pump that reports any completion, which the test
        // expects to be after column 1.
        view.onPump = [&] {
            if (job.perCompl() > 0) job.requestStop();
        };
        EXPECT_FALSE(renderDisplayGrainFrom(b, {contrast(60), keyColours()}, job, source));
        platform::RandomSource after;
        after.seed(5);
        std::vector<double> skip(static_cast<std::size_t>(firstColumn));
        after.fill(skip.data(), skip.size());
        EXPECT_EQ(source.next(), after.next()) << threads << " threads";
        for (int y = 1; y <= 64; ++y) {
            // Column 1 matches the full run, and every later column still holds the start bytes.
            EXPECT_EQ(pixel(b.outputPixels, 1, y), pixel(*reference, 1, y)) << threads << " threads, row " << y;
            for (int x = 2; x <= 96; ++x)
                ASSERT_EQ(pixel(b.outputPixels, x, y), pixel(start.outputPixels, x, y)) << threads << " threads at " << x << "," << y;
        }
    }
}

// The table's entry draws from the program's source; the preview row is the top-most display
// pixel.
TEST(DisplayGrain, StagePreviewRowAndTableEntry) {
    // Row 1 has no display pixel and row 2 has one at x 4, so the expected preview row is 2.
    const std::vector<const char*> grid = {"ffff", "fffd", "fddd", "dddd"};
    RenderBuffers b = gridBuffers(grid);
    // The copy is taken before the pass runs, so both renders start from the same bytes.
    RenderBuffers direct = b;
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    // runPass takes its numbers from the program-wide source, seeded here the same as the local
    // one below.
    platform::randomSource().seed(11);
    ASSERT_TRUE(runPass(Pass::DisplayGrain, b, {contrast(100), keyColours()}, b.edgeMapPixels, job));
    EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Display Grain...")});
    EXPECT_EQ(job.previewY, 2);
    platform::RandomSource source;
    source.seed(11);
    ASSERT_TRUE(renderDisplayGrainFrom(direct, {contrast(100), keyColours()}, job, source));
    EXPECT_EQ(b.outputPixels, direct.outputPixels);
    // Both sources have moved the same distance, which shows that the table entry drew from the
    // program-wide source.
    EXPECT_EQ(platform::randomSource().next(), source.next());
    EXPECT_STREQ(passEntry(Pass::DisplayGrain).name, "display grain");
}
