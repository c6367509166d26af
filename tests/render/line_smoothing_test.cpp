#include <gtest/gtest.h>

#include <map>
#include <random>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/line_smoothing.h"
#include "region_grid.h"

using namespace raster;
using namespace render;
using namespace regiongrid;

namespace {

bool smooth(RenderBuffers& b, int threads = 1) {
    fakes::NullRenderView view;
    RenderJob job(view, b);
    job.setThreadCount(threads);
    return smoothLines(b, job);
}

// The two smoothing loops written plainly, on colour numbers, phase 1 up to column lastColumn and phase 2
// up to row lastRow.
void plainSmoothLines(RenderBuffers& b, int lastColumn = 1 << 30, int lastRow = 1 << 30) {
    const PixelBuffer& t = b.templatePixels;
    PixelBuffer& o = b.outputPixels;
    const int W = b.imgWidth, H = b.imgHeight;
    auto black = [&](int x, int y) { return t.colorAt(x, y) == 0; };
    auto get = [&](int x, int y) { return int32_t(o.colorAt(x, y)); };
    auto cint = [](double v) { return int(std::nearbyint(v)); };
    auto comp = [](int32_t c, int i) { return (c >> (8 * i)) & 255; };  // 0 red, 1 green, 2 blue
    // Each component of the colour from f(component index).
    auto put = [&](int x, int y, auto f) {
        o(3, x, y) = uint8_t(f(0));
        o(2, x, y) = uint8_t(f(1));
        o(1, x, y) = uint8_t(f(2));
    };
    auto nOf = [&](int k) { return k > 18 ? 9 : cint(k / 2.0); };
    // p(s, t): the pixel of line s at place t, as (x, y).
    for (int phase = 1; phase <= 2; ++phase) {
        const int lines = phase == 1 ? W : H, length = phase == 1 ? H : W;
        const int last = phase == 1 ? lastColumn : lastRow;
        auto X = [&](int s, int tt) { return phase == 1 ? s : tt; };
        auto Y = [&](int s, int tt) { return phase == 1 ? tt : s; };
        for (int s = 2; s <= std::min(lines - 2, last); ++s) {
            int y = 2;
            while (y <= length - 2) {
                if (!black(X(s, y), Y(s, y))) { ++y; continue; }
                int u = 0;
                if (black(X(s - 1, y - 1), Y(s - 1, y - 1))) u = -1;
                if (black(X(s + 1, y - 1), Y(s + 1, y - 1))) u = 1;
                if (u == 0) { ++y; continue; }
                const int32_t A = get(X(s + u, y + 1), Y(s + u, y + 1));
                const int32_t B = get(X(s, y - 1), Y(s, y - 1));
                int k = 1;
                while (y + k <= length - 2 && black(X(s, y + k), Y(s, y + k))) ++k;
                const int32_t C = get(X(s, y + k), Y(s, y + k));
                int u2 = 0;
                if (black(X(s - 1, y + k), Y(s - 1, y + k))) u2 = -1;
                if (black(X(s + 1, y + k), Y(s + 1, y + k))) u2 = 1;
                const int32_t D = get(X(s + u2, y + k - 1), Y(s + u2, y + k - 1));
                if (k > 1) {
                    const int n = nOf(k);
                    for (int i = 0; i <= n; ++i)
                        put(X(s, y + i), Y(s, y + i), [&](int c) { return cint(double(n - i) / n * comp(B, c)); });
                    const int32_t E = get(X(s + u, y + n), Y(s + u, y + n));
                    for (int i = 0; i <= n; ++i)
                        put(X(s + u, y + i), Y(s + u, y + i), [&](int c) {
                            return cint(double(n - i) / n * cint(comp(A, c) / 2.0) + double(i) / n * comp(E, c));
                        });
                    for (int i = 0; i <= n; ++i)
                        put(X(s, y + k - n + i), Y(s, y + k - n + i), [&](int c) { return cint(double(i) / n * comp(C, c)); });
                    if (u2 != 0) {
                        const int e = phase == 2 && !black(X(s + u2, y + k + 1), Y(s + u2, y + k + 1)) ? 1 : 0;
                        const int32_t F = get(X(s + u2, y + k - n), Y(s + u2, y + k - n));
                        for (int i = 0; i <= n - e; ++i)
                            put(X(s + u2, y + k - n + i), Y(s + u2, y + k - n + i), [&](int c) {
                                return cint(double(n - i) / n * comp(F, c) + double(i) / n * cint(comp(D, c) / 2.0));
                            });
                    }
                }
                y += k + 1;
            }
        }
        if (phase == 1 && lastColumn < W - 2) return;
    }
}

void randomOutput(std::mt19937& rng, RenderBuffers& b) {
    for (std::size_t i = 0; i < b.outputPixels.byteCount(); ++i)
        b.outputPixels.data()[i] = uint8_t(std::uniform_int_distribution<int>(0, 255)(rng));
}

// Staircases: random steps of 1 to 30 pixels along rows and columns, and random blocks.
RenderBuffers randomStairs(std::mt19937& rng, int w, int h) {
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    RenderBuffers b = randomBuffers(rng, w, h, 'f', "fabl");
    for (int lines = in(0, 6); lines > 0; --lines) {
        int x = in(1, w), y = in(1, h);
        const int dx = in(0, 1) ? 1 : -1, dy = in(0, 1) ? 1 : -1;
        const bool alongRows = in(0, 1);
        while (x >= 1 && y >= 1 && x <= w && y <= h) {
            for (int step = in(1, 30); step > 0 && x >= 1 && y >= 1 && x <= w && y <= h; --step) {
                setColour(b.templatePixels, x, y, 0);
                (alongRows ? x : y) += dx;
            }
            x += alongRows ? 0 : dx;
            y += dy;
        }
    }
    randomOutput(rng, b);
    return b;
}

const Rgb kGround{200, 100, 50};

}  // namespace

