#pragma once
// The tone rule of the photo passes: a photograph byte X of a channel becomes
// v = ((X A) + B) [x F] x L, in single precision, clamped to 0..255 and rounded halves to even.
// A = t c and B = (128 t)(1 - c) pull the photograph toward mid grey by the contrast c and scale
// it by the brightness t; L is the channel's level; F a shading factor of the pass.
#include <array>
#include <cstdint>

#include "designer/raster/effect_settings.h"

namespace render {

// Whose sliders give the contrast and the brightness.
enum class PhotoToneSource {
    FlatAreas,  // c = (Slider14 + 1) / 101, t = Slider15 / 50
    Display,    // c = (Slider6 + 1) / 32, t = Slider7 / 10
    Buttons,    // c = (Slider2 + 1) / 101, t = Slider5 / 50
};

struct PhotoTone {
    float contrast = 1;    // c
    float brightness = 1;  // t
    float red = 1;         // L3: Slider11 / 100 when Check8 is 1
    float green = 1;       // L2: Slider12 / 100 when Check9 is 1
    float blue = 1;        // L1: Slider13 / 100 when Check10 is 1
    float a = 1;           // A = t c
    float b = 0;           // B = (128 t)(1 - c)

    // Channel 1 blue, 2 green, 3 red.
    float level(int channel) const { return channel == 3 ? red : channel == 2 ? green : blue; }
    // (X A) + B.
    float base(uint8_t x) const { return float(x) * a + b; }
};

// The parameters of a pass, read from the settings once at its start.
PhotoTone photoTone(const raster::EffectSettings& settings, PhotoToneSource source);

// A channel value clamped to 0..255 and rounded halves to even.
uint8_t photoByte(float v);
// v = ((X A) + B) x L.
uint8_t photoToneByte(const PhotoTone& tone, uint8_t x, int channel);
// v = ((X A) + B) x F x L, all single precision.
uint8_t photoToneByte(const PhotoTone& tone, uint8_t x, int channel, float factor);
// v = ((X A) + B) x level x L with a double level, kept in single precision.
uint8_t photoToneByte(const PhotoTone& tone, uint8_t x, int channel, double level);

// The bytes of every X for each channel (index 0 blue, 1 green, 2 red) at one factor.
using PhotoToneTable = std::array<std::array<uint8_t, 256>, 3>;
PhotoToneTable photoToneTable(const PhotoTone& tone);
PhotoToneTable photoToneTable(const PhotoTone& tone, float factor);
PhotoToneTable photoToneTable(const PhotoTone& tone, double level);

// One pixel through a table: the texture pixel's blue, green and red (bytes 0 to 2 at `from`)
// give the output pixel's at `to`.
inline void applyTone(const PhotoToneTable& table, const uint8_t* from, uint8_t* to) {
    to[2] = table[2][from[2]];
    to[1] = table[1][from[1]];
    to[0] = table[0][from[0]];
}

}  // namespace render
