#pragma once
// The walk every column-scan generator shares: the opening (a fresh stop flag), then one
// column after another with progress, live preview and the stop test after each, so that a
// generator writes only its own arithmetic.
#include "texture_context.h"

namespace textures {

enum class WalkStyle {
    Plain,      // "n%" after each column
    PumpFirst,  // the same, after one event pass before the first column
    RunIn,      // for a run-in below column 1: "Developing Texture..." and one event pass
                // first; "Generating Texture... " once the percentage is above 0
};

// Calls column(x) for x = first..w of the texture; false when a stop ended the walk (the
// frame's CancelRender has run).
template <class Column>
bool walkColumns(TextureContext& ctx, int first, WalkStyle style, Column&& column) {
    raster::RenderJob& job = ctx.job;
    job.clearKillIt();
    if (style == WalkStyle::RunIn) {
        job.setStage(kDevelopingTexture);
        job.view().setProgressText(QString());
    }
    if (style != WalkStyle::Plain) job.pumpEvents();
    const int w = ctx.texture.width();
    for (int x = first; x <= w; ++x) {
        column(x);
        const int percent = raster::columnPercent(x, w);
        if (style != WalkStyle::RunIn) {
            if (!job.columnDone(percent, x)) return false;
            continue;
        }
        job.previewX = x;
        job.updateProgress(percent);
        if (percent > 0 && job.stage() != kGeneratingTexture) job.setStage(kGeneratingTexture);
        if (job.killIt()) {
            job.cancelRender();
            return false;
        }
    }
    return true;
}

}  // namespace textures