TEST(LineSmoothing, RampLengths) {
    const std::pair<int, int> table[] = {{2, 1}, {3, 2}, {5, 2}, {7, 4}, {9, 4}, {18, 9}, {19, 9}, {30, 9}};
    for (auto [k, n] : table) EXPECT_EQ(lineRampLength(k), n) << k;
}

// Small staircases worked by hand: output all kGround but the pixels named, which the ramps read
// (A, B, C, D: A = (255, 3, 1) halves to (128, 2, 0), D = (21, 5, 100) to (10, 2, 50)). Every pixel
// not expected keeps its value.
TEST(LineSmoothing, WorkedRuns) {
    struct Case {
        const char* name;
        std::vector<const char*> grid;  // l black
        std::map<std::pair<int, int>, Rgb> set;
        std::map<std::pair<int, int>, Rgb> expected;
    };
    const Rgb A{255, 3, 1}, B{90, 45, 11}, C{7, 9, 254}, D{21, 5, 100}, black{0, 0, 0};
    const Case cases[] = {
        // A vertical run of 2 from a black upper left: ramp 1 writes B then black, ramp 3 black
        // then C itself; beside the top, CInt(A / 2), and A stays.
        {"run of 2",
         {"ffffff", "fflfff", "ffflff", "ffflff", "ffffff", "ffffff"},
         {{{3, 4}, A}, {{4, 2}, B}, {{4, 5}, C}},
         {{{4, 3}, B}, {{4, 4}, black}, {{3, 3}, {128, 2, 0}}}},
        // Both upper diagonals black: the ramp beside goes right.
        {"right side wins",
         {"ffffff", "fflflf", "ffflff", "ffflff", "ffffff", "ffffff"},
         {{{5, 4}, A}, {{4, 2}, B}, {{4, 5}, C}},
         {{{4, 3}, B}, {{4, 4}, black}, {{5, 3}, {128, 2, 0}}}},
        // A horizontal run of 2 with both left diagonals black: the ramp beside goes below.
        {"row below wins",
         {"ffffff", "ffffff", "flffff", "ffllff", "flffff", "ffffff"},
         {{{4, 5}, A}, {{2, 4}, B}, {{5, 4}, C}},
         {{{3, 4}, B}, {{4, 4}, black}, {{3, 5}, {128, 2, 0}}}},
        // A vertical run of 3 (n = 2) ending beside a black pixel down to the right. Ramp 1: B,
        // then black (over CInt(B / 2)); ramp 2 with E = kGround: (128, 2, 0), then (164, 51, 25);
        // ramp 3: black, (4, 4, 127), C; ramp 4 with F = kGround: kGround, (105, 51, 50), and
        // CInt(D / 2) at its end.
        {"run of 3 along a column",
         {"fffffff", "fflffff", "ffflfff", "ffflfff", "ffflfff", "fffflff", "fffffff", "fffffff"},
         {{{3, 4}, A}, {{4, 2}, B}, {{4, 6}, C}, {{5, 5}, D}},
         {{{3, 3}, {128, 2, 0}},
          {{3, 4}, {164, 51, 25}},
          {{4, 3}, B},
          {{4, 4}, black},
          {{4, 5}, {4, 4, 127}},
          {{5, 5}, {105, 51, 50}},
          {{5, 6}, {10, 2, 50}}}},
        // The same along a row: the ramp beside the end stops one pixel short when the pixel
        // after the end's neighbour is not black, so (6, 5) keeps its value ...
        {"run of 3 along a row",
         {"fffffff", "fffffff", "flfffff", "fflllff", "ffffflf", "fffffff", "fffffff"},
         {{{4, 3}, A}, {{2, 4}, B}, {{6, 4}, C}, {{5, 5}, D}},
         {{{3, 3}, {128, 2, 0}},
          {{4, 3}, {164, 51, 25}},
          {{3, 4}, B},
          {{4, 4}, black},
          {{5, 4}, {4, 4, 127}},
          {{5, 5}, {105, 51, 50}}}},
        // ... and runs to its end when that pixel is black.
        {"run of 3 along a row, the line going on",
         {"fffffff", "fffffff", "flfffff", "fflllff", "fffffll", "fffffff", "fffffff"},
         {{{4, 3}, A}, {{2, 4}, B}, {{6, 4}, C}, {{5, 5}, D}},
         {{{3, 3}, {128, 2, 0}},
          {{4, 3}, {164, 51, 25}},
          {{3, 4}, B},
          {{4, 4}, black},
          {{5, 4}, {4, 4, 127}},
          {{5, 5}, {105, 51, 50}},
          {{6, 5}, {10, 2, 50}}}},
    };
    for (const Case& c : cases) {
        RenderBuffers b = gridBuffers(c.grid);
        for (int y = 1; y <= b.imgHeight; ++y)
            for (int x = 1; x <= b.imgWidth; ++x) {
                const auto it = c.set.find({x, y});
                const Rgb v = it == c.set.end() ? kGround : it->second;
                b.outputPixels(3, x, y) = uint8_t(v.r);
                b.outputPixels(2, x, y) = uint8_t(v.g);
                b.outputPixels(1, x, y) = uint8_t(v.b);
            }
        const PixelBuffer before = b.outputPixels;
        ASSERT_TRUE(smooth(b));
        for (int y = 1; y <= b.imgHeight; ++y)
            for (int x = 1; x <= b.imgWidth; ++x) {
                const auto it = c.expected.find({x, y});
                const Rgb want = it == c.expected.end() ? pixel(before, x, y) : it->second;
                EXPECT_EQ(pixel(b.outputPixels, x, y), want) << c.name << " at " << x << "," << y;
                EXPECT_EQ(b.outputPixels(4, x, y), kUntouched) << c.name;
            }
    }
}

