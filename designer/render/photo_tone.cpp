/*
 * Reads a pass's contrast, brightness and channel levels from its sliders into a PhotoTone. It
 * then maps photograph bytes through A x X + B, an optional factor and the channel level. Tables
 * precompute all 256 inputs for each channel at one factor, so the passes do lookups for pixels
 * that share that factor.
 */
#include "photo_tone.h"

#include "platform/numeric.h"

namespace render {
namespace {

float channelLevel(int check, int slider, int value) {
    // Only a check value of exactly 1 applies the slider; any other value leaves the channel at 1.
    return check == 1 ? float(raster::clampSlider(slider, value) / 100.0) : 1.0f;
}

// The factor's type selects the float or the double photoToneByte overload. A table therefore
// matches per-pixel calls made with the same type exactly.
template <class Factor>
PhotoToneTable tableOf(const PhotoTone& tone, Factor factor) {
    PhotoToneTable table{};
    for (int channel = 1; channel <= 3; ++channel)
        for (int x = 0; x <= 255; ++x)
            table[std::size_t(channel - 1)][std::size_t(x)] = photoToneByte(tone, uint8_t(x), channel, factor);
    return table;
}

}  // namespace

PhotoTone photoTone(const raster::EffectSettings& s, PhotoToneSource source) {
    using raster::clampSlider;
    PhotoTone p;
    switch (source) {
    case PhotoToneSource::FlatAreas:
        // Slider 14 at 100 gives c = 1, making A = t and B = 0, so the photograph is only scaled.
        p.contrast = float((clampSlider(14, s.activeButton) + 1) / 101.0);
        p.brightness = float(clampSlider(15, s.mouseDown) / 50.0);
        break;
    case PhotoToneSource::Display:
        p.contrast = float((clampSlider(6, s.shadowDepth) + 1) / 32.0);
        p.brightness = float(clampSlider(7, s.shadowDensity) / 10.0);
        break;
    case PhotoToneSource::Buttons:
        p.contrast = float((clampSlider(2, s.textureContrast) + 1) / 101.0);
        p.brightness = float(clampSlider(5, s.skinBrightness) / 50.0);
        break;
    }
    p.red = channelLevel(s.adjustRed, 11, s.redLevel);
    p.green = channelLevel(s.adjustGreen, 12, s.greenLevel);
    p.blue = channelLevel(s.adjustBlue, 13, s.blueLevel);
    // Example with t = 1 and c = 0.5: A = 0.5 and B = 64, so X = 0 gives 64 and X = 255 gives
    // 191.5, which rounds to 192.
    p.b = (128.0f * p.brightness) * (1.0f - p.contrast);
    p.a = p.brightness * p.contrast;
    return p;
}

uint8_t photoByte(float v) { return platform::roundByte(double(v)); }

uint8_t photoToneByte(const PhotoTone& tone, uint8_t x, int channel) {
    return photoByte(tone.base(x) * tone.level(channel));
}

uint8_t photoToneByte(const PhotoTone& tone, uint8_t x, int channel, float factor) {
    return photoByte(tone.base(x) * factor * tone.level(channel));
}

uint8_t photoToneByte(const PhotoTone& tone, uint8_t x, int channel, double level) {
    // The product is formed in double and narrowed to float before rounding.
    return photoByte(float(double(tone.base(x)) * level * double(tone.level(channel))));
}

// Without a factor there is no extra multiply, so this table cannot go through tableOf.
PhotoToneTable photoToneTable(const PhotoTone& tone) {
    PhotoToneTable table{};
    for (int channel = 1; channel <= 3; ++channel)
        for (int x = 0; x <= 255; ++x)
            table[std::size_t(channel - 1)][std::size_t(x)] = photoToneByte(tone, uint8_t(x), channel);
    return table;
}
PhotoToneTable photoToneTable(const PhotoTone& tone, float factor) { return tableOf(tone, factor); }
PhotoToneTable photoToneTable(const PhotoTone& tone, double level) { return tableOf(tone, level); }

}  // namespace render
