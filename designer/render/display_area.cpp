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

// The ray lengths of a lit display's pixels: from the pixel up, left, down and right, the step at
// which the walk leaves the image or meets a pixel that is neither display, text nor glow text.
// That is one more than the lamp pixels passed, so each ray ends where the run of lamp pixels
// through the pixel ends: the runs are found once per column and row of a band, not stored for
// the whole picture. Pixels must be asked for row by row, left to right within a row.
class LampRays {
public:
    LampRays(const raster::PixelBuffer& tpl, int w, int h, const KeyColors& keys, int first, int last)
        : tpl_(tpl), w_(w), h_(h), first_(first), display_(pixelWordOf(keys.display)), text_(pixelWordOf(keys.text)),
          glow_(pixelWordOf(keys.glow)), top_(std::size_t(last - first + 1), 0), bottom_(std::size_t(last - first + 1), 0) {}

    // Up, left, down, right.
    void at(int x, int y, float* R) {
        int& top = top_[std::size_t(x - first_)];
        int& bottom = bottom_[std::size_t(x - first_)];
        if (y > bottom) {
            top = y;
            while (top > 1 && lamp(x, top - 1)) --top;
            bottom = y;
            while (bottom < h_ && lamp(x, bottom + 1)) ++bottom;
        }
        if (y != row_ || x > right_) {
            row_ = y;
            left_ = x;
            while (left_ > 1 && lamp(left_ - 1, y)) --left_;
            right_ = x;
            while (right_ < w_ && lamp(right_ + 1, y)) ++right_;
        }
        R[0] = float(y - top + 1);
        R[1] = float(x - left_ + 1);
        R[2] = float(bottom - y + 1);
        R[3] = float(right_ - x + 1);
    }

private:
    bool lamp(int x, int y) const {
        const uint32_t c = pixelWordAt(tpl_.row(y) + std::size_t(x - 1) * 4);
        return c == display_ || c == text_ || c == glow_;
    }

    const raster::PixelBuffer& tpl_;
    int w_, h_, first_;
    uint32_t display_, text_, glow_;
    std::vector<int> top_, bottom_;  // the run through the last pixel asked for in each column
    int row_ = 0, left_ = 0, right_ = 0;
};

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

float displayLightAngle(double degrees) {
    const double degToRad = 4.0 * std::atan(1.0) / 180.0;
    return float((360.0 - degrees) * degToRad);
}

DisplayAreaParams displayAreaParams(const raster::EffectSettings& s, const RenderColors& colors) {
    using raster::clampSlider;
    DisplayAreaParams p;
    p.lightAngle = displayLightAngle(s.lightAngle);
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
    startPass(job, displayAreaStage(), H);
    const DisplayAreaParams p = displayAreaParams(settings, colors);

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers, false);
    const int w = extent.width;
    const int h = extent.height;

    const KeyColors& keys = colors.keys;
    const SkinColor& skin = colors.display;
    std::unique_ptr<NeighbourMask> mask;
    RimPlan plan;
    std::vector<uint8_t> odd;
    if (w >= 1 && h >= 1) {
        const NeighbourMask::Keys maskKeys{pixelWordOf(keys.display), pixelWordOf(keys.back),
                                           pixelWordOf(keys.flat),    pixelWordOf(keys.buttons),
                                           pixelWordOf(keys.display), pixelWordOf(keys.text),
                                           pixelWordOf(keys.glow),    p.indentedText,
                                           false};
        mask = std::make_unique<NeighbourMask>(tpl, w, h, p.reach, maskKeys, job.threadCount());
        plan = rimPlan(*mask, p.reach, 10.0 * p.totalDistance, p.lightAngle, p.effect);
        if (look >= 1) odd = oddBefore(*mask, w, h, job.threadCount());
    }

    auto band = [&](int first, int last, int* top) {
        if (!mask || first > w) return;
        // The flag of each of the band's columns, as the walk down the columns before left it.
        std::vector<uint8_t> parity;
        if (look >= 1) parity.assign(odd.begin() + first, odd.begin() + std::min(last, w) + 1);
        std::unique_ptr<LampRays> rays;
        if (look == 2) rays = std::make_unique<LampRays>(tpl, w, h, keys, first, std::min(last, w));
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
                float R[4];
                rays->at(x, y, R);
                // 1 where the pixel lies midway between opposite edges.
                float q0 = R[0] / R[2];
                float q1 = R[1] / R[3];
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
