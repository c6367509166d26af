/*
 * Marks each template pixel that is outside the region in a row-major byte mask, then builds a
 * summed table over that mask so any rectangle's outside count takes four reads; nearestSquare
 * searches square half-widths with it.
 */
#include "area_counts.h"

#include <algorithm>

#include "designer/raster/render_job.h"
#include "designer/render/edge_scan.h"

namespace render {

AreaCounts::AreaCounts(const raster::PixelBuffer& tpl, int w, int h, std::initializer_list<uint32_t> region,
                       int threads)
    : w_(std::max(w, 0)), h_(std::max(h, 0)), mask_(std::size_t(w_) * std::size_t(h_)) {
    const std::vector<uint32_t> keys(region);
    raster::forEachPiece(threads, h_, [&](int first, int last) {
        for (int y = first; y <= last; ++y) {
            const uint8_t* t = tpl.row(y);
            uint8_t* m = mask_.data() + std::size_t(y - 1) * std::size_t(w_);
            // A pixel is outside (1) when its word matches none of the region keys.
            for (int x = 1; x <= w_; ++x)
                m[x - 1] = std::find(keys.begin(), keys.end(), pixelWordAt(t + std::size_t(x - 1) * 4)) == keys.end();
        }
    });
    sums_ = SummedMarks(w_, h_, threads, [this](int x, int y) { return outside(x, y); });
}

int AreaCounts::nearestSquare(int x, int y, int reach) const {
    // Below reach 1, or with no outside pixel in the full square, the answer is 0 before any
    // search.
    if (reach < 1 || count(x - reach, y - reach, x + reach, y + reach) == 0) return 0;
    // Larger squares contain smaller ones, so the count only grows with d and a binary search
    // finds the least d; with reach 8 and the first hit at d 3 it tests 4, 2, then 3.
    int lo = 1, hi = reach;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (count(x - mid, y - mid, x + mid, y + mid) > 0) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

}  // namespace render
