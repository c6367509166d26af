#pragma once
// Small templates for the region passes' tests, written as ASCII grids: f form area, a flat area,
// b buttons, d display, t text, g glow text; anything else (l) a black line pixel. The output
// starts at kUntouched everywhere, so that a pass's writes show.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "designer/raster/layers.h"
#include "designer/render/key_colors.h"

namespace regiongrid {

inline const render::KeyColors kKeys{0x808080, 0x00FFFF, 0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00};
inline constexpr uint8_t kUntouched = 77;

inline int32_t colourOf(char c) {
    switch (c) {
    case 'f': return kKeys.back;
    case 'a': return kKeys.flat;
    case 'b': return kKeys.buttons;
    case 'd': return kKeys.display;
    case 't': return kKeys.text;
    case 'g': return kKeys.glow;
    default: return 0;
    }
}

inline void setColour(raster::PixelBuffer& p, int x, int y, int32_t colour) {
    p(3, x, y) = uint8_t(colour);
    p(2, x, y) = uint8_t(colour >> 8);
    p(1, x, y) = uint8_t(colour >> 16);
}

// Template from the grid, texture all `textureLevel`, output all kUntouched, edge map all 0.
inline raster::RenderBuffers gridBuffers(const std::vector<const char*>& rows, uint8_t textureLevel = 128) {
    const int w = int(std::strlen(rows[0]));
    const int h = int(rows.size());
    raster::RenderBuffers b;
    b.imgWidth = w;
    b.imgHeight = h;
    b.templatePixels = raster::PixelBuffer(w, h);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) setColour(b.templatePixels, x, y, colourOf(rows[std::size_t(y - 1)][x - 1]));
    b.texturePixels = raster::PixelBuffer(w, h);
    b.texturePixels.fill(textureLevel);
    b.outputPixels = raster::PixelBuffer(w, h);
    b.outputPixels.fill(kUntouched);
    b.edgeMapPixels = raster::PixelBuffer(w, h);
    return b;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "," << c.g << "," << c.b; }
inline Rgb pixel(const raster::PixelBuffer& p, int x, int y) { return {p(3, x, y), p(2, x, y), p(1, x, y)}; }
inline const Rgb kUntouchedRgb{kUntouched, kUntouched, kUntouched};

// Every pixel whose grid letter is not `key` still holds kUntouched, the fourth byte everywhere.
inline ::testing::AssertionResult othersUntouched(const raster::PixelBuffer& out, const std::vector<const char*>& rows,
                                                  char key) {
    for (int y = 1; y <= out.height(); ++y) {
        for (int x = 1; x <= out.width(); ++x) {
            const bool other = rows[std::size_t(y - 1)][x - 1] != key;
            if ((other && pixel(out, x, y) != kUntouchedRgb) || out(4, x, y) != kUntouched)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " was written";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace regiongrid
