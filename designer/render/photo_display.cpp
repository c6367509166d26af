/*
 * Shades each Display-key pixel by the photo tone rule times an edge fade. firstOutside walks the
 * eight rays outward, starting at the first square that AreaCounts reports holding a non-display
 * pixel. It returns the first distance at which any ray meets one. Pixels with none in reach, or
 * with a reach of 0, use a table precomputed at a factor of 1. All others are computed per channel
 * with their fade.
 */
#include "photo_display.h"

#include <algorithm>

#include "designer/render/area_counts.h"
#include "designer/render/edge_scan.h"
#include "designer/render/photo_tone.h"

namespace render {
namespace {

// The eight rays in probe order.
constexpr int kRays[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

// The distance of the first ray probe that meets a pixel outside the display, 0 when none does
// within reach. Every probe at distance d lies in the square of half-width d cut to the image,
// so the walk starts where that square first holds an outside pixel.
int firstOutside(const AreaCounts& counts, int x, int y, int reach) {
    const int w = counts.width();
    const int h = counts.height();
    // A result of 0 from nearestSquare fails d >= 1, so the loop ends at once and 0 is returned.
    for (int d = counts.nearestSquare(x, y, reach); d >= 1 && d <= reach; ++d) {
        for (const auto& ray : kRays) {
            // A ray past the image is clamped onto the border, so it reads border pixels again and
            // again rather than the void.
            const int px = std::clamp(x + ray[0] * d, 1, w);
            const int py = std::clamp(y + ray[1] * d, 1, h);
            // Only the distance is returned, so which ray hits first changes nothing.
            if (counts.outside(px, py)) return d;
        }
    }
    return 0;
}

}  // namespace

PhotoDisplayParams photoDisplayParams(const raster::EffectSettings& s) {
    PhotoDisplayParams p;
    p.reach = raster::clampSlider(8, s.weatherReach);
    p.shade = float(raster::clampSlider(9, s.weatherSmoothness) / 50.0);
    // With a reach of 0 the step stays 0 and the rays are never walked. Example: R = 15 and s =
    // 0.5 give a step of 0.5 / 15, so d = 1 gives F = 0.5 and d = 15 gives about 0.967.
    if (p.reach > 0) p.step = (1.0f - p.shade) / float(p.reach);
    return p;
}

bool renderPhotoDisplay(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                        raster::RenderJob& job) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    startPass(job, QStringLiteral("Rendering Display..."), H);
    const PhotoTone tone = photoTone(settings.effects, PhotoToneSource::Display);
    const PhotoDisplayParams p = photoDisplayParams(settings.effects);
    // The float overload at 1.0f matches photoToneByte with factor 1, which is what a pixel with
    // no outline in reach gets.
    const PhotoToneTable inside = photoToneTable(tone, 1.0f);

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    const raster::PixelBuffer& tex = buffers.texturePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const uint32_t display = pixelWordOf(settings.colors.keys.display);
    const AreaCounts counts(tpl, extent.width, extent.height, {display}, job.threadCount());
    auto band = [&](int first, int last, int* top) {
        last = std::min(last, extent.width);
        for (int y = 1; y <= extent.height; ++y) {
            const uint8_t* t = tpl.row(y);
            const uint8_t* s = tex.row(y);
            uint8_t* o = out.row(y);
            for (int x = first; x <= last; ++x) {
                const std::size_t at = std::size_t(x - 1) * 4;
                if (pixelWordAt(t + at) != display) continue;
                if (y < top[x]) top[x] = y;
                // d counts from 1, so the pixel next to the outline gets exactly the shade s.
                const int d = p.reach > 0 ? firstOutside(counts, x, y, p.reach) : 0;
                if (d == 0) {
                    applyTone(inside, s + at, o + at);
                    continue;
                }
                const float F = p.shade + p.step * float(d - 1);
                o[at + 2] = photoToneByte(tone, s[at + 2], 3, F);
                o[at + 1] = photoToneByte(tone, s[at + 1], 2, F);
                o[at] = photoToneByte(tone, s[at], 1, F);
            }
        }
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
