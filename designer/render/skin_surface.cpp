#include "skin_surface.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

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
            const float w = float(std::cos(double(p.L - theta)));
            const double ax = 10.0 * std::abs(dx);
            const double ay = 10.0 * std::abs(dy);
            float d = float(std::sqrt(ax * ax + ay * ay) / (10.0 * p.D));
            if (!(d > 0 && d <= 1)) continue;
            d = 1.0f - d;
            float v = float(double(d * w) * p.depth);
            if (mode == 3 && w < 0 && d > 0.5) v = float(double(v) - double(v) * ((double(d) - 0.5) * 25.0));
            float glow = 0;
            if (mode == 2) glow = p.gA * d;
            else if (mode == 3) glow = p.gD * d;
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

// Per-pixel flags of the template seen by the scan, padded by the reach on every side with the
// border pixels repeated (a probe outside the image reads the nearest border pixel), stored
// column by column so that a neighbour is one fixed step away from any pixel.
class NeighbourMasks {
public:
    static constexpr uint8_t kOutside = 1;  // not part of the region (text mapped)
    static constexpr uint8_t kGlow = 2;     // glow text

    NeighbourMasks(const PixelBuffer& tpl, int w, int h, int pad, int32_t key, const KeyColors& keys, bool indent,
                   bool wantGlow)
        : pad_(pad), ph_(h + 2 * pad), pw_(w + 2 * pad), flags_(std::size_t(pw_) * std::size_t(ph_)) {
        std::vector<uint8_t> column(static_cast<std::size_t>(h));
        int lastX = 0;
        for (int px = 0; px < pw_; ++px) {
            const int x = std::clamp(px - pad + 1, 1, w);
            if (x != lastX) {
                lastX = x;
                for (int y = 1; y <= h; ++y) {
                    int32_t n = tpl.colorAt(x, y);
                    uint8_t f = 0;
                    if (wantGlow && n == keys.glow) f |= kGlow;
                    if (!indent && (n == keys.text || n == keys.glow)) n = key;
                    if (n != key) f |= kOutside;
                    column[std::size_t(y - 1)] = f;
                }
            }
            uint8_t* out = &flags_[std::size_t(px) * std::size_t(ph_)];
            for (int py = 0; py < ph_; ++py) out[py] = column[std::size_t(std::clamp(py - pad, 0, h - 1))];
        }
        // Counts of flagged pixels for the quick test that a neighbourhood holds none.
        sums_.assign(std::size_t(pw_ + 1) * std::size_t(ph_ + 1), 0);
        for (int px = 0; px < pw_; ++px) {
            for (int py = 0; py < ph_; ++py) {
                sums_[idx(px + 1, py + 1)] = (flags_[std::size_t(px) * std::size_t(ph_) + std::size_t(py)] != 0) +
                                             sums_[idx(px, py + 1)] + sums_[idx(px + 1, py)] - sums_[idx(px, py)];
            }
        }
    }

    // Index of pixel (x, y) (1-based) in flags().
    std::ptrdiff_t at(int x, int y) const {
        return std::ptrdiff_t(x - 1 + pad_) * ph_ + std::ptrdiff_t(y - 1 + pad_);
    }
    std::ptrdiff_t step(int dx, int dy) const { return std::ptrdiff_t(dx) * ph_ + dy; }
    const uint8_t* flags() const { return flags_.data(); }

    // True when some pixel within `reach` columns and rows of (x, y) is flagged.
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
    std::vector<uint8_t> flags_;
    std::vector<int32_t> sums_;
};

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

SkinSurfaceParams skinSurfaceParams(const textures::EffectSettings& s, const RenderColors& colors, int mode) {
    using textures::clampSlider;
    SkinSurfaceParams p;
    p.reach = clampSlider(3, s.Slider3);
    p.D = p.reach;
    const double half = p.D * p.D / 2.0;
    p.depth = clampSlider(4, s.Slider4) / 5.0 / half;
    p.c = float(clampSlider(2, s.Slider2) / 200.0);
    p.bright = float(clampSlider(5, s.Slider5) / 50.0);
    p.thr = float(clampSlider(10, s.Slider10) / 100.0 * 255.0);
    p.lvR = level(clampSlider(11, s.Slider11));
    p.lvG = level(clampSlider(12, s.Slider12));
    p.lvB = level(clampSlider(13, s.Slider13));
    p.gA = float(clampSlider(14, s.Slider14) / 50.0 / half);
    p.gD = float(clampSlider(15, s.Slider15) / 50.0 / half);
    const int cR = s.Check8 == 1;
    const int cG = s.Check9 == 1;
    const int cB = s.Check10 == 1;
    if (s.Check1 == 1 && (cR || cG || cB)) p.A = (float(cR) * p.lvR + float(cG) * p.lvG + float(cB) * p.lvB) * 192.0f;
    p.L = lightAngleRadians(s.Text3);
    p.indent = s.mnu3DText;
    if (s.mnuAutoTone) {
        const SkinColor& skin = mode == 0 ? colors.formArea : colors.buttons;
        p.clrDamp = double(384.0f / (skin.red + skin.green + skin.blue));
    }
    return p;
}

bool renderSkinSurface(RenderJob& job, RenderBuffers& buffers, const textures::EffectSettings& settings,
                       const RenderColors& colors, int mode) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    job.setStage(skinSurfaceStage(mode));
    job.pumpEvents();
    const SkinSurfaceParams p = skinSurfaceParams(settings, colors, mode);
    job.previewY = H;
    job.clearKillIt();

    const PixelBuffer& tpl = buffers.templatePixels;
    const PixelBuffer& tex = buffers.texturePixels;
    const PixelBuffer& map = buffers.edgeMapPixels;
    PixelBuffer& out = buffers.outputPixels;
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
        masks = std::make_unique<NeighbourMasks>(tpl, w, h, p.reach, K, keys, p.indent, glowing);
        for (const Offset& o : offsets) steps.push_back(masks->step(o.dx, o.dy));
    }
    const std::size_t count = offsets.size();

    for (int x = 1; x <= W; ++x) {
        if (x <= w) {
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
                if (p.A != 0 && t < p.thr) t = p.A;
                const float S = (t / 128.0f - 1.0f) * p.c + (1.0f - p.c);

                const bool scan = mode >= 2 || !mapped || map(3, x, y) <= 1;
                if (scan && masks->anyNear(x, y, p.reach)) {
                    const uint8_t* f = masks->flags() + masks->at(x, y);
                    for (std::size_t k = 0; k < count; ++k) {
                        const uint8_t n = f[steps[k]];
                        if (n & NeighbourMasks::kGlow) g = g + offsets[k].glow;
                        if (n & NeighbourMasks::kOutside) I = I - offsets[k].bevel;
                    }
                }

                I = float(double(I * S) * p.clrDamp);
                I = I * p.bright;
                double r = double(I * skin.red);
                double gr = double(I * skin.green);
                double b = double(I * skin.blue);
                if (float(tex(3, x, y)) < p.thr && settings.Check8 == 1) r = double(p.lvR) * r;
                if (float(tex(2, x, y)) < p.thr && settings.Check9 == 1) gr = double(p.lvG) * gr;
                if (float(tex(1, x, y)) < p.thr && settings.Check10 == 1) b = double(p.lvB) * b;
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
        if (!job.columnDone(columnPercent(x, W), x)) return false;
    }
    return true;
}

}  // namespace render
