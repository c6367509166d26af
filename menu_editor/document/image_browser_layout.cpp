/*
 * Places the browser's pictures in columns and keeps the sideways scroll bar within the laid-out
 * surface.
 */
#include "image_browser_layout.h"

#include <algorithm>

namespace menuloom {

BrowserColumns layoutColumns(const std::vector<QSize>& pictures, int viewportInnerHeight) {
    BrowserColumns result;
    const int limit = viewportInnerHeight - 21;
    int x = 8, y = 8, w = 0;
    for (const QSize& picture : pictures) {
        result.places.emplace_back(x, y);
        // With an inner height of 100 the limit is 79. A 32-high picture steps 40, so after the
        // first at y 8, 48 + 40 passes 79 and each column holds one picture.
        const int step = picture.height() + 8;
        y += step;
        w = std::max(w, picture.width() + 8);
        // The test looks at the step of the picture just placed.
        if (y + step > limit) {
            y = 8;
            x += w + 8;
            w = 0;
        }
    }
    result.surface = QSize(x + w + 8, viewportInnerHeight - 25);
    return result;
}

BrowserScroll clampBrowserScroll(int surfaceWidth, int viewportWidth, int value) {
    if (surfaceWidth <= viewportWidth) return {};
    const int excess = surfaceWidth - viewportWidth;
    // A 500-wide surface in a 300-wide viewport scrolls up to 200, and a value of 250 is pulled
    // back to 200.
    return {std::clamp(value, 0, excess), excess, true};
}

}  // namespace menuloom
