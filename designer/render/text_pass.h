#pragma once
// The text pass: every Text and Glow-Text pixel takes the text skin colour at a brightness
// that follows the output around the letter, found along eight rays, mixed with the
// brightness of the texture under it.
#include "designer/raster/effect_settings.h"
#include "designer/render/render_pass.h"

namespace render {

// The Text Properties sliders as the pass reads them (singles).
struct TextPassParams {
    float clarity = 0;     // C: Clarity / 100
    float brightness = 0;  // B: Brightness / 50
    float opacity = 0;     // P: Opacity / 100
};
TextPassParams textPassParams(const raster::EffectSettings& settings);

// RenderText: reads buffers.templatePixels, texturePixels and outputPixels, writes red, green
// and blue of the text pixels of outputPixels in place. The bytes are those of one walk
// column by column, top to bottom, whatever the thread count. Returns false when cancelled.
bool renderText(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                raster::RenderJob& frame);

}  // namespace render
