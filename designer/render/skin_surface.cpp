#include "skin_surface.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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

// Below 0 or not a number: 0; above 255: 255; else rounded halves to even.
uint8_t storeByte(double v) { return platform::roundByte(v); }

// Pixels scanned together down a column.
constexpr int kLanes = 16;

// The template as the scan sees it, padded by the reach on every side with the border pixels
// repeated (a probe outside the image reads the nearest border pixel), stored column by column
// so that a neighbour is one fixed step away from any pixel: 1 where a neighbour lies outside
// the region (text mapped), 1 where it is glow text, else 0.
class NeighbourMasks {
public:
    NeighbourMasks(const raster::PixelBuffer& tpl, int w, int h, int pad, int32_t key, const KeyColors& keys, bool indent,
                   bool wantGlow, int threads)
        : pad_(pad), ph_(h + 2 * pad), pw_(w + 2 * pad) {
        // A run of lanes may reach past the last row of the last column.
        const std::size_t size = std::size_t(pw_) * std::size_t(ph_) + kLanes;
        const std::size_t ph = std::size_t(ph_);
        outside_.resize(size);
        glow_.resize(size);
        std::fill(outside_.end() - kLanes, outside_.end(), 0);
        std::fill(glow_.end() - kLanes, glow_.end(), 0);
        // The image's own pixels, read row by row as they lie in memory; each thread takes
        // whole columns, so that no two write into one cache line.
        raster::forEachPiece(threads, w, [&](int first, int last) {
            for (int y = 1; y <= h; ++y) {
                const uint8_t* p = tpl.row(y) + std::size_t(first - 1) * 4;
                std::size_t i = std::size_t(first - 1 + pad) * ph + std::size_t(y - 1 + pad);
                for (int x = first; x <= last; ++x, p += 4, i += ph) {
                    int32_t n = int32_t(p[2]) | (int32_t(p[1]) << 8) | (int32_t(p[0]) << 16);
                    glow_[i] = wantGlow && n == keys.glow;
                    if (!indent && (n == keys.text || n == keys.glow)) n = key;
                    outside_[i] = n != key;
                }
            }
        });
        // The padding repeats the border pixels: rows above and below each column, then whole
        // columns left and right.
        for (std::vector<uint8_t>* mask : {&outside_, &glow_}) {
            uint8_t* m = mask->data();
            for (int px = pad; px < pad + w; ++px) {
                uint8_t* column = m + std::size_t(px) * ph;
                std::fill(column, column + pad, column[pad]);
                std::fill(column + pad + h, column + ph_, column[pad + h - 1]);
            }
            for (int px = 0; px < pad; ++px) {
                std::copy_n(m + std::size_t(pad) * ph, ph_, m + std::size_t(px) * ph);
                std::copy_n(m + std::size_t(pad + w - 1) * ph, ph_, m + std::size_t(pad + w + px) * ph);
            }
        }
        // Counts of marked pixels for the quick test that a neighbourhood holds none: each
        // column's running count, then the columns added up from the left.
        // (Both tables are written whole below: they are left uninitialised until then, so that
        // the threads that fill them touch their memory first.)
        sums_ = std::make_unique_for_overwrite<int32_t[]>(std::size_t(pw_ + 1) * std::size_t(ph_ + 1));
        std::fill_n(sums_.get(), ph_ + 1, 0);
        // For each index, the next marked one at or after it, over the masks as one run of
        // bytes as the lanes read them (the size when none): first within each column.
        constexpr uint32_t kNone = UINT32_MAX;
        nextMarked_ = std::make_unique_for_overwrite<uint32_t[]>(size);
        raster::forEachPiece(threads, pw_, [&](int first, int last) {
            for (int px = first - 1; px < last; ++px) {
                const std::size_t i = std::size_t(px) * ph;
                int32_t* here = &sums_[idx(px + 1, 0)];
                here[0] = 0;
                int32_t run = 0;
                for (int py = 0; py < ph_; ++py) {
                    run += (outside_[i + std::size_t(py)] | glow_[i + std::size_t(py)]) != 0;
                    here[py + 1] = run;
                }
                uint32_t next = kNone;
                for (std::size_t k = i + ph; k-- > i;) {
                    if (outside_[k] | glow_[k]) next = uint32_t(k);
                    nextMarked_[k] = next;
                }
            }
        });
        raster::forEachPiece(threads, ph_, [&](int first, int last) {
            for (int px = 1; px < pw_; ++px) {
                const int32_t* left = &sums_[idx(px, 0)];
                int32_t* here = &sums_[idx(px + 1, 0)];
                for (int py = first; py <= last; ++py) here[py] += left[py];
            }
        });
        // Then the indices after a column's last mark take the next column's first one.
        uint32_t carry = uint32_t(size);
        for (std::size_t k = size; k-- > std::size_t(pw_) * ph;) nextMarked_[k] = carry;
        for (int px = pw_ - 1; px >= 0; --px) {
            const std::size_t i = std::size_t(px) * ph;
            for (std::size_t k = i + ph; k-- > i && nextMarked_[k] == kNone;) nextMarked_[k] = carry;
            carry = nextMarked_[i];
        }
    }

