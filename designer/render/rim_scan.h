#pragma once
// The sunken rim of flat areas and displays: every neighbour outside the region within reach
// darkens a pixel by the size of its direction's weight under the light, whichever way it lies;
// towards the light the reach is halved. The sum is taken one neighbour at a time in scan order
// (dx outer, dy inner), each step rounded to single precision, as the bytes depend on it.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "designer/raster/pixel_buffer.h"
#include "designer/render/edge_scan.h"

namespace render {

// The weight Cos(L - theta) of neighbour (dx, dy) under the light angle L (radians), theta being
// the neighbour's direction from straight down towards the right; singles as the scan keeps them.
float lightWeight(int dx, int dy, float lightAngle);

// The outside neighbours' steps in a mask and what each takes off the factor, in scan order.
struct RimPlan {
    std::vector<std::ptrdiff_t> steps;
    std::vector<double> weights;
};

// The plan for reach D (the scan's square runs from -D to D), with the distance of (dx, dy)
// taken as sqrt((10 dx)^2 + (10 dy)^2) / scale and doubled when the weight is positive; a
// neighbour counts when that lies in (0, 1], and takes |weight| x (1 - distance) x depth.
RimPlan rimPlan(const NeighbourMask& mask, int reach, double scale, float lightAngle, double depth);

// The rim factor of the pixel whose mask byte is `at`: 1, less each outside neighbour's weight.
inline float rimFactor(const uint8_t* at, const RimPlan& plan) {
    float f = 1;
    const std::size_t n = plan.steps.size();
    for (std::size_t k = 0; k < n; ++k)
        if (at[plan.steps[k]] & kMaskOutside) f = float(double(f) - plan.weights[k]);
    return f;
}

// Walks columns first..last (1-based) of a region row by row: pixel(x, y, factor) for each pixel
// of the mask's region, top[x] lowered to the first region row of column x. The factor is 1
// where the edge map (channel 3, when it covers the picture) is above 1 or no outside pixel lies
// within the mask's reach; elsewhere rimFactor.
template <class Pixel>
void walkRimBand(const NeighbourMask& mask, const RimPlan& plan, const raster::PixelBuffer& edgeMap, int w, int h,
                 int first, int last, int* top, Pixel&& pixel) {
    if (first > w) return;
    const int right = std::min(last, w);
    const bool mapped = edgeMap.width() >= w && edgeMap.height() >= h;
    const bool scans = !plan.steps.empty();
    ReachCounts near(mask, right - first + 1);
    near.start(first);
    for (int y = 1; y <= h; ++y) {
        if (y > 1) near.next(y);
        const uint8_t* map = mapped ? edgeMap.row(y) : nullptr;
        for (int x0 = first; x0 <= right; x0 += kScanLanes) {
            const uint8_t* at = mask.at(x0, y);
            const uint32_t region = laneBits(at, kMaskRegion, std::min(kScanLanes, right - x0 + 1));
            if (!region) continue;
            const bool edgeNear = scans && near.anyNear(near.counts() + (x0 - first));
            for (uint32_t bits = region; bits; bits &= bits - 1) {
                const int lane = std::countr_zero(bits);
                const int x = x0 + lane;
                if (y < top[x]) top[x] = y;
                float factor = 1;
                if (edgeNear && (!map || map[std::size_t(x - 1) * 4 + 2] <= 1)) factor = rimFactor(at + lane, plan);
                pixel(x, y, factor);
            }
        }
    }
}

}  // namespace render
