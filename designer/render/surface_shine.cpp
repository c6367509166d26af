#include "surface_shine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <vector>

#include "designer/render/edge_scan.h"
#include "designer/render/gel_buttons.h"
#include "designer/render/summed_marks.h"
#include "platform/numeric.h"

namespace render {
namespace {

constexpr int kRays = 8;
// A word no template pixel has: what the walk finds past the border.
constexpr uint32_t kOutside = 0xFF000000u;

// cos(a x pi / 180) of each ray's own angle a: +1 towards the light, -1 away from it.
std::array<double, kRays> rayWeights() {
    std::array<double, kRays> c{};
    for (int a = 0; a < kRays; ++a) c[std::size_t(a)] = std::cos(double(a * 45) * std::numbers::pi / 180);
    return c;
}

// The template's colours with a frame of kOutside as wide as the longest ray that counts, and
// the eight rays' steps into it. A ray is walked no further than that: a longer one adds nothing.
class ShineRays {
public:
    ShineRays(const raster::PixelBuffer& tpl, int w, int h, const SurfaceShineParams& p, const KeyColors& keys,
              int threads)
        : w_(w), h_(h), reach_(p.reach()), stride_(w + 2 * reach_), back_(pixelWordOf(keys.back)),
          text_(pixelWordOf(keys.text)), glow_(pixelWordOf(keys.glow)) {
        const std::size_t size = std::size_t(stride_) * std::size_t(h + 2 * reach_);
        words_.assign(size, kOutside);
        formGoesOn_.assign(size, 0);
        raster::forEachPiece(threads, h, [&](int first, int last) {
            for (int y = first; y <= last; ++y) {
                const uint8_t* row = tpl.row(y);
                const std::size_t at = std::size_t(y - 1 + reach_) * std::size_t(stride_) + std::size_t(reach_);
                uint32_t* to = &words_[at];
                uint8_t* goesOn = &formGoesOn_[at];
                for (int x = 0; x < w; ++x) {
                    const uint32_t c = pixelWordAt(row + std::size_t(x) * 4);
                    to[x] = c;
                    goesOn[x] = c == back_ || c == text_ || c == glow_;
                }
            }
        });
        for (int ray = 0; ray < kRays; ++ray) {
            const double theta = double(float(ray * 45) + p.angle) * std::numbers::pi / 180;
            sin_[std::size_t(ray)] = std::sin(theta);
            cos_[std::size_t(ray)] = std::cos(theta);
            const RaySteps steps = raySteps(sin_[std::size_t(ray)], cos_[std::size_t(ray)], reach_);
            regular_[std::size_t(ray)] = steps.regular;
            if (!steps.regular) continue;
            for (std::size_t q = 0; q < 4; ++q) {
                std::vector<std::ptrdiff_t>& to = steps_[std::size_t(ray)][q];
                to.resize(std::size_t(reach_) + 1);
                for (std::size_t k = 0; k <= std::size_t(reach_); ++k)
                    to[k] = std::ptrdiff_t(steps.dy[q >> 1][k]) * stride_ + steps.dx[q & 1][k];
            }
        }
    }

    // The template colour at (x, y), inside the image.
    uint32_t word(int x, int y) const {
        return words_[std::size_t(y - 1 + reach_) * std::size_t(stride_) + std::size_t(x - 1 + reach_)];
    }

