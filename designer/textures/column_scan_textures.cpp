#include "column_scan_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "column_walk.h"
#include "platform/numeric.h"

namespace textures {

namespace {

// A grey already clamped to 0..255, rounded halves to even.
inline uint8_t greyOf(double v) { return platform::roundByte(v); }

// Stores such a grey into red, green and blue.
inline void storeGrey(raster::PixelBuffer& texture, int x, int y, double v) { texture.setGrey(x, y, greyOf(v)); }

inline double clamp255(double v) { return std::clamp(v, 0.0, 255.0); }

// Int(v); for the 0..255 of the generators the truncation is the floor.
inline int floorInt(double v) {
    if (v >= 0 && v < 2147483648.0) return int(v);
    return platform::floorTo<int>(v).value_or(0);
}

// One draw per row of a column, drawn in row order before the column is worked out.
std::vector<double> columnDraws(int h) { return std::vector<double>(std::size_t(std::max(h, 0))); }

}  // namespace

void TexSpeckle(TextureContext& ctx) {
    const double d = ctx.settings.effectDensity;
    const int h = ctx.texture.height();
    std::vector<double> draws = columnDraws(h);
    walkColumns(ctx, 1, WalkStyle::PumpFirst, [&](int, GreyStrip& strip) {
        ctx.random.fill(draws.data(), draws.size());
        for (int y = 1; y <= h; ++y) strip.set(y, greyOf(clamp255(255 * draws[std::size_t(y - 1)] - d + 128)));
    });
}

void TexShadeOfGrey(TextureContext& ctx) {
    ctx.job.clearKillIt();
    const uint8_t grey = platform::roundClamped<uint8_t>(ctx.settings.effectDensity, 0, 255);
    // No draws and no progress: the order of the stores does not show, so rows are filled.
    const int w = ctx.texture.width();
    const int h = ctx.texture.height();
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) ctx.texture.setGrey(x, y, grey);
}

void TexWoodGrain(TextureContext& ctx) {
    const int d = ctx.settings.effectDensity;
    float v = 195.0f;
    ctx.random.seedFromClock();
    const int h = ctx.texture.height();
    std::vector<double> draws = columnDraws(h);
    walkColumns(ctx, 1, WalkStyle::Plain, [&](int, GreyStrip& strip) {
        ctx.random.fill(draws.data(), draws.size());
        for (int y = 1; y <= h; ++y) {
            v = float((draws[std::size_t(y - 1)] * d + v) - d / 2.0);
            v = std::clamp(v, 64.0f, 255.0f);
            strip.set(y, greyOf(v));
        }
    });
}

void TexCrazyPane(TextureContext& ctx) {
    raster::RenderJob& job = ctx.job;
    job.clearKillIt();
    const float s = float(ctx.settings.effectDensity);
    const int w = ctx.texture.width();
    const int h = ctx.texture.height();
    const double k = (255.0 / s) / 2;
    int flag = 0;
    for (float x0 = 1; x0 <= float(w); x0 += s) {
        for (float y0 = 1; y0 <= float(h); y0 += s) {
            const int t = flag == 0 ? 1 : 0;
            for (float m = 0; m <= s; m += 1) {
                for (float n = 0; n <= s; n += 1) {
                    const float v = t == 1 ? float((std::fabs(m - s) + std::fabs(n - s)) * k)
                                           : float((std::fabs(m) + std::fabs(n)) * k);
                    int xpos = platform::roundClamped<int>(x0 + m, -1, 1 << 30);
                    int ypos = platform::roundClamped<int>(y0 + n, -1, 1 << 30);
                    raster::clampCursor(xpos, ypos, w, h);
                    storeGrey(ctx.texture, xpos, ypos, clamp255(v));
                }
            }
            flag = t;
        }
        flag = flag == 0 ? 1 : 0;
        job.previewX = x0;
        job.updateProgress(raster::columnPercent(int(x0), w));
        if (job.killIt()) {
            job.cancelRender();
            return;
        }
    }
}

void TexFabricWeave(TextureContext& ctx) {
    const float d = float(ctx.settings.effectDensity);
    const int h = ctx.texture.height();
    std::vector<float> threads(std::size_t(h) + 1);
    for (float& thread : threads) thread = float(d + (255 - d) * ctx.random.next());
    int flag = 0;
    walkColumns(ctx, 1, WalkStyle::Plain, [&](int, GreyStrip& strip) {
        int c;
        if (flag == 0) {
            c = 1;
            flag = 1;
        } else {
            c = 3;
            flag = 0;
        }
        const float m = float((255 - d) * ctx.random.next() + d);
        for (int y = 1; y <= h; ++y) {
            strip.set(y, greyOf(c == 4 ? threads[std::size_t(y)] : m));
            c = c == 4 ? 1 : c + 1;
        }
    });
}

void TexWildWest(TextureContext& ctx) {
    const int b = ctx.settings.effectDensity;
    const int h = ctx.texture.height();
    std::vector<int> rows(std::size_t(h) + 1, 0);
    std::vector<double> draws = columnDraws(h);
    walkColumns(ctx, -10, WalkStyle::RunIn, [&](int i, GreyStrip& strip) {
        ctx.random.fill(draws.data(), draws.size());
        for (int r = 1; r <= h; ++r) {
            const double draw = draws[std::size_t(r - 1)];
            double f;
            if (i == -10)
                f = draw * 255;
            else
                f = clamp255(rows[std::size_t(r)] + b * draw - b / 2.0);
            rows[std::size_t(r)] = floorInt(f);
            if (i > 0) strip.set(r, greyOf(f));
        }
    });
}

void TexStormCloud(TextureContext& ctx) {
    const int b = ctx.settings.effectDensity;
    const int h = ctx.texture.height();
    // Entry 0, above the top row, stays 0. The row below the last row has no entry of its
    // own: the last row uses its own value of the previous column.
    std::vector<int> rows(std::size_t(h) + 1, 0);
    std::vector<double> draws = columnDraws(h);
    walkColumns(ctx, -40, WalkStyle::RunIn, [&](int i, GreyStrip& strip) {
        ctx.random.fill(draws.data(), draws.size());
        for (int r = 1; r <= h; ++r) {
            const double draw = draws[std::size_t(r - 1)];
            double v;
            if (i == -40) {
                v = draw * 255;
            } else {
                const int below = rows[std::size_t(r < h ? r + 1 : r)];
                v = rows[std::size_t(r)] / 2.0 + below / 4.0 + rows[std::size_t(r - 1)] / 4.0 +
                    b * draw - b / 2.0;
                v = clamp255(v * 1.0042);
            }
            rows[std::size_t(r)] = floorInt(v);
            if (i > 0) strip.set(r, greyOf(v));
        }
    });
}

}  // namespace textures
