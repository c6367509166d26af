#pragma once
// The flat area pass: Flat Area pixels take the form area's skin colour shaded by the texture and
// darkened along the area's outline, a sunken rim that is narrower towards the light. Text on a
// flat area makes no rim.
#include <QString>

#include "designer/render/render_pass.h"

namespace render {

// "Rendering Flat Area..."
QString flatAreaStage();

// RenderFlatArea: reads the template, the texture and the edge map, writes channels 1 to 3 of
// the output at Flat Area pixels only. Runs the per-column frame; returns false when cancelled.
bool renderFlatArea(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                    raster::RenderJob& job);

}  // namespace render
