/*
 * Runs the blank button pass: parameters are read once from the effect settings and the button
 * skin colour, then each column band sets red, green and blue of every button, text and glow pixel
 * from the texture's 24-bit value. Each band also lowers top[x] to the highest such row, which
 * places the live preview.
 */
#include "blank_buttons.h"

#include <algorithm>
#include <cstdint>

#include "designer/render/edge_scan.h"
#include "platform/numeric.h"

namespace render {
namespace {

// The largest value of the 24-bit texture number; scale and threshold are fractions of it.
constexpr double kWhite = 16777215.0;

// One channel: the level and autolevel apply when the channel's check box is set and the
// texture lies below the threshold.
uint8_t channel(const BlankButtonParams& p, bool on, int level, double damping, double t, double texture) {
    double v;
    // The test compares the raw texture number t with the threshold; only then does the level
    // multiply the result, while an unchecked channel keeps plain damping.
    if (on && t < p.threshold) {
        if (p.autolevel) v = (p.autolevelTerm / texture + p.tone) * damping * level;
        else v = (p.tone + texture) * damping * level;
    } else {
        v = (p.tone + texture) * damping;
    }
    return platform::roundByte(v);
}

}  // namespace

int blankButtonLevel(int slider) {
    // Slider 150 gives 1.5, rounded to 2, stretched to 5; 50 gives 0.5, rounded to 0; 100 stays 1;
    // so only 0, 1 or 5 come out.
    int level = int(platform::roundHalfEven(slider / 100.0));
    if (level > 1) level = (level - 1) * 4 + 1;
    return level;
}

BlankButtonParams blankButtonParams(const raster::EffectSettings& s, const SkinColor& btn) {
    using raster::clampSlider;
    BlankButtonParams p;
    p.redOn = s.adjustRed == 1;
    p.greenOn = s.adjustGreen == 1;
    p.blueOn = s.adjustBlue == 1;
    p.autolevel = s.autolevelOut != 0;
    p.redLevel = blankButtonLevel(clampSlider(11, s.redLevel));
    p.greenLevel = blankButtonLevel(clampSlider(12, s.greenLevel));
    p.blueLevel = blankButtonLevel(clampSlider(13, s.blueLevel));
    p.tone = int(platform::roundHalfEven(clampSlider(5, s.skinBrightness) * 2.55));
    p.textureContrast = clampSlider(2, s.textureContrast) * 2.55;
    // Auto tone damps by the brightest button channel instead of 128; a black button would give 0,
    // so 0 becomes 1 below. With a brightest channel of 255, ClrDamp is 255 / 255 / 1.5, about
    // 0.667.
    double damp = s.autoTone ? double(std::max({btn.red, btn.green, btn.blue})) : 128.0;
    if (damp == 0) damp = 1;
    p.colourDamping = 255.0 / damp / 1.5;
    // Each channel's damping is its share of 255 times ClrDamp; the two 100 factors cancel.
    p.redDamping = 100.0 / 255.0 * double(btn.red) * p.colourDamping / 100.0;
    p.greenDamping = 100.0 / 255.0 * double(btn.green) * p.colourDamping / 100.0;
    p.blueDamping = 100.0 / 255.0 * double(btn.blue) * p.colourDamping / 100.0;
    // scale and halfContrast are kept as float, so the texture term has single-precision steps.
    p.scale = float(p.textureContrast / kWhite);
    p.halfContrast = float(p.textureContrast / 2.0);
    const int threshold = clampSlider(10, s.textureThreshold);
    // autolevelTerm is built from the float-rounded values; then the threshold percentage becomes
    // a 24-bit number, so 50 gives 8388607.5.
    p.autolevelTerm = (double(p.scale) * kWhite - double(p.halfContrast)) / threshold;
    p.threshold = threshold / 100.0 * kWhite;
    return p;
}

bool renderBlankButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer&,
                        raster::RenderJob& job) {
    const int W = buffers.imgWidth;
    const int H = buffers.imgHeight;
    const BlankButtonParams p = blankButtonParams(settings.effects, settings.colors.buttons);
    startPass(job, QStringLiteral("Rendering Blank Buttons..."), H);

    const raster::PixelBuffer& tpl = buffers.templatePixels;
    const raster::PixelBuffer& tex = buffers.texturePixels;
    raster::PixelBuffer& out = buffers.outputPixels;
    const PassExtent extent = passExtent(buffers);
    const int w = extent.width;
    const int h = extent.height;
    const KeyColors& keys = settings.colors.keys;
    const uint32_t buttonKey = pixelWordOf(keys.buttons);
    const uint32_t textKey = pixelWordOf(keys.text);
    const uint32_t glowKey = pixelWordOf(keys.glow);
    auto band = [&](int first, int last, int* top) {
        // Bands may reach past the pass extent; columns beyond w are left alone.
        last = std::min(last, w);
        for (int y = 1; y <= h; ++y) {
            const uint8_t* t = tpl.row(y);
            const uint8_t* s = tex.row(y);
            uint8_t* o = out.row(y);
            for (int x = first; x <= last; ++x) {
                const std::size_t at = std::size_t(x - 1) * 4;
                const uint32_t c = pixelWordAt(t + at);
                // Pixels of other key colours keep their output.
                if (c != buttonKey && c != textKey && c != glowKey) continue;
                if (y < top[x]) top[x] = y;
                // The texture colour as one number: red + 256 x green + 65536 x blue.
                const double value = double(s[at + 2]) + 256.0 * double(s[at + 1]) + 65536.0 * double(s[at]);
                // Over the full 24-bit range this spans minus to plus half the contrast.
                const double texture = double(p.scale) * value - double(p.halfContrast);
                // Output bytes run blue, green, red at offsets 0, 1, 2, as the texture is read.
                o[at + 2] = channel(p, p.redOn, p.redLevel, p.redDamping, value, texture);
                o[at + 1] = channel(p, p.greenOn, p.greenLevel, p.greenDamping, value, texture);
                o[at] = channel(p, p.blueOn, p.blueLevel, p.blueDamping, value, texture);
            }
        }
    };
    // Full image width and height, not the extent, set the band range; out is passed as the buffer
    // being written.
    return raster::runColumnBands(job, W, H, band, &out);
}

}  // namespace render
