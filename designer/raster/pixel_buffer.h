#pragma once
// A working picture as bytes: exactly the layout of a QImage::Format_RGB32 image
// (blue, green, red, fourth byte per pixel; rows top-down, no padding).
// Access is 1-based (channel, x, y): channel 1 blue, 2 green, 3 red, 4 the fourth byte.
#include <QImage>
#include <cassert>
#include <cstdint>
#include <vector>

namespace raster {

class PixelBuffer {
public:
    PixelBuffer() = default;
    // A buffer of w x h pixels, every byte 0.
    PixelBuffer(int w, int h);

    // The image's pixels (converted to RGB32 first when it has another format).
    static PixelBuffer fromImage(const QImage& image);
    // A new RGB32 image holding these bytes.
    QImage toImage() const;

    // Copies the image into this buffer over the area both cover; the rest stays as it is.
    void loadFrom(const QImage& image);
    // Copies this buffer into the image over the area both cover (the image becomes RGB32).
    void writeInto(QImage& image) const;

    int width() const { return w_; }
    int height() const { return h_; }
    bool isEmpty() const { return w_ == 0 || h_ == 0; }
    bool contains(int x, int y) const { return x >= 1 && y >= 1 && x <= w_ && y <= h_; }

    uint8_t& operator()(int channel, int x, int y) {
        assert(channel >= 1 && channel <= 4 && contains(x, y));
        return bytes_[offset(channel, x, y)];
    }
    uint8_t operator()(int channel, int x, int y) const {
        assert(channel >= 1 && channel <= 4 && contains(x, y));
        return bytes_[offset(channel, x, y)];
    }

    // The colour number red + 256 * green + 65536 * blue of a pixel.
    int32_t colorAt(int x, int y) const {
        const uint8_t* p = &bytes_[offset(1, x, y)];
        return int32_t(p[2]) | (int32_t(p[1]) << 8) | (int32_t(p[0]) << 16);
    }
    // Writes the colour number red + 256 * green + 65536 * blue into a pixel; channel 4 is left alone.
    void setColorAt(int x, int y, int32_t colour) {
        uint8_t* p = &bytes_[offset(1, x, y)];
        p[2] = uint8_t(colour);
        p[1] = uint8_t(colour >> 8);
        p[0] = uint8_t(colour >> 16);
    }
    // Writes the same byte into red, green and blue (channels 3, 2, 1); channel 4 is left alone.
    void setGrey(int x, int y, uint8_t value) {
        uint8_t* p = &bytes_[offset(1, x, y)];
        p[2] = value;
        p[1] = value;
        p[0] = value;
    }

    // Row y (1-based) for loops that walk memory directly: 4 * width() bytes.
    uint8_t* row(int y) { return bytes_.data() + std::size_t(y - 1) * std::size_t(w_) * 4; }
    const uint8_t* row(int y) const { return bytes_.data() + std::size_t(y - 1) * std::size_t(w_) * 4; }
    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }
    std::size_t byteCount() const { return bytes_.size(); }

    void fill(uint8_t value);
    // Red, green and blue of every pixel take the grey; the fourth bytes are left alone.
    void fillGrey(uint8_t value);
    bool operator==(const PixelBuffer& other) const = default;

private:
    std::size_t offset(int channel, int x, int y) const {
        return (std::size_t(y - 1) * std::size_t(w_) + std::size_t(x - 1)) * 4 + std::size_t(channel - 1);
    }

    int w_ = 0;
    int h_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace raster
