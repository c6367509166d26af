#pragma once
// The photo skin's displays: each Display pixel takes the photograph through the photo tone rule
// with the display's contrast and brightness, times an edge fade F. F is found along the eight
// compass rays from the pixel: at the first distance d (1 to the fade reach R) at which a ray
// meets a pixel that is not display, F = s + ((1 - s) / R)(d - 1); s is the outline shade.
// Rays past the image run along its border, so the border is never an outline.
#include "designer/render/render_pass.h"

namespace render {

struct PhotoDisplayParams {
    int reach = 15;     // R: Slider8, "Fade Reach"
    float shade = 1;    // s: Slider9 / 50, "Shade"
    float step = 0;     // (1 - s) / R
};
PhotoDisplayParams photoDisplayParams(const raster::EffectSettings& settings);

// PhotoRenderDisplay: "Rendering Display...".
bool renderPhotoDisplay(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                        raster::RenderJob& job);

}  // namespace render
