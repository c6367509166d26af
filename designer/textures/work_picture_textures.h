#pragma once
// The texture styles drawn on the hidden work picture (DocTemp 2) and then loaded into the
// texture: Mosaic, Radial Spread, Speaker Spots, Pinstripe and Reptile.
#include <functional>

#include "designer/raster/pixel_drawing.h"
#include "texture_context.h"

namespace textures {

// The generators, run by the dispatcher on the work picture.
void TexMosaic(TextureContext& ctx);
void TexRadialSpread(TextureContext& ctx);
void TexSpeakerSpots(TextureContext& ctx);
void TexPinstripe(TextureContext& ctx);
void TexReptile(TextureContext& ctx);

// Where the draws in [0, 1) come from: the program's random source, or a script.
using DrawSource = std::function<double()>;

// Each drawing loop below works on `picture` with the draws in its style's order and reports to
// `job`; those that can be stopped return false after CancelRender.

bool drawMosaic(raster::PixelBuffer& picture, int density, const DrawSource& rnd, raster::RenderJob& job);
bool drawRadialSpread(raster::PixelBuffer& picture, int density, const DrawSource& rnd, raster::RenderJob& job);

// Speaker Spots: spot radius 1 for an even density, 2 for an odd one, a spot every
// 2 * (radius + 1) pixels.
struct SpeakerSpots {
    int radius;
    int spacing;
};
SpeakerSpots speakerSpots(int density);
bool drawSpeakerSpots(raster::PixelBuffer& picture, int density, const DrawSource& rnd, raster::RenderJob& job);

// Pinstripe: the density chooses direction (0 across, 1 down, 2 rising, 3 falling), dash style
// and spacing.
struct Pinstripe {
    int direction;
    raster::DrawStyle style;
    int spacing;
};
Pinstripe pinstripe(int density);
// `reseed` seeds the source again before every line of the falling direction.
void drawPinstripe(raster::PixelBuffer& picture, int density, const DrawSource& rnd,
                   const std::function<void()>& reseed);

// Reptile: noise 0.06 for every 32 of density beyond 32, and the scale side (4 to 35) from
// what remains; the tile is 4 * side - 2 by 2 * side pixels, laid every 4 * side - 4 across
// and 2 * side down.
struct ReptileScale {
    float noise;
    int side;
};
ReptileScale reptileScale(int density);
// `liveView` loads the texture from the picture for the live view as the tiles are laid.
bool drawReptile(raster::PixelBuffer& picture, int density, const DrawSource& rnd, raster::RenderJob& job,
                 const std::function<void()>& liveView);

}  // namespace textures
