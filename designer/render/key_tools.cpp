/*
 * Reads and writes template points as colour numbers and walks a picture for two repairs: key
 * conversion, which rewrites each point through an old-to-current mapping, and the pattern check,
 * which repaints every point. Both force the picture into 32-bit RGB before walking, then call
 * back after columns and stop early when the callback answers false.
 */
#include "key_tools.h"

#include <algorithm>

namespace render {
namespace {

// Red sits in the low byte and blue in the high one: (255, 128, 0) gives 255 + 32768 = 33023.
constexpr int32_t colorNumber(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

}  // namespace

const std::array<int32_t, 16> kPatternColors = {
    colorNumber(0, 0, 0),       colorNumber(0, 0, 128),     colorNumber(0, 128, 0),     colorNumber(0, 128, 128),
    colorNumber(128, 0, 0),     colorNumber(128, 0, 128),   colorNumber(128, 128, 0),   colorNumber(192, 192, 192),
    colorNumber(128, 128, 128), colorNumber(0, 0, 255),     colorNumber(0, 255, 0),     colorNumber(0, 255, 255),
    colorNumber(255, 0, 0),     colorNumber(255, 0, 255),   colorNumber(255, 255, 0),   colorNumber(255, 255, 255),
};

KeyColorList keyColorList(const KeyColors& keys) {
    return {keys.back, keys.flat, keys.buttons, keys.display, keys.text, keys.glow};
}

int32_t pictureColorAt(const QImage& picture, int x, int y) {
    // The walks reach column width and row height, one past the picture; those points answer -1.
    if (!picture.valid(x, y)) return -1;
    const QRgb p = picture.pixel(x, y);
    return colorNumber(qRed(p), qGreen(p), qBlue(p));
}

void setPictureColor(QImage& picture, int x, int y, int32_t color) {
    if (!picture.valid(x, y)) return;
    picture.setPixel(x, y, qRgb(color & 255, (color >> 8) & 255, (color >> 16) & 255));
}

int32_t convertedKeyColor(int32_t c, const KeyColorList& oldKeys, const KeyColorList& currentKeys) {
    int32_t out = c;
    // The loop never breaks, so with old keys {A, A, ...} and current {X, Y, ...} colour A becomes
    // Y.
    for (std::size_t i = 0; i < oldKeys.size(); ++i)
        if (oldKeys[i] == c) out = currentKeys[i];
    return out;
}

bool convertKeyColors(QImage& picture, const KeyColorList& oldKeys, const KeyColorList& currentKeys,
                      const std::function<bool(int x, int width)>& columnDone) {
    if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
    const int w = picture.width();
    const int h = picture.height();
    for (int x = 0; x <= w; ++x) {
        for (int y = 0; y <= h; ++y) {
            const int32_t c = pictureColorAt(picture, x, y);
            const int32_t converted = convertedKeyColor(c, oldKeys, currentKeys);
            // Points whose colour maps to itself are not rewritten.
            if (converted != c) setPictureColor(picture, x, y, converted);
        }
        if (columnDone && !columnDone(x, w)) return false;
    }
    return true;
}

PatternCheckResult patternCheck(QImage& picture, const KeyColorList& keys, const std::function<bool()>& afterElevenColumns) {
    if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
    PatternCheckResult result;
    const int w = picture.width();
    const int h = picture.height();
    for (int x = 0; x <= w; ++x) {
        for (int y = 0; y <= h; ++y) {
            int32_t c = pictureColorAt(picture, x, y);
            // Unless a key equals -1, points beyond the picture land here and use up a series
            // colour.
            if (std::find(keys.begin(), keys.end(), c) == keys.end()) {
                c = kPatternColors[std::size_t(result.nextColor)];
                result.nextColor = (result.nextColor + 1) % 16;
            }
            setPictureColor(picture, x, y, c);
        }
        // At x = 10 the sum is 11, so the callback runs after columns 10, 21, 32 and so on.
        if ((x + 1) % 11 == 0 && afterElevenColumns && !afterElevenColumns()) {
            result.completed = false;
            return result;
        }
    }
    return result;
}

}  // namespace render
