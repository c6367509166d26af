#pragma once
// The Texture layer's hand-made fills: tiling a picture, inverting, the built-in pattern, and
// Copy Texture Color, which gives the Output layer the texture's colours.
#include <QImage>
#include <QString>
#include <optional>

#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"

namespace textures {

inline const QString kTransposingColor = QStringLiteral("Transposing Color...");

// The tiles Import Texture draws: rows 0 to rows - 1 and columns 0 to columns - 1, each at
// (column * tile width, row * tile height), from the top-left corner on; the last row and
// column reach past the edge. Empty for a tile with no pixels.
struct TileCounts {
    int rows = 0;
    int columns = 0;
    bool operator==(const TileCounts&) const = default;
};
std::optional<TileCounts> tileCounts(QSize picture, QSize tile);

// Tiles `tile` over `picture` from its top-left corner, clipped at the edges; the picture keeps
// its size and becomes RGB32. False (nothing drawn) for an empty tile.
bool tilePicture(QImage& picture, const QImage& tile);

// Invert: every colour channel becomes 255 minus itself; a second call gives the picture back.
void invertPicture(QImage& picture);

// The pattern Pattern Decoupage scatters until the user imports one: a shaded leaf on black
// (black is the part left out).
raster::PixelBuffer builtInPattern();

// One pixel of Copy Texture Color in single precision: the output pixel keeps the sum of its
// colour channels and takes the texture pixel's hue. Channels in buffer order (blue, green,
// red); the result is clamped to 0..255 and rounded halves to even.
struct ColorBytes {
    uint8_t blue = 0, green = 0, red = 0;
    bool operator==(const ColorBytes&) const = default;
};
ColorBytes copyTextureColorPixel(ColorBytes texture, ColorBytes output);

// CopyTextureColor over the buffers (same size) column by column, reporting each column;
// previewY 0 first. False when stopped (CancelRender has run, and the
// columns after the stop are as they were).
bool copyTextureColor(const raster::PixelBuffer& texturePixels, raster::PixelBuffer& outputPixels,
                      raster::RenderJob& job);

}  // namespace textures
