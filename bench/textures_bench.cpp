// Speed of the column-scan texture generators on a 1024 x 768 texture (part of render_bench).
#include <benchmark/benchmark.h>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/column_scan_textures.h"
#include "designer/textures/texture_layer.h"
#include "designer/textures/weathering.h"
#include "designer/textures/tex_styles.h"
#include "designer/textures/ramp_table_textures.h"
#include "designer/textures/stamp_textures.h"
#include "yardsticks.h"

namespace {

using bench::kHeight;
using bench::kWidth;

void runGenerator(benchmark::State& state, textures::TextureGenerator generator, int density,
                  const raster::PixelBuffer* pattern = nullptr) {
    // Each benchmark builds its own buffers, job and texture, so no state carries from one
    // generator to the next; the NullRenderView gives the job somewhere to report to without
    // drawing anything.
    raster::RenderBuffers buffers;
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    raster::PixelBuffer texture(kWidth, kHeight);
    raster::EffectSettings settings;
    // The density is the only setting that differs between generators here; every other field of
    // EffectSettings keeps its default.
    settings.effectDensity = density;
    platform::RandomSource random;
    // The random source is seeded before the context takes it, so every run of a given benchmark
    // starts from seed 1.
    random.setFixedSeed(1);
    random.seed(1);
    textures::TextureContext ctx{texture, settings, random, job};
    // Null unless a pattern is passed; only the two Pattern Decoupage benchmarks pass one.
    ctx.pattern = pattern;
    // The generator writes into the same texture on every iteration, so from the second iteration
    // on it starts from the previous iteration's result, not a fresh buffer.
    for (auto _ : state) {
        generator(ctx);
        // DoNotOptimize and ClobberMemory make the writes to the texture count as used, so the
        // compiler cannot drop the generator's work.
        benchmark::DoNotOptimize(texture.data());
        benchmark::ClobberMemory();
    }
    // kIsRate divides the total by elapsed time, so this reports megapixels per second; each
    // iteration counts 1024 x 768 = 786,432 pixels, about 0.79 Mpixels.
    state.counters["Mpixels"] = benchmark::Counter(double(kWidth) * kHeight * double(state.iterations()) / 1e6,
                                                    benchmark::Counter::kIsRate);
}

// A style that draws on a picture, run through the dispatcher on white layers (each iteration
// draws over the last one's marks, as generating twice does).
void runPictureStyle(benchmark::State& state, const char* caption, int density) {
    raster::RenderBuffers buffers;
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    // The template, texture and output layers all start white, so the first iteration of every
    // style draws on the same picture.
    raster::LayerPicture templateLayer, textureLayer, outputLayer;
    for (auto* layer : {&templateLayer, &textureLayer, &outputLayer}) {
        layer->image = QImage(kWidth, kHeight, QImage::Format_RGB32);
        layer->image.fill(Qt::white);
    }
    const raster::LayerSet layers(templateLayer, textureLayer, outputLayer);
    // Copies the layers' images into the buffers' pixel arrays; the context below works on
    // buffers.texturePixels, so this must come first.
    raster::loadPixelArrays(buffers, layers);
    raster::EffectSettings settings;
    settings.effectDensity = density;
    platform::RandomSource random;
    random.setFixedSeed(1);
    random.seed(1);
    textures::TextureContext ctx{buffers.texturePixels, settings, random, job, &layers};
    ctx.formWidth = kWidth;
    ctx.formHeight = kHeight;
    // Two object rectangles, (40,40)-(240,100) and (600,500)-(720,620), both inside the 1024 x 768
    // form.
    ctx.objects = {QRectF(40, 40, 200, 60), QRectF(600, 500, 120, 120)};
    const QString style = QString::fromLatin1(caption);
    for (auto _ : state) {
        // The style is chosen by its caption through the dispatcher, so a caption it does not know
        // is not caught here.
        textures::generateTexture(ctx, style);
        benchmark::DoNotOptimize(buffers.texturePixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels"] = benchmark::Counter(double(kWidth) * kHeight * double(state.iterations()) / 1e6,
                                                    benchmark::Counter::kIsRate);
}

// Each wrapper fixes one generator and one density; a change of density is a change of benchmark.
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
    // Only columns and rows 2 to 29 are written, with greys rising by 8 per column and 1 per row
    // from 18 at (2,2); rows and columns 1 and 30 are not written here.
    for (int y = 2; y <= 29; ++y)
        for (int x = 2; x <= 29; ++x) pattern.setGrey(x, y, uint8_t(8 * x + y));
    runGenerator(s, &textures::TexPatternDecoupage, 64, &pattern);
}
// A pattern one pixel wide has nothing to stamp: were they drawn, about 15.7 million stamps.
void BM_PatternDecoupageNothingToStamp(benchmark::State& s) {
    // A 1 x 5 pattern filled with 255.
    raster::PixelBuffer pattern(1, 5);
    pattern.fill(255);
    runGenerator(s, &textures::TexPatternDecoupage, 64, &pattern);
}

void BM_BrushedSteel(benchmark::State& s) { runPictureStyle(s, "Brushed Steel", 64); }
void BM_ChaosThread(benchmark::State& s) { runPictureStyle(s, "Chaos Thread", 64); }
void BM_Thunderstorm(benchmark::State& s) { runPictureStyle(s, "Thunderstorm", 64); }
void BM_Circles(benchmark::State& s) { runPictureStyle(s, "Circles", 64); }
void BM_RandomCircles(benchmark::State& s) { runPictureStyle(s, "Random Circles", 64); }
void BM_CircularSander(benchmark::State& s) { runPictureStyle(s, "Circular Sander", 64); }
void BM_SawCut(benchmark::State& s) { runPictureStyle(s, "Saw Cut", 64); }
void BM_Parchment(benchmark::State& s) { runPictureStyle(s, "Parchment", 64); }

void BM_OilPaint(benchmark::State& s) { runPictureStyle(s, "Oil Paint", 160); }
void BM_GermWarfare(benchmark::State& s) { runPictureStyle(s, "Germ Warfare", 16); }
void BM_PostModern(benchmark::State& s) { runPictureStyle(s, "Post Modern", 64); }
void BM_Mosaic(benchmark::State& s) { runPictureStyle(s, "Mosaic", 4); }
void BM_RadialSpread(benchmark::State& s) { runPictureStyle(s, "Radial Spread", 128); }
void BM_SpeakerSpots(benchmark::State& s) { runPictureStyle(s, "Speaker Spots", 237); }
// Pinstripe is measured twice, at density 5 and at density 255, to show how its cost moves with
// density.
void BM_Pinstripe(benchmark::State& s) { runPictureStyle(s, "Pinstripe", 5); }
void BM_PinstripeFalling(benchmark::State& s) { runPictureStyle(s, "Pinstripe", 255); }
void BM_Reptile(benchmark::State& s) { runPictureStyle(s, "Reptile", 72); }

}  // namespace

