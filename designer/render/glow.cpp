#include "glow.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "designer/render/edge_scan.h"
#include "designer/render/summed_marks.h"
#include "platform/numeric.h"

namespace render {
namespace {

// A byte plus an amount, kept in single precision, held at 255 and rounded halves to even.
uint8_t raised(uint8_t value, double amount) { return platform::roundByte(double(float(double(value) + amount))); }

// Blue, green, red: the order of a pixel's bytes.
std::array<double, 3> inByteOrder(const GlowDamping& d) { return {d.blue, d.green, d.red}; }

// The glow add for each number of probes in the region: the new byte of each channel for each
// old one. G is summed probe by probe in single precision, as the walk adds s.
class GlowTable {
public:
    explicit GlowTable(const GlowParams& p) : bytes_(std::size_t(8 * p.reach + 1) * 3 * 256) {
        const std::array<double, 3> damp = inByteOrder(p.damping);
        float G = 0;
        for (int n = 0; n <= 8 * p.reach; ++n) {
            if (n > 0) G += p.step;
            const double kg = double(p.brightness * G);
            for (std::size_t c = 0; c < 3; ++c)
                for (int v = 0; v < 256; ++v) bytes_[(std::size_t(n) * 3 + c) * 256 + std::size_t(v)] = raised(uint8_t(v), kg * damp[c]);
        }
    }
    // Pixel bytes blue, green, red after n probes found the region.
    void apply(int n, uint8_t* px) const {
        const uint8_t* t = &bytes_[std::size_t(n) * 3 * 256];
        px[0] = t[px[0]];
        px[1] = t[256 + px[1]];
        px[2] = t[512 + px[2]];
    }

private:
    std::vector<uint8_t> bytes_;
};

// The fixed tint of a button pixel: 48 levels at full strength in the colour's direction.
class TintTable {
public:
    explicit TintTable(const GlowDamping& d) {
        const std::array<double, 3> damp = inByteOrder(d);
        for (std::size_t c = 0; c < 3; ++c)
            for (int v = 0; v < 256; ++v) bytes_[c * 256 + std::size_t(v)] = raised(uint8_t(v), 48 * damp[c]);
    }
    void apply(uint8_t* px) const {
        px[0] = bytes_[px[0]];
        px[1] = bytes_[256 + px[1]];
        px[2] = bytes_[512 + px[2]];
    }

private:
    std::array<uint8_t, 3 * 256> bytes_{};
};

// Both passes: `region` is the colour the probes look for; with `buttons` its pixels are tinted
// and text and glow text get nothing. Each pixel reads the template around it and writes only
// itself, so the columns run in parallel bands.
bool runGlow(raster::RenderBuffers& buffers, raster::RenderJob& job, const GlowParams& p, const KeyColors& keys,
             bool buttons) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    const raster::PixelBuffer& tpl = buffers.templatePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers, false);
    const int w = extent.width;
    const int h = extent.height;
    const int R = p.reach;
    const int threads = job.threadCount();
    const uint32_t region = pixelWordOf(buttons ? keys.buttons : keys.display);
    const uint32_t text = pixelWordOf(keys.text);
    const uint32_t glow = pixelWordOf(keys.glow);

    // The region as a mask padded by R on every side with the border pixels repeated, as the
    // probe clamp reads them; the summed marks tell which pixels have none of it in reach.
    const int pw = w + 2 * R;
    const int ph = h + 2 * R;
    std::vector<uint8_t> mask;
    SummedMarks marks;
    std::vector<std::ptrdiff_t> probes;
    const bool probing = R > 0 && w >= 1 && h >= 1;
    if (probing) {
        mask.assign(std::size_t(pw) * std::size_t(ph), 0);
        raster::forEachPiece(threads, ph, [&](int first, int last) {
            for (int py = first; py <= last; ++py) {
                const uint8_t* row = tpl.row(std::clamp(py - R, 1, h));
                uint8_t* m = &mask[std::size_t(py - 1) * std::size_t(pw)];
                for (int px = 1; px <= pw; ++px)
                    m[px - 1] = pixelWordAt(row + std::size_t(std::clamp(px - R, 1, w) - 1) * 4) == region;
            }
        });
        marks = SummedMarks(w, h, threads, [&](int x, int y) {
            return mask[std::size_t(y + R - 1) * std::size_t(pw) + std::size_t(x + R - 1)] != 0;
        });
        for (int i = 1; i <= R; ++i) {
            const int star[8][2] = {{-i, -i}, {0, -i}, {i, -i}, {i, 0}, {i, i}, {0, i}, {-i, i}, {-i, 0}};
            for (const auto& d : star) probes.push_back(std::ptrdiff_t(d[1]) * pw + d[0]);
        }
    }
    const GlowTable add(p);
    const TintTable tint(p.damping);

