#pragma once
// A pass of one pixel at a time for tests that drive the render frame.
#include <QString>

#include "designer/raster/render_job.h"

namespace raster::fakes {

// Stage caption, KillIt cleared, previewY := h, then for x = 1..w, y = 1..h calls
// inRegion(x, y), which works on the pixel and returns true when it belongs to the pass's
// region (the top-most such row places the preview). After each column the progress is
// reported; a stop cancels. Returns false when cancelled. inRegion runs on the job's threads.
template <class PixelFn>
bool runColumnPass(RenderJob& job, const QString& stage, int w, int h, PixelFn&& inRegion, PixelBuffer* written = nullptr) {
    job.setStage(stage);
    job.clearKillIt();
    job.previewY = h;
    return runColumnBands(
        job, w, h,
        [&](int first, int last, int* top) {
            for (int x = first; x <= last; ++x) {
                for (int y = 1; y <= h; ++y) {
                    if (inRegion(x, y) && y < top[x]) top[x] = y;
                }
            }
        },
        written);
}

}  // namespace raster::fakes
