#include "display_area.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "designer/render/rim_scan.h"
#include "platform/numeric.h"

namespace render {
namespace {

// The four ray lengths of every pixel of a lit display: from the pixel up, left, down and right,
// the step at which the walk leaves the image or meets a pixel that is neither display, text nor
// glow text. Rows of w entries.
struct LampRays {
    std::vector<int32_t> up, left, down, right;
};

LampRays lampRays(const raster::PixelBuffer& tpl, int w, int h, const KeyColors& keys, int threads) {
    const uint32_t display = pixelWordOf(keys.display);
    const uint32_t text = pixelWordOf(keys.text);
    const uint32_t glow = pixelWordOf(keys.glow);
    const std::size_t n = std::size_t(w) * std::size_t(h);
    std::vector<uint8_t> lamp(n);
    raster::forEachPiece(threads, h, [&](int first, int last) {
        for (int y = first; y <= last; ++y) {
            const uint8_t* p = tpl.row(y);
            uint8_t* l = lamp.data() + std::size_t(y - 1) * std::size_t(w);
            for (int x = 0; x < w; ++x) {
                const uint32_t c = pixelWordAt(p + std::size_t(x) * 4);
                l[x] = uint8_t((c == display) | (c == text) | (c == glow));
            }
        }
    });
    LampRays r;
    r.up.resize(n);
    r.down.resize(n);
    r.left.resize(n);
    r.right.resize(n);
    const std::size_t W = std::size_t(w);
    // A step onto a lamp pixel goes on from there: one more than that pixel's own ray.
    raster::forEachPiece(threads, w, [&](int first, int last) {
        for (int y = 1; y <= h; ++y) {
            const std::size_t row = std::size_t(y - 1) * W;
            for (int x = first; x <= last; ++x) {
                const std::size_t i = row + std::size_t(x - 1);
                r.up[i] = y > 1 && lamp[i - W] ? r.up[i - W] + 1 : 1;
            }
        }
        for (int y = h; y >= 1; --y) {
            const std::size_t row = std::size_t(y - 1) * W;
            for (int x = first; x <= last; ++x) {
                const std::size_t i = row + std::size_t(x - 1);
                r.down[i] = y < h && lamp[i + W] ? r.down[i + W] + 1 : 1;
            }
        }
    });
    raster::forEachPiece(threads, h, [&](int first, int last) {
        for (int y = first; y <= last; ++y) {
            const std::size_t row = std::size_t(y - 1) * W;
            for (int x = 1; x <= w; ++x) {
                const std::size_t i = row + std::size_t(x - 1);
                r.left[i] = x > 1 && lamp[i - 1] ? r.left[i - 1] + 1 : 1;
            }
            for (int x = w; x >= 1; --x) {
                const std::size_t i = row + std::size_t(x - 1);
                r.right[i] = x < w && lamp[i + 1] ? r.right[i + 1] + 1 : 1;
            }
        }
    });
    return r;
}

// The alternation flag runs over the display pixels column by column: entry x (1 to w) is 1 when
// the columns before x hold an odd number of them.
std::vector<uint8_t> oddBefore(const NeighbourMask& mask, int w, int h, int threads) {
    std::vector<uint8_t> odd(std::size_t(w) + 1, 0);
    raster::forEachPiece(threads, w, [&](int first, int last) {
        for (int y = 1; y <= h; ++y) {
            const uint8_t* m = mask.at(first, y);
            for (int x = first; x <= last; ++x) odd[std::size_t(x)] ^= uint8_t((m[x - first] & kMaskRegion) != 0);
        }
    });
    // From each column's own parity to that of the columns before it.
    uint8_t before = 0;
    for (int x = 1; x <= w; ++x) {
        const uint8_t own = odd[std::size_t(x)];
        odd[std::size_t(x)] = before;
        before ^= own;
    }
    return odd;
}

}  // namespace

QString displayAreaStage() { return QStringLiteral("Rendering Display Area..."); }

float displayLightAngle(const QString& text) {
    bool ok = false;
    const double angle = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(angle)) return 0;
    const double degToRad = 4.0 * std::atan(1.0) / 180.0;
    return float((360.0 - angle) * degToRad);
}

