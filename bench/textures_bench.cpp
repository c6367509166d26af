// Speed of the column-scan texture generators on a 1024 x 768 texture (part of render_bench).
#include <benchmark/benchmark.h>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/column_scan_textures.h"
#include "designer/textures/ramp_table_textures.h"
#include "designer/textures/stamp_textures.h"
#include "yardsticks.h"

namespace {

using bench::kHeight;
using bench::kWidth;

void runGenerator(benchmark::State& state, textures::TextureGenerator generator, int density,
                  const raster::PixelBuffer* pattern = nullptr) {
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
    ctx.pattern = pattern;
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
void BM_Interference(benchmark::State& s) { runGenerator(s, &textures::TexInterference, 64); }
void BM_ThrowRug(benchmark::State& s) { runGenerator(s, &textures::TexThrowRug, 64); }
void BM_RibMixer(benchmark::State& s) { runGenerator(s, &textures::TexRibMixer, 64); }
void BM_RippleFuse(benchmark::State& s) { runGenerator(s, &textures::TexRippleFuse, 17); }
void BM_PetriDish(benchmark::State& s) { runGenerator(s, &textures::TexPetriDish, 192); }
void BM_OldBone(benchmark::State& s) { runGenerator(s, &textures::TexOldBone, 128); }
void BM_FurCoat(benchmark::State& s) { runGenerator(s, &textures::TexFurCoat, 64); }
// A 30 x 30 pattern of greys with a black border: about 87,500 stamps of 29 x 29 pixels.
void BM_PatternDecoupage(benchmark::State& s) {
    raster::PixelBuffer pattern(30, 30);
    for (int y = 2; y <= 29; ++y)
        for (int x = 2; x <= 29; ++x) pattern.setGrey(x, y, uint8_t(8 * x + y));
    runGenerator(s, &textures::TexPatternDecoupage, 64, &pattern);
}

}  // namespace

BENCHMARK(BM_Speckle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeOfGrey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WoodGrain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrazyPane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FabricWeave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WildWest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StormCloud)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThrowRug)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibMixer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RippleFuse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetriDish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldBone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FurCoat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatternDecoupage)->Unit(benchmark::kMillisecond);
