/*
 * Shifts the template's text key pixels one pixel down and right in place, writing the Buttons key
 * where each one was, while pumping events and honouring a stop request.
 */
#include "text_transpose.h"

namespace render {
namespace {

void setKeyColor(raster::PixelBuffer& buffer, int x, int y, int32_t color) {
    buffer(3, x, y) = uint8_t(color & 255);
    buffer(2, x, y) = uint8_t((color >> 8) & 255);
    buffer(1, x, y) = uint8_t((color >> 16) & 255);
}

constexpr int kColumnsBetweenEvents = 11;

}  // namespace

bool transposeTextDown(raster::PixelBuffer& templatePixels, const KeyColors& keys, raster::RenderJob& job,
                       const std::function<void(bool enabled)>& setMainWindowEnabled) {
    const auto enable = [&](bool on) {
        if (setMainWindowEnabled) setMainWindowEnabled(on);
    };
    enable(false);
    job.setStage(kTransposingText);
    job.pumpEvents();
    const int w = templatePixels.width();
    const int h = templatePixels.height();
    int walked = 0;
    for (int x = w - 1; x >= 1; --x) {
        for (int y = h - 1; y >= 1; --y) {
            const int32_t c = templatePixels.colorAt(x, y);
            if (c != keys.text && c != keys.glow) continue;
            // The target is written before the source is overwritten, and the walk reaches (x, y)
            // before (x-1, y-1). Text at (6,6) and (5,5) therefore moves to (7,7) and then (6,6),
            // which keeps the later write, so a diagonal stroke stays whole.
            setKeyColor(templatePixels, x + 1, y + 1, c);
            setKeyColor(templatePixels, x, y, keys.buttons);
        }
        if (++walked % kColumnsBetweenEvents != 0) continue;
        job.pumpEvents();
        if (job.killIt()) {
            job.pumpEvents();
            enable(true);
            job.cancelRender();
            return false;
        }
    }
    enable(true);
    return true;
}

}  // namespace render