// A vertical run of 30 (n = 9): ten rows from the colour above down to black, ten from black up
// to the colour below, and the eleven rows between untouched.
TEST(LineSmoothing, RunOfThirtyKeepsItsMiddle) {
    std::vector<std::string> rows(36, "fffffff");
    rows[1][2] = 'l';  // (3, 2)
    for (int y = 3; y <= 32; ++y) rows[std::size_t(y - 1)][3] = 'l';
    std::vector<const char*> grid;
    for (const std::string& r : rows) grid.push_back(r.c_str());
    RenderBuffers b = gridBuffers(grid);
    b.outputPixels.fill(100);
    b.outputPixels.setGrey(4, 2, 90);
    b.outputPixels.setGrey(4, 33, 180);
    ASSERT_TRUE(smooth(b));
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(b.outputPixels(3, 4, 3 + i), 90 - 10 * i) << i;
        EXPECT_EQ(b.outputPixels(3, 4, 24 + i), 20 * i) << i;
    }
    for (int y = 13; y <= 23; ++y) EXPECT_EQ(pixel(b.outputPixels, 4, y), (Rgb{100, 100, 100})) << y;
    // Beside the top: from CInt(100 / 2) to the colour at the ramp's end.
    EXPECT_EQ(b.outputPixels(1, 3, 3), 50);
    EXPECT_EQ(b.outputPixels(1, 3, 12), 100);
}

