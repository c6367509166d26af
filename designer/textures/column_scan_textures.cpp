#include "column_scan_textures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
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

// One draw per row of a column, drawn in row order before the column is worked out.
std::vector<double> columnDraws(int h) { return std::vector<double>(std::size_t(std::max(h, 0))); }

// Steps of the grain worked out at once: a block of columns long enough for every lane.
constexpr int kGrainBlockSteps = kGrainLanes * 768;

}  // namespace

void TexSpeckle(TextureContext& ctx) {
    const double d = ctx.settings.effectDensity;
    const int h = ctx.texture.height();
    std::vector<double> draws = columnDraws(h);
    std::vector<uint8_t> greys(draws.size());
    walkColumns(ctx, 1, WalkStyle::PumpFirst, [&](int, GreyStrip& strip) {
        ctx.random.fill(draws.data(), draws.size());
        for (double& v : draws) v = 255 * v - d + 128;
        holdGreys(draws.data(), greys.data(), draws.size());
        strip.setColumn(greys.data());
    });
}

void TexShadeOfGrey(TextureContext& ctx) {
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
    // Each kind's greys with the rows outermost: panes[t][n][m].
    std::vector<uint8_t> panes(std::size_t(2) * std::size_t(side) * std::size_t(side));
    for (int t = 0; t < 2 && tabled; ++t)
        for (int n = 0; n < side; ++n)
            for (int m = 0; m < side; ++m)
                panes[(std::size_t(t) * std::size_t(side) + std::size_t(n)) * std::size_t(side) + std::size_t(m)] =
                    grey(t, float(m), float(n));
    // The pixel a place of the pane is stored at: rounded and held inside the image.
    auto cursor = [&](float x0, float m, float y0, float n) {
        int xpos = platform::roundClamped<int>(x0 + m, -1, 1 << 30);
        int ypos = platform::roundClamped<int>(y0 + n, -1, 1 << 30);
        raster::clampCursor(xpos, ypos, w, h);
        return std::pair(xpos, ypos);
    };
    // A place's row depends only on the pane's top and its column only on the pane's left, each
    // held inside the image on its own: the rows of every pane down a column of panes once, the
    // columns once for each column of panes.
    std::vector<uint8_t*> rows;
    if (tabled)
        for (float y0 = 1; y0 <= float(h); y0 += s)
            for (int n = 0; n < side; ++n) rows.push_back(ctx.texture.row(cursor(1, 0, y0, float(n)).second));
    std::vector<std::size_t> columns(static_cast<std::size_t>(side));
    // Within a pane the places go row by row: two places that meet at one pixel come from
    // columns held at the same edge and rows held at the same edge, and the last of them in
    // either order is the one furthest right and down.
    static_assert(std::endian::native == std::endian::little);
    const uint32_t fourth = 0xFF000000u;
    int flag = 0;
    for (float x0 = 1; x0 <= float(w); x0 += s) {
        if (tabled)
            for (int m = 0; m < side; ++m) columns[std::size_t(m)] = std::size_t(cursor(x0, float(m), 1, 0).first - 1) * 4;
        uint8_t* const* paneRows = rows.data();
        for (float y0 = 1; y0 <= float(h); y0 += s) {
            const int t = flag == 0 ? 1 : 0;
            if (tabled) {
                const uint8_t* pane = &panes[std::size_t(t) * std::size_t(side) * std::size_t(side)];
                for (int n = 0; n < side; ++n, pane += side) {
                    uint8_t* const row = paneRows[n];
                    for (int m = 0; m < side; ++m) {
                        uint8_t* p = row + columns[std::size_t(m)];
                        uint32_t pixel;
                        std::memcpy(&pixel, p, 4);
                        pixel = (pixel & fourth) | uint32_t(pane[m]) * 0x010101u;
                        std::memcpy(p, &pixel, 4);
                    }
                }
                paneRows += side;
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
    // The threads' greys, and for each of the two ways a column starts (the row count at 1 or
    // at 3, going 1 to 4) all ones on the rows that show a thread (count 4).
    std::vector<uint8_t> threadGreys(std::size_t(std::max(h, 0)));
    std::vector<uint8_t> threadRows[2] = {threadGreys, threadGreys};
    for (int y = 1; y <= h; ++y) {
        threadGreys[std::size_t(y - 1)] = greyOf(threads[std::size_t(y)]);
        threadRows[0][std::size_t(y - 1)] = (y - 1) % 4 == 3 ? 0xFF : 0;
        threadRows[1][std::size_t(y - 1)] = (y + 1) % 4 == 3 ? 0xFF : 0;
    }
    std::vector<uint8_t> greys(threadGreys.size());
    int flag = 0;
    walkColumns(ctx, 1, WalkStyle::Plain, [&](int, GreyStrip& strip) {
        const uint8_t* threadRow = threadRows[flag].data();
        flag = flag == 0 ? 1 : 0;
        const uint8_t m = greyOf(float((255 - d) * ctx.random.next() + d));
        for (std::size_t i = 0; i < greys.size(); ++i)
            greys[i] = uint8_t((threadRow[i] & threadGreys[i]) | (~threadRow[i] & m));
        strip.setColumn(greys.data());
    });
}

void TexWildWest(TextureContext& ctx) {
    const int b = ctx.settings.effectDensity;
    const double half = b / 2.0;
    const int h = ctx.texture.height();
    // Each row's value in the previous column, rounded down; a row goes on from its own value
    // alone, so a column is worked out row by row in one loop.
    std::vector<int> rows(std::size_t(std::max(h, 0)), 0);
    std::vector<double> draws = columnDraws(h);
    std::vector<uint8_t> greys(draws.size());
    walkColumns(ctx, -10, WalkStyle::RunIn, [&](int i, GreyStrip& strip) {
        ctx.random.fill(draws.data(), draws.size());
        if (i == -10) {
            for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = int(draws[r] * 255);  // 0..255: rounded down
            return;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) draws[r] = rows[r] + b * draws[r] - half;
        holdGreys(draws.data(), greys.data(), draws.size());
        for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = int(draws[r]);  // rounded down: 0..255
        if (i > 0) strip.setColumn(greys.data());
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
