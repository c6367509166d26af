#include "ramp_table_textures.h"

#include <charconv>
#include <cmath>

#include "column_walk.h"
#include "platform/numeric.h"

namespace textures {

namespace {

// The value as the scratch list keeps it, seven significant decimal digits, read back and
// rounded halves to even.
int readBack(float v) {
    if (!std::isfinite(v)) return platform::roundClamped<int>(v, -32768, 32767);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 7);
    double kept = v;
    std::from_chars(text, written.ptr, kept);
    return platform::roundClamped<int>(kept, -32768, 32767);
}

inline uint8_t sumByte(int a, int b) {
    const int t = a + b;
    return uint8_t(t < 0 ? 0 : t > 255 ? 255 : t);
}

// One more entry than twice the size round the image: 2 * (H + W) + 1.
int tableSize(const raster::PixelBuffer& texture) { return 2 * (texture.height() + texture.width()) + 1; }

std::vector<int> drawnTable(TextureContext& ctx, RampStep step) {
    const int n = tableSize(ctx.texture);
    std::vector<double> draws(std::size_t(n), 0.0);
    if (step == RampStep::Jittered || step == RampStep::Ribbed) ctx.random.fill(draws.data(), draws.size());
    return rampTable(step, ctx.settings.effectDensity, n, draws.data());
}

// Column x sees the table turned x - 1 times: row y takes entry y, the column entry x + 2H.
void composeShifting(TextureContext& ctx, std::vector<int> table) {
    const int h = ctx.texture.height();
    ShiftingRamp ramp(std::move(table));
    walkColumns(ctx, 1, WalkStyle::Plain, [&](int x, GreyStrip& strip) {
        const int column = ramp.at(x + 2 * h);
        for (int y = 1; y <= h; ++y) strip.set(y, sumByte(ramp.at(y), column));
        ramp.shift();
    });
}

// Column x starts its rows at index s, advanced by `advance` per column and wrapped, and
// adds the single entry j = x mod n. A start of -1 reads the last entry first; the next column
// advances from -1.
void composeFromStart(TextureContext& ctx, const std::vector<int>& table, int advance) {
    const int h = ctx.texture.height();
    const int n = int(table.size());
    long long s = 0;
    int j = 0;
    walkColumns(ctx, 1, WalkStyle::Plain, [&](int, GreyStrip& strip) {
        s = wrapStartIndex(s + advance, n);
        j = j + 1 > n - 1 ? 0 : j + 1;
        const int column = table[std::size_t(j)];
        int m = s < 0 ? n - 1 : int(s);
        for (int y = 1; y <= h; ++y) {
            strip.set(y, sumByte(table[std::size_t(m)], column));
            m = m + 1 > n - 1 ? 0 : m + 1;
        }
    });
}

}  // namespace

std::vector<int> rampTable(RampStep step, int density, int count, const double* draws) {
    const double d = density;
    const float tenth = float(d / 10);
    const float k = float(d / 10 + 1);
    const float q = float(d / 100 + 1);
    // How far one step goes, and the rule for a jittered step.
    float size = 0;
    switch (step) {
    case RampStep::Even: size = 128.0f / k; break;
    case RampStep::Jittered: size = 64.0f / q; break;
    case RampStep::Ribbed: size = 64.0f / tenth; break;
    case RampStep::Steep: size = 128.0f / tenth; break;
    }
    const bool jittered = step == RampStep::Jittered || step == RampStep::Ribbed;
    std::vector<int> table;
    table.reserve(std::size_t(count > 0 ? count : 0));
    float v = 0;
    bool rising = true;
    for (int i = 0; i < count; ++i) {
        if (jittered) {
            const double r = draws[i];
            v = rising ? float(size * r + (size + v)) : float((v - size) + size * r);
        } else {
            v = rising ? v + size : v - size;
        }
        if (v > 128) {
            v = 128;
            rising = false;
        }
        if (v < 1) {
            v = 0;
            rising = true;
        }
        table.push_back(readBack(v));
    }
    return table;
}

int wrapStartIndex(long long s, int n) {
    // -1 to n - 1 are the n + 1 remainders: a start inside them stays, one past them comes back.
    const long long period = (long long)n + 1;
    return int((((s + 1) % period) + period) % period - 1);
}

void TexInterference(TextureContext& ctx) { composeShifting(ctx, drawnTable(ctx, RampStep::Even)); }

void TexThrowRug(TextureContext& ctx) { composeShifting(ctx, drawnTable(ctx, RampStep::Jittered)); }

void TexRibMixer(TextureContext& ctx) { composeFromStart(ctx, drawnTable(ctx, RampStep::Ribbed), 30); }

void TexRippleFuse(TextureContext& ctx) {
    composeFromStart(ctx, drawnTable(ctx, RampStep::Steep), ctx.settings.effectDensity);
}

}  // namespace textures
