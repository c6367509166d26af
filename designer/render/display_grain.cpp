/*
 * Darkens each display-key pixel of the output by a random factor between 1 - G and 1, where G
 * comes from the contrast slider. All numbers are drawn at the start, one per display pixel, in
 * column order from the left and top to bottom within a column. A prefix count of display pixels
 * per column lets each band find its own numbers, so the result does not depend on how columns are
 * split across threads. After a cancel, the source is rewound and advanced by the numbers of the
 * columns that ran.
 */
#include "display_grain.h"

#include <algorithm>
#include <vector>

#include "designer/render/edge_scan.h"
#include "platform/numeric.h"

namespace render {

QString displayGrainStage() { return QStringLiteral("Rendering Display Grain..."); }

float grainContrast(const raster::EffectSettings& settings) {
    return float(raster::clampSlider19(8, settings.accentContrast) / 200.0);
}

bool renderDisplayGrainDrawing(raster::RenderBuffers& buffers, const PassSettings& settings, raster::RenderJob& job,
                               const NumberDraws& draw, std::size_t& used) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    startPass(job, displayGrainStage(), H);
    const float G = grainContrast(settings.effects);
    const float rest = 1 - G;

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers, false);
    const int w = extent.width;
    const int h = extent.height;
    const uint32_t display = pixelWordOf(settings.colors.keys.display);
    auto isDisplay = [&](int x, int y) { return pixelWordAt(tpl.row(y) + std::size_t(x - 1) * 4) == display; };

    // first[x]: the number of the first display pixel of column x; first[W + 1] all of them.
    std::vector<std::size_t> first(std::size_t(std::max(W, 0)) + 2, 0);
    // Counts land in first[x + 1], so the prefix sum below makes first[x] the count of display
    // pixels in columns 1 to x - 1.
    raster::forEachPiece(job.threadCount(), std::min(w, W), [&](int from, int to) {
        for (int y = 1; y <= h; ++y)
            for (int x = from; x <= to; ++x) first[std::size_t(x) + 1] += isDisplay(x, y) ? 1 : 0;
    });
    // Example: counts 2, 0, 3 in columns 1 to 3 give first[1..4] = 0, 2, 2, 5.
    for (std::size_t x = 1; x < first.size(); ++x) first[x] += first[x - 1];
    std::vector<double> numbers(first.back());
    // With no display pixels nothing is drawn and the source is untouched.
    if (!numbers.empty()) draw(numbers.data(), numbers.size());

    auto band = [&](int from, int to, int* top) {
        const int last = std::min(to, w);
        if (from > last) return;
        // The next number of each of the band's columns.
        std::vector<std::size_t> next(first.begin() + from, first.begin() + last + 1);
        for (int y = 1; y <= h; ++y) {
            uint8_t* o = out.row(y);
            for (int x = from; x <= last; ++x) {
                if (!isDisplay(x, y)) continue;
                top[x] = std::min(top[x], y);
                const double r = numbers[next[std::size_t(x - from)]++];
                // r lies in [0, 1), so f runs from 1 - G to just under 1; G = 0.5 and r = 0.2 give
                // f = 0.6.
                const float f = float(r * double(G) + double(rest));
                uint8_t* px = o + std::size_t(x - 1) * 4;
                px[2] = platform::roundByte(double(float(px[2]) * f));
                px[1] = platform::roundByte(double(float(px[1]) * f));
                px[0] = platform::roundByte(double(float(px[0]) * f));
            }
        }
    };
    const bool finished = raster::runColumnBands(job, W, H, band, &out);
    // After a stop, columns 1 to previewX ran, held inside 0 to W.
    const int done = finished ? W : std::clamp(int(job.previewX), 0, W);
    used = first[std::size_t(done) + 1];
    return finished;
}

bool renderDisplayGrainFrom(raster::RenderBuffers& buffers, const PassSettings& settings, raster::RenderJob& job,
                            platform::RandomSource& source) {
    // Copy of the source's state, for the rewind after a cancel.
    const platform::RandomSource before = source;
    std::size_t used = 0;
    const bool finished = renderDisplayGrainDrawing(
        buffers, settings, job, [&](double* out, std::size_t n) { source.fill(out, n); }, used);
    if (!finished) {
        // Only the numbers of the columns that ran were taken.
        source = before;
        // Replays `used` numbers through scratch space in chunks of at most 65536; with used = 0
        // nothing is drawn.
        std::vector<double> again(std::min<std::size_t>(used, 1 << 16));
        for (std::size_t left = used; left > 0;) {
            const std::size_t n = std::min(left, again.size());
            source.fill(again.data(), n);
            left -= n;
        }
    }
    return finished;
}

bool renderDisplayGrain(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                        raster::RenderJob& job) {
    // The edge map is not read.
    return renderDisplayGrainFrom(buffers, settings, job, platform::randomSource());
}

}  // namespace render
