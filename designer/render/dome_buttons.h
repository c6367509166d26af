#pragma once
// The dome button pass: every Buttons pixel takes the button skin colour with a height that
// rises from the button's outline to its middle, found from the eight edge distances of the
// pixel, plus the texture as a signed term. Mode 1 the up state, 2 active, 3 down, 0 as 1
// without a stage caption. The down state either keeps the dome with a darkened upper and left
// rim (the default look) or turns it into a hollow.
#include <QString>

#include "designer/raster/effect_settings.h"
#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/render/key_colors.h"
#include "designer/render/render_pass.h"

namespace render {

// Stage caption of a mode; empty for a mode that leaves the caption as it is (0).
QString domeButtonsStage(int mode);

// The values the pass reads once at its start, in the precision it computes them in.
struct DomeButtonParams {
    int mode = 1;
    bool indentedText = false;  // mnu3DText
    int autolevel = 0;          // Check1: 0, 1 or 2 (greyed)
    int varyRed = 0;            // Check8
    int varyGreen = 0;          // Check9
    int varyBlue = 0;           // Check10
    float redLevel = 0, greenLevel = 0, blueLevel = 0;  // levR, levG, levB
    float tone = 1;             // brightness factor
    float stateFactor = 1;      // f: active button or mouse down / 50
    double streakDepth = 0;     // StreakDep: texture contrast * 2.55
    float textureScale = 0;     // k1: StreakDep / 16777215
    float textureOffset = 0;    // k2: StreakDep / 2
    double autolevelTerm = 0;   // OldFUllStrk
    double threshold = 0;       // FUllStrk, on the 0 to 255 scale
    double colourDamping = 1;   // ClrDamp
    double redDamping = 0, greenDamping = 0, blueDamping = 0;  // RedDamp, GrnDamp, BluDamp
    bool downDefault = true;    // DomeDownDefault
};
DomeButtonParams domeButtonParams(const raster::EffectSettings& settings, const RenderColors& colors,
                                  bool domeDownDefault, int mode);

// RenderDomeButtons (mode 0 to 3): reads buffers.templatePixels and texturePixels, writes
// channels 1 to 3 of outputPixels at Buttons pixels only. The edge distances come from the runs
// of button pixels, or from the walk pixel by pixel when render optimisations are off (the same
// bytes). Returns false when cancelled. The edge map is not read.
bool renderDomeButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                       raster::RenderJob& job, int mode);

}  // namespace render
