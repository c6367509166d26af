#pragma once
// Line smoothing: an accent run on a rendered skin. Black template pixels are the design's lines;
// where a line is drawn as a staircase, each straight step (a run of at least two black pixels
// that continues diagonally at its start) gets four short colour ramps in the output: from the
// colour before the run to black and from black to the colour after it along the run, and two
// beside it. First along columns, then along rows, the rows seeing what the columns wrote.
#include "designer/render/render_pass.h"

namespace render {

// The ramp length for a run of k black pixels: 9 above 18, otherwise k / 2 rounded halves to even.
int lineRampLength(int k);

// SmoothLines: reads the template (black or not) and the output, writes channels 3, 2, 1 of the
// output. The stage caption is the corner smoothing's; the preview stays at 0, 0. Returns false
// when stopped (CancelRender called).
bool smoothLines(raster::RenderBuffers& buffers, raster::RenderJob& job);

}  // namespace render
