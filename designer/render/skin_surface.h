#pragma once
// The skin surface pass: the Form Area (mode 0) or the skin buttons up (1), active (2) and
// down (3). Each region pixel takes the region's skin colour shaded by the texture and by a
// bevel from the region's edges under the light angle; active and down buttons glow around
// glow text in the text colour; down buttons see the texture one pixel right and down.
#include <QString>

#include "designer/render/key_colors.h"
#include "designer/render/render_pass.h"
#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/raster/effect_settings.h"

namespace render {

// Stage caption of a mode (0 to 3).
QString skinSurfaceStage(int mode);

// The light angle L in radians, (360 - angle) * pi / 180, for the angle in degrees.
float lightAngleRadians(double degrees);

// The values the pass reads once at its start, with the precision the pass computes them in.
struct SkinSurfaceParams {
    int reach = 1;                    // the edge width as a whole number
    double totalDistance = 1;         // D, TotalDist
    double bevelDepth = 0;            // Effect: edge depth / 5 / (D^2 / 2)
    float textureContrast = 0;        // c: texture contrast / 200
    float brightness = 0;             // bright: brightness / 50
    float threshold = 0;              // thr: texture threshold / 100 * 255
    float redLevel = 0, greenLevel = 0, blueLevel = 0;  // lvR, lvG, lvB
    float activeGlow = 0;             // gA: active button / 50 / (D^2 / 2)
    float downGlow = 0;               // gD: mouse down / 50 / (D^2 / 2)
    float autolevel = 0;              // A, the autolevel value
    float lightAngle = 0;             // L, radians
    double colourDamping = 1;         // ClrDamp
    bool indentedText = false;        // "&Render Text as Indented"
};
SkinSurfaceParams skinSurfaceParams(const raster::EffectSettings& settings, const RenderColors& colors, int mode);

// RenderSkinSurface (mode 0 to 3): reads buffers.templatePixels, texturePixels and the edge
// map, writes channels 1 to 3 of outputPixels for region pixels (and, in mode 0, line
// pixels). Runs the per-column frame; returns false when cancelled.
bool renderSkinSurface(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                       raster::RenderJob& frame, int mode);

}  // namespace render
