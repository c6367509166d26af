#pragma once
// A 24-bit device-independent bitmap held in memory: three bytes per pixel (blue, green, red),
// rows stored bottom-up (the last picture row first), each row padded to a multiple of 4 bytes.
#include <QImage>
#include <cstdint>
#include <vector>

namespace imageout {

class cDIBSection {
public:
    // Row length in bytes of a section this many pixels wide: (3 * width + 3) with the low two bits cleared.
    static int64_t bytesPerScanLine(int64_t width) { return (3 * width + 3) & ~int64_t{3}; }

    // Releases any section and makes the section the picture's size, holding its pixels.
    // False (and an empty section) when the picture is empty or too large to hold.
    bool CreateFromPicture(const QImage& picThis);
    // Releases any section and makes a new one of this size, every byte 0. False when it cannot be made.
    bool Create(int32_t lWidth, int32_t lHeight);
    // Releases the section; the object is empty afterwards.
    void ClearUp();

    bool isEmpty() const { return bits_.empty(); }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t BytesPerScanLine() const { return static_cast<int32_t>(bytesPerScanLine(width_)); }
    // The pixel bytes, nullptr when there is no section.
    const uint8_t* DIBSectionBitsPtr() const { return bits_.empty() ? nullptr : bits_.data(); }
    uint8_t* DIBSectionBitsPtr() { return bits_.empty() ? nullptr : bits_.data(); }
    // Byte size of the pixel array: BytesPerScanLine * Height.
    int64_t imageSize() const { return static_cast<int64_t>(bits_.size()); }
    // The stored row of picture row y (0 = top).
    const uint8_t* pictureRow(int32_t y) const {
        return bits_.data() + static_cast<int64_t>(height_ - 1 - y) * BytesPerScanLine();
    }

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> bits_;
};

}  // namespace imageout
