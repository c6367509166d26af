#include <gtest/gtest.h>

#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/render_pass.h"
#include "designer/render/skin_surface.h"
#include "designer/render/testing/sample_skin.h"

using namespace raster;
using namespace render;

namespace {

const QSize kCanvas(90, 70);

RenderBuffers sample() { return samples::sampleBuffers(samples::sampleTemplate(kCanvas, 4), kCanvas, 3); }

}  // namespace

TEST(PassTable, EachSkinSurfaceEntryRunsItsOwnMode) {
    const PassSettings settings{EffectSettings{}, samples::sampleColors()};
    const std::pair<Pass, int> rows[] = {
        {Pass::FormArea, 0}, {Pass::SkinButtonsUp, 1}, {Pass::SkinButtonsActive, 2}, {Pass::SkinButtonsDown, 3}};
    std::vector<PixelBuffer> outputs;
    for (const auto& [pass, mode] : rows) {
        RenderBuffers viaTable = sample();
        RenderBuffers direct = sample();
        fakes::NullRenderView view;
        RenderJob job(view, viaTable);
        ASSERT_TRUE(runPass(pass, viaTable, settings, viaTable.edgeMapPixels, job));
        ASSERT_TRUE(renderSkinSurface(direct, settings, direct.edgeMapPixels, job, mode));
        EXPECT_EQ(viaTable.outputPixels, direct.outputPixels) << passEntry(pass).name;
        outputs.push_back(viaTable.outputPixels);
    }
    // The modes paint differently on the sample, so a wrong mode in the table shows.
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t k = i + 1; k < outputs.size(); ++k) EXPECT_NE(outputs[i], outputs[k]) << i << " " << k;
}

TEST(PassTable, ButtonKindAndStateChooseTheirEntry) {
    struct Row {
        int kind, state;
        Pass pass;
    };
    const Row rows[] = {
        {0, 0, Pass::SkinButtonsUp},     {0, 2, Pass::SkinButtonsDown},  {0, 3, Pass::SkinButtonsBlank},
        {1, 0, Pass::DomeButtonsUp},     {1, 1, Pass::DomeButtonsActive}, {1, 3, Pass::DomeButtonsBlank},
        {2, 0, Pass::GelButtonsUp},      {2, 2, Pass::GelButtonsDown},   {2, 3, Pass::GelButtonsBlank},
    };
    for (const Row& r : rows)
        EXPECT_EQ(passEntry(buttonPass(r.kind, r.state)).name, passEntry(r.pass).name) << r.kind << "/" << r.state;
}

namespace {

// A view that copies the shown buffer at every preview draw, as the busy dialog's view does.
class CopyingView final : public fakes::RecordingRenderView {
public:
    struct Copy {
        QImage image;
        double previewX;
    };
    std::vector<Copy> copies;
    void drawPreview(const PixelBuffer& buffer, double previewX, double previewY) override {
        RecordingRenderView::drawPreview(buffer, previewX, previewY);
        copies.push_back({previewImage(buffer, previewX), previewX});
    }
};

}  // namespace

// A stop asked for before a pass, in the render it belongs to (in the event pass at its start, or
// between two passes), is the pass's: it leaves after its first column with CancelRender, the stop
// still asked for.
TEST(PassTable, AStopAskedForBeforeAPassStopsIt) {
    const PassSettings settings{EffectSettings{}, samples::sampleColors()};
    for (const PassEntry& entry : kPassTable) {
        RenderBuffers b = sample();
        fakes::RecordingRenderView view;
        RenderJob job(view, b);
        job.requestStop();
        EXPECT_FALSE(runPass(entry.pass, b, settings, b.edgeMapPixels, job)) << entry.name;
        EXPECT_TRUE(job.killIt()) << entry.name;
        EXPECT_EQ(view.statusTexts, QStringList{kStatusCancelled}) << entry.name;
    }
}

// Every pass of the table on eight threads, the live preview drawn from the output while the
// workers run: each picture holds exactly the columns the pass had finished, as they end up
// (run under the thread sanitizer, a read of a column a worker still writes is reported).
TEST(PassTable, LivePreviewShowsFinishedColumnsOnlyWhileWorkersRun) {
    const QSize canvas(160, 60);
    const documents::TemplateDocument doc = samples::sampleTemplate(canvas, 8);
    EffectSettings effects;
    effects.edgeWidth = 9;
    const PassSettings settings{effects, samples::sampleColors()};
    for (const PassEntry& entry : kPassTable) {
        RenderBuffers b = samples::sampleBuffers(doc, canvas, 4);
        CopyingView view;
        RenderJob job(view, b);
        job.setThreadCount(8);
        ASSERT_TRUE(entry.run(b, settings, b.edgeMapPixels, job)) << entry.name;
        const QImage finished = b.outputPixels.toImage();
        int checked = 0;
        for (const CopyingView::Copy& copy : view.copies) {
            const int shown = std::clamp(int(copy.previewX), 0, canvas.width());
            for (int y = 0; y < canvas.height(); ++y) {
                for (int x = 0; x < canvas.width(); ++x) {
                    const QRgb want = x < shown ? finished.pixel(x, y) : qRgb(0, 0, 0);
                    ASSERT_EQ(copy.image.pixel(x, y), want) << entry.name << " at " << x + 1 << "," << y + 1
                                                            << ", preview after column " << copy.previewX;
                }
            }
            checked += shown > 0;
        }
        // Line smoothing keeps its preview at column 0.
        if (entry.pass != Pass::SmoothLines) {
            EXPECT_GT(checked, 0) << entry.name << ": no preview showed a finished column";
        }
    }
}
