#pragma once
// What the tests of the picture-drawing texture styles share: scripted draws, a white picture,
// and a document's three layers with the buffers loaded from them.
#include <QImage>
#include <cstddef>
#include <vector>

#include "designer/raster/layers.h"
#include "designer/raster/pixel_buffer.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/tex_styles.h"

namespace testkit {

// Draws from a script, then `rest` for ever; counts every draw.
struct ScriptedDraws {
    std::vector<double> script;
    double rest = 0;
    std::size_t used = 0;
    double operator()() {
        const double v = used < script.size() ? script[used] : rest;
        ++used;
        return v;
    }
};

inline raster::PixelBuffer whitePicture(int w, int h) {
    raster::PixelBuffer p(w, h);
    p.fill(255);
    return p;
}

// The grey of picture pixel (x, y) (0-based), or -1 when its channels differ.
inline int greyAt(const raster::PixelBuffer& p, int x, int y) {
    const int r = p(3, x + 1, y + 1);
    return p(1, x + 1, y + 1) == r && p(2, x + 1, y + 1) == r ? r : -1;
}

// A document's layers (Texture layer grey 200) and the buffers loaded from them, for running
// styles through the dispatcher with a seeded source.
class StyleRun {
public:
    StyleRun(int w, int h) {
        for (auto* layer : {&templateLayer, &textureLayer, &outputLayer}) {
            layer->image = QImage(w, h, QImage::Format_RGB32);
            layer->image.fill(qRgb(200, 200, 200));
            layer->keepImage();
        }
        raster::loadPixelArrays(buffers, layers);
    }
    // The texture bytes after generating `style` at `density` from seed `seed`.
    raster::PixelBuffer generate(const char* style, int density, uint64_t seed) {
        raster::loadPixelArrays(buffers, layers);
        settings.effectDensity = density;
        random.seed(seed);
        random.setFixedSeed(seed);
        textures::TextureContext ctx{buffers.texturePixels, settings, random, job, &layers};
        ctx.formWidth = buffers.imgWidth;
        ctx.formHeight = buffers.imgHeight;
        ctx.objects = objects;
        textures::generateTexture(ctx, QString::fromLatin1(style));
        return buffers.texturePixels;
    }

    raster::LayerPicture templateLayer, textureLayer, outputLayer;
    raster::LayerSet layers{templateLayer, textureLayer, outputLayer};
    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
    raster::EffectSettings settings;
    platform::RandomSource random;
    std::vector<QRectF> objects;
};

}  // namespace testkit
