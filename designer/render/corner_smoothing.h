#pragma once
// Corner smoothing: an accent run on a rendered skin. Every output pixel on a corner of the
// template's areas (its left and right neighbours differ, and so do the ones above and below)
// becomes a third of itself and two thirds of the mean of its four diagonal neighbours. The
// output is reworked in place, column by column from the left, so a pixel sees the already
// smoothed column to its left.
#include <QString>

#include "designer/render/render_pass.h"

namespace render {

// "Rendering Corner Smoothing..." (line smoothing shows it too)
QString cornerSmoothingStage();

// The weighted mean of one channel: C x 0.3333 + (P1 + P2 + P3 + P4) / 4 x 0.6666 in double
// precision held in single, clamped to 0..255, rounded halves to even.
uint8_t smoothedCorner(int centre, int diagonalSum);

// SmoothCorners (Mode): mode 0 (Normal) leaves text, glow text and every pixel beside them
// alone; any other mode (Plus Text) smooths the pixels beside them too. Reads the template,
// writes channels 3, 2, 1 of the output. Returns false when stopped (CancelRender called).
bool smoothCorners(raster::RenderBuffers& buffers, const PassSettings& settings, raster::RenderJob& job, int mode);

}  // namespace render
