#pragma once
// The photo skin's buttons, one family of three passes over the photograph through the photo
// tone rule with the button contrast and brightness. The up and down passes shade each Buttons
// pixel by a bevel lit from the upper left: the level starts at b0 and, ring by ring out to
// the bevel reach, each probe outside the buttons (none of Buttons, Text, Glow-Text) on the top
// or left side brightens it and on the bottom or right side darkens it; the down pass darkens
// the top and left sides again in rings 1 to 4. The blank pass paints Buttons, Text and
// Glow-Text without a bevel.
#include "designer/render/area_counts.h"
#include "designer/render/render_pass.h"

namespace render {

enum class PhotoButtons { Up, Down, Blank };

struct PhotoBevelParams {
    int start = 127;         // b0: Slider5 x 2.55 rounded halves to even
    double totalDist = 6;    // TotalDist: Slider3 + 1
    double effect = 0;       // Effect: (Slider4 / 1000) / ((Slider3 + 0.5)^2 x 0.005)
    bool pressed = false;    // the down pass's extra darkening
};
PhotoBevelParams photoBevelParams(const raster::EffectSettings& settings, bool pressed);

// The outside probes of ring d around (x, y) on each side (corners on both of their sides),
// each probe moved onto the image as ClampCursor moves it.
struct RingSides {
    int top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const RingSides&) const = default;
};
RingSides ringSides(const AreaCounts& outside, int x, int y, int d);

// The rings that can change the level: 1 to TotalDist - 1 (the last ring has weight 0).
int photoBevelRings(const PhotoBevelParams& p);
// The sides of rings 1 to photoBevelRings(p) around (x, y) into rings[0...]; false, with nothing
// written, when no outside pixel lies within reach of those rings.
bool photoRingSides(const PhotoBevelParams& p, const AreaCounts& outside, int x, int y, RingSides* rings);
// The bevel level from b0 and the sides of each ring, already divided by 128.
double photoBevelLevel(const PhotoBevelParams& p, const RingSides* rings);
// The bevel level of the pixel at (x, y), already divided by 128.
double photoBevelLevel(const PhotoBevelParams& p, const AreaCounts& outside, int x, int y);

// "Rendering Up Buttons...", "Rendering Down Buttons...", "Rendering Blank Buttons...". The up
// pass lets no events run at its start.
bool renderPhotoButtons(raster::RenderBuffers& buffers, const PassSettings& settings, raster::RenderJob& job,
                        PhotoButtons kind);

bool renderPhotoUpButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                          raster::RenderJob& job);
bool renderPhotoDownButtons(raster::RenderBuffers& buffers, const PassSettings& settings,
                            const raster::PixelBuffer& edgeMap, raster::RenderJob& job);
bool renderPhotoBlankButtons(raster::RenderBuffers& buffers, const PassSettings& settings,
                             const raster::PixelBuffer& edgeMap, raster::RenderJob& job);

}  // namespace render
