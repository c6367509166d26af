/*
 * Darkens the texture, or with reverse brightens it, in streaks that restart wherever the
 * template's colour changes while walking down each column. makeStreakLengths draws a rate per row
 * first; weatherTexture blends a row's stored rate with a fresh draw at each colour change and
 * stores the blend back, so with high smoothness the next column at that row takes a similar rate.
 * The second overload takes its draws from the program's random source.
 */
#include "weathering.h"

#include <algorithm>

#include "platform/numeric.h"

namespace textures {

std::vector<double> makeStreakLengths(int pictureHeight, int imgHeight, int reach, const UniformDraw& draw) {
    const int drawn = std::max(pictureHeight, 0) + 11;
    // At least imgHeight + 11 entries, so rates[y] is in range for every row y up to h; only the
    // first pictureHeight + 11 get draws, the rest stay 0.
    const int size = std::max(drawn, std::max(imgHeight, 0) + 11);
    std::vector<double> rates(std::size_t(size), 0.0);
    const double amount = reach / 100.0;
    // Each rate is reach/100 times a draw, rounded to float precision.
    for (int i = 0; i < drawn; ++i) rates[std::size_t(i)] = static_cast<float>(draw() * amount);
    return rates;
}

bool weatherTexture(const raster::PixelBuffer& templatePixels, raster::PixelBuffer& texturePixels, int pictureHeight,
                    const WeatherParameters& parameters, const UniformDraw& draw, raster::RenderJob& job) {
    job.previewY = 3;
    job.setStage(kRenderingWeathering);
    job.pumpEvents();
    const int w = std::min(templatePixels.width(), texturePixels.width());
    const int h = std::min(templatePixels.height(), texturePixels.height());
    std::vector<double> rates = makeStreakLengths(pictureHeight, h, parameters.reach, draw);
    const double amount = (100 - parameters.reach) / 100.0;     // KillAmt
    const double smoothness = parameters.smoothness / 100.0;    // KillSmooth
    constexpr double kToGrey = 255.0 / 16777215.0;
    double factor = 1;  // KillVal
    double rate = 0;    // KillRat
    // previous carries over from one column to the next, so a column whose top matches the last
    // colour seen keeps its streak; starting at 0, a black first pixel causes no reset and factor
    // stays 1 with rate 0.
    int32_t previous = 0;
    const std::size_t tplStride = std::size_t(templatePixels.width()) * 4;
    const std::size_t texStride = std::size_t(texturePixels.width()) * 4;
    for (int x = 1; x <= w; ++x) {
        const uint8_t* t = templatePixels.data() + std::size_t(x - 1) * 4;
        uint8_t* p = texturePixels.data() + std::size_t(x - 1) * 4;
        for (int y = 1; y <= h; ++y, t += tplStride, p += texStride) {
            const int32_t c = int32_t(t[2]) | (int32_t(t[1]) << 8) | (int32_t(t[0]) << 16);
            if (c != previous) {
                previous = c;
                factor = 0.1;
                const double u = draw();
                // E.g. smoothness 0.75: three quarters of the rate stored for this row, one
                // quarter a new draw times (100 - reach)/100.
                rate = rates[std::size_t(y)] * smoothness + u * amount * (1 - smoothness);
                rates[std::size_t(y)] = rate;
            }
            factor += rate;
            if (factor > 1) factor = 1;
            // kToGrey maps the 24-bit value to 0..255; a grey pixel with every channel g maps to
            // g, since g·65793·255/16777215 = g.
            const double base = double(int32_t(p[2]) | (int32_t(p[1]) << 8) | (int32_t(p[0]) << 16)) * kToGrey;
            // E.g. factor 0.1 on grey 100: 10 normally; reversed 100 + 0.9·196 = 276.4, which
            // rounds to 276, so that pixel keeps its value.
            const double v = parameters.reverse ? base + (1 - factor) * 196 : base * factor;
            const double r = platform::roundHalfEven(v);
            // A value above 255 leaves the pixel as it was.
            if (r <= 255) p[0] = p[1] = p[2] = static_cast<uint8_t>(r);
        }
        // A stop ends the walk, keeping the columns already done.
        if (!job.columnDone(raster::columnPercent(x, w), x)) return false;
    }
    return true;
}

bool weatherTexture(const raster::PixelBuffer& templatePixels, raster::PixelBuffer& texturePixels, int pictureHeight,
                    const WeatherParameters& parameters, platform::RandomSource& random, raster::RenderJob& job) {
    return weatherTexture(templatePixels, texturePixels, pictureHeight, parameters, [&random] { return random.next(); },
                          job);
}

}  // namespace textures