DisplayAreaParams displayAreaParams(const raster::EffectSettings& s, const RenderColors& colors) {
    using raster::clampSlider;
    DisplayAreaParams p;
    p.lightAngle = displayLightAngle(s.lightAngleText);
    p.reach = clampSlider(6, s.shadowDepth);
    p.totalDistance = p.reach;
    p.effect = clampSlider(7, s.shadowDensity) / 5.0 / (p.totalDistance * p.totalDistance / 2.0);
    p.indentedText = s.indentedText;
    p.tone = float(clampSlider(5, s.skinBrightness) / 50.0);
    if (s.autoTone) {
        const SkinColor& c = colors.display;
        p.colourDamping = double(384.0f / (c.red + c.green + c.blue)) * 1.5;
    }
    return p;
}

bool renderDisplayArea(raster::RenderBuffers& buffers, const PassSettings& passSettings, const raster::PixelBuffer& edgeMap,
                       raster::RenderJob& job, int mode) {
    const raster::EffectSettings& settings = passSettings.effects;
    const RenderColors& colors = passSettings.colors;
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    const int look = mode >= 2 ? 2 : mode == 1 ? 1 : 0;
    job.setStage(displayAreaStage());
    job.pumpEvents();
    const DisplayAreaParams p = displayAreaParams(settings, colors);
    job.previewY = H;
    job.clearKillIt();

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    // Only what both buffers hold is rendered; the rest is skipped.
    const int w = std::min({W, tpl.width(), out.width()});
    const int h = std::min({H, tpl.height(), out.height()});

    const KeyColors& keys = colors.keys;
    const SkinColor& skin = colors.display;
    std::unique_ptr<NeighbourMask> mask;
    RimPlan plan;
    std::vector<uint8_t> odd;
    LampRays rays;
    if (w >= 1 && h >= 1) {
        const NeighbourMask::Keys maskKeys{pixelWordOf(keys.display), pixelWordOf(keys.back),
                                           pixelWordOf(keys.flat),    pixelWordOf(keys.buttons),
                                           pixelWordOf(keys.display), pixelWordOf(keys.text),
                                           pixelWordOf(keys.glow),    p.indentedText,
                                           false};
        mask = std::make_unique<NeighbourMask>(tpl, w, h, p.reach, maskKeys, job.threadCount());
        plan = rimPlan(*mask, p.reach, 10.0 * p.totalDistance, p.lightAngle, p.effect);
        if (look >= 1) odd = oddBefore(*mask, w, h, job.threadCount());
        if (look == 2) rays = lampRays(tpl, w, h, keys, job.threadCount());
    }

    auto band = [&](int first, int last, int* top) {
        if (!mask || first > w) return;
        // The flag of each of the band's columns, as the walk down the columns before left it.
        std::vector<uint8_t> parity;
        if (look >= 1) parity.assign(odd.begin() + first, odd.begin() + std::min(last, w) + 1);
        walkRimBand(*mask, plan, edgeMap, w, h, first, last, top, [&](int x, int y, float s) {
            // The flag is inverted at every display pixel; set after an odd number of them.
            bool set = false;
            if (look >= 1) {
                uint8_t& before = parity[std::size_t(x - first)];
                set = before == 0;
                before ^= 1;
            }
            if (look == 1) s = float(double(s) / (set ? 2.25 : 2.0));
            s = float(double(s) * p.colourDamping * double(p.tone));
            double r, g, b;
            if (look == 2) {
                const std::size_t i = std::size_t(y - 1) * std::size_t(w) + std::size_t(x - 1);
                // 1 where the pixel lies midway between opposite edges.
                float q0 = float(rays.up[i]) / float(rays.down[i]);
                float q1 = float(rays.left[i]) / float(rays.right[i]);
                if (q0 > 1) q0 = 1 / q0;
                if (q1 > 1) q1 = 1 / q1;
                const float m = q0 * q1 / (q0 + q1);
                float c = (3 * m + (q0 + q1) / 2) / 2;
                if (c > 1) c = 1;
                s = float(double(s) * 0.5 + 0.5);
                s = (1 + c) * s;
                s = float(double(s) - 0.4);
                s = float(double(s) / (set ? 1.5 : 1.25));
                // Towards white by c.
                r = double(1 - c) * double(s * skin.red) + double(c * 255);
                g = double(1 - c) * double(s * skin.green) + double(c * 255);
                b = double(1 - c) * double(s * skin.blue) + double(c * 255);
            } else {
                r = double(s * skin.red);
                g = double(s * skin.green);
                b = double(s * skin.blue);
            }
            uint8_t* o = out.row(y) + std::size_t(x - 1) * 4;
            o[2] = platform::roundByte(r);
            o[1] = platform::roundByte(g);
            o[0] = platform::roundByte(b);
        });
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
