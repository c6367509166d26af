/*
 * Reference versions of four column-scan texture generators, written as plain nested loops over
 * columns and then rows, counting from 1. Each visited pixel takes one random draw, including the
 * lead-in columns that are worked out but never stored. The generators under test must give the
 * same bytes and leave the random source at the same place.
 */
#pragma once
// The column-scan generators as plain walks: one column after another, one draw after another,
// each pixel stored as it is worked out. The generators must give the same bytes and leave the
// random source at the same place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "designer/raster/pixel_buffer.h"
#include "platform/numeric.h"
#include "platform/random_source.h"

namespace plainscan {

// Each grey is 255 * draw - d + 128, clamped to 0 to 255, so d = 128 gives 255 * draw.
inline void speckle(raster::PixelBuffer& t, int d, platform::RandomSource& random) {
    for (int x = 1; x <= t.width(); ++x)
        for (int y = 1; y <= t.height(); ++y)
            t.setGrey(x, y, platform::roundByte(std::clamp(255 * random.next() - d + 128, 0.0, 255.0)));
}

inline void woodGrain(raster::PixelBuffer& t, int d, platform::RandomSource& random) {
    // The source is reseeded from the clock first, so any earlier seed does not fix the result.
    random.seedFromClock();
    float v = 195.0f;
    for (int x = 1; x <= t.width(); ++x)
        for (int y = 1; y <= t.height(); ++y) {
            // A random walk starting at 195 that steps by up to d / 2 either way and is clamped to
            // 64 to 255. It runs down each column and carries over into the next column.
            v = std::clamp(float((random.next() * d + v) - d / 2.0), 64.0f, 255.0f);
            t.setGrey(x, y, platform::roundByte(v));
        }
}

inline void wildWest(raster::PixelBuffer& t, int b, platform::RandomSource& random) {
    // Rows are indexed from 1 to h, and slot 0 is unused.
    std::vector<int> rows(std::size_t(t.height()) + 1, 0);
    // Columns -10 to 0 are eleven lead-in columns that set up each row's walk before column 1 is
    // stored.
    for (int i = -10; i <= t.width(); ++i)
        for (int r = 1; r <= t.height(); ++r) {
            const double draw = random.next();
            const double f = i == -10 ? draw * 255 : std::clamp(rows[std::size_t(r)] + b * draw - b / 2.0, 0.0, 255.0);
            // The carried value is floored, while the stored pixel is rounded.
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
                // The row below comes from the previous column, and the last row uses itself. The
                // row above is this column's newly floored value, and 0 for row 1.
                const int below = rows[std::size_t(r < h ? r + 1 : r)];
                v = rows[std::size_t(r)] / 2.0 + below / 4.0 + above / 4.0 + b * draw - b / 2.0;
                // Scaling by 1.0042 brightens each step slightly before the clamp.
                v = std::clamp(v * 1.0042, 0.0, 255.0);
                above = int(std::floor(v));
            }
            values[std::size_t(r)] = v;
        }
        // Rows are updated only after the whole column is worked out, so the row below still reads
        // the previous column.
        for (int r = 1; r <= h; ++r) {
            rows[std::size_t(r)] = int(std::floor(values[std::size_t(r)]));
            if (i > 0) t.setGrey(i, r, platform::roundByte(values[std::size_t(r)]));
        }
    }
}

}  // namespace plainscan
