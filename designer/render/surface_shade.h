#pragma once
// The colour of a scanned region pixel of the skin surface pass from its edge sums, one lane at a
// time or a run of kScanLanes lanes side by side with the same operations per lane.
#include <cstdint>

#include "designer/render/edge_scan.h"

namespace render {

// What the shading of a pass takes that does not depend on the pixel.
struct ShadeConstants {
    double damping = 1;     // colour damping
    float brightness = 0;
    float skin[3] = {};     // red, green, blue of the skin colour
    float text[3] = {};     // red, green, blue of the text colour (glow)
    float level[3] = {};    // red, green and blue levels
    bool glowing = false;   // the glow sum is added where it is above 0
};

// Red, green and blue of a pixel from its sums I and g, its texture shade S and level flags
// (bit 0 red, 1 green, 2 blue).
void shadeOne(const ShadeConstants& c, float I, float g, float S, int levels, uint8_t* rgb);

// The kScanLanes lanes of a run whose bit is set in `lanes`, each as shadeOne, into the pixels of
// a buffer row from `pixels`: blue, green and red in the first three of its four bytes, the fourth
// kept. Other lanes' pixels are neither written nor read. Every array holds kScanLanes entries,
// all of them set.
using LaneShade = void (*)(const ShadeConstants& c, uint32_t lanes, const float* I, const float* g, const float* S,
                           const uint8_t* levels, uint8_t* pixels);
// The shading that goes with the chosen scan kernel.
LaneShade laneShade();

}  // namespace render