    // Dist of each ray from (x, y): the step at which it meets a colour other than its own, text
    // and glow text, or leaves the image; reach + 1 when it does neither within the reach.
    void lengths(int x, int y, uint32_t own, std::array<float, kRays>& dist) const {
        const std::size_t at = std::size_t(y - 1 + reach_) * std::size_t(stride_) + std::size_t(x - 1 + reach_);
        const uint32_t* base = &words_[at];
        const uint8_t* formBase = &formGoesOn_[at];
        const std::size_t parity = std::size_t(x & 1) | std::size_t((y & 1) << 1);
        auto goesOn = [&](uint32_t c) { return c == own || c == text_ || c == glow_; };
        for (std::size_t ray = 0; ray < kRays; ++ray) {
            int d = 1;
            if (regular_[ray]) {
                const std::ptrdiff_t* step = steps_[ray][parity].data();
                if (own == back_) {
                    while (d <= reach_ && formBase[step[d]]) ++d;
                } else {
                    while (d <= reach_ && goesOn(base[step[d]])) ++d;
                }
            } else {
                // Probe by probe, as the offsets stand, where rounding may depend on x and y.
                for (; d <= reach_; ++d) {
                    const double px = platform::roundHalfEven(double(x) - double(d) * sin_[ray]);
                    const double py = platform::roundHalfEven(double(y) - double(d) * cos_[ray]);
                    if (!(px >= 1 && px <= w_ && py >= 1 && py <= h_) || !goesOn(word(int(px), int(py)))) break;
                }
            }
            dist[ray] = float(d);
        }
    }

private:
    int w_, h_, reach_, stride_;
    uint32_t back_, text_, glow_;
    std::vector<uint32_t> words_;
    std::vector<uint8_t> formGoesOn_;  // 1 where a ray from the form area goes on
    std::array<double, kRays> sin_{}, cos_{};
    std::array<bool, kRays> regular_{};
    // For x and y modulo 2 (x + 2y), the offset of each step into words_.
    std::array<std::array<std::vector<std::ptrdiff_t>, 4>, kRays> steps_;
};

}  // namespace

QString surfaceShineStage() { return QStringLiteral("Rendering Surface Shine..."); }

SurfaceShineParams surfaceShineParams(const raster::EffectSettings& s, const RenderColors& colors) {
    using raster::clampSlider19;
    SurfaceShineParams p;
    p.reflection = float(clampSlider19(0, s.shineReflection) / 100.0);
    p.width = float(std::max(1, clampSlider19(1, s.shineReflectionWidth)));
    p.offset = float(clampSlider19(2, s.shineReflectionOffset));
    p.fade = s.fadeShine == 1;
    p.angle = gelLightDegrees(s.lightAngle);
    const uint32_t c = uint32_t(colors.shine);
    p.red = int(c & 0xFFu);
    p.green = int((c >> 8) & 0xFFu);
    p.blue = int((c >> 16) & 0xFFu);
    return p;
}

float shineOfRays(const SurfaceShineParams& p, const std::array<float, 8>& dist) {
    static const std::array<double, kRays> towardsLight = rayWeights();
    const float off = p.offset;
    const float wd = p.width;
    float m = off + 2 * wd + 1;
    double sC = 0;
    double sW = 0;
    for (std::size_t a = 0; a < kRays; ++a) {
        const float d = dist[a];
        if (!(d <= off + 2 * wd)) continue;
        if (d < m) m = d;
        const float w = 1 - (d - off - 1) / (2 * wd);
        sC = sC + towardsLight[a] * double(w);
        sW = sW + double(w);
    }
    float s = 0;
    if (sW > 0 && m > off) {
        const double mean = sC / sW;
        if (m < off + 2 * wd) {
            if (m > off + wd) m = (off + wd) - (m - (off + wd));
            s = (m - off) / wd;
        }
        s = float(double(s) * mean * 2 * double(p.reflection));
        if (s < 0) s = 0;
    }
    return s;
}

bool renderSurfaceShine(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                        raster::RenderJob& job) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    startPass(job, surfaceShineStage(), H);
    const SurfaceShineParams p = surfaceShineParams(settings.effects, settings.colors);

    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers, false);
    const int w = extent.width;
    const int h = extent.height;
    const KeyColors& keys = settings.colors.keys;
    const uint32_t back = pixelWordOf(keys.back), flat = pixelWordOf(keys.flat), buttons = pixelWordOf(keys.buttons),
                   display = pixelWordOf(keys.display), text = pixelWordOf(keys.text), glow = pixelWordOf(keys.glow);
    const int L = p.reach() - 1;

    std::unique_ptr<ShineRays> rays;
    SummedMarks stops;
    if (w >= 1 && h >= 1) {
        rays = std::make_unique<ShineRays>(buffers.templatePixels, w, h, p, keys, job.threadCount());
        // What stops a ray from a form area pixel. A shine needs a ray shorter than the reach,
        // so a pixel with none of them within reach - 1, and the border further away, gets none.
        stops = SummedMarks(w, h, job.threadCount(), [&](int x, int y) {
            const uint32_t c = rays->word(x, y);
            return c != back && c != text && c != glow;
        });
    }
    const double area = double(W) * double(H);

    auto band = [&](int first, int last, int* top) {
        std::array<float, kRays> dist{};
        for (int y = 1; y <= h; ++y) {
            uint8_t* o = out.row(y);
            for (int x = first; x <= std::min(last, w); ++x) {
                const uint32_t c = rays->word(x, y);
                if (c == buttons || c == display || c == flat) continue;
                if (c != text && c != glow) top[x] = std::min(top[x], y);
                if (c == back && x > L && y > L && x + L <= w && y + L <= h && stops.count(x - L, y - L, x + L, y + L) == 0)
                    continue;
                rays->lengths(x, y, c, dist);
                float s = shineOfRays(p, dist);
                if (s != 0 && p.fade) s = float(double(s) * (double(W - x) * double(H - y)) / area);
                if (s == 0) continue;
                uint8_t* px = o + std::size_t(x - 1) * 4;
                const float keep = 1 - s;
                px[2] = platform::roundByte(double(keep * float(px[2]) + float(p.red) * s));
                px[1] = platform::roundByte(double(keep * float(px[1]) + float(p.green) * s));
                px[0] = platform::roundByte(double(keep * float(px[0]) + float(p.blue) * s));
            }
        }
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