// Straight lines along rows and columns, one-pixel diagonals either way and runs of one pixel
// are left alone by both phases; so is a template without black.
TEST(LineSmoothing, LinesWithoutStepsUnchanged) {
    const std::vector<std::vector<const char*>> grids = {
        {"ffffffff", "fffflfff", "fffflfff", "fffflfff", "fffflfff", "fffflfff", "ffffffff"},
        {"ffffffff", "ffffffff", "ffffffff", "fllllllf", "ffffffff", "ffffffff"},
        {"ffffffff", "flffffff", "fflfffff", "ffflffff", "fffflfff", "ffffflff", "fffffflf", "ffffffff"},
        {"ffffffff", "fffffflf", "ffffflff", "fffflfff", "ffflffff", "fflfffff", "flffffff", "ffffffff"},
        {"ffffffff", "flffffff", "fflfffff", "ffflffff", "ffflffff", "ffffflff", "fffffflf", "ffffffff"},
        {"ffffffff", "fabbaaff", "fabbaaff", "fdtggfff", "ffffffff"},
    };
    std::mt19937 rng(116);
    for (std::size_t i = 0; i < grids.size(); ++i) {
        RenderBuffers b = gridBuffers(grids[i]);
        randomOutput(rng, b);
        const PixelBuffer before = b.outputPixels;
        ASSERT_TRUE(smooth(b));
        // The fifth grid's one step of two pixels is smoothed: the check that the others are not
        // tells something.
        if (i == 4) EXPECT_NE(b.outputPixels, before);
        else EXPECT_EQ(b.outputPixels, before) << i;
    }
}

// Caption, preview at 0, 0 throughout, progress 0 to 50 over the columns and 50 to 100 over the
// rows (10 x 8: the columns 2 to 8 give 20 to 80 halved; the rows 2 to 6 give 25, 37, 50, 62, 75
// halved to even, plus 50).
TEST(LineSmoothing, ProgressInHalvesAndPreviewStill) {
    RenderBuffers b = gridBuffers(std::vector<const char*>(8, "ffffffffff"));
    fakes::RecordingRenderView view;
    RenderJob job(view, b);
    job.previewX = 7;
    ASSERT_TRUE(smoothLines(b, job));
    EXPECT_EQ(view.stageCaptions, QStringList{QStringLiteral("Rendering Corner Smoothing...")});
    EXPECT_EQ(view.progressTexts, (QStringList{"10%", "15%", "20%", "25%", "30%", "35%", "40%", "62%", "68%", "75%",
                                               "81%", "88%"}));
    ASSERT_FALSE(view.previews.empty());
    for (const auto& p : view.previews) {
        EXPECT_EQ(p.previewX, 0);
        EXPECT_EQ(p.previewY, 0);
    }
    EXPECT_EQ(job.previewX, 0);
    EXPECT_EQ(job.previewY, 0);
}

