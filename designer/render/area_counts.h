#pragma once
// A summed-area table of the template pixels a pass counts as outside its region: how many of
// them lie in any rectangle, in four reads. The passes that probe around a pixel use it to see
// at once where no probe can meet an outside pixel.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "designer/raster/pixel_buffer.h"
#include "designer/render/summed_marks.h"

namespace render {

class AreaCounts {
public:
    // The region is the template pixels whose word (render::pixelWordAt) is one of `region`
    // (colours as render::pixelWordOf); every other pixel is outside. Covers columns 1..w and
    // rows 1..h of the template; built on up to `threads` threads.
    AreaCounts(const raster::PixelBuffer& tpl, int w, int h, std::initializer_list<uint32_t> region, int threads);

    int width() const { return w_; }
    int height() const { return h_; }
    // Whether pixel (x, y), inside the image, lies outside the region.
    bool outside(int x, int y) const {
        return mask_[std::size_t(y - 1) * std::size_t(w_) + std::size_t(x - 1)] != 0;
    }
    // Outside pixels with x0 <= x <= x1 and y0 <= y <= y1; the rectangle is cut to the image.
    int count(int x0, int y0, int x1, int y1) const { return int(sums_.count(x0, y0, x1, y1)); }
    // The smallest d (1 to reach) at which the square of half-width d around (x, y), cut to the
    // image, holds an outside pixel; 0 when none lies within reach.
    int nearestSquare(int x, int y, int reach) const;

private:
    int w_, h_;
    std::vector<uint8_t> mask_;
    SummedMarks sums_;  // the outside pixels
};

}  // namespace render
