#pragma once
// What a texture generator works with: the texture buffer, the effect settings (the density
// is effectDensity), the program's random source and the render frame it reports to.
#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "designer/raster/effect_settings.h"
#include "platform/random_source.h"

namespace textures {

struct TextureContext {
    raster::PixelBuffer& texture;
    const raster::EffectSettings& settings;
    platform::RandomSource& random;
    raster::RenderJob& job;
    // TexPat, the imported pattern picture; null or empty while none is imported.
    const raster::PixelBuffer* pattern = nullptr;
};

using TextureGenerator = void (*)(TextureContext&);

// The stage caption of texture generation (with its trailing blank).
inline const QString kGeneratingTexture = QStringLiteral("Generating Texture... ");
inline const QString kDevelopingTexture = QStringLiteral("Developing Texture...");

}  // namespace textures
