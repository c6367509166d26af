#pragma once
// One shape for every render pass: it reads the buffers, the settings its command read when
// it started and the edge map, writes the buffers, and reports to the render frame column by
// column. The pipeline runs passes by name from one table, as the texture styles are run from
// theirs.
#include <algorithm>
#include <QString>
#include <array>

#include "designer/raster/effect_settings.h"
#include "designer/raster/layers.h"
#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "designer/render/key_colors.h"

namespace render {

// What a render command reads once, when it starts, and all its passes share.
struct PassSettings {
    raster::EffectSettings effects;
    RenderColors colors;
    bool domeDownDefault = true;  // DomeDownDefault: the dome's down state in its default look
};

// A pass: false when it was stopped (it has then called CancelRender).
using RenderPassFunction = bool(raster::RenderBuffers& buffers, const PassSettings& settings,
                                const raster::PixelBuffer& edgeMap, raster::RenderJob& frame);
using RenderPass = RenderPassFunction*;

enum class Pass {
    FormArea,
    Display,
    FlatArea,
    Text,
    SkinButtonsUp,
    SkinButtonsActive,
    SkinButtonsDown,
    SkinButtonsBlank,
    DomeButtonsUp,
    DomeButtonsActive,
    DomeButtonsDown,
    DomeButtonsBlank,
    GelButtonsUp,
    GelButtonsActive,
    GelButtonsDown,
    GelButtonsBlank,
    SmoothCornersNormal,
    SmoothCornersPlusText,
    SmoothLines,
    DisplayGlow,
    ButtonGlow,
    SurfaceShine,
    DisplayGrain,
    LampDisplaysOn,
    LampDisplaysOff,
    PhotoFormArea,
    PhotoDisplay,
    PhotoFlatAreas,
    PhotoUpButtons,
    PhotoDownButtons,
    PhotoBlankButtons,
};
inline constexpr std::size_t kPassCount = 31;

struct PassEntry {
    Pass pass;
    const char* name;
    RenderPassFunction& run;  // a reference: no entry can be left without its function
};

// One entry per Pass, in the enum's order.
extern const std::array<PassEntry, kPassCount> kPassTable;

const PassEntry& passEntry(Pass pass);

// Whether a pass lets pending events run once at its start.
enum class StartEvents { Once, None };

// The start of every pass: its stage caption (an empty one leaves the caption as it is), one
// event pass unless the pass lets none through, and the live preview from row `height` up. KillIt
// is left as it is: a stop asked for before the pass, in the same render, stops it.
inline void startPass(raster::RenderJob& job, const QString& stage, int height,
                      StartEvents events = StartEvents::Once) {
    if (!stage.isEmpty()) job.setStage(stage);
    if (events == StartEvents::Once) job.pumpEvents();
    job.previewY = height;
}

// What every pass renders: the columns and rows that the template, the texture (unless the pass
// reads none) and the output all hold; the rest of the image is skipped.
struct PassExtent {
    int width;
    int height;
};
inline PassExtent passExtent(const raster::RenderBuffers& b, bool readsTexture = true) {
    int w = std::min({b.imgWidth, b.templatePixels.width(), b.outputPixels.width()});
    int h = std::min({b.imgHeight, b.templatePixels.height(), b.outputPixels.height()});
    if (readsTexture) {
        w = std::min(w, b.texturePixels.width());
        h = std::min(h, b.texturePixels.height());
    }
    return {w, h};
}

// A Color Variance level slider (0 to 200) as a factor, stretched above 1.
inline float varianceLevel(int value) {
    float v = float(value / 100.0);
    if (v > 1) v = (v - 1.0f) * 4.0f + 1.0f;
    return v;
}

// The pass of a button kind (0 skin, 1 dome, 2 gel) in state 0 Up, 1 Active, 2 Down, 3 Blank.
Pass buttonPass(int buttonKind, int state);

// Runs the pass from the table.
bool runPass(Pass pass, raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
             raster::RenderJob& frame);

}  // namespace render
