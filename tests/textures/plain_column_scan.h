#pragma once
// The column-scan generators as plain walks: one column after another, one draw after another,
// each pixel stored as it is worked out. The generators must give the same bytes and leave the
// random source at the same place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "platform/numeric.h"
#include "platform/random_source.h"

namespace plainscan {

inline void speckle(raster::PixelBuffer& t, int d, platform::RandomSource& random) {
    for (int x = 1; x <= t.width(); ++x)
        for (int y = 1; y <= t.height(); ++y)
            t.setGrey(x, y, platform::roundByte(std::clamp(255 * random.next() - d + 128, 0.0, 255.0)));
}

inline void woodGrain(raster::PixelBuffer& t, int d, platform::RandomSource& random) {
    random.seedFromClock();
    float v = 195.0f;
    for (int x = 1; x <= t.width(); ++x)
        for (int y = 1; y <= t.height(); ++y) {
            v = std::clamp(float((random.next() * d + v) - d / 2.0), 64.0f, 255.0f);
            t.setGrey(x, y, platform::roundByte(v));
        }
}

inline void wildWest(raster::PixelBuffer& t, int b, platform::RandomSource& random) {
    std::vector<int> rows(std::size_t(t.height()) + 1, 0);
    for (int i = -10; i <= t.width(); ++i)
        for (int r = 1; r <= t.height(); ++r) {
            const double draw = random.next();
            const double f = i == -10 ? draw * 255 : std::clamp(rows[std::size_t(r)] + b * draw - b / 2.0, 0.0, 255.0);
            rows[std::size_t(r)] = int(std::floor(f));
            if (i > 0) t.setGrey(i, r, platform::roundByte(f));
        }
}

inline void stormCloud(raster::PixelBuffer& t, int b, platform::RandomSource& random) {
    const int h = t.height();
    std::vector<int> rows(std::size_t(h) + 1, 0);
    std::vector<double> values(std::size_t(h) + 1, 0);
    for (int i = -40; i <= t.width(); ++i) {
        int above = 0;
        for (int r = 1; r <= h; ++r) {
            const double draw = random.next();
            double v;
            if (i == -40) {
                v = draw * 255;
            } else {
                const int below = rows[std::size_t(r < h ? r + 1 : r)];
                v = rows[std::size_t(r)] / 2.0 + below / 4.0 + above / 4.0 + b * draw - b / 2.0;
                v = std::clamp(v * 1.0042, 0.0, 255.0);
                above = int(std::floor(v));
            }
            values[std::size_t(r)] = v;
        }
        for (int r = 1; r <= h; ++r) {
            rows[std::size_t(r)] = int(std::floor(values[std::size_t(r)]));
            if (i > 0) t.setGrey(i, r, platform::roundByte(values[std::size_t(r)]));
        }
    }
}

inline void fabricWeave(raster::PixelBuffer& t, int density, platform::RandomSource& random) {
    const float d = float(density);
    std::vector<float> threads(std::size_t(t.height()) + 1);
    for (float& thread : threads) thread = float(d + (255 - d) * random.next());
    int flag = 0;
    for (int x = 1; x <= t.width(); ++x) {
        int c = flag == 0 ? 1 : 3;
        flag = flag == 0 ? 1 : 0;
        const float m = float((255 - d) * random.next() + d);
        for (int y = 1; y <= t.height(); ++y) {
            t.setGrey(x, y, platform::roundByte(c == 4 ? threads[std::size_t(y)] : m));
            c = c == 4 ? 1 : c + 1;
        }
    }
}

// Panes of size + 1 pixels a side, every place stored at its rounded and held cursor.
inline void crazyPane(raster::PixelBuffer& t, int density, platform::RandomSource&) {
    const float s = float(density);
    const double k = (255.0 / s) / 2;
    int flag = 0;
    for (float x0 = 1; x0 <= float(t.width()); x0 += s) {
        for (float y0 = 1; y0 <= float(t.height()); y0 += s) {
            const int kind = flag == 0 ? 1 : 0;
            for (float m = 0; m <= s; m += 1)
                for (float n = 0; n <= s; n += 1) {
                    const float v = kind == 1 ? float((std::fabs(m - s) + std::fabs(n - s)) * k)
                                              : float((std::fabs(m) + std::fabs(n)) * k);
                    int xpos = platform::roundClamped<int>(x0 + m, -1, 1 << 30);
                    int ypos = platform::roundClamped<int>(y0 + n, -1, 1 << 30);
                    raster::clampCursor(xpos, ypos, t.width(), t.height());
                    t.setGrey(xpos, ypos, platform::roundByte(std::clamp(double(v), 0.0, 255.0)));
                }
            flag = kind;
        }
        flag = flag == 0 ? 1 : 0;
    }
}

}  // namespace plainscan
