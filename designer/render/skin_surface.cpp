#include "skin_surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "designer/render/edge_scan.h"
#include "platform/numeric.h"

namespace render {
namespace {

constexpr double kPi = std::numbers::pi;

// A level slider (0 to 200) as a factor, stretched above 1.
float level(int value) {
    float v = float(value / 100.0);
    if (v > 1) v = (v - 1.0f) * 4.0f + 1.0f;
    return v;
}

// One neighbour offset within reach, with everything that does not depend on the pixel.
struct Offset {
    int dx;
    int dy;
    float bevel;  // V: what an outside neighbour takes off the brightness
    float glow;   // what a glow-text neighbour adds to the glow (modes 2 and 3)
};

// The neighbours of the edge scan in scan order (dx outer, dy inner), with the weights the scan
// computes for each; neighbours beyond the reach are left out, as the scan skips them.
std::vector<Offset> scanOffsets(const SkinSurfaceParams& p, int mode) {
    std::vector<Offset> offsets;
    const int D = p.reach;
    for (int dx = -D; dx <= D; ++dx) {
        for (int dy = -D; dy <= D; ++dy) {
            float theta = float(std::atan(double(dx) / (double(dy) + 1E-22)));
            if (dy < 0) theta = float(double(theta) + kPi);
            else if (dx <= 0) theta = float(double(theta) + 2.0 * kPi);
            const float w = float(std::cos(double(p.lightAngle - theta)));
            const double ax = 10.0 * std::abs(dx);
            const double ay = 10.0 * std::abs(dy);
            float d = float(std::sqrt(ax * ax + ay * ay) / (10.0 * p.totalDistance));
            if (!(d > 0 && d <= 1)) continue;
            d = 1.0f - d;
            float v = float(double(d * w) * p.bevelDepth);
            if (mode == 3 && w < 0 && d > 0.5) v = float(double(v) - double(v) * ((double(d) - 0.5) * 25.0));
            float glow = 0;
            if (mode == 2) glow = p.activeGlow * d;
            else if (mode == 3) glow = p.downGlow * d;
            // A neighbour that adds nothing to either sum changes nothing.
            if (v == 0 && glow == 0) continue;
            offsets.push_back({dx, dy, v, glow});
        }
    }
    return offsets;
}

// Below 0 or not a number: 0; above 255: 255; else rounded halves to even.
uint8_t storeByte(double v) { return platform::roundByte(v); }

// The plan of the edge scan over a mask: the offsets' weights and steps, grouped by dx.
ScanPlan scanPlan(const std::vector<Offset>& offsets, const NeighbourMask& mask, bool glow) {
    ScanPlan plan;
    plan.reach = mask.reach();
    plan.glow = glow;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const Offset& o = offsets[k];
        plan.bevel.push_back(o.bevel);
        plan.weight.push_back(o.glow);
        plan.steps.push_back(mask.step(o.dx, o.dy));
        if (plan.groups.empty() || plan.groups.back().dx != o.dx) plan.groups.push_back({o.dx, k, k});
        plan.groups.back().end = k + 1;
    }
    return plan;
}

}  // namespace

QString skinSurfaceStage(int mode) {
    switch (mode) {
    case 1: return QStringLiteral("Rendering Up Buttons...");
    case 2: return QStringLiteral("Rendering Active Buttons...");
    case 3: return QStringLiteral("Rendering Down Buttons...");
    default: return QStringLiteral("Rendering Form Area...");
    }
}

float lightAngleRadians(const QString& text) {
    bool ok = false;
    const double angle = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(angle)) return 0;
    return float((360.0 - angle) * kPi / 180.0);
}

SkinSurfaceParams skinSurfaceParams(const raster::EffectSettings& s, const RenderColors& colors, int mode) {
    using raster::clampSlider;
    SkinSurfaceParams p;
    p.reach = clampSlider(3, s.edgeWidth);
    p.totalDistance = p.reach;
    const double half = p.totalDistance * p.totalDistance / 2.0;
    p.bevelDepth = clampSlider(4, s.edgeDepth) / 5.0 / half;
    p.textureContrast = float(clampSlider(2, s.textureContrast) / 200.0);
    p.brightness = float(clampSlider(5, s.skinBrightness) / 50.0);
    p.threshold = float(clampSlider(10, s.textureThreshold) / 100.0 * 255.0);
    p.redLevel = level(clampSlider(11, s.redLevel));
    p.greenLevel = level(clampSlider(12, s.greenLevel));
    p.blueLevel = level(clampSlider(13, s.blueLevel));
    p.activeGlow = float(clampSlider(14, s.activeButton) / 50.0 / half);
    p.downGlow = float(clampSlider(15, s.mouseDown) / 50.0 / half);
    const int cR = s.adjustRed == 1;
    const int cG = s.adjustGreen == 1;
    const int cB = s.adjustBlue == 1;
    if (s.autolevelOut == 1 && (cR || cG || cB)) p.autolevel = (float(cR) * p.redLevel + float(cG) * p.greenLevel + float(cB) * p.blueLevel) * 192.0f;
    p.lightAngle = lightAngleRadians(s.lightAngleText);
    p.indentedText = s.indentedText;
    if (s.autoTone) {
        const SkinColor& skin = mode == 0 ? colors.formArea : colors.buttons;
        p.colourDamping = double(384.0f / (skin.red + skin.green + skin.blue));
    }
    return p;
}

