#pragma once
// The blank button pass: every Buttons, Text and Glow-Text pixel becomes a flat button surface
// of the button skin colour, shaded by the texture taken as one 24-bit number and by the
// Color Variance settings; no bevel, no caption. One pass for every button kind.
#include "designer/raster/effect_settings.h"
#include "designer/render/render_pass.h"

namespace render {

// What the pass reads once at its start, in the precision it computes them in.
struct BlankButtonParams {
    bool redOn = false, greenOn = false, blueOn = false;  // Check8, Check9, Check10 exactly 1
    bool autolevel = false;                               // Check1 not 0
    int redLevel = 0, greenLevel = 0, blueLevel = 0;      // 0, 1 or 5
    int tone = 0;                                         // Brightness x 2.55, 0 to 255
    double textureContrast = 0;                           // StreakDep: Tex. Contrast x 2.55
    double colourDamping = 1;                             // ClrDamp
    double redDamping = 0, greenDamping = 0, blueDamping = 0;  // RedDamp, GrnDamp, BluDamp
    float scale = 0;                                      // k: StreakDep / 16777215
    float halfContrast = 0;                               // h: StreakDep / 2
    double autolevelTerm = 0;                             // OldFUllStrk
    double threshold = 0;                                 // FUllStrk: Texture Threshold % of 16777215
};
BlankButtonParams blankButtonParams(const raster::EffectSettings& settings, const SkinColor& buttons);

// A Color Variance level slider (0 to 200) as the pass's whole-number factor: value / 100
// rounded halves to even, and a level above 1 stretched to (level - 1) x 4 + 1.
int blankButtonLevel(int slider);

// RenderBlankButtons: reads buffers.templatePixels and texturePixels, writes red, green and
// blue of the Buttons, Text and Glow-Text pixels of outputPixels. Returns false when cancelled.
bool renderBlankButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                        raster::RenderJob& frame);

}  // namespace render
