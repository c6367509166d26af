/*
 * Helpers for the Texture layer: tiling a picture with an imported tile, inverting it, building
 * the default leaf pattern, and recolouring the Output layer from the texture. Tiling works on
 * QImage, tileCounts giving the grid that tilePicture copies row by row; Copy Texture Color works
 * on pixel buffers, copyTextureColor running copyTextureColorPixel over each pixel in column
 * bands.
 */
#include "texture_layer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/numeric.h"

namespace textures {

std::optional<TileCounts> tileCounts(QSize picture, QSize tile) {
    if (tile.width() < 1 || tile.height() < 1) return std::nullopt;
    const int h = std::max(picture.height(), 0);
    const int w = std::max(picture.width(), 0);
    // Two extra each way: a 100×50 picture with a 30×20 tile gives rows 50/20 + 2 = 4 and columns
    // 100/30 + 2 = 5; a tile starting past the edge (column 4 at x 120) is skipped by
    // tilePicture's width check.
    return TileCounts{h / tile.height() + 2, w / tile.width() + 2};
}

bool tilePicture(QImage& picture, const QImage& tile) {
    const auto counts = tileCounts(picture.size(), tile.size());
    if (!counts) return false;
    // Both images in RGB32, 4 bytes per pixel, so each tile row is one memcpy.
    if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
    const QImage source = tile.convertToFormat(QImage::Format_RGB32);
    const int tw = source.width();
    const int th = source.height();
    for (int i = 0; i < counts->rows; ++i)
        for (int j = 0; j < counts->columns; ++j) {
            const int left = j * tw;
            const int top = i * th;
            // Clipped at the right edge; zero or negative for tiles starting at or past it, which
            // then copy nothing.
            const int width = std::min(tw, picture.width() - left);
            for (int y = 0; y < th && top + y < picture.height() && width > 0; ++y)
                std::memcpy(picture.scanLine(top + y) + std::size_t(left) * 4, source.constScanLine(y),
                            std::size_t(width) * 4);
        }
    return true;
}

void invertPicture(QImage& picture) { picture.invertPixels(QImage::InvertRgb); }

raster::PixelBuffer builtInPattern() {
    // A leaf: the points inside two overlapping circles, shaded across, with a dark middle vein.
    constexpr int kSize = 24;
    raster::PixelBuffer pattern(kSize, kSize);
    // c = 12.5 is the centre of the 1-based grid; the circles of radius 12 sit 5 right and up, and
    // 5 left and down, of it, and their overlap is the leaf.
    const double c = (kSize + 1) / 2.0;
    for (int y = 1; y <= kSize; ++y)
        for (int x = 1; x <= kSize; ++x) {
            const double u = x - c;
            const double v = y - c;
            const bool inside = std::hypot(u - 5, v + 5) < 12 && std::hypot(u + 5, v - 5) < 12;
            uint8_t grey = 0;
            // Where u equals v within 1 the vein is grey 90; elsewhere the shade rises with x and
            // falls with y, at most 150 + 47·2 = 244, so it fits a byte; outside points stay 0.
            if (inside) grey = std::abs(u - v) < 1 ? uint8_t(90) : uint8_t(150 + (x + kSize - y) * 2);
            pattern.setGrey(x, y, grey);
            pattern(4, x, y) = 0xFF;
        }
    return pattern;
}

ColorBytes copyTextureColorPixel(ColorBytes texture, ColorBytes output) {
    float s = float(texture.red) + float(texture.green) + float(texture.blue);
    // Guards the division: a black texture makes f huge, but each of its channels is 0, so the
    // result is black.
    if (s == 0) s = 0.0001f;
    const float tb = s / 765.0f;
    const float ob = (float(output.red) + float(output.green) + float(output.blue)) / 765.0f;
    // E.g. texture red 200, green 100, blue 0 (sum 300) on an output summing 600: f = 2, giving
    // red 400 clamped to 255, green 200, blue 0.
    const float f = (1.0f / tb) * ob;
    auto channel = [f](uint8_t t) { return platform::roundByte(double(float(t) * f)); };
    return {channel(texture.blue), channel(texture.green), channel(texture.red)};
}

bool copyTextureColor(const raster::PixelBuffer& texturePixels, raster::PixelBuffer& outputPixels,
                      raster::RenderJob& job) {
    job.previewY = 0;
    // Only the overlap of both buffers is touched.
    const int w = std::min(texturePixels.width(), outputPixels.width());
    const int h = std::min(texturePixels.height(), outputPixels.height());
    return raster::runColumnBands(
        job, w, h,
        [&](int first, int last, int*) {
            // Each band covers columns first to last on every row; bytes run blue, green, red, 4
            // per pixel.
            for (int y = 1; y <= h; ++y) {
                const uint8_t* t = texturePixels.row(y);
                uint8_t* o = outputPixels.row(y);
                for (int x = first; x <= last; ++x) {
                    const std::size_t i = std::size_t(x - 1) * 4;
                    const ColorBytes c = copyTextureColorPixel({t[i], t[i + 1], t[i + 2]}, {o[i], o[i + 1], o[i + 2]});
                    o[i] = c.blue, o[i + 1] = c.green, o[i + 2] = c.red;
                }
            }
        },
        &outputPixels);
}

}  // namespace textures
