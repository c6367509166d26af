#include "area_counts.h"

#include <algorithm>

#include "designer/raster/render_job.h"
#include "designer/render/edge_scan.h"

namespace render {

AreaCounts::AreaCounts(const raster::PixelBuffer& tpl, int w, int h, const std::function<bool(uint32_t)>& outside,
                       int threads)
    : w_(std::max(w, 0)), h_(std::max(h, 0)), mask_(std::size_t(w_) * std::size_t(h_)),
      sums_(std::size_t(w_ + 1) * std::size_t(h_ + 1), 0) {
    const std::size_t stride = std::size_t(w_ + 1);
    // Each row's mask and running sum along the row.
    raster::forEachPiece(threads, h_, [&](int first, int last) {
        for (int y = first; y <= last; ++y) {
            const uint8_t* t = tpl.row(y);
            uint8_t* m = mask_.data() + std::size_t(y - 1) * std::size_t(w_);
            int32_t* s = sums_.data() + std::size_t(y) * stride;
            int32_t run = 0;
            for (int x = 1; x <= w_; ++x) {
                const uint8_t o = outside(pixelWordAt(t + std::size_t(x - 1) * 4)) ? 1 : 0;
                m[x - 1] = o;
                run += o;
                s[x] = run;
            }
        }
    });
    // Then down each column.
    raster::forEachPiece(threads, w_, [&](int first, int last) {
        for (int y = 2; y <= h_; ++y) {
            const int32_t* above = sums_.data() + std::size_t(y - 1) * stride;
            int32_t* s = sums_.data() + std::size_t(y) * stride;
            for (int x = first; x <= last; ++x) s[x] += above[x];
        }
    });
}

int AreaCounts::count(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 1);
    y0 = std::max(y0, 1);
    x1 = std::min(x1, w_);
    y1 = std::min(y1, h_);
    if (x0 > x1 || y0 > y1) return 0;
    return at(x1, y1) - at(x0 - 1, y1) - at(x1, y0 - 1) + at(x0 - 1, y0 - 1);
}

int AreaCounts::nearestSquare(int x, int y, int reach) const {
    if (reach < 1 || count(x - reach, y - reach, x + reach, y + reach) == 0) return 0;
    int lo = 1, hi = reach;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (count(x - mid, y - mid, x + mid, y + mid) > 0) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

}  // namespace render
