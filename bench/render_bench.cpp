// Speed of each render pass alone and of Complete Skin as the Render menu runs it (texture, edge
// map, every pass of the chosen button kind) on a 1024 x 768 drawn template with a dozen buttons,
// read against the yardsticks.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "designer/render/display_area.h"
#include "designer/render/display_grain.h"
#include "designer/render/dome_buttons.h"
#include "designer/render/flat_area.h"
#include "designer/render/gel_buttons.h"
#include "designer/render/glow.h"
#include "designer/render/surface_shine.h"
#include "designer/render/edge_map.h"
#include "designer/render/render_pipeline.h"
#include "designer/render/skin_surface.h"
#include "designer/render/text_pass.h"
#include "designer/render/blank_buttons.h"
#include "designer/render/corner_smoothing.h"
#include "designer/render/line_smoothing.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/render/testing/sample_skin.h"
#include "designer/textures/tex_styles.h"
#include "platform/memory_reuse.h"
#include "yardsticks.h"

namespace {

const QSize kCanvas(bench::kWidth, bench::kHeight);

void pixelRate(benchmark::State& state) {
    state.counters["Mpixels"] = benchmark::Counter(
        double(kCanvas.width()) * kCanvas.height() * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

using Buffers = raster::RenderBuffers;
using Settings = render::PassSettings;
using Job = raster::RenderJob;

// One pass on the sample template again and again: the buffers, the job on `threads` threads,
// the edge map when asked for (else it stays all 0, as with optimisations off).
template <class Run>
void timePass(benchmark::State& state, const raster::EffectSettings& effects, int threads, bool edgeMap, Run run) {
    const documents::TemplateDocument doc = render::samples::sampleTemplate(kCanvas, 12);
    const Settings settings{effects, render::samples::sampleColors()};
    Buffers buffers = render::samples::sampleBuffers(doc, kCanvas);
    raster::fakes::NullRenderView view;
    Job job(view, buffers);
    job.setThreadCount(threads);
    if (edgeMap) render::buildEdgeMap(job, buffers.edgeMapPixels, doc.objects, 0, effects);
    for (auto _ : state) {
        run(buffers, settings, job);
        benchmark::DoNotOptimize(buffers.outputPixels.data());
        benchmark::ClobberMemory();
    }
    pixelRate(state);
}

// Arguments: Edge Width, threads. The form area with no edge map: every pixel near an edge scans.
void BM_SkinSurfacePass(benchmark::State& state) {
    raster::EffectSettings effects;
    effects.edgeWidth = int(state.range(0));
    timePass(state, effects, int(state.range(1)), false, [](Buffers& b, const Settings& s, Job& job) {
        render::renderSkinSurface(b, s, b.edgeMapPixels, job, 0);
    });
}

// The text pass alone over the sample template's captions; argument: threads.
void BM_TextPass(benchmark::State& state) {
    timePass(state, {}, int(state.range(0)), false,
             [](Buffers& b, const Settings& s, Job& job) { render::renderText(b, s, b.edgeMapPixels, job); });
}

// The blank button pass alone, Color Variance and autolevel on; argument: threads.
void BM_BlankButtonsPass(benchmark::State& state) {
    raster::EffectSettings effects;
    effects.autolevelOut = effects.adjustRed = effects.adjustBlue = 1;
    effects.textureThreshold = 40;
    timePass(state, effects, int(state.range(0)), false,
             [](Buffers& b, const Settings& s, Job& job) { render::renderBlankButtons(b, s, b.edgeMapPixels, job); });
}

// Arguments: mode (1 up, 3 down), threads. The dome buttons alone, their distances by runs.
void BM_DomeButtonsPass(benchmark::State& state) {
    const int mode = int(state.range(0));
    timePass(state, {}, int(state.range(1)), false, [mode](Buffers& b, const Settings& s, Job& job) {
        render::renderDomeButtons(b, s, b.edgeMapPixels, job, mode);
    });
}

// Arguments: optimisations (0: edge map all 0, 1: built), Edge Width, threads.
void BM_FlatAreaPass(benchmark::State& state) {
    raster::EffectSettings effects;
    effects.useRenderOptimizations = state.range(0) != 0;
    effects.edgeWidth = int(state.range(1));
    timePass(state, effects, int(state.range(2)), true,
             [](Buffers& b, const Settings& s, Job& job) { render::renderFlatArea(b, s, b.edgeMapPixels, job); });
}

// Arguments: mode (0 normal, 2 lamp on), optimisations, Shadow Depth, threads.
void BM_DisplayAreaPass(benchmark::State& state) {
    raster::EffectSettings effects;
    effects.useRenderOptimizations = state.range(1) != 0;
    effects.shadowDepth = int(state.range(2));
    const int mode = int(state.range(0));
    timePass(state, effects, int(state.range(3)), true, [mode](Buffers& b, const Settings& s, Job& job) {
        render::renderDisplayArea(b, s, b.edgeMapPixels, job, mode);
    });
}

// Arguments: mode (0 up, 1 active, 2 down), threads. The gel pass alone over the sample's buttons.
void BM_GelButtonsPass(benchmark::State& state) {
    const int mode = int(state.range(0));
    timePass(state, {}, int(state.range(1)), false, [mode](Buffers& b, const Settings& s, Job& job) {
        render::renderGelButtons(b, s, b.edgeMapPixels, job, mode);
    });
}

// Corner smoothing over the output left by the previous run; arguments: mode (0 normal, 1 plus
// text), threads.
void BM_SmoothCornersPass(benchmark::State& state) {
    const int mode = int(state.range(0));
    timePass(state, {}, int(state.range(1)), false,
             [mode](Buffers& b, const Settings& s, Job& job) { render::smoothCorners(b, s, job, mode); });
}

// Line smoothing over the sample's black outlines; argument: threads.
void BM_SmoothLinesPass(benchmark::State& state) {
    timePass(state, {}, int(state.range(0)), false,
             [](Buffers& b, const Settings&, Job& job) { render::smoothLines(b, job); });
}

// The accents alone with the panel's start values (glow reach 8, shine band 3 to 13) on the
// output a load leaves; argument: threads. Each run adds to the last, which costs the same.
void BM_DisplayGlowPass(benchmark::State& state) {
    timePass(state, {}, int(state.range(0)), false,
             [](Buffers& b, const Settings& s, Job& job) { render::renderDisplayGlow(b, s, b.edgeMapPixels, job); });
}
void BM_ButtonGlowPass(benchmark::State& state) {
    timePass(state, {}, int(state.range(0)), false,
             [](Buffers& b, const Settings& s, Job& job) { render::renderButtonGlow(b, s, b.edgeMapPixels, job); });
}
void BM_SurfaceShinePass(benchmark::State& state) {
    timePass(state, {}, int(state.range(0)), false,
             [](Buffers& b, const Settings& s, Job& job) { render::renderSurfaceShine(b, s, b.edgeMapPixels, job); });
}
void BM_DisplayGrainPass(benchmark::State& state) {
    platform::RandomSource source;
    source.seed(1);
    timePass(state, {}, int(state.range(0)), false, [&source](Buffers& b, const Settings& s, Job& job) {
        render::renderDisplayGrainFrom(b, s, job, source);
    });
}

// Arguments: photo pass (0 form area, 1 display, 2 flat areas, 3 up, 4 down, 5 blank buttons),
// threads. Each photo pass alone over the sample's photograph (its texture).
void BM_PhotoPass(benchmark::State& state) {
    const render::Pass pass = render::Pass(int(render::Pass::PhotoFormArea) + int(state.range(0)));
    timePass(state, {}, int(state.range(1)), false, [pass](Buffers& b, const Settings& s, Job& job) {
        render::runPass(pass, b, s, b.edgeMapPixels, job);
    });
}

// Photo Render > Complete Skin's passes in order: form area, display, flat areas, up buttons,
// text; argument: threads.
void BM_PhotoCompleteSkin(benchmark::State& state) {
    timePass(state, {}, int(state.range(0)), false, [](Buffers& b, const Settings& s, Job& job) {
        for (render::Pass pass : {render::Pass::PhotoFormArea, render::Pass::PhotoDisplay, render::Pass::PhotoFlatAreas,
                                  render::Pass::PhotoUpButtons, render::Pass::Text})
            if (!render::runPass(pass, b, s, b.edgeMapPixels, job)) return;
    });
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
    bool endTextureStop() override { return job_.endTextureStop(); }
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
    void cancelRender() override {}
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
    // As the designer runs its passes.
    platform::keepFreedMemory();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int cores = raster::machineThreadCount();
    benchmark::RegisterBenchmark("BM_SkinSurfacePass", BM_SkinSurfacePass)
        ->ArgNames({"edge", "threads"})
        ->ArgsProduct({{1, 5, 16, 32}, {1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_TextPass", BM_TextPass)
        ->ArgNames({"threads"})
        ->ArgsProduct({{1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_BlankButtonsPass", BM_BlankButtonsPass)
        ->ArgNames({"threads"})
        ->ArgsProduct({{1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_DomeButtonsPass", BM_DomeButtonsPass)
        ->ArgNames({"mode", "threads"})
        ->ArgsProduct({{1, 3}, {1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_FlatAreaPass", BM_FlatAreaPass)
        ->ArgNames({"opti", "edge", "threads"})
        ->ArgsProduct({{0, 1}, {5, 32}, {1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_DisplayAreaPass", BM_DisplayAreaPass)
        ->ArgNames({"mode", "opti", "shadow", "threads"})
        ->ArgsProduct({{0, 2}, {0, 1}, {9, 32}, {1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_GelButtonsPass", BM_GelButtonsPass)
        ->ArgNames({"mode", "threads"})
        ->ArgsProduct({{0, 2}, {1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_SmoothCornersPass", BM_SmoothCornersPass)
        ->ArgNames({"mode", "threads"})
        ->ArgsProduct({{0, 1}, {1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_SmoothLinesPass", BM_SmoothLinesPass)
        ->ArgNames({"threads"})
        ->ArgsProduct({{1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_PhotoPass", BM_PhotoPass)
        ->ArgNames({"pass", "threads"})
        ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_PhotoCompleteSkin", BM_PhotoCompleteSkin)
        ->ArgNames({"threads"})
        ->ArgsProduct({{1, cores}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    using Bench = void (*)(benchmark::State&);
    for (const auto& [name, run] : {std::pair<const char*, Bench>{"BM_DisplayGlowPass", BM_DisplayGlowPass},
                                    {"BM_ButtonGlowPass", BM_ButtonGlowPass},
                                    {"BM_SurfaceShinePass", BM_SurfaceShinePass},
                                    {"BM_DisplayGrainPass", BM_DisplayGrainPass}})
        benchmark::RegisterBenchmark(name, run)
            ->ArgNames({"threads"})
            ->ArgsProduct({{1, cores}})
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
