/*
 * Finds the eight edge distances of button-class pixels in two ways: walkEdgeDistances steps out
 * from one pixel, while ButtonRuns marks the class pixels once and then fills every pixel's counts
 * by scanning each row, column and diagonal forwards and backwards. Each scan reads only inClass_
 * and writes its own two slots of counts_, one line per call, so lines can be shared across
 * threads.
 */
#include "button_runs.h"

#include <algorithm>

#include "designer/raster/render_job.h"

namespace render {

EdgeDistances walkEdgeDistances(const raster::PixelBuffer& tpl, int w, int h, const KeyColors& keys, int x, int y) {
    auto walk = [&](int dx, int dy) {
        int distance = 0;
        for (int k = 1;; ++k) {
            int px = x + k * dx;
            int py = y + k * dy;
            // A true result from the cursor clamp ends the walk, as at the image border.
            if (raster::clampCursor(px, py, w, h)) break;
            if (!buttonClass(tpl.colorAt(px, py), keys)) break;
            // distance is the last step still in the class, so an outside neighbour gives 0.
            distance = k;
        }
        return distance;
    };
    EdgeDistances d;
    d.up = walk(0, -1);
    d.down = walk(0, 1);
    d.left = walk(-1, 0);
    d.right = walk(1, 0);
    d.upLeft = walk(-1, -1);
    d.downRight = walk(1, 1);
    d.upRight = walk(1, -1);
    d.downLeft = walk(-1, 1);
    return d;
}

ButtonRuns::ButtonRuns(const raster::PixelBuffer& tpl, int w, int h, const KeyColors& keys, int threads)
    : w_(std::max(w, 0)), h_(std::max(h, 0)), inClass_(std::size_t(w_) * std::size_t(h_)),
      counts_(inClass_.size()) {
    // An empty image leaves both vectors empty and skips every scan.
    if (w_ == 0 || h_ == 0) return;
    raster::forEachPiece(threads, h_, [&](int first, int last) {
        for (int y = first; y <= last; ++y)
            for (int x = 1; x <= w_; ++x) inClass_[index(x, y)] = buttonClass(tpl.colorAt(x, y), keys);
    });
    // Rows: left and right.
    raster::forEachPiece(threads, h_, [&](int first, int last) {
        // Left goes in slot 2, behind a pixel scanning rightwards; right goes in slot 3.
        for (int y = first; y <= last; ++y) countLine(1, y, 1, 0, 2, 3);
    });
    // Columns: up and down.
    raster::forEachPiece(threads, w_, [&](int first, int last) {
        for (int x = first; x <= last; ++x) countLine(x, 1, 0, 1, 0, 1);
    });
    // Diagonals down to the right: up-left and down-right; they start on the left column
    // (bottom to top), then on the top row.
    raster::forEachPiece(threads, w_ + h_ - 1, [&](int first, int last) {
        // There are w + h - 1 diagonals: the first h start at (1, h - i), the rest at (i - h + 2,
        // 1); in a 3 x 2 image they start at (1,2), (1,1), (2,1), (3,1).
        for (int i = first - 1; i < last; ++i) {
            if (i < h_) countLine(1, h_ - i, 1, 1, 4, 5);
            else countLine(i - h_ + 2, 1, 1, 1, 4, 5);
        }
    });
    // Diagonals down to the left: up-right and down-left; they start on the top row, then on
    // the right column.
    raster::forEachPiece(threads, w_ + h_ - 1, [&](int first, int last) {
        for (int i = first - 1; i < last; ++i) {
            // The first w start at (i + 1, 1), the rest on the right column at (w, i - w + 2); in
            // a 3 x 2 image: (1,1), (2,1), (3,1), (3,2).
            if (i < w_) countLine(i + 1, 1, -1, 1, 6, 7);
            else countLine(w_, i - w_ + 2, -1, 1, 6, 7);
        }
    });
}

void ButtonRuns::countLine(int x0, int y0, int dx, int dy, int back, int ahead) {
    // A zero step uses w + h, longer than any line, so only the other bound counts; from (2,1)
    // with step (1,1) in a 3 x 2 image both bounds give 2.
    const int byX = dx > 0 ? w_ - x0 + 1 : dx < 0 ? x0 : w_ + h_;
    const int byY = dy > 0 ? h_ - y0 + 1 : w_ + h_;
    const int length = std::min(byX, byY);
    const std::ptrdiff_t step = std::ptrdiff_t(dy) * w_ + dx;
    const std::ptrdiff_t start = std::ptrdiff_t(index(x0, y0));
    // The run is 16 bits wide, which is why width and height stay at most 65535.
    uint16_t run = 0;
    for (int i = 0; i < length; ++i) {
        const std::size_t at = std::size_t(start + step * i);
        // The run is stored before this pixel is added, so the slot counts only pixels strictly
        // behind it; an outside pixel resets the run to 0.
        counts_[at].n[back] = run;
        run = inClass_[at] ? uint16_t(run + 1) : 0;
    }
    run = 0;
    // The same walk from the far end fills the ahead slot.
    for (int i = length - 1; i >= 0; --i) {
        const std::size_t at = std::size_t(start + step * i);
        counts_[at].n[ahead] = run;
        run = inClass_[at] ? uint16_t(run + 1) : 0;
    }
}

}  // namespace render
