// The picture deliveries: what a generator draws reaches its image and TexturePixels at its
// delivery steps.
#include "designer/textures/picture_delivery.h"

#include <gtest/gtest.h>

#include "designer/raster/pixel_drawing.h"
#include "designer/raster/testing/recording_render_view.h"
#include "support/pixel_kit.h"

using namespace textures;

namespace {

constexpr int32_t kInk = 0x102030;  // blue 0x10, green 0x20, red 0x30

// Each test starts with three 3 x 2 layers of grey 200, TexturePixels loaded from the Texture
// layer, and a white work picture.
class PictureDeliveryTest : public ::testing::Test {
protected:
    PictureDeliveryTest() {
        for (auto* layer : {&templateLayer, &textureLayer, &outputLayer}) {
            layer->image = testkit::solidImage(QSize(3, 2), QColor(200, 200, 200));
            layer->keepImage();
        }
        // TexturePixels starts at grey 200, which is the 0xC8C8C8 that remains when no delivery
        // step runs.
        buffers.texturePixels = raster::PixelBuffer::fromImage(textureLayer.image);
        // docTemp(2) is the work picture, and it is white so that undrawn pixels read 255.
        buffers.docTemp(2) = testkit::solidImage(QSize(3, 2), Qt::white);
    }
    TextureContext ctx() { return TextureContext{buffers.texturePixels, settings, random, job, &layers}; }

    raster::LayerPicture templateLayer, textureLayer, outputLayer;
    raster::LayerSet layers{templateLayer, textureLayer, outputLayer};
    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
    raster::EffectSettings settings;
    platform::RandomSource random;
};

// Generators of a test's own: each draws one point at (1, 0) and hands over as named.
void drawThenFinish(TextureContext& c) {
    // Image point (1, 0) counts from 0 and lands in TexturePixels at (2, 1), which counts from 1.
    raster::drawPoint(c.picture->pixels, 1, 0, kInk);
    finishTexture(c);
}
void drawThenLoad(TextureContext& c) {
    raster::drawPoint(c.picture->pixels, 1, 0, kInk);
    textureFromPicture(c);
}
void drawOnly(TextureContext& c) { raster::drawPoint(c.picture->pixels, 1, 0, kInk); }

TEST_F(PictureDeliveryTest, ATexturePictureGeneratorDrawsOverTheTextureLayerAndFinishes) {
    auto c = ctx();
    runOnPicture(c, Delivery::TexturePicture, &drawThenFinish);
    // kInk 0x102030 reads back as red 0x30, green 0x20, blue 0x10.
    EXPECT_EQ(textureLayer.image.pixel(1, 0), qRgb(0x30, 0x20, 0x10));
    EXPECT_EQ(textureLayer.image.pixel(0, 0), qRgb(200, 200, 200));  // drawn over what it showed
    EXPECT_EQ(buffers.texturePixels.colorAt(2, 1), kInk);
    // Finishing also copies the Texture layer into the work picture.
    EXPECT_EQ(buffers.docTemp(2), textureLayer.image);
    EXPECT_EQ(view.statusTexts.last(), "Ready");
    // runOnPicture clears the context's picture after the generator returns.
    EXPECT_EQ(c.picture, nullptr);
}

TEST_F(PictureDeliveryTest, AWorkPictureGeneratorDrawsOnTheWorkPictureAndLoadsTheTexture) {
    auto c = ctx();
    runOnPicture(c, Delivery::WorkPicture, &drawThenLoad);
    // The work picture gets the point while its other pixels stay white.
    EXPECT_EQ(buffers.docTemp(2).pixel(1, 0), qRgb(0x30, 0x20, 0x10));
    EXPECT_EQ(buffers.docTemp(2).pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(buffers.texturePixels.colorAt(2, 1), kInk);
    // TexturePixels is reloaded from the work picture, so an undrawn pixel becomes white instead
    // of grey 200.
    EXPECT_EQ(buffers.texturePixels.colorAt(1, 1), 0xFFFFFF);
    // The Texture layer itself is left as it was.
    EXPECT_EQ(textureLayer.image.pixel(1, 0), qRgb(200, 200, 200));
}

TEST_F(PictureDeliveryTest, NothingReachesTheImagesWithoutADeliveryStep) {
    auto c = ctx();
    runOnPicture(c, Delivery::TexturePicture, &drawOnly);
    runOnPicture(c, Delivery::WorkPicture, &drawOnly);
    EXPECT_EQ(textureLayer.image.pixel(1, 0), qRgb(200, 200, 200));
    EXPECT_EQ(buffers.docTemp(2).pixel(1, 0), qRgb(255, 255, 255));
    // Without finishTexture or textureFromPicture, TexturePixels keeps its grey 200.
    EXPECT_EQ(buffers.texturePixels.colorAt(2, 1), 0xC8C8C8);
}

}  // namespace
