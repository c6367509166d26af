#pragma once
// The display glow and the button glow: light around the displays in their skin colour, and
// around the buttons in the glow colour, measured by a star of probes around each pixel. The
// button glow also tints the buttons themselves.
#include <QString>

#include "designer/render/render_pass.h"

namespace render {

// "Rendering Display Glow...", "Rendering Button Glow..."
QString displayGlowStage();
QString buttonGlowStage();

// A colour scaled so that its largest component is 1 (ClrDamp, RedDamp, GrnDamp, BluDamp).
struct GlowDamping {
    double colour = 1;  // ClrDamp: the largest component, 1 for black
    double red = 0;     // RedDamp
    double green = 0;   // GrnDamp
    double blue = 0;    // BluDamp
};
GlowDamping glowDamping(double red, double green, double blue);

// What a glow pass reads once at its start.
struct GlowParams {
    int reach = 0;         // R: CInt(reach slider / 10)
    float brightness = 0;  // K: brightness slider / 100 x 255
    float step = 0;        // s: 1 / (4R), what each probe in the region adds; 0 when R is 0
    GlowDamping damping;
};
// R from a reach slider: 1 to 5 give 0, 6 to 14 give 1, 15 to 25 give 2, ...
int glowReach(int slider);
// Slider19(4) and (5), the display skin colour.
GlowParams displayGlowParams(const raster::EffectSettings& settings, const RenderColors& colors);
// Slider19(6) and (7), the Button Glow colour (Label38).
GlowParams buttonGlowParams(const raster::EffectSettings& settings);

// RenderDisplayGlow: every pixel that is not display gains the display colour by how much
// display lies around it. Reads the template, writes channels 1 to 3 of the output.
bool renderDisplayGlow(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                       raster::RenderJob& job);
// RenderButtonGlow: button pixels are tinted 48 levels towards the glow colour; every pixel
// that is neither button, text nor glow text gains the glow colour by how much button lies
// around it.
bool renderButtonGlow(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                      raster::RenderJob& job);

}  // namespace render
