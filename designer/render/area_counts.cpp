#include "area_counts.h"

#include <algorithm>

#include "designer/raster/render_job.h"
#include "designer/render/edge_scan.h"

namespace render {

AreaCounts::AreaCounts(const raster::PixelBuffer& tpl, int w, int h, std::initializer_list<uint32_t> region,
                       int threads)
    : w_(std::max(w, 0)), h_(std::max(h, 0)), mask_(std::size_t(w_) * std::size_t(h_)),
      sums_(new int32_t[std::size_t(w_ + 1) * std::size_t(h_ + 1)]) {
    const std::size_t stride = std::size_t(w_ + 1);
    const std::vector<uint32_t> keys(region);
    auto outside = [&](uint32_t c) { return std::find(keys.begin(), keys.end(), c) == keys.end(); };
    std::fill_n(sums_.get(), stride, 0);
    // Each row's mask and running sum along the row.
    raster::forEachPiece(threads, h_, [&](int first, int last) {
        for (int y = first; y <= last; ++y) {
            const uint8_t* t = tpl.row(y);
            uint8_t* m = mask_.data() + std::size_t(y - 1) * std::size_t(w_);
            int32_t* s = sums_.get() + std::size_t(y) * stride;
            int32_t run = 0;
            s[0] = 0;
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
            const int32_t* above = sums_.get() + std::size_t(y - 1) * stride;
            int32_t* s = sums_.get() + std::size_t(y) * stride;
            for (int x = first; x <= last; ++x) s[x] += above[x];
        }
    });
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