    // Index of pixel (x, y) (1-based) in the masks.
    std::ptrdiff_t at(int x, int y) const {
        return std::ptrdiff_t(x - 1 + pad_) * ph_ + std::ptrdiff_t(y - 1 + pad_);
    }
    std::ptrdiff_t step(int dx, int dy) const { return std::ptrdiff_t(dx) * ph_ + dy; }
    const uint8_t* outside() const { return outside_.data(); }
    const uint8_t* glow() const { return glow_.data(); }
    // The first index at or after i marked in either mask (the size when none).
    std::ptrdiff_t nextMarked(std::ptrdiff_t i) const { return std::ptrdiff_t(nextMarked_[std::size_t(i)]); }
    // True when none of the kLanes bytes from index i on is marked in either mask.
    bool runClear(std::ptrdiff_t i) const { return nextMarked_[std::size_t(i)] >= std::size_t(i) + kLanes; }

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
    std::unique_ptr<int32_t[]> sums_;
    std::unique_ptr<uint32_t[]> nextMarked_;
};

// The edge scan of kLanes pixels down a column from (x, y), each lane summing its own terms in
// scan order. A neighbour inside the region subtracts 0 and one that is no glow adds 0, which
// leave the sums exactly as skipping them would.
// The offsets in scan order with their steps in the masks and, for each, the end of its group
// of equal dx (one column of the masks, dy rising one row at a time but for left-out offsets).
struct ScanPlan {
    std::vector<Offset> offsets;
    std::vector<std::ptrdiff_t> steps;
    std::vector<std::size_t> groupEnd;
};

// The first offset from k on, in k's group, whose run from `at` may hold a marked byte: every
// run that ends before the next marked byte is clear.
std::size_t firstUnclear(const NeighbourMasks& masks, const ScanPlan& plan, std::size_t k, std::ptrdiff_t at) {
    const std::size_t end = plan.groupEnd[k];
    const std::ptrdiff_t start = at + plan.steps[k];
    const std::ptrdiff_t clear = masks.nextMarked(start) - kLanes + 1 - start;
    if (clear <= 0) return k;
    if (plan.steps[end - 1] - plan.steps[k] == std::ptrdiff_t(end - 1 - k)) return std::min(end, k + std::size_t(clear));
    while (k < end && at + plan.steps[k] < start + clear) ++k;
    return k;
}

