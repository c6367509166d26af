#pragma once
// The photo skin's form area and flat areas. The form area (every pixel of no other key colour,
// lines included) takes the photograph as it is, its black lines the photograph shaded by
// Slider1 / 128; the flat areas take the photograph through the photo tone rule.
#include <QString>

#include "designer/render/render_pass.h"

namespace render {

// PhotoRenderFormArea: "Rendering Form Area...". The live preview stays at row 3.
bool renderPhotoFormArea(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                         raster::RenderJob& job);

// PhotoRenderFlatAreas: "Rendering Flat Areas...".
bool renderPhotoFlatAreas(raster::RenderBuffers& buffers, const PassSettings& settings,
                          const raster::PixelBuffer& edgeMap, raster::RenderJob& job);

}  // namespace render
