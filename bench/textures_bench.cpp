// Speed of the column-scan texture generators on a 1024 x 768 texture (part of render_bench).
#include <benchmark/benchmark.h>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/column_scan_textures.h"
#include "designer/textures/tex_styles.h"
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

// A style that draws on a picture, run through the dispatcher on white layers (each iteration
// draws over the last one's marks, as generating twice does).
void runPictureStyle(benchmark::State& state, const char* caption, int density) {
    raster::RenderBuffers buffers;
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    raster::LayerPicture templateLayer, textureLayer, outputLayer;
    for (auto* layer : {&templateLayer, &textureLayer, &outputLayer}) {
        layer->image = QImage(kWidth, kHeight, QImage::Format_RGB32);
        layer->image.fill(Qt::white);
    }
    const raster::LayerSet layers(templateLayer, textureLayer, outputLayer);
    raster::loadPixelArrays(buffers, layers);
    raster::EffectSettings settings;
    settings.effectDensity = density;
    platform::RandomSource random;
    random.setFixedSeed(1);
    random.seed(1);
    textures::TextureContext ctx{buffers.texturePixels, settings, random, job, &layers};
    ctx.formWidth = kWidth;
    ctx.formHeight = kHeight;
    ctx.objects = {QRectF(40, 40, 200, 60), QRectF(600, 500, 120, 120)};
    const QString style = QString::fromLatin1(caption);
    for (auto _ : state) {
        textures::generateTexture(ctx, style);
        benchmark::DoNotOptimize(buffers.texturePixels.data());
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

void BM_OilPaint(benchmark::State& s) { runPictureStyle(s, "Oil Paint", 160); }
void BM_GermWarfare(benchmark::State& s) { runPictureStyle(s, "Germ Warfare", 16); }
void BM_PostModern(benchmark::State& s) { runPictureStyle(s, "Post Modern", 64); }
void BM_Mosaic(benchmark::State& s) { runPictureStyle(s, "Mosaic", 4); }
void BM_RadialSpread(benchmark::State& s) { runPictureStyle(s, "Radial Spread", 128); }
void BM_SpeakerSpots(benchmark::State& s) { runPictureStyle(s, "Speaker Spots", 237); }
void BM_Pinstripe(benchmark::State& s) { runPictureStyle(s, "Pinstripe", 5); }
void BM_PinstripeFalling(benchmark::State& s) { runPictureStyle(s, "Pinstripe", 255); }
void BM_Reptile(benchmark::State& s) { runPictureStyle(s, "Reptile", 72); }

}  // namespace

BENCHMARK(BM_Speckle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeOfGrey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WoodGrain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrazyPane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FabricWeave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WildWest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StormCloud)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OilPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GermWarfare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostModern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadialSpread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakerSpots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pinstripe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PinstripeFalling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reptile)->Unit(benchmark::kMillisecond);
