/*
 * Checks the texture style table and its lookups: the legacy code each style carries, finding a
 * style by caption, by legacy code or by an effects line, the order styles are dispatched in, and
 * that generateTexture runs a style only when its caption matches exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/tex_styles.h"

using namespace raster;
using namespace textures;

// Styles in table order must carry legacy codes 0, 1, 2, … with no gap, except the three named
// styles, which carry -1; the caption set also shows no caption repeats.
TEST(TexStyleTable, OldCodesRunOverTheStylesInMenuOrderSkippingThree) {
    int expectedCode = 0;
    std::set<QString> captions;
    for (const TexStyle& s : kTexStyleTable) {
        captions.insert(s.caption);
        const QString caption = s.caption;
        if (caption == "Fur Coat" || caption == "Old Bone" || caption == "Petri Dish") {
            EXPECT_EQ(s.oldCode, -1) << s.caption;
            continue;
        }
        EXPECT_EQ(s.oldCode, expectedCode++) << s.caption;
    }
    EXPECT_EQ(expectedCode, 28);
    EXPECT_EQ(captions.size(), std::size_t(kTexStyleCount));
}

TEST(TexStyleTable, LookUps) {
    EXPECT_EQ(texStyleIndex("Brushed Steel"), 0);
    EXPECT_EQ(texStyleIndex("Pattern Decoupage..."), 13);
    EXPECT_EQ(texStyleIndex("Wood Grain"), 30);
    // Caption lookup is exact: a case change or a trailing space finds nothing.
    EXPECT_FALSE(texStyleIndex("wood grain"));
    EXPECT_FALSE(texStyleIndex("Wood Grain "));
    // A legacy code maps to an index past itself by the number of code-less styles before it: 6 to
    // 7, 11 to 13, 27 to 30.
    EXPECT_EQ(texStyleOfOldCode(6), 7);    // Germ Warfare, not Fur Coat
    EXPECT_EQ(texStyleOfOldCode(11), 13);  // Pattern Decoupage...
    EXPECT_EQ(texStyleOfOldCode(27), 30);
    EXPECT_FALSE(texStyleOfOldCode(28));
    EXPECT_FALSE(texStyleOfOldCode(-1));
    // An effects line may hold either a padded index or a caption.
    EXPECT_EQ(texStyleOfEffectsLine(" 3 "), 3);
    EXPECT_EQ(texStyleOfEffectsLine("Circles"), 3);
    EXPECT_STREQ(kTexStyleTable[4].generatorName, "TexCrazyPane");
    EXPECT_EQ(kTexStyleTable[4].thumbnailDensity, 4);
    EXPECT_EQ(kTexStyleTable[15].reseed, Reseed::BeforeEachLineOfFourthDirection);
    EXPECT_EQ(kTexStyleTable[30].reseed, Reseed::OnceAtStart);
    EXPECT_EQ(kTexStyleTable[9].delivery, Delivery::WorkPicture);
}

TEST(TexStyleTable, DispatchOrderIsMenuOrderWithThreeStylesLast) {
    // A set as large as the style count shows the order names each style exactly once; the loop
    // then checks the first 28 entries rise.
    std::set<int> seen(kTexDispatchOrder.begin(), kTexDispatchOrder.end());
    EXPECT_EQ(seen.size(), std::size_t(kTexStyleCount));
    EXPECT_STREQ(kTexStyleTable[std::size_t(kTexDispatchOrder[28])].caption, "Fur Coat");
    EXPECT_STREQ(kTexStyleTable[std::size_t(kTexDispatchOrder[29])].caption, "Old Bone");
    EXPECT_STREQ(kTexStyleTable[std::size_t(kTexDispatchOrder[30])].caption, "Petri Dish");
    for (int i = 1; i < 28; ++i) EXPECT_LT(kTexDispatchOrder[std::size_t(i - 1)], kTexDispatchOrder[std::size_t(i)]);
}

TEST(GenerateTexture, RunsTheNamedGeneratorOrNothing) {
    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job(view, buffers);
    raster::PixelBuffer texture(3, 2);
    texture.fill(9);
    EffectSettings settings;
    settings.effectDensity = 200;
    platform::RandomSource random;
    TextureContext ctx{texture, settings, random, job};

    // Even an unknown caption sets up the busy view and preview row but leaves the pixels
    // unchanged.
    EXPECT_EQ(generateTexture(ctx, "shade of grey"), GenerateResult::NoSuchStyle);
    EXPECT_EQ(texture(1, 1, 1), 9);
    EXPECT_EQ(view.buttonCaption, "&Stop");
    EXPECT_EQ(view.stageCaptions.last(), "Generating Texture... ");
    EXPECT_EQ(job.previewY, 3);

    // Indexing is channel first: channel 3 of pixel (3, 2) takes the density, 200.
    EXPECT_EQ(generateTexture(ctx, "Shade of Grey"), GenerateResult::Generated);
    EXPECT_EQ(texture(3, 3, 2), 200);
}

TEST(TexStyleTable, EveryStyleHasItsGenerator) {
    for (const TexStyle& style : kTexStyleTable) EXPECT_NE(style.generator, nullptr) << style.caption;
}
