/*
 * Two photo-skin passes walk the template and write bytes 0 to 2 of the output. Each pass works a
 * band of columns through runColumnBands, covering rows 1 to extent.height, and touches only
 * pixels whose template word passes its key test. The form area skips the five key colours. On the
 * remaining pixels it copies the photograph, or, where the template word is 0, looks each byte up
 * in a shaded table. The flat area runs Flat-key pixels through a photo tone table and records the
 * topmost such row in each column.
 */
#include "photo_areas.h"

#include <algorithm>
#include <array>

#include "designer/render/edge_scan.h"
#include "designer/render/photo_tone.h"

namespace render {

bool renderPhotoFormArea(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                         raster::RenderJob& job) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    // The preview starts three rows down and never follows the region.
    startPass(job, QStringLiteral("Rendering Form Area..."), 3);
    // The factor k comes from slider 1 over 128. At k = 0.5 a byte of 200 becomes 100, and at k =
    // 2 any byte above 127 saturates at 255.
    const float k = float(raster::clampSlider(1, settings.effects.effectDensity) / 128.0);
    // A line pixel's byte for each photograph byte: X k, at most 255.
    std::array<uint8_t, 256> shaded{};
    // Building all 256 results once turns the per-pixel shading into three table lookups.
    for (int x = 0; x <= 255; ++x) shaded[std::size_t(x)] = photoByte(float(x) * k);

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    const raster::PixelBuffer& tex = buffers.texturePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const KeyColors& keys = settings.colors.keys;
    // A template pixel of any of these colours keeps whatever an earlier pass wrote into the
    // output.
    const uint32_t others[5] = {pixelWordOf(keys.flat), pixelWordOf(keys.glow), pixelWordOf(keys.display),
                                pixelWordOf(keys.text), pixelWordOf(keys.buttons)};
    // The top array goes unused here, so this pass records no top rows, unlike the flat-area pass.
    auto band = [&](int first, int last, int*) {
        // A band may reach past the template's extent, so its last column is cut back to
        // extent.width.
        last = std::min(last, extent.width);
        for (int y = 1; y <= extent.height; ++y) {
            const uint8_t* t = tpl.row(y);
            const uint8_t* s = tex.row(y);
            uint8_t* o = out.row(y);
            for (int x = first; x <= last; ++x) {
                // Columns are 1-based and each pixel takes four bytes, so column 1 starts at byte
                // 0. Byte 3 is never written.
                const std::size_t at = std::size_t(x - 1) * 4;
                const uint32_t c = pixelWordAt(t + at);
                if (std::find(std::begin(others), std::end(others), c) != std::end(others)) continue;
                // Only a template word of exactly 0 takes the shaded bytes. Every other non-key
                // word gets the photograph unchanged.
                if (c == 0) {
                    o[at + 2] = shaded[s[at + 2]];
                    o[at + 1] = shaded[s[at + 1]];
                    o[at] = shaded[s[at]];
                } else {
                    o[at + 2] = s[at + 2];
                    o[at + 1] = s[at + 1];
                    o[at] = s[at];
                }
            }
        }
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

bool renderPhotoFlatAreas(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                          raster::RenderJob& job) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    startPass(job, QStringLiteral("Rendering Flat Areas..."), H);
    // The tone is read from the settings once, so each flat pixel costs three lookups.
    const PhotoToneTable table = photoToneTable(photoTone(settings.effects, PhotoToneSource::FlatAreas));

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    const raster::PixelBuffer& tex = buffers.texturePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const uint32_t flat = pixelWordOf(settings.colors.keys.flat);
    auto band = [&](int first, int last, int* top) {
        last = std::min(last, extent.width);
        for (int y = 1; y <= extent.height; ++y) {
            const uint8_t* t = tpl.row(y);
            const uint8_t* s = tex.row(y);
            uint8_t* o = out.row(y);
            for (int x = first; x <= last; ++x) {
                const std::size_t at = std::size_t(x - 1) * 4;
                if (pixelWordAt(t + at) != flat) continue;
                // top is indexed by the 1-based column and keeps the smallest row at which a flat
                // pixel was written there.
                if (y < top[x]) top[x] = y;
                applyTone(table, s + at, o + at);
            }
        }
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
