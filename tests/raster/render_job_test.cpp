/*
 * Tests RenderJob, which a rendering pass uses to report to a view; here that view is
 * fakes::RecordingRenderView, which records progress texts, previews, event pumps and closes.
 * updateProgress turns a changed percentage into a text and two pumps. When the preview is on, it
 * may also preview the buffer picked by the layer tab, governed by a preview counter that lasts
 * across commands. Stop, held stop and cancel set flags that killIt reports, and passes run
 * through fakes::runColumnPass end once such a flag is set. The free helpers for the size readout,
 * column percentages, cursor clamping and preview image are checked here too, as is the vector
 * state on return from the view.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/raster/testing/column_pass.h"
#include "designer/raster/testing/recording_render_view.h"
#include "support/vector_state_probe.h"

using namespace raster;

namespace {

// One table row: the percentages fed to updateProgress in order, then the progress texts, previews
// and event pumps the view must have recorded.
struct ProgressCase {
    const char* name;
    bool previewOn;
    std::vector<int> percents;
    QStringList texts;
    int previews;
    int pumps;
};

// Lets gtest print a case by its name.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class UpdateProgressTable : public ::testing::TestWithParam<ProgressCase> {};

}  // namespace

TEST_P(UpdateProgressTable, TextPreviewAndEventPasses) {
    const ProgressCase& c = GetParam();
    RenderBuffers buffers;
    fakes::RecordingRenderView view;
    view.previewOn = c.previewOn;
    RenderJob job(view, buffers);
    for (int p : c.percents) job.updateProgress(p);
    EXPECT_EQ(view.progressTexts, c.texts);
    EXPECT_EQ(int(view.previews.size()), c.previews);
    EXPECT_EQ(view.pumps, c.pumps);
    // oldStat keeps the last percentage fed.
    EXPECT_EQ(job.oldStat(), c.percents.back());
}

// The table shows the rules. A job starts with old percentage 0 and preview counter 0, and each
// changed percentage shows one text and pumps events twice. A preview follows only with the
// preview on and a percentage below the counter or at least 10 above it: 5, 9, 10 shows three
// texts but previews only at 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateProgressTable,
    ::testing::Values(
        ProgressCase{"UnchangedPercentDoesNothing", true, {0}, {}, 0, 0},
        ProgressCase{"BelowZeroIsPreRendering", true, {-1}, {"Pre-rendering..."}, 1, 2},
        ProgressCase{"AboveHundredIsPostRendering", true, {101}, {"Post-rendering..."}, 1, 2},
        ProgressCase{"ZeroAfterAnotherValue", false, {-1, 0}, {"Pre-rendering...", "0%"}, 0, 2},
        ProgressCase{"PreviewOnlyTenAboveTheCounter", true, {5, 9, 10}, {"5%", "9%", "10%"}, 1, 4},
        ProgressCase{"RepeatsAreIgnored", true, {10, 10, 10}, {"10%"}, 1, 2},
        ProgressCase{"DropBelowCounterPreviews", true, {30, 5}, {"30%", "5%"}, 2, 4},
        ProgressCase{"CollapsedPaletteStillShowsText", false, {50, 100}, {"50%", "100%"}, 0, 2}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST(RenderJob, PreviewShowsTheTextureWhileTheTextureTabIsSelected) {
    RenderBuffers buffers;
    fakes::RecordingRenderView view;
    RenderJob job(view, buffers);
    // Tab 2 previews texturePixels and tab 3 outputPixels; each preview carries the job's previewX
    // and previewY at that moment.
    view.layerTab = 2;
    job.previewX = 7;
    job.previewY = 3;
    job.updateProgress(20);
    view.layerTab = 3;
    job.updateProgress(40);
    ASSERT_EQ(view.previews.size(), 2u);
    EXPECT_EQ(view.previews[0].buffer, &buffers.texturePixels);
    EXPECT_EQ(view.previews[0].previewX, 7);
    EXPECT_EQ(view.previews[0].previewY, 3);
    EXPECT_EQ(view.previews[1].buffer, &buffers.outputPixels);
}

TEST(RenderJob, TheCounterOutlivesACommandSoTheNextPassPreviewsAtOnce) {
    RenderBuffers buffers;
    fakes::RecordingRenderView view;
    RenderJob job(view, buffers);
    for (int p = 1; p <= 100; ++p) job.updateProgress(p);
    // Each preview sets the counter to the percentage shown, so 1 to 100 previews at 10, 20, ...,
    // 100.
    EXPECT_EQ(job.previewCounter(), 100);
    EXPECT_EQ(view.previews.size(), 10u);  // 10, 20, ..., 100
    // setOldStat(0) starts a new command without resetting the counter, so 1 lies below 100 and
    // previews at once.
    job.setOldStat(0);                     // next command
    job.updateProgress(1);
    EXPECT_EQ(view.previews.size(), 11u);
    EXPECT_EQ(job.previewCounter(), 1);
}

TEST(RenderJob, AStopWaitsForTheNextChangedPercentage) {
    RenderBuffers buffers;
    fakes::RecordingRenderView view;
    RenderJob job(view, buffers);
    int columns = 0;
    // Every pump requests a stop, but pumps only follow a changed percentage.
    view.onPump = [&] { job.requestStop(); };
    // 300 columns: the percentage changes every third column, so events run only then.
    const bool done = fakes::runColumnPass(job, "Stage", 300, 1, [&](int, int) {
        ++columns;
        return false;
    });
    EXPECT_FALSE(done);
    // With 300 columns the percentage first changes at column 3, so the stop lands there and the
    // pass returns false; the view is closed once.
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(view.closes, 1);
}

// A held stop (the program closing) is not cleared by the passes that start after it, so the
// next pass ends after its first column.
TEST(RenderJob, AHeldStopSurvivesThePassesThatStartLater) {
    RenderBuffers buffers;
    fakes::RecordingRenderView view;
    RenderJob job(view, buffers);
    job.requestStop();
    // requestStop sets killIt, and clearKillIt takes it back.
    EXPECT_TRUE(job.killIt());
    job.clearKillIt();
    EXPECT_FALSE(job.killIt());

    // While held, the stop stays set through the pass's start, so the pass ends after one column.
    job.holdStop(true);
    int columns = 0;
    EXPECT_FALSE(fakes::runColumnPass(job, "Stage", 4, 1, [&](int, int) {
        ++columns;
        return false;
    }));
    EXPECT_EQ(columns, 1);
    EXPECT_TRUE(job.killIt());
    job.holdStop(false);
    // Releasing the hold clears killIt, and the next pass runs all four columns.
    EXPECT_FALSE(job.killIt());
    EXPECT_TRUE(fakes::runColumnPass(job, "Stage", 4, 1, [](int, int) { return false; }));
}

// The busy dialog's Cancel ends the whole command, also where the texture's Stop ends only the
// texture; a command's start clears either.
TEST(RenderJob, ACancelOutlastsTheEndOfAStoppedTexture) {
    RenderBuffers buffers;
    fakes::RecordingRenderView view;
    RenderJob job(view, buffers);
    job.requestStop();
    // A plain stop ends only the texture: endTextureStop returns true and leaves killIt clear.
    EXPECT_TRUE(job.endTextureStop());
    EXPECT_FALSE(job.killIt());
    job.requestCancel();
    // After a cancel, endTextureStop returns false and killIt stays set until clearKillIt.
    EXPECT_FALSE(job.endTextureStop());
    EXPECT_TRUE(job.killIt());
    job.clearKillIt();
    EXPECT_FALSE(job.killIt());
    job.requestStop();
    EXPECT_TRUE(job.endTextureStop()) << "a Cancel before the command's start is forgotten";
    job.holdStop(true);
    EXPECT_FALSE(job.endTextureStop()) << "a held stop stays";
    EXPECT_TRUE(job.killIt());
    job.holdStop(false);
}

TEST(RenderJob, PassPlacesThePreviewAtTheTopMostRegionRow) {
    RenderBuffers buffers;
    fakes::RecordingRenderView view;
    RenderJob job(view, buffers);
    // The predicate first returns true at row 3 of column 2, so previewY becomes 3; after all 4
    // columns previewX is 4.
    fakes::runColumnPass(job, "Stage", 4, 6, [](int x, int y) { return x == 2 && y >= 3; });
    EXPECT_EQ(job.previewY, 3);
    EXPECT_EQ(job.previewX, 4);
    EXPECT_FALSE(job.killIt());
}

TEST(RenderFrameTexts, ReadoutPercentAndPreviewOrigin) {
    EXPECT_EQ(sizeReadout(640, 480), "Skin: 640 x 480  (Width x Height)");
    // columnPercent truncates: 1 of 3 is 33.3, giving 33, and 9 of 1000 is 0.9, giving 0.
    EXPECT_EQ(columnPercent(1, 3), 33);
    EXPECT_EQ(columnPercent(3, 3), 100);
    EXPECT_EQ(columnPercent(9, 1000), 0);
    EXPECT_EQ(columnPercent(10, 1000), 1);
    EXPECT_EQ(columnPercent(1, 40), 2);  // narrow images advance by more than 1 per column
    EXPECT_EQ(previewOrigin(150, 40, 12), QPoint(110, -9));
}

namespace {

// One cursor position, with the position expected after clamping and whether it moved.
struct ClampCase {
    int x, y;
    int wantX, wantY;
    bool clamped;
};

}  // namespace

TEST(ClampCursor, MovesOutsidePositionsOntoTheBorder) {
    const int w = 20, h = 10;
    // Valid positions run from 1 to w and from 1 to h. A value of 0 or less goes to 1 and one past
    // the end goes to w or h; the result is true only when a coordinate changed, so (w, h) stays
    // and gives false.
    const ClampCase cases[] = {
        {0, h + 5, 1, h, true}, {1, 1, 1, 1, false},   {w, h, w, h, false},
        {w + 1, 0, w, 1, true}, {-3, -3, 1, 1, true},  {5, h + 1, 5, h, true},
        {w + 9, 4, w, 4, true}, {7, 0, 7, 1, true},
    };
    for (const ClampCase& c : cases) {
        int x = c.x, y = c.y;
        const bool clamped = clampCursor(x, y, w, h);
        EXPECT_EQ(x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(clamped, c.clamped) << c.x << "," << c.y;
    }
}

// The preview's picture holds the columns the preview shows inside the palette and nothing of
// the columns after them, which a pass's threads may still be writing.
TEST(PreviewImage, CopiesTheFinishedColumnsOnly) {
    PixelBuffer buffer(5, 3);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 5; ++x) buffer.setGrey(x, y, uint8_t(10 * x + y));
    struct Case {
        double previewX;
        int copied;
    };
    // previewX is cut to a whole column count and kept within 0..5: 2.7 copies 2 columns, 9 copies
    // all 5, and -3 copies none.
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{2.7, 2}, Case{5, 5}, Case{9, 5}, Case{-3, 0}}) {
        const QImage image = previewImage(buffer, c.previewX);
        ASSERT_EQ(image.size(), QSize(5, 3));
        for (int y = 1; y <= 3; ++y) {
            for (int x = 1; x <= 5; ++x) {
                // Columns not copied are black.
                const int grey = x <= c.copied ? 10 * x + y : 0;
                EXPECT_EQ(image.pixel(x - 1, y - 1), qRgb(grey, grey, grey)) << "previewX " << c.previewX << " at " << x << "," << y;
            }
        }
    }
}

// The toolkit's own code can leave the vector registers' upper halves in use: every call of the
// job into the view, and the column runner's start, come back with them cleared.
TEST(RenderJob, ComesBackFromTheViewWithTheVectorStateCleared) {
    // upperHalvesInUse gives no value where the machine cannot report its state; otherwise it is
    // dereferenced below.
    if (!testkit::upperHalvesInUse()) GTEST_SKIP() << "the machine does not report its vector state";
    RenderBuffers buffers;
    buffers.outputPixels = PixelBuffer(4, 4);
    fakes::RecordingRenderView view;
    // The view leaves the state as the toolkit may.
    view.onPump = [] { testkit::dirtyUpperHalves(); };
    RenderJob job(view, buffers);
    job.pumpEvents();
    EXPECT_FALSE(*testkit::upperHalvesInUse()) << "pumpEvents";
    job.updateProgress(40);
    EXPECT_FALSE(*testkit::upperHalvesInUse()) << "updateProgress";
    testkit::dirtyUpperHalves();
    job.setStage(QStringLiteral("Rendering..."));
    EXPECT_FALSE(*testkit::upperHalvesInUse()) << "setStage";
    testkit::dirtyUpperHalves();
    std::optional<bool> inBand;
    job.setThreadCount(1);
    // Records the state at the first band call only, right after the runner's start.
    runColumnBands(job, 4, 4, [&](int, int, int*) { if (!inBand) inBand = testkit::upperHalvesInUse(); }, nullptr);
    EXPECT_EQ(inBand, std::optional<bool>(false)) << "runColumnBands";
}
