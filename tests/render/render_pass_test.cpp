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
