/*
 * Shades every Buttons-key pixel of the output as a dome: domeButtonParams reduces sliders and
 * skin colour to fixed factors once, and renderDomeButtons hands column bands to DomeWalk, which
 * visits rows within each band. Each pixel balances its four pairs of opposite edge distances,
 * taken from ButtonRuns when optimisations are on and the extent fits 65535, else from
 * walkEdgeDistances, into a height near 1 at the middle and 0 at the outline. That height is
 * shaped by indented text and the down state, scaled, and added per channel to a signed texture
 * term.
 */
#include "dome_buttons.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "designer/render/button_runs.h"
#include "platform/numeric.h"

namespace render {
namespace {

// 1 on the middle line of a pair of distances, falling to 0 at the outline; a pair of zeros
// (a line one pixel thick) counts as centred.
double balance(double& a, double& b) {
    // The 1e-7 values are written back, so pixel's later tests and ratios see 1e-7, not 0.
    // Example: a = 3, b = 1 gives 0.5.
    if (a + b == 0) a = b = 1e-7;
    return 1.0 - std::fabs(a - b) / (a + b);
}

class DomeWalk {
public:
    DomeWalk(const DomeButtonParams& p, const KeyColors& keys, const raster::RenderBuffers& b, raster::PixelBuffer& out,
             int w, int h, const ButtonRuns* runs)
        : p_(p), keys_(keys), tpl_(b.templatePixels), tex_(b.texturePixels), out_(out), w_(w), h_(h), runs_(runs) {}

    // Columns first..last, row by row so that the buffers are read along their rows.
    void band(int first, int last, int* top) const {
        const int right = std::min(last, w_);
        for (int y = 1; y <= h_; ++y) {
            for (int x = first; x <= right; ++x) {
                if (tpl_.colorAt(x, y) != keys_.buttons) continue;
                if (y < top[x]) top[x] = y;
                pixel(x, y);
            }
        }
    }

private:
    bool textAt(int x, int y) const {
        // Neighbours are held inside the w by h extent before the lookup.
        raster::clampCursor(x, y, w_, h_);
        const int32_t c = tpl_.colorAt(x, y);
        return c == keys_.text || c == keys_.glow;
    }

    void pixel(int x, int y) const {
        const DomeButtonParams& p = p_;
        // The down state samples the texture one pixel up and left, held inside the image.
        int sx = x, sy = y;
        if (p.mode == 3) {
            sx = std::max(1, x - 1);
            sy = std::max(1, y - 1);
        }
        const float t = float(tex_.colorAt(sx, sy));
        // textureScale is streakDepth / 16777215 and textureOffset half of streakDepth, so t = 0
        // gives -streakDepth/2 and t = 16777215 gives +streakDepth/2.
        const double bacon = double(p.textureScale * t - p.textureOffset);

        const EdgeDistances e = runs_ ? runs_->at(x, y) : walkEdgeDistances(tpl_, w_, h_, keys_, x, y);
        double U = e.up, D = e.down, L = e.left, R = e.right;
        double UL = e.upLeft, DR = e.downRight, UR = e.upRight, DL = e.downLeft;
        double a1 = balance(U, D);
        double a2 = balance(L, R);
        double a3 = balance(UL, DR);
        const double a4 = balance(UR, DL);
        const bool down = p.mode == 3;
        // Pixels on the top, left or upper-left outline count as centred on that axis, so after
        // the inversion below that rim sits lower.
        if (down && !p.downDefault) {
            if (U == 0) a1 = 1;
            if (L == 0) a2 = 1;
            if (UL == 0) a3 = 1;
        }
        double height = (a1 + a2 + a3 + a4) / 4;

        // Text cut into the button, lit from the upper left.
        if (p.indentedText) {
            if (textAt(x, y - 1)) height *= 1.25;
            if (textAt(x - 1, y)) height *= 1.25;
            if (textAt(x, y + 1)) height *= 0.75;
            if (textAt(x + 1, y)) height *= 0.75;
            if (textAt(x - 1, y - 1)) height *= 1.25;
            if (textAt(x + 1, y + 1)) height *= 0.75;
        }

        if (down) {
            if (p.downDefault) {
                // m is the shorter span through the pixel; each up, left or upper-left distance
                // under a third of it scales height by 0.5 + 1.5r (r = 0 halves, r = 0.2 gives
                // 0.8).
                float m = float(U + D);
                if (L + R < m) m = float(L + R);
                for (const double r : {U / m, L / m, UL / m})
                    if (r < 0.33) height = height * 0.5 + 1.5 * r * height;
            } else {
                // Inverts the dome: a centred pixel goes from 1 to 0.
                height = 1 - height;
            }
        }
        height = height * 271;
        height = double(p.tone) * height;
        if (p.mode == 2 || p.mode == 3) height = double(p.stateFactor) * height;

        const uint8_t* texel = tex_.row(sy) + std::size_t(sx - 1) * 4;
        // A vary flag of 1 with its texture byte below threshold scales by the level, and
        // autolevel swaps bacon for autolevelTerm / bacon; otherwise (height + bacon) times
        // damping.
        auto channel = [&](int vary, float lev, uint8_t textureByte, double damp) {
            double v;
            if (vary == 1 && textureByte < p.threshold) {
                if (p.autolevel == 0) v = (height + bacon) * damp * double(lev);
                else v = (p.autolevelTerm / bacon + height) * damp * double(lev);
            } else {
                v = (height + bacon) * damp;
            }
            return platform::roundByte(v);
        };
        uint8_t* o = out_.row(y) + std::size_t(x - 1) * 4;
        o[2] = channel(p.varyRed, p.redLevel, texel[2], p.redDamping);
        o[1] = channel(p.varyGreen, p.greenLevel, texel[1], p.greenDamping);
        o[0] = channel(p.varyBlue, p.blueLevel, texel[0], p.blueDamping);
    }

