#pragma once
// Small templates for the region passes' tests, written as ASCII grids: f form area, a flat area,
// b buttons, d display, t text, g glow text; anything else (l) a black line pixel. The output
// starts at kUntouched everywhere, so that a pass's writes show.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "designer/raster/layers.h"
#include "designer/render/key_colors.h"

namespace regiongrid {

inline const render::KeyColors kKeys{0x808080, 0x00FFFF, 0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00};
inline constexpr uint8_t kUntouched = 77;

// The grid's key colours, the skin colours all 0.
inline render::RenderColors keyColours() {
    render::RenderColors c;
    c.keys = kKeys;
    return c;
}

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

// A random template of blocks of the letters in `letters` on `ground`, a random texture and a
// random map of 0, 1 and 255 (a map need not be right for a pass to follow it).
inline raster::RenderBuffers randomBuffers(std::mt19937& rng, int w, int h, char ground, const std::string& letters) {
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<std::string> rows(std::size_t(h), std::string(std::size_t(w), ground));
    for (int blocks = in(1, 12); blocks > 0; --blocks) {
        const char c = letters[std::size_t(in(0, int(letters.size()) - 1))];
        const int x0 = in(0, w - 1), y0 = in(0, h - 1);
        const int bw = in(1, std::max(1, w / 2)), bh = in(1, std::max(1, h / 2));
        for (int y = y0; y < std::min(h, y0 + bh); ++y)
            for (int x = x0; x < std::min(w, x0 + bw); ++x) rows[std::size_t(y)][std::size_t(x)] = c;
    }
    std::vector<const char*> grid;
    for (const std::string& r : rows) grid.push_back(r.c_str());
    raster::RenderBuffers b = gridBuffers(grid);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            for (int ch = 1; ch <= 3; ++ch) b.texturePixels(ch, x, y) = uint8_t(in(0, 255));
            const int m = in(0, 2);
            b.edgeMapPixels.setGrey(x, y, m == 0 ? 0 : m == 1 ? 1 : 255);
        }
    return b;
}

// 255 where no pixel within `reach` (in a square) has another colour or lies past the picture,
// 0 elsewhere: a map that is right for every pass of that reach.
inline void rightEdgeMap(raster::RenderBuffers& b, int reach) {
    const int W = b.imgWidth, H = b.imgHeight;
    for (int y = 1; y <= H; ++y)
        for (int x = 1; x <= W; ++x) {
            const int32_t own = b.templatePixels.colorAt(x, y);
            bool clear = x > reach && y > reach && x + reach <= W && y + reach <= H;
            for (int dy = -reach; clear && dy <= reach; ++dy)
                for (int dx = -reach; clear && dx <= reach; ++dx) clear = b.templatePixels.colorAt(x + dx, y + dy) == own;
            b.edgeMapPixels.setGrey(x, y, clear ? 255 : 0);
        }
}

}  // namespace regiongrid
