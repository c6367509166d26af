#pragma once
// The texture styles whose marks have a composed shape, drawn over the Texture layer's picture:
// Oil Paint (dabs of eight strokes), Germ Warfare (bursts of 361 spokes) and Post Modern
// (growing rectangles around the centre and around every visible object).
#include <functional>
#include <span>

#include <QRectF>

#include "texture_context.h"

namespace textures {

// The generators, run by the dispatcher on the Texture layer's picture.
void TexOilPaint(TextureContext& ctx);
void TexGermWarfare(TextureContext& ctx);
void TexPostModern(TextureContext& ctx);

// Where the draws in [0, 1) come from: the program's random source, or a script.
using DrawSource = std::function<double()>;

// Oil Paint's 10001 dabs on `picture`, progress after each; returns false after the dab at
// which a stop was asked for.
bool drawOilPaint(raster::PixelBuffer& picture, int density, const DrawSource& rnd, raster::RenderJob& job);

// The number of germs Germ Warfare places for the form size and density: one more than
// CInt(formWidth * formHeight / (4 * density)).
int germCount(int formWidth, int formHeight, int density);
// Germ Warfare's germs on `picture`, progress and events after each; stops after the germ at
// which a stop was asked for.
void drawGerms(raster::PixelBuffer& picture, int formWidth, int formHeight, int density, const DrawSource& rnd,
               raster::RenderJob& job);

// Post Modern's rectangles around the picture's centre and then around each of `objects`
// (left, top, width, height in pixels); returns false when a stop ended it.
bool drawPostModern(raster::PixelBuffer& picture, int density, std::span<const QRectF> objects,
                    const DrawSource& rnd, raster::RenderJob& job);

}  // namespace textures
