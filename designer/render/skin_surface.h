#pragma once
// The skin surface pass: the Form Area (mode 0) or the skin buttons up (1), active (2) and
// down (3). Each region pixel takes the region's skin colour shaded by the texture and by a
// bevel from the region's edges under the light angle; active and down buttons glow around
// glow text in the text colour; down buttons see the texture one pixel right and down.
#include <QString>

#include "designer/render/key_colors.h"
#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/raster/effect_settings.h"

namespace render {

// Stage caption of a mode (0 to 3).
QString skinSurfaceStage(int mode);

// The light angle L in radians, (360 - angle) * pi / 180, from the angle box's text. A text
// that is not a number leaves L at 0.
float lightAngleRadians(const QString& text);

// The values the pass reads once at its start, with the precision the pass computes them in.
struct SkinSurfaceParams {
    int reach = 1;        // D as a whole number
    double D = 1;         // TotalDist
    double depth = 0;     // Effect: Slider4 / 5 / (D^2 / 2)
    float c = 0;          // Slider2 / 200
    float bright = 0;     // Slider5 / 50
    float thr = 0;        // Slider10 / 100 * 255
    float lvR = 0, lvG = 0, lvB = 0;
    float gA = 0;         // Slider14 / 50 / (D^2 / 2)
    float gD = 0;         // Slider15 / 50 / (D^2 / 2)
    float A = 0;          // autolevel value
    float L = 0;          // light angle, radians
    double clrDamp = 1;   // ClrDamp
    bool indent = false;  // "&Render Text as Indented"
};
SkinSurfaceParams skinSurfaceParams(const raster::EffectSettings& settings, const RenderColors& colors, int mode);

// RenderSkinSurface (mode 0 to 3): reads buffers.templatePixels, texturePixels and
// edgeMapPixels, writes channels 1 to 3 of outputPixels for region pixels (and, in mode 0,
// line pixels). Runs the per-column frame of `job`; returns false when cancelled.
bool renderSkinSurface(raster::RenderJob& job, raster::RenderBuffers& buffers, const raster::EffectSettings& settings,
                       const RenderColors& colors, int mode);

}  // namespace render
