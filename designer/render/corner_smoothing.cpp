#include "corner_smoothing.h"

#include <bit>
#include <cstring>
#include <vector>

#include "designer/render/edge_scan.h"
#include "platform/numeric.h"

namespace render {

namespace {

// The pixel's blue, green and red as pixelWordAt gives them, in one load.
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");
inline uint32_t colourWord(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v & 0xFFFFFFu;
}

}  // namespace

QString cornerSmoothingStage() { return QStringLiteral("Rendering Corner Smoothing..."); }

uint8_t smoothedCorner(int centre, int diagonalSum) {
    // The weights are the decimal constants, summing to 0.9999.
    const float v = float(centre * 0.3333 + (float(diagonalSum) / 4.0f) * 0.6666);
    return platform::roundByte(double(v));
}

bool smoothCorners(raster::RenderBuffers& buffers, const PassSettings& settings, raster::RenderJob& job, int mode) {
    const int W = buffers.imgWidth;
    startPass(job, cornerSmoothingStage(), buffers.imgHeight);
    job.previewY = 0;

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers, false);
    const int w = extent.width;
    const int h = extent.height;
    const uint32_t text = pixelWordOf(settings.colors.keys.text);
    const uint32_t glow = pixelWordOf(settings.colors.keys.glow);
    const bool plusText = mode != 0;

    // The corner test reads only the template: the rows of each column's corner pixels, found on
    // every thread first. Column x's list holds rows in ascending order.
    std::vector<std::vector<int>> corners(std::size_t(std::max(w, 0)) + 1);
    if (w >= 3 && h >= 3) {
        raster::forEachPiece(job.threadCount(), w - 2, [&](int first, int last) {
            const int x0 = first + 1;
            const int x1 = last + 1;
            for (int y = 2; y <= h - 1; ++y) {
                const uint8_t* above = tpl.row(y - 1);
                const uint8_t* here = tpl.row(y);
                const uint8_t* below = tpl.row(y + 1);
                for (int x = x0; x <= x1; ++x) {
                    // The tests only combine, so the rarest (a corner) comes first.
                    const std::size_t at = std::size_t(x - 1) * 4;
                    const uint32_t L = colourWord(here + at - 4);
                    const uint32_t R = colourWord(here + at + 4);
                    if (L == R) continue;
                    const uint32_t D = colourWord(below + at);
                    const uint32_t U = colourWord(above + at);
                    if (D == U) continue;
                    const uint32_t own = colourWord(here + at);
                    if (own == text || own == glow) continue;
                    if (!plusText && (L == text || L == glow || R == text || R == glow || D == text || D == glow ||
                                      U == text || U == glow))
                        continue;
                    corners[std::size_t(x)].push_back(y);
                }
            }
        });
    }

    // The smoothing itself in column order on this thread: a pixel reads the diagonal
    // neighbours of column x - 1 as they were smoothed.
    for (int x = 2; x <= W - 1; ++x) {
        if (x <= w - 1) {
            for (const int y : corners[std::size_t(x)]) {
                const uint8_t* up = out.row(y - 1) + std::size_t(x - 1) * 4;
                const uint8_t* down = out.row(y + 1) + std::size_t(x - 1) * 4;
                uint8_t* c = out.row(y) + std::size_t(x - 1) * 4;
                uint8_t v[3];
                for (int k = 2; k >= 0; --k)
                    v[k] = smoothedCorner(c[k], up[k - 4] + down[k - 4] + up[k + 4] + down[k + 4]);
                c[2] = v[2];
                c[1] = v[1];
                c[0] = v[0];
            }
        }
        if (!job.columnDone(raster::columnPercent(x, W), x)) return false;
    }
    return true;
}

}  // namespace render
