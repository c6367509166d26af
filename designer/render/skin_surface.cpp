#include "skin_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

uint8_t storeByte(double v) {
    if (!(v > 0)) return 0;  // below 0 or not a number
    if (v > 255) return 255;
    return uint8_t(platform::roundHalfEven(v));
}

// Pixels scanned together down a column.
constexpr int kLanes = 16;

// The template as the scan sees it, padded by the reach on every side with the border pixels
// repeated (a probe outside the image reads the nearest border pixel), stored column by column
// so that a neighbour is one fixed step away from any pixel: 1 where a neighbour lies outside
// the region (text mapped), 1 where it is glow text, else 0.
class NeighbourMasks {
public:
    NeighbourMasks(const raster::PixelBuffer& tpl, int w, int h, int pad, int32_t key, const KeyColors& keys, bool indent,
                   bool wantGlow)
        : pad_(pad), ph_(h + 2 * pad), pw_(w + 2 * pad) {
        // A run of lanes may reach past the last row of the last column.
        const std::size_t size = std::size_t(pw_) * std::size_t(ph_) + kLanes;
        outside_.assign(size, 0);
        glow_.assign(size, 0);
        std::vector<uint8_t> outsideColumn(static_cast<std::size_t>(h));
        std::vector<uint8_t> glowColumn(static_cast<std::size_t>(h));
        int lastX = 0;
        for (int px = 0; px < pw_; ++px) {
            const int x = std::clamp(px - pad + 1, 1, w);
            if (x != lastX) {
                lastX = x;
                for (int y = 1; y <= h; ++y) {
                    int32_t n = tpl.colorAt(x, y);
                    glowColumn[std::size_t(y - 1)] = wantGlow && n == keys.glow;
                    if (!indent && (n == keys.text || n == keys.glow)) n = key;
                    outsideColumn[std::size_t(y - 1)] = n != key;
                }
            }
            const std::size_t base = std::size_t(px) * std::size_t(ph_);
            for (int py = 0; py < ph_; ++py) {
                const std::size_t from = std::size_t(std::clamp(py - pad, 0, h - 1));
                outside_[base + std::size_t(py)] = outsideColumn[from];
                glow_[base + std::size_t(py)] = glowColumn[from];
            }
        }
        // Counts of marked pixels for the quick test that a neighbourhood holds none.
        sums_.assign(std::size_t(pw_ + 1) * std::size_t(ph_ + 1), 0);
        for (int px = 0; px < pw_; ++px) {
            for (int py = 0; py < ph_; ++py) {
                const std::size_t i = std::size_t(px) * std::size_t(ph_) + std::size_t(py);
                const int marked = outside_[i] != 0 || glow_[i] != 0;
                sums_[idx(px + 1, py + 1)] = marked + sums_[idx(px, py + 1)] + sums_[idx(px + 1, py)] - sums_[idx(px, py)];
            }
        }
    }

    // Index of pixel (x, y) (1-based) in the masks.
    std::ptrdiff_t at(int x, int y) const {
        return std::ptrdiff_t(x - 1 + pad_) * ph_ + std::ptrdiff_t(y - 1 + pad_);
    }
    std::ptrdiff_t step(int dx, int dy) const { return std::ptrdiff_t(dx) * ph_ + dy; }
    const uint8_t* outside() const { return outside_.data(); }
    const uint8_t* glow() const { return glow_.data(); }

    // True when some pixel within `reach` columns and rows of (x, y) is marked.
    bool anyNear(int x, int y, int reach) const {
        const int x0 = x - 1 + pad_ - reach;
        const int y0 = y - 1 + pad_ - reach;
        const int x1 = x - 1 + pad_ + reach + 1;
        const int y1 = y - 1 + pad_ + reach + 1;
        return sums_[idx(x1, y1)] - sums_[idx(x0, y1)] - sums_[idx(x1, y0)] + sums_[idx(x0, y0)] != 0;
    }

private:
    std::size_t idx(int px, int py) const { return std::size_t(px) * std::size_t(ph_ + 1) + std::size_t(py); }