    const DomeButtonParams& p_;
    const KeyColors& keys_;
    const raster::PixelBuffer& tpl_;
    const raster::PixelBuffer& tex_;
    raster::PixelBuffer& out_;
    int w_;
    int h_;
    const ButtonRuns* runs_;
};

}  // namespace

QString domeButtonsStage(int mode) {
    switch (mode) {
    case 1: return QStringLiteral("Rendering Dome Up Buttons...");
    case 2: return QStringLiteral("Rendering Dome Active Buttons...");
    case 3: return QStringLiteral("Rendering Dome Down Buttons...");
    default: return {};
    }
}

DomeButtonParams domeButtonParams(const raster::EffectSettings& s, const RenderColors& colors, bool domeDownDefault,
                                  int mode) {
    using raster::clampSlider;
    DomeButtonParams p;
    p.mode = mode;
    p.indentedText = s.indentedText;
    p.autolevel = s.autolevelOut;
    p.varyRed = s.adjustRed;
    p.varyGreen = s.adjustGreen;
    p.varyBlue = s.adjustBlue;
    p.redLevel = varianceLevel(clampSlider(11, s.redLevel));
    p.greenLevel = varianceLevel(clampSlider(12, s.greenLevel));
    p.blueLevel = varianceLevel(clampSlider(13, s.blueLevel));
    // Brightness 50 gives 1; each 50 above or below adds or removes 1.
    p.tone = float((clampSlider(5, s.skinBrightness) - 50) / 50.0 + 1.0);
    // Modes other than 2 read the mouse-down slider; pixel applies it only in modes 2 and 3.
    p.stateFactor = float((mode == 2 ? clampSlider(14, s.activeButton) : clampSlider(15, s.mouseDown)) / 50.0);
    p.streakDepth = clampSlider(2, s.textureContrast) * 2.55;
    p.textureScale = float(p.streakDepth / 16777215.0);
    p.textureOffset = float(p.streakDepth / 2.0);
    const int threshold = clampSlider(10, s.textureThreshold);
    // About streakDepth / 2 / threshold, up to float rounding.
    p.autolevelTerm = (double(p.textureScale) * 16777215.0 - double(p.textureOffset)) / threshold;
    // Percent to the byte scale it is compared with: 40 gives 102.
    p.threshold = threshold / 100.0 * 255.0;
    const SkinColor& skin = colors.buttons;
    double damp = double(std::max({skin.red, skin.green, skin.blue}));
    if (!s.autoTone) damp = 128;
    // Keeps the division below finite for a black skin.
    if (damp == 0) damp = 1;
    p.colourDamping = 255.0 / damp / 1.5;
    // The 100s cancel: skin.red / 255 * colourDamping; with auto tone on the brightest channel
    // always gets about 0.667, so full height 271 yields about 181.
    p.redDamping = 100.0 / 255.0 * double(skin.red) * p.colourDamping / 100.0;
    p.greenDamping = 100.0 / 255.0 * double(skin.green) * p.colourDamping / 100.0;
    p.blueDamping = 100.0 / 255.0 * double(skin.blue) * p.colourDamping / 100.0;
    p.downDefault = domeDownDefault;
    return p;
}

bool renderDomeButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                       raster::RenderJob& job, int mode) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    const DomeButtonParams p = domeButtonParams(settings.effects, settings.colors, settings.domeDownDefault, mode);
    startPass(job, domeButtonsStage(mode), H);

    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const int w = extent.width;
    const int h = extent.height;
    // The runs hold counts of up to 65535; a larger picture walks.
    std::unique_ptr<ButtonRuns> runs;
    if (w >= 1 && h >= 1 && settings.effects.useRenderOptimizations && w <= 65535 && h <= 65535)
        runs = std::make_unique<ButtonRuns>(buffers.templatePixels, w, h, settings.colors.keys, job.threadCount());
    const DomeWalk walk(p, settings.colors.keys, buffers, out, w, h, runs.get());
    auto band = [&](int first, int last, int* top) {
        // Bands right of the extent are skipped; runColumnBands still spans all W columns.
        if (first <= w) walk.band(first, last, top);
    };
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
