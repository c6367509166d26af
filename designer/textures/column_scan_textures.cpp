#include "column_scan_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chain_segments.h"
#include "column_walk.h"
#include "platform/numeric.h"

namespace textures {

namespace {

// A grey already clamped to 0..255, rounded halves to even.
inline uint8_t greyOf(double v) { return platform::roundByte(v); }

// std::clamp(v, 0.0, 255.0), in a form the compiler keeps free of branches.
inline double clamp255(double v) { return std::min(std::max(v, 0.0), 255.0); }

// v rounded down; for the 0..255 of the generators the truncation is the floor.
inline int floorInt(double v) {
    if (v >= 0 && v < 2147483648.0) return int(v);
    return platform::floorTo<int>(v).value_or(0);
}

// One draw per row of a column, drawn in row order before the column is worked out.
std::vector<double> columnDraws(int h) { return std::vector<double>(std::size_t(std::max(h, 0))); }

// Steps of the grain worked out at once: a block of columns long enough for every lane.
constexpr int kGrainBlockSteps = kGrainLanes * 768;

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
    // No draws and no progress: the order of the stores does not show.
    ctx.texture.fillGrey(grey);
}

void TexWoodGrain(TextureContext& ctx) {
    const int d = ctx.settings.effectDensity;
    float v = 195.0f;
    ctx.random.seedFromClock();
    const int w = ctx.texture.width();
    const int h = ctx.texture.height();
    // The grain runs on from the bottom of a column to the top of the next, so a block of
    // columns is drawn and worked out at once (chain_segments.h), then written column by column.
    const int block = std::clamp(kGrainBlockSteps / std::max(h, 1), 1, std::max(w, 1));
    std::vector<double> draws(std::size_t(block) * std::size_t(std::max(h, 0)) + kGrainLanes);
    std::vector<float> grains;
    std::vector<double> scaled;
    ChainShape shape;
    platform::RandomSource blockStart = ctx.random;  // where the block's draws begin
    int first = 1, last = 0, reached = 0;
    const bool done = walkColumns(ctx, 1, WalkStyle::Plain, [&](int x, GreyStrip& strip) {
        if (x > last) {
            blockStart = ctx.random;
            first = x;
            last = std::min(w, x + block - 1);
            shape = grainShape((last - first + 1) * h);
            ctx.random.fill(draws.data(), std::size_t(shape.steps));
            std::fill(draws.begin() + shape.steps, draws.begin() + std::ptrdiff_t(shape.slotCount()), 0.0);
            v = grainChain(shape, draws.data(), d, v, grains, scaled);
        }
        reached = x;
        const int top = (x - first) * h;  // the step of row 1
        shape.forSteps(top, h, [&](int i, std::size_t slot) { strip.set(i - top + 1, greyOf(grains[slot])); });
    });
    // Stopped inside a block: the source goes back to where the walk is after the last column.
    if (!done && reached < last) {
        ctx.random = blockStart;
        ctx.random.fill(draws.data(), std::size_t(reached - first + 1) * std::size_t(h));
    }
}

void TexCrazyPane(TextureContext& ctx) {
    raster::RenderJob& job = ctx.job;
    job.clearKillIt();
    const float s = float(ctx.settings.effectDensity);
    const int w = ctx.texture.width();
    const int h = ctx.texture.height();
    const double k = (255.0 / s) / 2;
    auto grey = [&](int t, float m, float n) {
        const float v = t == 1 ? float((std::fabs(m - s) + std::fabs(n - s)) * k) : float((std::fabs(m) + std::fabs(n)) * k);
        return greyOf(clamp255(v));
    };
    // A pane's greys depend only on its kind and the place in it; for a whole-number size they
    // are worked out once, with the rows each pane reaches, and stored straight into the rows.
    const bool tabled = s >= 1 && s <= 1024 && s == std::floor(s);
    const int side = tabled ? int(s) + 1 : 0;
    std::vector<uint8_t> panes(std::size_t(2) * std::size_t(side) * std::size_t(side));
    for (int t = 0; t < 2 && tabled; ++t)
        for (int m = 0; m < side; ++m)
            for (int n = 0; n < side; ++n)
                panes[(std::size_t(t) * std::size_t(side) + std::size_t(m)) * std::size_t(side) + std::size_t(n)] =
                    grey(t, float(m), float(n));
    std::vector<uint8_t*> rows(static_cast<std::size_t>(side), nullptr);
    // The pixel a place of the pane is stored at: rounded and held inside the image.
    auto cursor = [&](float x0, float m, float y0, float n) {
        int xpos = platform::roundClamped<int>(x0 + m, -1, 1 << 30);
        int ypos = platform::roundClamped<int>(y0 + n, -1, 1 << 30);
        raster::clampCursor(xpos, ypos, w, h);
        return std::pair(xpos, ypos);
    };
    int flag = 0;
    for (float x0 = 1; x0 <= float(w); x0 += s) {
        for (float y0 = 1; y0 <= float(h); y0 += s) {
            const int t = flag == 0 ? 1 : 0;
            if (tabled) {
                for (int n = 0; n < side; ++n) rows[std::size_t(n)] = ctx.texture.row(cursor(x0, 0, y0, float(n)).second);
                const uint8_t* pane = &panes[std::size_t(t) * std::size_t(side) * std::size_t(side)];
                for (int m = 0; m < side; ++m, pane += side) {
                    const std::size_t at = std::size_t(cursor(x0, float(m), y0, 0).first - 1) * 4;
                    for (int n = 0; n < side; ++n) {
                        uint8_t* p = rows[std::size_t(n)] + at;
                        p[0] = p[1] = p[2] = pane[n];
                    }
                }
            } else {
                for (float m = 0; m <= s; m += 1) {
                    for (float n = 0; n <= s; n += 1) {
                        const auto [xpos, ypos] = cursor(x0, m, y0, n);
                        ctx.texture.setGrey(xpos, ypos, grey(t, m, n));
                    }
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
    std::vector<double> draws = columnDraws(h);
    // A column's rows are the chain's steps (chain_segments.h), each kept at its slot.
    const ChainShape shape = cloudShape(h);
    const std::size_t size = shape.slotCount();
    const std::size_t lanes = std::size_t(shape.lanes);
    std::vector<double> values(size);
    // The previous column's values rounded down, at their slots; the slot after a row's holds
    // the row below it: one more step for the row below each segment's last, and the last row
    // stands for the row below it. Before the first column, all 0.
    std::vector<int> whole(size + lanes, 0);
    // What a row takes from the previous column and its draw, added up in the row's order.
    std::vector<double> fromLeft(size);
    std::vector<double> drawn(size);
    walkColumns(ctx, -40, WalkStyle::RunIn, [&](int i, GreyStrip& strip) {
        ctx.random.fill(draws.data(), draws.size());
        if (i == -40) {
            shape.forSteps(0, h, [&](int r, std::size_t slot) { values[slot] = draws[std::size_t(r)] * 255; });
        } else {
            shape.forSteps(0, h, [&](int r, std::size_t slot) { drawn[slot] = b * draws[std::size_t(r)]; });
            for (std::size_t at = 0; at < size; ++at) fromLeft[at] = whole[at] / 2.0 + whole[at + lanes] / 4.0;
            cloudChain(shape, fromLeft.data(), drawn.data(), b / 2.0, values.data());
        }
        if (h == 0) return;
        for (std::size_t at = 0; at < size; ++at) whole[at] = int(values[at]);  // rounded down: in 0..255
        for (std::size_t k = 0; k + 1 < lanes; ++k) whole[size + k] = whole[k + 1];
        const std::size_t last = shape.slot(h - 1);
        whole[last + lanes] = whole[last];
        if (i > 0) shape.forSteps(0, h, [&](int r, std::size_t slot) { strip.set(r + 1, greyOf(values[slot])); });
    });
}

}  // namespace textures
