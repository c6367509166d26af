#pragma once
// A summed-area table of the template pixels a pass counts as outside its region: how many of
// them lie in any rectangle, in four reads. The passes that probe around a pixel use it to see
// at once where no probe can meet an outside pixel.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "designer/raster/pixel_buffer.h"

namespace render {

class AreaCounts {
public:
    // outside(word) says whether a template pixel word (render::pixelWordAt) lies outside the
    // region. Covers columns 1..w and rows 1..h of the template; built on up to `threads` threads.
    AreaCounts(const raster::PixelBuffer& tpl, int w, int h, const std::function<bool(uint32_t)>& outside,
               int threads);

    int width() const { return w_; }
    int height() const { return h_; }
    // Whether pixel (x, y), inside the image, lies outside the region.
    bool outside(int x, int y) const {
        return mask_[std::size_t(y - 1) * std::size_t(w_) + std::size_t(x - 1)] != 0;
    }
    // Outside pixels with x0 <= x <= x1 and y0 <= y <= y1; the rectangle is cut to the image.
    int count(int x0, int y0, int x1, int y1) const;
    // The smallest d (1 to reach) at which the square of half-width d around (x, y), cut to the
    // image, holds an outside pixel; 0 when none lies within reach.
    int nearestSquare(int x, int y, int reach) const;

private:
    int at(int x, int y) const { return sums_[std::size_t(y) * std::size_t(w_ + 1) + std::size_t(x)]; }

    int w_, h_;
    std::vector<uint8_t> mask_;
    std::vector<int32_t> sums_;  // (w + 1) x (h + 1): outside pixels above and left of each corner
};

}  // namespace render