    int pad_;
    int ph_;
    int pw_;
    std::vector<uint8_t> outside_;
    std::vector<uint8_t> glow_;
    std::vector<int32_t> sums_;
};

// The edge scan of kLanes pixels down a column from (x, y), each lane summing its own terms in
// scan order. A neighbour inside the region subtracts 0 and one that is no glow adds 0, which
// leave the sums exactly as skipping them would.
void scanLanes(const NeighbourMasks& masks, const std::vector<Offset>& offsets,
               const std::vector<std::ptrdiff_t>& steps, int x, int y, float* I, float* g) {
    const std::ptrdiff_t at = masks.at(x, y);
    const uint8_t* outside = masks.outside() + at;
    const uint8_t* glowing = masks.glow() + at;
#if defined(__SSE2__)
    // Sixteen mask bytes (0 or 1) as four vectors of four words, 0 or all ones, and-ed with v.
    const __m128i zero = _mm_setzero_si128();
    struct Four {
        __m128 a, b, c, d;
    };
    auto select = [&](const uint8_t* p, __m128 v) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i lo = _mm_unpacklo_epi8(bytes, zero);
        const __m128i hi = _mm_unpackhi_epi8(bytes, zero);
        auto pick = [&](__m128i words) { return _mm_and_ps(v, _mm_castsi128_ps(_mm_cmpgt_epi32(words, zero))); };
        return Four{pick(_mm_unpacklo_epi16(lo, zero)), pick(_mm_unpackhi_epi16(lo, zero)),
                    pick(_mm_unpacklo_epi16(hi, zero)), pick(_mm_unpackhi_epi16(hi, zero))};
    };
    __m128 i0 = _mm_set1_ps(1.0f), i1 = i0, i2 = i0, i3 = i0;
    __m128 g0 = _mm_setzero_ps(), g1 = g0, g2 = g0, g3 = g0;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const Offset& o = offsets[k];
        const Four t = select(outside + steps[k], _mm_set1_ps(o.bevel));
        i0 = _mm_sub_ps(i0, t.a);
        i1 = _mm_sub_ps(i1, t.b);
        i2 = _mm_sub_ps(i2, t.c);
        i3 = _mm_sub_ps(i3, t.d);
        if (o.glow != 0) {
            const Four u = select(glowing + steps[k], _mm_set1_ps(o.glow));
            g0 = _mm_add_ps(g0, u.a);
            g1 = _mm_add_ps(g1, u.b);
            g2 = _mm_add_ps(g2, u.c);
            g3 = _mm_add_ps(g3, u.d);
        }
    }
    _mm_storeu_ps(I, i0);
    _mm_storeu_ps(I + 4, i1);
    _mm_storeu_ps(I + 8, i2);
    _mm_storeu_ps(I + 12, i3);
    _mm_storeu_ps(g, g0);
    _mm_storeu_ps(g + 4, g1);
    _mm_storeu_ps(g + 8, g2);
    _mm_storeu_ps(g + 12, g3);
#else
    for (int lane = 0; lane < kLanes; ++lane) {
        I[lane] = 1;
        g[lane] = 0;
    }
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const Offset& o = offsets[k];
        for (int lane = 0; lane < kLanes; ++lane) {
            if (outside[steps[k] + lane]) I[lane] = I[lane] - o.bevel;
            if (glowing[steps[k] + lane]) g[lane] = g[lane] + o.glow;
        }
    }
#endif
}