void scanLanes(const NeighbourMasks& masks, const ScanPlan& plan, int x, int y, float* I, float* g) {
    const std::vector<Offset>& offsets = plan.offsets;
    const std::vector<std::ptrdiff_t>& steps = plan.steps;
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
    // A neighbour run with no marked pixel subtracts and adds only zeros: skipping it leaves
    // every lane's sums as they are.
    for (std::size_t k = 0; k < offsets.size();) {
        const std::size_t end = plan.groupEnd[k];
        for (k = firstUnclear(masks, plan, k, at); k < end; ++k) {
            if (masks.runClear(at + steps[k])) continue;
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
        if (masks.runClear(at + steps[k])) continue;
        const Offset& o = offsets[k];
        for (int lane = 0; lane < kLanes; ++lane) {
            if (outside[steps[k] + lane]) I[lane] = I[lane] - o.bevel;
            if (glowing[steps[k] + lane]) g[lane] = g[lane] + o.glow;
        }
    }
#endif
}

// The edge scan of one pixel, for runs where few pixels need one.
void scanPixel(const NeighbourMasks& masks, const ScanPlan& plan, int x, int y, float& I, float& g) {
    const std::vector<Offset>& offsets = plan.offsets;
    const std::vector<std::ptrdiff_t>& steps = plan.steps;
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
    ScanPlan plan;
    plan.offsets = scanOffsets(p, mode);
    std::unique_ptr<NeighbourMasks> masks;
    if (w >= 1 && h >= 1) {
        masks = std::make_unique<NeighbourMasks>(tpl, w, h, p.reach, K, keys, p.indentedText, glowing, job.threadCount());
        const std::size_t n = plan.offsets.size();
        plan.groupEnd.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            const Offset& o = plan.offsets[k];
            plan.steps.push_back(masks->step(o.dx, o.dy));
        }
        for (std::size_t k = n; k-- > 0;)
            plan.groupEnd[k] = k + 1 < n && plan.offsets[k + 1].dx == plan.offsets[k].dx ? plan.groupEnd[k + 1] : k + 1;
    }
    // Per band of columns: which pixels scan (row by row, as the buffers lie in memory), the
    // scans in runs of lanes down each column, then every pixel row by row.
    const std::size_t stride = std::size_t(std::max(h, 0)) + kLanes;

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
    auto band = [&](int first, int last, int* top) {
        if (first > w) return;
        const int right = std::min(last, w);
        const std::size_t columns = std::size_t(right - first + 1);
        // Column x's entries start at (x - first) * stride; the lanes past the last row stay 0.
        std::vector<uint8_t> scans(columns * stride, 0);
        std::vector<float> scannedI(scans.size());
        std::vector<float> scannedG(scans.size());
        for (int y = 1; y <= h; ++y) {
            for (int x = first; x <= right; ++x) {
                const bool inRegion = tpl.colorAt(x, y) == K;
                const bool scan = mode >= 2 || !mapped || map(3, x, y) <= 1;
                scans[std::size_t(x - first) * stride + std::size_t(y - 1)] =
                    inRegion && scan && masks->anyNear(x, y, p.reach);
            }
        }
        for (int x = first; x <= right; ++x) {
            const std::size_t column = std::size_t(x - first) * stride;
            for (int y = 1; y <= h; y += kLanes) {
                const std::size_t i = column + std::size_t(y - 1);
                int wanted = 0;
                for (int lane = 0; lane < kLanes; ++lane) wanted += scans[i + std::size_t(lane)];
                if (wanted > 4) {
                    scanLanes(*masks, plan, x, y, &scannedI[i], &scannedG[i]);
                } else if (wanted > 0) {
                    for (int lane = 0; lane < kLanes && y + lane <= h; ++lane) {
                        const std::size_t j = i + std::size_t(lane);
                        if (scans[j]) scanPixel(*masks, plan, x, y + lane, scannedI[j], scannedG[j]);
                    }
                }
            }
        }
        for (int y = 1; y <= h; ++y) {
            for (int x = first; x <= right; ++x) {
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
                if (y < top[x]) top[x] = y;

                int sx = x;
                int sy = y;
                if (mode == 3) {
                    // One pixel left and up, held inside the image.
                    sx = std::max(1, x - 1);
                    sy = std::max(1, y - 1);
                }
                const int sum = int(tex(1, sx, sy)) + int(tex(2, sx, sy)) + int(tex(3, sx, sy));
                const int levels = levelFlags(tex(3, x, y), tex(2, x, y), tex(1, x, y));
                const std::size_t at = std::size_t(x - first) * stride + std::size_t(y - 1);
                const uint8_t* bytes = &unscanned[(std::size_t(sum) * 8 + std::size_t(levels)) * 3];
                uint8_t scanned[3];
                if (scans[at]) {
                    shadePixel(scannedI[at], scannedG[at], shade[std::size_t(sum)], levels, scanned);
                    bytes = scanned;
                }
                out(3, x, y) = bytes[0];
                out(2, x, y) = bytes[1];
                out(1, x, y) = bytes[2];
            }
        }
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
