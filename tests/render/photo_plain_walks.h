/*
 * Reference walks for the photo passes. Each reads the template's key colour at a pixel to decide
 * whether the pass owns it, then writes output bytes from the texture through byteOf. The tone
 * function turns a pass's two sliders and the level boxes into a slope, an offset and per-channel
 * levels; flatAreas, display and buttons use it, and formArea does not. Every walk goes x outer
 * and y inner, both from 1, with channels 3 down to 1, and reads only the template and the
 * texture, never the output.
 */
#pragma once
// The photo passes walked as plainly as they are described: every pixel, every probe, every
// update in its order, nothing skipped or tabled. The passes must give these bytes exactly.
#include <algorithm>
#include <cmath>

#include "designer/raster/effect_settings.h"
#include "designer/raster/layers.h"
#include "designer/render/key_colors.h"

namespace photowalk {

// Clamped to 0..255, then the nearest whole number, halves to even.
inline uint8_t byteOf(float v) {
    // Clamping before nearbyint keeps the uint8_t cast from wrapping: 258.97 gives 255 and -3.2
    // gives 0.
    if (v < 0) v = 0;
    if (v > 255) v = 255;
    return uint8_t(std::nearbyint(v));
}

// c is the contrast and t the brightness, and A and B are the slope and offset they give. A byte X
// becomes (X·A + B)·L[channel].
struct Tone {
    float c, t, A, B;
    float L[4];  // by channel, 1 blue to 3 red
};
inline Tone tone(int contrastValue, double contrastDivisor, int brightnessValue, double brightnessDivisor,
                 const raster::EffectSettings& s) {
    Tone p;
    // The plus one is added before the division, which is done in double and then narrowed.
    // Contrast 100 over 101 gives exactly 1.
    p.c = float((contrastValue + 1) / contrastDivisor);
    p.t = float(brightnessValue / brightnessDivisor);
    p.L[0] = 1;
    // A level counts only when its box holds exactly 1, so a box of 2 leaves that channel at 1.
    // The walks read channels 1 to 3 only, never L[0].
    p.L[3] = s.adjustRed == 1 ? float(s.redLevel / 100.0) : 1.0f;
    p.L[2] = s.adjustGreen == 1 ? float(s.greenLevel / 100.0) : 1.0f;
    p.L[1] = s.adjustBlue == 1 ? float(s.blueLevel / 100.0) : 1.0f;
    // X·A + B equals t·(c·X + 128·(1 − c)): contrast pivots about 128 and brightness then scales.
    // With c = t = 1, A is 1 and B is 0, so every byte is copied.
    p.B = (128 * p.t) * (1 - p.c);
    p.A = p.t * p.c;
    return p;
}

inline void formArea(raster::RenderBuffers& b, const raster::EffectSettings& s, const render::KeyColors& keys) {
    // Pixels of template colour 0 take the texture scaled by density over 128, so density 64 turns
    // 200 into 100. Any other colour not skipped below copies the texture byte unchanged.
    const float k = float(s.effectDensity / 128.0);
    for (int x = 1; x <= b.imgWidth; ++x)
        for (int y = 1; y <= b.imgHeight; ++y) {
            const int32_t c = b.templatePixels.colorAt(x, y);
            if (c == keys.flat || c == keys.glow || c == keys.display || c == keys.text || c == keys.buttons) continue;
            for (int ch = 3; ch >= 1; --ch) {
                const uint8_t X = b.texturePixels(ch, x, y);
                b.outputPixels(ch, x, y) = c == 0 ? byteOf(X * k) : X;
            }
        }
}

inline void flatAreas(raster::RenderBuffers& b, const raster::EffectSettings& s, const render::KeyColors& keys) {
    const Tone p = tone(s.activeButton, 101, s.mouseDown, 50, s);
    for (int x = 1; x <= b.imgWidth; ++x)
        for (int y = 1; y <= b.imgHeight; ++y) {
            if (b.templatePixels.colorAt(x, y) != keys.flat) continue;
            for (int ch = 3; ch >= 1; --ch)
                b.outputPixels(ch, x, y) = byteOf(((b.texturePixels(ch, x, y) * p.A) + p.B) * p.L[ch]);
        }
}

inline void display(raster::RenderBuffers& b, const raster::EffectSettings& s, const render::KeyColors& keys) {
    const Tone p = tone(s.shadowDepth, 32, s.shadowDensity, 10, s);
    const int W = b.imgWidth, H = b.imgHeight;
    const int R = s.weatherReach;
    const float shade = float(s.weatherSmoothness / 50.0);
    // F runs from shade at distance 1 towards 1 in steps of (1 − shade)/R. Smoothness 25 and reach
    // 4 give 0.5, 0.625, 0.75 and 0.875, and F stays 1 when nothing within R differs.
    const float step = (1 - shade) / float(R);
    const int rays[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            if (b.templatePixels.colorAt(x, y) != keys.display) continue;
            float F = 1;
            bool found = false;
            // Distances grow one at a time across all eight rays, so the first hit is at the
            // nearest distance, and F depends only on that d, not on which ray found it. Probes
            // past the picture land on its border pixel, so the edge counts only if that pixel has
            // another colour.
            for (int d = 1; d <= R && !found; ++d)
                for (const auto& ray : rays) {
                    const int px = std::clamp(x + ray[0] * d, 1, W);
                    const int py = std::clamp(y + ray[1] * d, 1, H);
                    if (b.templatePixels.colorAt(px, py) != keys.display) {
                        F = shade + step * float(d - 1);
                        found = true;
                        break;
                    }
                }
            for (int ch = 3; ch >= 1; --ch)
                b.outputPixels(ch, x, y) = byteOf(((b.texturePixels(ch, x, y) * p.A) + p.B) * F * p.L[ch]);
        }
}

// kind 0 up, 1 down, 2 blank.
inline void buttons(raster::RenderBuffers& b, const raster::EffectSettings& s, const render::KeyColors& keys, int kind) {
    const Tone p = tone(s.textureContrast, 101, s.skinBrightness, 50, s);
    const int W = b.imgWidth, H = b.imgHeight;
    const int b0 = int(std::nearbyint(s.skinBrightness * 2.55));
    const double TotalDist = s.edgeWidth + 1;
    // Effect falls with the square of the edge width. Width 9 and depth 100 give TotalDist 10 and
    // Effect 0.1 / 0.45125, about 0.222.
    const double Effect = (s.edgeDepth / 1000.0) / (std::pow(s.edgeWidth + 0.5, 2) * 0.005);
    auto outside = [&](int i, int j) {
        const int32_t c = b.templatePixels.colorAt(std::clamp(i, 1, W), std::clamp(j, 1, H));
        return c != keys.buttons && c != keys.text && c != keys.glow;
    };
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            const int32_t c = b.templatePixels.colorAt(x, y);
            // Blank buttons cover button, glow and text pixels and skip the rings. Up and down
            // cover button pixels only.
            if (kind == 2 ? (c != keys.buttons && c != keys.glow && c != keys.text) : c != keys.buttons) continue;
            double level = b0;
            // Each ring brightens for outside probes on its top and left and darkens for those on
            // its bottom and right, weighted by (TotalDist − d)/TotalDist, so the ring at d =
            // TotalDist adds nothing. Each probe multiplies level, so the order of the sides, and
            // of the down kind's extra darkening below d = 5, changes the result.
            for (int d = 1; kind != 2 && d <= TotalDist; ++d) {
                auto update = [&](double constant) { level = level + level * Effect * constant * (TotalDist - d) / TotalDist; };
                for (int i = x - d; i <= x + d; ++i)
                    if (outside(i, y - d)) update(1.05);
                if (kind == 1 && d < 5)
                    for (int i = x - d; i <= x + d; ++i)
                        if (outside(i, y - d)) level = level - level * Effect * 2.05 * (TotalDist - d) / TotalDist;
                for (int i = x - d; i <= x + d; ++i)
                    if (outside(i, y + d)) level = level - level * Effect * 1.05 * (TotalDist - d) / TotalDist;
                for (int j = y - d; j <= y + d; ++j)
                    if (outside(x - d, j)) update(1);
                if (kind == 1 && d < 5)
                    for (int j = y - d; j <= y + d; ++j)
                        if (outside(x - d, j)) level = level - level * Effect * 2 * (TotalDist - d) / TotalDist;
                for (int j = y - d; j <= y + d; ++j)
                    if (outside(x + d, j)) level = level - level * Effect * 1 * (TotalDist - d) / TotalDist;
            }
            level = level / 128;
            for (int ch = 3; ch >= 1; --ch) {
                const float base = (b.texturePixels(ch, x, y) * p.A) + p.B;
                // For up and down, the product with the double level is formed in double and
                // narrowed to float before rounding.
                const float v = kind == 2 ? base * p.L[ch] : float(base * level * p.L[ch]);
                b.outputPixels(ch, x, y) = byteOf(v);
            }
        }
}

}  // namespace photowalk
