#pragma once
// A drawn template with buttons of every shape, a display, a flat area, captions in every text
// colour, and objects partly outside the canvas; with a texture and colours to render it with.
// For tests and benchmarks.
#include <QSize>
#include <cstdint>

#include "designer/documents/model/template_document.h"
#include "designer/render/key_colors.h"
#include "designer/raster/layers.h"

namespace render::samples {

// Key colours, skin, custom and gel swatches as 00BBGGRR values.
documents::SwatchTable sampleSwatches();
// The key colours those swatches give, and skin colours for each region.
RenderColors sampleColors();

// `buttons` buttons (cycling through the six shapes) in a grid over the canvas, with the other
// objects around them. Objects are laid out with the real fonts.
documents::TemplateDocument sampleTemplate(QSize canvas, int buttons);

// A texture of grey levels from a fixed hash of the position and `seed`.
void fillSampleTexture(raster::PixelBuffer& texture, uint32_t seed);

// Buffers for the template flattened at `canvas`: template, texture, output (all mid grey) and
// an all-zero edge map, as a load leaves them.
raster::RenderBuffers sampleBuffers(const documents::TemplateDocument& doc, QSize canvas, uint32_t textureSeed = 1);

}  // namespace render::samples
