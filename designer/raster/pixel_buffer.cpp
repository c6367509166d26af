/*
 * Moves pixels between a QImage and PixelBuffer's flat byte vector, whose layout matches RGB32
 * rows exactly, so every transfer is one memcpy per row. Other formats are converted to RGB32
 * first. Copies between an image and a buffer of different sizes cover only the top-left area both
 * share.
 */
#include "pixel_buffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace raster {

PixelBuffer::PixelBuffer(int w, int h)
    : w_(std::max(w, 0)), h_(std::max(h, 0)), bytes_(std::size_t(w_) * std::size_t(h_) * 4, 0) {}

PixelBuffer PixelBuffer::fromImage(const QImage& image) {
    PixelBuffer buffer(image.width(), image.height());
    buffer.loadFrom(image);
    return buffer;
}

QImage PixelBuffer::toImage() const {
    QImage image(w_, h_, QImage::Format_RGB32);
    if (image.isNull()) return image;
    // An RGB32 scanline holds exactly 4 * width bytes, so buffer row y (1-based) maps onto
    // scanline y - 1 byte for byte.
    for (int y = 1; y <= h_; ++y) std::memcpy(image.scanLine(y - 1), row(y), std::size_t(w_) * 4);
    return image;
}

void PixelBuffer::loadFrom(const QImage& image) {
    if (image.isNull() || isEmpty()) return;
    const QImage source =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(w_, source.width());
    const int h = std::min(h_, source.height());
    for (int y = 1; y <= h; ++y) std::memcpy(row(y), source.constScanLine(y - 1), std::size_t(w) * 4);
}

void PixelBuffer::writeInto(QImage& image) const {
    // A null image or one of the same size is replaced outright by a fresh RGB32 copy; only an
    // image of another size is written in place over the overlap.
    if (image.isNull() || image.size() == QSize(w_, h_)) {
        image = toImage();
        return;
    }
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(w_, image.width());
    const int h = std::min(h_, image.height());
    for (int y = 1; y <= h; ++y) std::memcpy(image.scanLine(y - 1), row(y), std::size_t(w) * 4);
}

void PixelBuffer::fill(uint8_t value) { std::fill(bytes_.begin(), bytes_.end(), value); }

void PixelBuffer::fillGrey(uint8_t value) {
    // Whole pixels as little-endian words: the grey in the low three bytes, the fourth kept.
    static_assert(std::endian::native == std::endian::little);
    // Example: value 0x80 gives 0x00808080, and the mask below keeps the high byte, the fourth
    // byte of the pixel.
    const uint32_t grey = uint32_t(value) * 0x010101u;
    // The end held apart from the vector, which the byte stores could otherwise change.
    uint8_t* p = bytes_.data();
    const std::size_t n = bytes_.size();
    for (std::size_t i = 0; i + 3 < n; i += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, p + i, 4);
        pixel = (pixel & 0xFF000000u) | grey;
        std::memcpy(p + i, &pixel, 4);
    }
}

}  // namespace raster
