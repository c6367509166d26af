#pragma once
// The surface shine: a reflection band in the shine colour along the edges of the form area, on
// the side facing the light. Eight rays from each pixel find how far it lies from the edge of
// its area; a pixel at the band's distance is blended towards the shine colour.
#include <QString>
#include <array>

#include "designer/render/render_pass.h"

namespace render {

// "Rendering Surface Shine..."
QString surfaceShineStage();

// What the pass reads once at its start.
struct SurfaceShineParams {
    float reflection = 0;  // Refl: Slider19(0) "Reflection" / 100
    float width = 1;       // Wd: Slider19(1) "Reflection Width", at least 1
    float offset = 0;      // Off: Slider19(2) "Reflection Offset"
    bool fade = false;     // Check2 "Fade Shine"
    float angle = 0;       // A0: 360 - the illumination angle, degrees
    int red = 0, green = 0, blue = 0;  // the shine colour, swatch 19
    // Off + 2 Wd: the longest ray that counts.
    int reach() const { return int(offset + 2 * width); }
};
SurfaceShineParams surfaceShineParams(const raster::EffectSettings& settings, const RenderColors& colors);

// The shine s of a pixel from its ray lengths Dist (rays a = 0, 45, ... 315), before the fade.
float shineOfRays(const SurfaceShineParams& p, const std::array<float, 8>& dist);

// RenderSurfaceShine: form area, line and text pixels; buttons, displays and flat areas are
// left alone. Reads the template, writes channels 1 to 3 of the output.
bool renderSurfaceShine(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                        raster::RenderJob& job);

}  // namespace render
