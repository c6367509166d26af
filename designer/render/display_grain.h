#pragma once
// The display grain: each display pixel is darkened by a random factor, one number of the random
// source per display pixel, in the order of a walk down the columns from the left.
#include <QString>
#include <cstddef>
#include <functional>

#include "designer/render/render_pass.h"
#include "platform/random_source.h"

namespace render {

// "Rendering Display Grain..."
QString displayGrainStage();

// G: Slider19(8) "Contrast" / 200, 0.005 to 0.5.
float grainContrast(const raster::EffectSettings& settings);

// Fills out[0..n-1] with the next n numbers of a source in [0, 1), in order.
using NumberDraws = std::function<void(double* out, std::size_t n)>;

// The pass with its numbers from `draw`, all drawn at the start in the walk's order. `used` is
// set to how many of them belong to the columns that ran: all after a full run, those of
// columns 1 to x after a stop after column x.
bool renderDisplayGrainDrawing(raster::RenderBuffers& buffers, const PassSettings& settings, raster::RenderJob& job,
                               const NumberDraws& draw, std::size_t& used);

// The pass drawing from `source`, which it leaves as a walk of the columns that ran would: a
// stop puts back the numbers of the later columns.
bool renderDisplayGrainFrom(raster::RenderBuffers& buffers, const PassSettings& settings, raster::RenderJob& job,
                            platform::RandomSource& source);

// RenderDisplayGrain with the program's random source.
bool renderDisplayGrain(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                        raster::RenderJob& job);

}  // namespace render
