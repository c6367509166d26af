#pragma once
// A document's three layers, the main window's buffers and a recording render frame, for the
// generators that draw on the Texture layer or the work picture.
#include <gtest/gtest.h>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/tex_styles.h"
#include "support/pixel_kit.h"

namespace textures::testing {

class PictureStyleTest : public ::testing::Test {
protected:
    // Layers of w x h showing `shown`, TexturePixels loaded from the Texture layer, a white work
    // picture, the density and the seed.
    void make(int w, int h, int density, uint64_t seed, QColor shown = Qt::white) {
        for (auto* layer : {&templateLayer, &textureLayer, &outputLayer}) {
            layer->image = testkit::solidImage(QSize(w, h), shown);
            layer->keepImage();
        }
        buffers.texturePixels = raster::PixelBuffer::fromImage(textureLayer.image);
        buffers.docTemp(2) = testkit::solidImage(QSize(w, h), Qt::white);
        settings.effectDensity = density;
        random.seed(seed);
    }
    TextureContext ctx() { return TextureContext{buffers.texturePixels, settings, random, job, &layers}; }
    // The style through the dispatcher.
    GenerateResult generate(const char* style) {
        TextureContext c = ctx();
        return generateTexture(c, QString::fromLatin1(style));
    }

    raster::LayerPicture templateLayer, textureLayer, outputLayer;
    raster::LayerSet layers{templateLayer, textureLayer, outputLayer};
    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
    raster::EffectSettings settings;
    platform::RandomSource random;
};

}  // namespace textures::testing