// Google Benchmark runs benchmarks in registration order, so results appear in this order, not in
// the order they are defined above.
BENCHMARK(BM_Speckle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeOfGrey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WoodGrain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrazyPane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FabricWeave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WildWest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StormCloud)->Unit(benchmark::kMillisecond);

// Weathering and Copy Texture Color: a template of 32 x 24 blocks in four colours (a colour
// change every 24 rows down each column), over a grey ramp.
namespace {

// Loops are 1-based, so the first block runs x = 1..31 (x/32 is 0) and y = 1..23. For example k =
// 0 there gives channels 3, 2, 1 of 0, 255, 0; at (32,1) k = 1 gives 60, 205, 20; at (32,24) k = 2
// gives 120, 155, 40. The largest k, 3, gives 180, 105, 60, all within a byte.
raster::PixelBuffer blockTemplate() {
    raster::PixelBuffer t(kWidth, kHeight);
    for (int y = 1; y <= kHeight; ++y)
        for (int x = 1; x <= kWidth; ++x) {
            const int k = (x / 32 + y / 24) % 4;
            t(3, x, y) = uint8_t(k * 60), t(2, x, y) = uint8_t(255 - k * 50), t(1, x, y) = uint8_t(k * 20);
        }
    return t;
}

// The grey at (x,y) is (x+y) mod 256: 2 at (1,1), and back to 0 wherever x+y reaches 256, so the
// ramp repeats in diagonal bands.
raster::PixelBuffer rampTexture() {
    raster::PixelBuffer t(kWidth, kHeight);
    for (int y = 1; y <= kHeight; ++y)
        for (int x = 1; x <= kWidth; ++x) t.setGrey(x, y, uint8_t((x + y) % 256));
    return t;
}

void BM_Weathering(benchmark::State& state) {
    raster::RenderBuffers buffers;
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    const raster::PixelBuffer templ = blockTemplate();
    const raster::PixelBuffer ramp = rampTexture();
    raster::PixelBuffer texture = ramp;
    platform::RandomSource random;
    // Seeded once before the loop and never again, so each iteration continues the same random
    // sequence rather than replaying it.
    random.seed(1);
    for (auto _ : state) {
        // Resetting the texture to the ramp is left out of the timing, so each timed call starts
        // from the same ramp, not from the last iteration's result.
        state.PauseTiming();
        texture = ramp;
        state.ResumeTiming();
        // The block template supplies the colour changes, and the height is the whole texture's.
        textures::weatherTexture(templ, texture, kHeight, {50, 50, false}, random, job);
        benchmark::DoNotOptimize(texture.data());
        benchmark::ClobberMemory();
    }
}

void BM_CopyTextureColor(benchmark::State& state) {
    raster::RenderBuffers buffers;
    raster::fakes::NullRenderView view;
    raster::RenderJob job(view, buffers);
    // Here the block pattern serves as the texture whose colours are copied, and the ramp is the
    // output they land on.
    const raster::PixelBuffer texture = blockTemplate();
    const raster::PixelBuffer ramp = rampTexture();
    raster::PixelBuffer output = ramp;
    for (auto _ : state) {
        // As in BM_Weathering, the output is put back to the ramp outside the timing, so every
        // timed copy sees the same input.
        state.PauseTiming();
        output = ramp;
        state.ResumeTiming();
        textures::copyTextureColor(texture, output, job);
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_Weathering)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTextureColor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrushedSteel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaosThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thunderstorm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Circles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomCircles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircularSander)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SawCut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parchment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThrowRug)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RibMixer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RippleFuse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetriDish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldBone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FurCoat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatternDecoupage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatternDecoupageNothingToStamp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OilPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GermWarfare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostModern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadialSpread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakerSpots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pinstripe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PinstripeFalling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reptile)->Unit(benchmark::kMillisecond);
