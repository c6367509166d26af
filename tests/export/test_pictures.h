#pragma once
// Pictures for the image output tests.
#include <QColor>
#include <QImage>
#include <cstdint>
#include <random>

namespace exporttest {

inline const QColor kTopLeft{220, 30, 30};      // red
inline const QColor kTopRight{30, 200, 40};     // green
inline const QColor kBottomLeft{20, 40, 210};   // blue
inline const QColor kBottomRight{240, 230, 20};  // yellow

// Four plain quadrants of different colours: a mirrored, flipped or channel-swapped copy differs.
inline QImage quadrantPicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2;
            const bool bottom = y >= h / 2;
            const QColor& c = bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft);
            image.setPixel(x, y, c.rgb());
        }
    return image;
}

// Every pixel a different seeded random colour.
inline QImage noisePicture(int w, int h, uint32_t seed = 7) {
    std::mt19937 random(seed);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    return image;
}

}  // namespace exporttest