bool renderSkinSurface(raster::RenderBuffers& buffers, const PassSettings& passSettings, const raster::PixelBuffer& edgeMap,
                       raster::RenderJob& job, int mode) {
    const raster::EffectSettings& settings = passSettings.effects;
    const RenderColors& colors = passSettings.colors;
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    job.setStage(skinSurfaceStage(mode));
    job.pumpEvents();
    const SkinSurfaceParams p = skinSurfaceParams(settings, colors, mode);
    job.previewY = H;
    job.clearKillIt();

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    const raster::PixelBuffer& tex = buffers.texturePixels;
    const raster::PixelBuffer& map = edgeMap;
    raster::PixelBuffer& out = buffers.outputPixels;
    // Only what every buffer holds is rendered; the rest is skipped.
    const int w = std::min({W, tpl.width(), tex.width(), out.width()});
    const int h = std::min({H, tpl.height(), tex.height(), out.height()});
    const bool mapped = map.width() >= w && map.height() >= h;

    const KeyColors& keys = colors.keys;
    const int32_t K = mode == 0 ? keys.back : keys.buttons;
    const SkinColor& skin = mode == 0 ? colors.formArea : colors.buttons;
    const SkinColor& txt = colors.text;
    const bool glowing = mode >= 2;
    const uint32_t region = pixelWordOf(K);
    std::unique_ptr<NeighbourMask> mask;
    ScanPlan plan;
    if (w >= 1 && h >= 1) {
        const NeighbourMask::Keys maskKeys{region,
                                           pixelWordOf(keys.back),
                                           pixelWordOf(keys.flat),
                                           pixelWordOf(keys.buttons),
                                           pixelWordOf(keys.display),
                                           pixelWordOf(keys.text),
                                           pixelWordOf(keys.glow),
                                           p.indentedText,
                                           glowing};
        mask = std::make_unique<NeighbourMask>(tpl, w, h, p.reach, maskKeys, job.threadCount());
        plan = scanPlan(scanOffsets(p, mode), *mask, glowing);
    }
    const LaneScan scan = laneScan();

    // S for each sum of a texture pixel's three channels (0 to 765).
    std::vector<float> shade(766);
    for (int sum = 0; sum <= 765; ++sum) {
        float t = float(sum / 3.0);
        if (p.autolevel != 0 && t < p.threshold) t = p.autolevel;
        shade[std::size_t(sum)] = (t / 128.0f - 1.0f) * p.textureContrast + (1.0f - p.textureContrast);
    }
    // Which channels take their level (red 1, green 2, blue 4): the texture's channel is below
    // the threshold and its check box is set.
    auto levelFlags = [&](uint8_t red, uint8_t green, uint8_t blue) {
        return int(float(red) < p.threshold && settings.adjustRed == 1) | int(float(green) < p.threshold && settings.adjustGreen == 1) << 1 |
               int(float(blue) < p.threshold && settings.adjustBlue == 1) << 2;
    };
    // Red, green and blue of a region pixel from its edge sums I and g, its S and level flags.
    auto shadePixel = [&](float I, float g, float S, int levels, uint8_t* rgb) {
        I = float(double(I * S) * p.colourDamping);
        I = I * p.brightness;
        double r = double(I * skin.red);
        double gr = double(I * skin.green);
        double b = double(I * skin.blue);
        if (levels & 1) r = double(p.redLevel) * r;
        if (levels & 2) gr = double(p.greenLevel) * gr;
        if (levels & 4) b = double(p.blueLevel) * b;
        if (glowing && g > 0) {
            r += double(g * txt.red);
            gr += double(g * txt.green);
            b += double(g * txt.blue);
        }
        rgb[0] = storeByte(r);
        rgb[1] = storeByte(gr);
        rgb[2] = storeByte(b);
    };
    // A pixel without an edge scan (I = 1, g = 0) depends only on its sum and level flags.
    std::vector<uint8_t> unscanned(766 * 8 * 3);
    for (int sum = 0; sum <= 765; ++sum)
        for (int levels = 0; levels < 8; ++levels)
            shadePixel(1, 0, shade[std::size_t(sum)], levels, &unscanned[(std::size_t(sum) * 8 + std::size_t(levels)) * 3]);
    // The level flags per texture byte: red, green and blue each on their own bit.
    std::array<std::array<uint8_t, 256>, 3> levelBits{};
    for (int v = 0; v < 256; ++v) {
        levelBits[0][std::size_t(v)] = uint8_t(levelFlags(uint8_t(v), 255, 255) & 1);
        levelBits[1][std::size_t(v)] = uint8_t(levelFlags(255, uint8_t(v), 255) & 2);
        levelBits[2][std::size_t(v)] = uint8_t(levelFlags(255, 255, uint8_t(v)) & 4);
    }
    // One run of lanes of one row: which of its pixels scan, their edge scan when any does and
    // a marked pixel is within reach, then each pixel.
    auto runOfRow = [&](int x0, int lanes, int y, const ReachCounts& near, const uint16_t* counts, int* top) {
        // Locals, not captures: the byte stores below could otherwise alias them.
        const int md = mode;
        const uint8_t* const levelRed = levelBits[0].data();
        const uint8_t* const levelGreen = levelBits[1].data();
        const uint8_t* const levelBlue = levelBits[2].data();
        const uint8_t* const plain = unscanned.data();
        const uint8_t* const at = mask->at(x0, y);
        const uint32_t inRegion = laneBits(at, kMaskRegion, lanes);
        uint8_t* o = out.row(y) + std::size_t(x0 - 1) * 4;
        // Line pixels keep the template's colour on the form area.
        if (md == 0) {
            const uint8_t* t = tpl.row(y) + std::size_t(x0 - 1) * 4;
            for (uint32_t lines = laneBits(at, kMaskLine, lanes); lines; lines &= lines - 1) {
                const std::size_t lane = std::size_t(std::countr_zero(lines));
                std::memcpy(o + lane * 4, t + lane * 4, 3);
            }
        }
        if (!inRegion) return;

        // The region pixels that scan: near a marked pixel and, with an edge map, not skipped by it.
        float scannedI[kScanLanes];
        float scannedG[kScanLanes];
        uint32_t wanted = 0;
        if (near.anyNear(counts)) {
            wanted = inRegion;
            if (md < 2 && mapped) {
                const uint8_t* m = map.row(y) + std::size_t(x0 - 1) * 4;
                for (uint32_t bits = inRegion; bits; bits &= bits - 1) {
                    const int lane = std::countr_zero(bits);
                    if (m[std::size_t(lane) * 4 + 2] > 1) wanted &= ~(1u << lane);
                }
            }
            if (wanted && !scan(at, plan, counts, scannedI, scannedG)) wanted = 0;
        }

        const uint8_t* level = tex.row(y) + std::size_t(x0 - 1) * 4;
        // Mode 3 shades from the pixel one left and up, held inside the image.
        const uint8_t* shadeRow = tex.row(md == 3 ? std::max(1, y - 1) : y);
        for (uint32_t bits = inRegion; bits; bits &= bits - 1) {
            const int lane = std::countr_zero(bits);
            const int x = x0 + lane;
            if (y < top[x]) top[x] = y;
            const uint8_t* l = level + std::size_t(lane) * 4;
            const uint8_t* sp = shadeRow + std::size_t((md == 3 ? std::max(1, x - 1) : x) - 1) * 4;
            const int sum = int(sp[0]) + int(sp[1]) + int(sp[2]);
            const int levels = levelRed[l[2]] | levelGreen[l[1]] | levelBlue[l[0]];
            const uint8_t* bytes = plain + (std::size_t(sum) * 8 + std::size_t(levels)) * 3;
            uint8_t own[3];
            if (wanted >> lane & 1) {
                shadePixel(scannedI[lane], scannedG[lane], shade[std::size_t(sum)], levels, own);
                bytes = own;
            }
            uint8_t* px = o + std::size_t(lane) * 4;
            px[2] = bytes[0];
            px[1] = bytes[1];
            px[0] = bytes[2];
        }
    };
    // A band row by row, each row in runs of lanes, so that the buffers are read along their rows.
    auto band = [&](int first, int last, int* top) {
        if (first > w || !mask) return;
        const int right = std::min(last, w);
        ReachCounts near(*mask, right - first + 1);
        near.start(first);
        // The rows a few ahead are fetched early: each row of a band lies on pages of its own.
        constexpr int kAhead = 4;
        const std::size_t from = std::size_t(first - 1) * 4;
        const std::size_t bytes = std::size_t(right - first + 1) * 4;
        for (int y = 1; y <= h; ++y) {
            if (y + kAhead <= h) {
                for (std::size_t i = 0; i < bytes; i += 64) {
                    __builtin_prefetch(tex.row(y + kAhead) + from + i);
                    __builtin_prefetch(out.row(y + kAhead) + from + i, 1);
                }
            }
            if (y > 1) near.next(y);
            for (int x0 = first; x0 <= right; x0 += kScanLanes)
                runOfRow(x0, std::min(kScanLanes, right - x0 + 1), y, near, near.counts() + (x0 - first), top);
        }
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