    auto band = [&](int first, int last, int* top) {
        for (int y = 1; y <= h; ++y) {
            const uint8_t* t = tpl.row(y);
            uint8_t* o = out.row(y);
            for (int x = first; x <= std::min(last, w); ++x) {
                const uint32_t c = pixelWordAt(t + std::size_t(x - 1) * 4);
                uint8_t* px = o + std::size_t(x - 1) * 4;
                if (c == region) {
                    if (buttons) {
                        tint.apply(px);
                        top[x] = std::min(top[x], y - R);
                    }
                    continue;
                }
                if (buttons && (c == text || c == glow)) continue;
                if (!probing || marks.count(x - R, y - R, x + R, y + R) == 0) continue;
                const uint8_t* m = &mask[std::size_t(y + R - 1) * std::size_t(pw) + std::size_t(x + R - 1)];
                int n = 0;
                for (const std::ptrdiff_t d : probes) n += m[d];
                if (n > 0) add.apply(n, px);
            }
        }
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace

QString displayGlowStage() { return QStringLiteral("Rendering Display Glow..."); }
QString buttonGlowStage() { return QStringLiteral("Rendering Button Glow..."); }

GlowDamping glowDamping(double red, double green, double blue) {
    GlowDamping d;
    d.colour = red;
    if (d.colour < green) d.colour = green;
    if (d.colour < blue) d.colour = blue;
    if (d.colour == 0) d.colour = 1;
    d.red = (1 / d.colour) * red;
    d.green = (1 / d.colour) * green;
    d.blue = (1 / d.colour) * blue;
    return d;
}

int glowReach(int slider) { return int(platform::roundHalfEven(slider / 10.0)); }

namespace {
GlowParams glowParams(int brightness, int reach, const GlowDamping& damping) {
    GlowParams p;
    p.reach = glowReach(reach);
    p.brightness = float(brightness / 100.0 * 255);
    if (p.reach > 0) p.step = float(1.0 / (4 * p.reach));
    p.damping = damping;
    return p;
}
}  // namespace

GlowParams displayGlowParams(const raster::EffectSettings& s, const RenderColors& colors) {
    using raster::clampSlider19;
    const SkinColor& c = colors.display;
    return glowParams(clampSlider19(4, s.accentBrightness), clampSlider19(5, s.accentReach),
                      glowDamping(c.red, c.green, c.blue));
}

GlowParams buttonGlowParams(const raster::EffectSettings& s) {
    using raster::clampSlider19;
    const int32_t c = s.glowColour;
    return glowParams(clampSlider19(6, s.glowBrightness), clampSlider19(7, s.glowReach),
                      glowDamping(c & 255, (c >> 8) & 255, (c >> 16) & 255));
}

bool renderDisplayGlow(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                       raster::RenderJob& job) {
    startPass(job, displayGlowStage(), buffers.imgHeight);
    const GlowParams p = displayGlowParams(settings.effects, settings.colors);
    job.previewY = 3;
    return runGlow(buffers, job, p, settings.colors.keys, false);
}

bool renderButtonGlow(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                      raster::RenderJob& job) {
    startPass(job, buttonGlowStage(), buffers.imgHeight);
    const GlowParams p = buttonGlowParams(settings.effects);
    return runGlow(buffers, job, p, settings.colors.keys, true);
}

}  // namespace render