// The edge scan of one pixel, for runs where few pixels need one.
void scanPixel(const NeighbourMasks& masks, const std::vector<Offset>& offsets,
               const std::vector<std::ptrdiff_t>& steps, int x, int y, float& I, float& g) {
    const std::ptrdiff_t at = masks.at(x, y);
    const uint8_t* outside = masks.outside() + at;
    const uint8_t* glowing = masks.glow() + at;
    I = 1;
    g = 0;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        if (glowing[steps[k]]) g = g + offsets[k].glow;
        if (outside[steps[k]]) I = I - offsets[k].bevel;
    }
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
    const std::vector<Offset> offsets = scanOffsets(p, mode);
    std::vector<std::ptrdiff_t> steps;
    std::unique_ptr<NeighbourMasks> masks;
    if (w >= 1 && h >= 1) {
        masks = std::make_unique<NeighbourMasks>(tpl, w, h, p.reach, K, keys, p.indentedText, glowing);
        for (const Offset& o : offsets) steps.push_back(masks->step(o.dx, o.dy));
    }
    // Per column: which pixels scan, the scans in runs of lanes, then every pixel.
    std::vector<uint8_t> scans(std::size_t(std::max(h, 0)) + kLanes);
    std::vector<float> scannedI(scans.size());
    std::vector<float> scannedG(scans.size());

    for (int x = 1; x <= W; ++x) {
        if (x <= w) {
            for (int y = 1; y <= h; ++y) {
                const bool inRegion = tpl.colorAt(x, y) == K;
                const bool scan = mode >= 2 || !mapped || map(3, x, y) <= 1;
                scans[std::size_t(y - 1)] = inRegion && scan && masks->anyNear(x, y, p.reach);
            }
            for (int y = 1; y <= h; y += kLanes) {
                const std::size_t i = std::size_t(y - 1);
                int wanted = 0;
                for (int lane = 0; lane < kLanes; ++lane) wanted += scans[i + std::size_t(lane)];
                if (wanted > 4) {
                    scanLanes(*masks, offsets, steps, x, y, &scannedI[i], &scannedG[i]);
                } else if (wanted > 0) {
                    for (int lane = 0; lane < kLanes && y + lane <= h; ++lane) {
                        const std::size_t j = i + std::size_t(lane);
                        if (scans[j]) scanPixel(*masks, offsets, steps, x, y + lane, scannedI[j], scannedG[j]);
                    }
                }
            }
            for (int y = 1; y <= h; ++y) {
                const int32_t T = tpl.colorAt(x, y);
                if (mode == 0) {
                    if (T != K) {
                        if (T != keys.flat && T != keys.glow && T != keys.display && T != keys.text &&
                            T != keys.buttons) {
                            for (int ch = 1; ch <= 3; ++ch) out(ch, x, y) = tpl(ch, x, y);
                        }
                        continue;
                    }
                } else if (T != K) {
                    continue;
                }
                if (y < job.previewY) job.previewY = y;

                float I = 1;
                float g = 0;
                int sx = x;
                int sy = y;
                if (mode == 3) {
                    // One pixel left and up, held inside the image.
                    sx = std::max(1, x - 1);
                    sy = std::max(1, y - 1);
                }
                const int sum = int(tex(1, sx, sy)) + int(tex(2, sx, sy)) + int(tex(3, sx, sy));
                float t = float(sum / 3.0);
                if (p.autolevel != 0 && t < p.threshold) t = p.autolevel;
                const float S = (t / 128.0f - 1.0f) * p.textureContrast + (1.0f - p.textureContrast);

                if (scans[std::size_t(y - 1)]) {
                    I = scannedI[std::size_t(y - 1)];
                    g = scannedG[std::size_t(y - 1)];
                }

                I = float(double(I * S) * p.colourDamping);
                I = I * p.brightness;
                double r = double(I * skin.red);
                double gr = double(I * skin.green);
                double b = double(I * skin.blue);
                if (float(tex(3, x, y)) < p.threshold && settings.adjustRed == 1) r = double(p.redLevel) * r;
                if (float(tex(2, x, y)) < p.threshold && settings.adjustGreen == 1) gr = double(p.greenLevel) * gr;
                if (float(tex(1, x, y)) < p.threshold && settings.adjustBlue == 1) b = double(p.blueLevel) * b;
                if (glowing && g > 0) {
                    r += double(g * txt.red);
                    gr += double(g * txt.green);
                    b += double(g * txt.blue);
                }
                out(3, x, y) = storeByte(r);
                out(2, x, y) = storeByte(gr);
                out(1, x, y) = storeByte(b);
            }
        }
        if (!job.columnDone(raster::columnPercent(x, W), x)) return false;
    }
    return true;
}

}  // namespace render
