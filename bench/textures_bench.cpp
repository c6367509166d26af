// Speed of the column-scan texture generators on a 1024 x 768 texture (part of render_bench).
#include <benchmark/benchmark.h>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/column_scan_textures.h"
#include "yardsticks.h"

namespace {

using bench::kHeight;
using bench::kWidth;

void runGenerator(benchmark::State& state, textures::TextureGenerator generator, int density) {
    raster::RenderBuffers buffers;
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    raster::PixelBuffer texture(kWidth, kHeight);
    raster::EffectSettings settings;
    settings.effectDensity = density;
    platform::RandomSource random;
    random.setFixedSeed(1);
    random.seed(1);
    textures::TextureContext ctx{texture, settings, random, job};
    for (auto _ : state) {
        generator(ctx);
        benchmark::DoNotOptimize(texture.data());
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels"] = benchmark::Counter(double(kWidth) * kHeight * double(state.iterations()) / 1e6,
                                                    benchmark::Counter::kIsRate);
}

void BM_Speckle(benchmark::State& s) { runGenerator(s, &textures::TexSpeckle, 64); }
void BM_ShadeOfGrey(benchmark::State& s) { runGenerator(s, &textures::TexShadeOfGrey, 196); }
void BM_WoodGrain(benchmark::State& s) { runGenerator(s, &textures::TexWoodGrain, 64); }
void BM_CrazyPane(benchmark::State& s) { runGenerator(s, &textures::TexCrazyPane, 4); }
void BM_FabricWeave(benchmark::State& s) { runGenerator(s, &textures::TexFabricWeave, 64); }
void BM_WildWest(benchmark::State& s) { runGenerator(s, &textures::TexWildWest, 64); }
void BM_StormCloud(benchmark::State& s) { runGenerator(s, &textures::TexStormCloud, 144); }

}  // namespace

BENCHMARK(BM_Speckle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeOfGrey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WoodGrain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrazyPane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FabricWeave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WildWest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StormCloud)->Unit(benchmark::kMillisecond);
