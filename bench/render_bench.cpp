// Speed of the skin surface pass alone and of Complete Skin's passes (edge map, form area, skin
// buttons up) on a 1024 x 768 drawn template with a dozen buttons, read against the yardsticks.
// Complete Skin of the other button kinds waits for their passes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "designer/render/edge_map.h"
#include "designer/render/skin_surface.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/testing/sample_skin.h"
#include "yardsticks.h"

namespace {

const QSize kCanvas(bench::kWidth, bench::kHeight);

void pixelRate(benchmark::State& state) {
    state.counters["Mpixels"] = benchmark::Counter(
        double(kCanvas.width()) * kCanvas.height() * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

// Arguments: Edge Width, threads. The form area with no edge map: every pixel near an edge scans.
void BM_SkinSurfacePass(benchmark::State& state) {
    raster::EffectSettings settings;
    settings.edgeWidth = int(state.range(0));
    const documents::TemplateDocument doc = render::samples::sampleTemplate(kCanvas, 12);
    const render::RenderColors colors = render::samples::sampleColors();
    raster::RenderBuffers buffers = render::samples::sampleBuffers(doc, kCanvas);
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    job.setThreadCount(int(state.range(1)));
    for (auto _ : state) {
        render::renderSkinSurface(buffers, {settings, colors}, buffers.edgeMapPixels, job, 0);
        benchmark::DoNotOptimize(buffers.outputPixels.data());
        benchmark::ClobberMemory();
    }
    pixelRate(state);
}

// Arguments: optimisations (0 off, 1 on), Edge Width, threads.
void BM_CompleteSkinPasses(benchmark::State& state) {
    raster::EffectSettings settings;
    settings.useRenderOptimizations = state.range(0) != 0;
    settings.edgeWidth = int(state.range(1));
    const documents::TemplateDocument doc = render::samples::sampleTemplate(kCanvas, 12);
    const render::RenderColors colors = render::samples::sampleColors();
    raster::RenderBuffers buffers = render::samples::sampleBuffers(doc, kCanvas);
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    job.setThreadCount(int(state.range(2)));
    for (auto _ : state) {
        render::buildEdgeMap(job, buffers.edgeMapPixels, doc.objects, 0, settings);
        render::renderSkinSurface(buffers, {settings, colors}, buffers.edgeMapPixels, job, 0);
        render::renderSkinSurface(buffers, {settings, colors}, buffers.edgeMapPixels, job, 1);
        benchmark::DoNotOptimize(buffers.outputPixels.data());
        benchmark::ClobberMemory();
    }
    pixelRate(state);
}

}  // namespace

// The captions are laid out with real fonts, which need a GUI application.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int cores = raster::machineThreadCount();
    benchmark::RegisterBenchmark("BM_SkinSurfacePass", BM_SkinSurfacePass)
        ->ArgNames({"edge", "threads"})
        ->ArgsProduct({{1, 5, 16, 32}, {1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_CompleteSkinPasses", BM_CompleteSkinPasses)
        ->ArgNames({"opti", "edge", "threads"})
        ->ArgsProduct({{0, 1}, {5, 16, 32}, {cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
