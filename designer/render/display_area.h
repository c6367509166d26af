#pragma once
// The display area pass: Display pixels take the display's skin colour, darkened along the
// display's outline by a rim narrower towards the light. Mode 0 is the plain display; mode 1 a
// lamp display switched off (dimmed, alternate pixels darker); mode 2 one switched on (lit
// towards the middle of its shape, alternate pixels darker).
#include <QString>

#include "designer/render/render_pass.h"

namespace render {

// "Rendering Display Area..."
QString displayAreaStage();

// The light angle L in radians, (360 - angle) x (pi / 180), for the angle in degrees.
float displayLightAngle(double degrees);

// The values the pass reads once at its start, with the precision it computes them in.
struct DisplayAreaParams {
    int reach = 1;               // the shadow depth as a whole number
    double totalDistance = 1;    // TotalDist, Shadow Depth
    double effect = 0;           // Effect: shadow density / 5 / (TotalDist^2 / 2)
    float tone = 0;              // Brightness / 50
    double colourDamping = 1;    // ClrDamp
    float lightAngle = 0;        // L, radians
    bool indentedText = false;   // "&Render Text as Indented"
};
DisplayAreaParams displayAreaParams(const raster::EffectSettings& settings, const RenderColors& colors);

// RenderDisplayArea (mode 0, 1 or 2; 2 or more acts as 2): reads the template and the edge map,
// writes channels 1 to 3 of the output at Display pixels only. Runs the per-column frame;
// returns false when cancelled.
bool renderDisplayArea(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                       raster::RenderJob& job, int mode);

}  // namespace render
