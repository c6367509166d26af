#pragma once
// What a texture generator works with: the texture buffer, the effect settings (the density
// is effectDensity), the program's random source and the render frame it reports to; a
// generator that draws on a picture also gets that picture.
#include <QImage>
#include <QRectF>
#include <vector>

#include "designer/raster/layers.h"
#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "designer/raster/effect_settings.h"
#include "platform/random_source.h"

namespace textures {

// The picture a texture-picture or work-picture generator draws on, as bytes, and the image
// they came from and go back to: the Texture layer's image or the work picture DocTemp 2.
struct DrawnPicture {
    raster::PixelBuffer pixels;
    QImage* image = nullptr;
    int source = 1;  // TextureFromPicture's argument for this image: 1 the Texture layer, 0 DocTemp 2
};

struct TextureContext {
    raster::PixelBuffer& texture;  // TexturePixels
    const raster::EffectSettings& settings;
    platform::RandomSource& random;
    raster::RenderJob& job;
    // The active window's layers; the generators that draw on pictures need them.
    const raster::LayerSet* layers = nullptr;
    // While such a generator runs: its picture (see runOnPicture).
    DrawnPicture* picture = nullptr;
    // TexPat: the pattern Pattern Decoupage scatters; null or empty when none is loaded.
    const raster::PixelBuffer* pattern = nullptr;
    // The Drawing palette's form size, Slider17(1) and Slider17(0) (Germ Warfare).
    int formWidth = 0;
    int formHeight = 0;
    // The active document's visible objects in index order, in pixels (Post Modern).
    std::vector<QRectF> objects{};
};

using TextureGenerator = void (*)(TextureContext&);

// The stage caption of texture generation (with its trailing blank).
inline const QString kGeneratingTexture = QStringLiteral("Generating Texture... ");
inline const QString kDevelopingTexture = QStringLiteral("Developing Texture...");

}  // namespace textures