// A stop after a column of the first phase or a row of the second leaves the output as the plain
// walk leaves it at that line, and no further progress.
TEST(LineSmoothing, StopAfterAColumnOrARow) {
    std::mt19937 rng(2116);
    const RenderBuffers start = randomStairs(rng, 60, 50);
    struct Case {
        int stopAt;  // the progress after which Cancel is pressed
        int lastColumn, lastRow;
    };
    // 60 wide: column 10 gives Int(16.67) = 16, halved 8; 50 high: row 10 gives 20, 10 + 50 = 60.
    for (const Case& c : {Case{8, 10, 0}, Case{60, 1 << 30, 10}}) {
        for (int threads : {1, 8}) {
            RenderBuffers b = start;
            fakes::RecordingRenderView view;
            RenderJob job(view, b);
            job.setThreadCount(threads);
            view.onPump = [&] {
                if (job.perCompl() == c.stopAt) job.requestStop();
            };
            EXPECT_FALSE(smoothLines(b, job));
            EXPECT_EQ(view.statusTexts, QStringList{QStringLiteral("Operation Cancelled.")});
            EXPECT_EQ(view.progressTexts.back(), QString::number(c.stopAt) + "%");
            RenderBuffers expected = start;
            plainSmoothLines(expected, c.lastColumn, c.lastRow);
            EXPECT_EQ(b.outputPixels, expected.outputPixels) << c.stopAt << " on " << threads;
        }
    }
}

// Random staircases and blocks: the pass gives the plain walk's bytes on 1, 2 and 8 threads.
TEST(LineSmoothing, SameAsThePlainWalkOnAnyThreadCount) {
    std::mt19937 rng(316);
    int smoothed = 0;
    for (int round = 0; round < 60; ++round) {
        const int w = std::uniform_int_distribution<int>(1, 80)(rng);
        const int h = std::uniform_int_distribution<int>(1, 80)(rng);
        const RenderBuffers start = randomStairs(rng, w, h);
        RenderBuffers expected = start;
        plainSmoothLines(expected);
        for (int threads : {1, 2, 8}) {
            RenderBuffers b = start;
            ASSERT_TRUE(smooth(b, threads));
            ASSERT_EQ(b.outputPixels, expected.outputPixels) << "round " << round << " on " << threads << ", " << w << "x" << h;
        }
        if (expected.outputPixels != start.outputPixels) ++smoothed;
    }
    // Most rounds draw steps the pass smooths: the comparison is not between untouched outputs.
    EXPECT_GE(smoothed, 30);
}

TEST(LineSmoothing, PassTableEntry) {
    std::mt19937 rng(416);
    RenderBuffers viaTable = gridBuffers({"ffffff", "fflfff", "ffflff", "ffflff", "ffffff", "ffffff"});
    randomOutput(rng, viaTable);
    RenderBuffers direct = viaTable;
    const RenderBuffers before = viaTable;
    fakes::NullRenderView view;
    RenderJob job(view, viaTable);
    ASSERT_TRUE(runPass(Pass::SmoothLines, viaTable, PassSettings{}, viaTable.edgeMapPixels, job));
    ASSERT_TRUE(smooth(direct));
    EXPECT_EQ(viaTable.outputPixels, direct.outputPixels);
    EXPECT_NE(viaTable.outputPixels, before.outputPixels);
    EXPECT_STREQ(passEntry(Pass::SmoothLines).name, "smooth lines");
}
