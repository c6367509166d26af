#pragma once
// The texture styles that scatter thousands of random grey lines or circles over the Texture
// layer's picture, drawing over what it shows: Brushed Steel, Chaos Thread, Thunderstorm,
// Circles, Random Circles, Circular Sander, Saw Cut and Parchment.
#include <functional>

#include "texture_context.h"

namespace textures {

// The generators, run by the dispatcher on the Texture layer's picture.
void TexBrushedSteel(TextureContext& ctx);
void TexChaosThread(TextureContext& ctx);
void TexThunderstorm(TextureContext& ctx);
void TexCircles(TextureContext& ctx);
void TexRandomCircles(TextureContext& ctx);
void TexCircularSander(TextureContext& ctx);
void TexSawCut(TextureContext& ctx);
void TexParchment(TextureContext& ctx);

// Where the strokes' draws in [0, 1) come from: the program's random source, or a script.
using DrawSource = std::function<double()>;

enum class StrokeStyle { BrushedSteel, ChaosThread, Thunderstorm, Circles, RandomCircles, CircularSander, SawCut, Parchment };

// The drawing loop of one style on `picture` at density `density`, the draws taken in the
// style's order, progress reported to `job` after every stroke or circle. Returns when all are
// drawn or after the stroke at which a stop was asked for; what is drawn stays.
void drawStrokes(StrokeStyle style, raster::PixelBuffer& picture, int density, const DrawSource& rnd,
                 raster::RenderJob& job);

}  // namespace textures
