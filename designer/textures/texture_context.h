#pragma once
// What a texture generator works with: the texture buffer, the effect settings (the density
// is Slider1), the program's random source and the render frame it reports to.
#include "designer/render/pixel_buffer.h"
#include "designer/render/render_job.h"
#include "effect_settings.h"
#include "platform/random_source.h"

namespace textures {

struct TextureContext {
    render::PixelBuffer& texture;
    const EffectSettings& settings;
    platform::RandomSource& random;
    render::RenderJob& job;
};

using TextureGenerator = void (*)(TextureContext&);

// The stage caption of texture generation (with its trailing blank).
inline const QString kGeneratingTexture = QStringLiteral("Generating Texture... ");
inline const QString kDevelopingTexture = QStringLiteral("Developing Texture...");

}  // namespace textures
