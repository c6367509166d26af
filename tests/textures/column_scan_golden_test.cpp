// Seeded generator outputs kept as golden bytes.
#include <gtest/gtest.h>

#include <QString>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/column_scan_textures.h"
#include "support/golden_bytes.h"

using namespace raster;
using namespace textures;

namespace {

// One parameter for the suite: a generator and the density it runs at. The name also picks the
// golden file and names the test instance.
struct GeneratorCase {
    const char* name;
    TextureGenerator generator;
    int density;
};
// Lets gtest print a case by its name in failure messages instead of as raw bytes.
void PrintTo(const GeneratorCase& c, std::ostream* os) { *os << c.name; }

const GeneratorCase kGenerators[] = {
    {"Speckle", &TexSpeckle, 64},         {"ShadeOfGrey", &TexShadeOfGrey, 196},
    {"WoodGrain", &TexWoodGrain, 64},     {"CrazyPane", &TexCrazyPane, 7},
    {"FabricWeave", &TexFabricWeave, 64}, {"WildWest", &TexWildWest, 64},
    {"StormCloud", &TexStormCloud, 144},
};

class GeneratorGolden : public ::testing::TestWithParam<GeneratorCase> {};

}  // namespace

// An odd size, so that no run of columns or rows comes out even; on 1, 2 and 8 threads.
TEST_P(GeneratorGolden, SeededTextureGivesTheKeptBytes) {
    const GeneratorCase& c = GetParam();
    // All three thread counts compare against the same golden file, so the bytes must not depend
    // on how the work is split.
    for (int threads : {1, 2, 8}) {
        RenderBuffers buffers;
        fakes::NullRenderView view;
        RenderJob job(view, buffers);
        job.setThreadCount(threads);
        // The texture is filled with 9 first, so any pixel that is left unwritten still shows 9 in
        // the golden bytes.
        PixelBuffer texture(53, 37);
        texture.fill(9);
        EffectSettings settings;
        settings.effectDensity = c.density;
        platform::RandomSource random;
        // Both the fixed seed and the stream take 4242, so a generator that reseeds from the clock
        // under test and one that draws straight from the stream both give repeatable bytes.
        random.setFixedSeed(4242);
        random.seed(4242);
        TextureContext ctx{texture, settings, random, job};
        c.generator(ctx);
        // The golden path is built from the case name, so Speckle is compared with
        // texture_Speckle.bin in the golden folder.
        EXPECT_TRUE(testkit::bytesMatchGolden(QStringLiteral(TEXTURES_GOLDEN_DIR "/texture_") + c.name + ".bin",
                                              texture.data(), texture.byteCount()))
            << threads << " threads";
    }
}

// The instance names come from the case names, such as
// Generators/GeneratorGolden.SeededTextureGivesTheKeptBytes/Speckle.
INSTANTIATE_TEST_SUITE_P(Generators, GeneratorGolden, ::testing::ValuesIn(kGenerators),
                         [](const ::testing::TestParamInfo<GeneratorCase>& info) { return std::string(info.param.name); });
