// Speed of the skin surface pass alone and of Complete Skin as the Render menu runs it (texture,
// edge map, every pass of the chosen button kind) on a 1024 x 768 drawn template with a dozen
// buttons, read against the yardsticks. A button kind whose passes are not built is reported as
// such instead of timed.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "designer/render/edge_map.h"
#include "designer/render/render_pipeline.h"
#include "designer/render/skin_surface.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/testing/sample_skin.h"
#include "designer/textures/tex_styles.h"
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

// Complete Skin's steps without a window: the frame's steps do nothing, the texture is
// Speckle, the edge map and the passes are the program's own.
class BenchPipeline final : public render::RenderPipeline {
public:
    BenchPipeline(const documents::TemplateDocument& doc, raster::RenderBuffers& buffers, raster::RenderJob& job,
                  const render::PassSettings& settings, int buttonKind)
        : doc_(doc), buffers_(buffers), job_(job), settings_(settings), buttonKind_(buttonKind) {
        random_.setFixedSeed(1);
    }
    bool autoTexture() const override { return settings_.effects.autoTexture; }
    bool autoWeather() const override { return false; }
    int buttonKind() const override { return buttonKind_; }
    bool killIt() const override { return job_.killIt(); }
    void clearKillIt() override { job_.clearKillIt(); }
    void pushUndo(int) override {}
    void selectLayerTab(int) override {}
    void showBusyDialog() override {}
    void setBusyButtonCaption(const QString&) override {}
    void setStatusText(const QString&) override {}
    void hideZoomImage() override {}
    void showPreview() override {}
    void pumpEvents() override {}
    void startClock() override {}
    void finishRender() override {}
    void closeBusyDialog() override {}
    void showEdgeMap() override {}
    void buildEdgeMap() override {
        render::buildEdgeMap(job_, buffers_.edgeMapPixels, doc_.objects, 0, settings_.effects);
    }
    void runPass(render::Pass pass) override {
        render::runPass(pass, buffers_, settings_, buffers_.edgeMapPixels, job_);
    }
    void generateTexture() override {
        random_.seed(1);
        textures::TextureContext ctx{buffers_.texturePixels, settings_.effects, random_, job_};
        textures::generateTexture(ctx, QStringLiteral("Speckle"));
    }

private:
    const documents::TemplateDocument& doc_;
    raster::RenderBuffers& buffers_;
    raster::RenderJob& job_;
    const render::PassSettings& settings_;
    int buttonKind_;
    platform::RandomSource random_;
};

// Arguments: button kind (0 skin, 1 dome, 2 gel), optimisations (0 off, 1 on), Edge Width, threads.
void BM_CompleteSkin(benchmark::State& state) {
    const int kind = int(state.range(0));
    if (!render::buttonRenderBuilt(kind, 0, raster::EffectSettings{})) {
        state.SkipWithError(kind == 1 ? "the dome button passes are not built yet" : "the gel button passes are not built yet");
        for (auto _ : state) {
        }
        return;
    }
    raster::EffectSettings effects;
    effects.useRenderOptimizations = state.range(1) != 0;
    effects.edgeWidth = int(state.range(2));
    effects.effectDensity = 64;
    const render::PassSettings settings{effects, render::samples::sampleColors()};
    const documents::TemplateDocument doc = render::samples::sampleTemplate(kCanvas, 12);
    raster::RenderBuffers buffers = render::samples::sampleBuffers(doc, kCanvas);
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    job.setThreadCount(int(state.range(3)));
    BenchPipeline steps(doc, buffers, job, settings, kind);
    for (auto _ : state) {
        render::runRenderMenuPasses(0, steps);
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
    benchmark::RegisterBenchmark("BM_CompleteSkin", BM_CompleteSkin)
        ->ArgNames({"kind", "opti", "edge", "threads"})
        ->ArgsProduct({{0, 1, 2}, {0, 1}, {5, 16, 32}, {1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
