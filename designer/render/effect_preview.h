#pragma once
// An effect's thumbnail: the built-in 64 x 64 template it is rendered on, the key colours of that
// template, and the order in which a thumbnail render loads the effect, renders and saves.
#include <QImage>
#include <QString>

#include "designer/render/key_colors.h"
#include "designer/render/render_pipeline.h"

namespace render {

inline constexpr int kEffectThumbnailSize = 64;

// The key colours the template is drawn in: Form Area yellow, Flat Area magenta, Buttons red,
// Display green, Text blue, Glow-Text cyan (colour numbers red + 256 green + 65536 blue).
inline constexpr KeyColors kThumbnailKeyColors{0x00FFFF, 0xFF00FF, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00};

// The template: a framed form area, a display panel and one button labelled OK in glow text
// (RGB32, 64 x 64).
QImage effectThumbnailTemplate();

// What a thumbnail render needs beyond a render command's steps.
class EffectPreviewSteps : public RenderPipeline {
public:
    // EffectsFileLoad of the effect being previewed; no notes are shown.
    virtual void loadEffectsFile() = 0;
    virtual KeyColors keyColors() const = 0;
    virtual void setKeyColors(const KeyColors& keys) = 0;
    // LoadPixelArrays from the work pictures (1 the thumbnail template, 2 texture, 3 output); the
    // render's settings are read now, after the effect was loaded and the keys set.
    virtual void loadPixelArrays() = 0;
    // Shows or hides work picture 2 (texture) or 3 (output) over the cell being rendered.
    virtual void showWorkPicture(int index, bool shown) = 0;
    // Saves the output picture as the cache file; false when it could not be written.
    virtual bool saveThumbnail() = 0;
};

enum class EffectPreviewOutcome {
    Saved,        // rendered and written to the cache
    NotSaved,     // rendered, but the cache file could not be written
    Cancelled,    // a pass was stopped: nothing written back, nothing saved
};

// DoPreview: status and busy dialog, the effect loaded, the key colours kept and set to
// kThumbnailKeyColors, the buffers loaded, the edge map, the texture (a Stop during it keeps the
// partial texture and goes on), weathering when the effect asks for it, form area, display and
// up buttons of the effect's kind with their text, FinishRender and the save. A stop is read
// after every pass. The key colours are put back on every path.
EffectPreviewOutcome runEffectPreview(EffectPreviewSteps& steps);

}  // namespace render
