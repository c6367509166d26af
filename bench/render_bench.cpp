// Speed of Complete Skin's passes (edge map, form area, skin buttons up) on a 1024 x 768 drawn
// template with a dozen buttons, with render optimisations on and off.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "designer/render/edge_map.h"
#include "designer/render/skin_surface.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/testing/sample_skin.h"

namespace {

const QSize kCanvas(1024, 768);

// Arguments: optimisations (0 off, 1 on), Edge Width.
void BM_CompleteSkinPasses(benchmark::State& state) {
    raster::EffectSettings settings;
    settings.useRenderOptimizations = state.range(0) != 0;
    settings.edgeWidth = int(state.range(1));
    const documents::TemplateDocument doc = render::samples::sampleTemplate(kCanvas, 12);
    const render::RenderColors colors = render::samples::sampleColors();
    raster::RenderBuffers buffers = render::samples::sampleBuffers(doc, kCanvas);
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    for (auto _ : state) {
        render::buildEdgeMap(job, buffers.edgeMapPixels, doc.objects, 0, settings);
        render::renderSkinSurface(buffers, {settings, colors}, buffers.edgeMapPixels, job, 0);
        render::renderSkinSurface(buffers, {settings, colors}, buffers.edgeMapPixels, job, 1);
        benchmark::DoNotOptimize(buffers.outputPixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels"] = benchmark::Counter(
        double(kCanvas.width()) * kCanvas.height() * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_CompleteSkinPasses)
    ->ArgNames({"opti", "edge"})
    ->ArgsProduct({{0, 1}, {5, 16, 32}})
    ->Unit(benchmark::kMillisecond);

// The captions are laid out with real fonts, which need a GUI application.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
