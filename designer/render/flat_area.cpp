/*
 * Paints the Flat Area pass into the output buffer. The form area's skin parameters give the
 * reach, rim distance, light angle and bevel depth. From these a NeighbourMask of template key
 * colours and a RimPlan are built once. Each column band then calls walkRimBand, which calls paint
 * with a rim factor for the pixels it picks. paint turns the texture pixel into a shade through a
 * lookup table, scales the form area's skin colour by it and writes the three colour bytes.
 */
#include "flat_area.h"

#include <algorithm>
#include <array>
#include <memory>

#include "designer/render/rim_scan.h"
#include "designer/render/skin_surface.h"
#include "platform/numeric.h"

namespace render {

QString flatAreaStage() { return QStringLiteral("Rendering Flat Area..."); }

bool renderFlatArea(raster::RenderBuffers& buffers, const PassSettings& passSettings, const raster::PixelBuffer& edgeMap,
                    raster::RenderJob& job) {
    const raster::EffectSettings& settings = passSettings.effects;
    const RenderColors& colors = passSettings.colors;
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    startPass(job, flatAreaStage(), H);
    // The form area's terms: the same sliders, the same skin colour and its damping.
    const SkinSurfaceParams p = skinSurfaceParams(settings, colors, 0);

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    const raster::PixelBuffer& tex = buffers.texturePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const int w = extent.width;
    const int h = extent.height;

    const KeyColors& keys = colors.keys;
    const SkinColor& skin = colors.formArea;
    std::unique_ptr<NeighbourMask> mask;
    RimPlan plan;
    // An empty extent builds no mask or plan, so the bands draw nothing, and the result is still
    // whatever runColumnBands returns.
    if (w >= 1 && h >= 1) {
        // Text and glow text count as flat area whatever the indent switch says.
        const NeighbourMask::Keys maskKeys{pixelWordOf(keys.flat),    pixelWordOf(keys.back),
                                           pixelWordOf(keys.flat),    pixelWordOf(keys.buttons),
                                           pixelWordOf(keys.display), pixelWordOf(keys.text),
                                           pixelWordOf(keys.glow),    false,
                                           false};
        mask = std::make_unique<NeighbourMask>(tpl, w, h, p.reach, maskKeys, job.threadCount());
        // The reach is three quarters of the edge width.
        plan = rimPlan(*mask, p.reach, p.totalDistance * 7.5, p.lightAngle, p.bevelDepth);
    }
    // S for each sum of a texture pixel's three channels.
    std::array<float, 766> shade{};
    // Example with textureContrast 0.5: sum 765 gives t 255 and shade (255/128 - 1) * 0.5 + 0.5,
    // about 1.0, while sum 384 gives t 128 and shade 0.5. When autolevel is set, sums whose mean
    // falls below the threshold are raised to the autolevel value first.
    for (int sum = 0; sum <= 765; ++sum) {
        float t = float(sum / 3.0);
        if (p.autolevel != 0 && t < p.threshold) t = p.autolevel;
        shade[std::size_t(sum)] = (t / 128.0f - 1.0f) * p.textureContrast + (1.0f - p.textureContrast);
    }
    const bool levelRed = settings.adjustRed == 1;
    const bool levelGreen = settings.adjustGreen == 1;
    const bool levelBlue = settings.adjustBlue == 1;

    // x and y are one-based. Bytes 0, 1 and 2 of a pixel are blue, green and red, so red levelling
    // tests t[2]. Byte 3 of the output is left as it was.
    auto paint = [&](int x, int y, float factor) {
        const uint8_t* t = tex.row(y) + std::size_t(x - 1) * 4;
        const float S = shade[std::size_t(t[0] + t[1] + t[2])];
        const float I = float(double(factor) * p.colourDamping * double(p.brightness) * double(S));
        double r = double(I * skin.red);
        double g = double(I * skin.green);
        double b = double(I * skin.blue);
        // Each level applies only to a channel whose own texture value is below the threshold,
        // after the skin colour has been scaled.
        if (levelRed && float(t[2]) < p.threshold) r = double(p.redLevel) * r;
        if (levelGreen && float(t[1]) < p.threshold) g = double(p.greenLevel) * g;
        if (levelBlue && float(t[0]) < p.threshold) b = double(p.blueLevel) * b;
        uint8_t* o = out.row(y) + std::size_t(x - 1) * 4;
        o[2] = platform::roundByte(r);
        o[1] = platform::roundByte(g);
        o[0] = platform::roundByte(b);
    };
    auto band = [&](int first, int last, int* top) {
        if (mask) walkRimBand(*mask, plan, edgeMap, w, h, first, last, top, paint);
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
