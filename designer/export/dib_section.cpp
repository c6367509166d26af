/*
 * Builds and fills the in-memory 24-bit bitmap. Create checks the size, then allocates a zeroed
 * pixel array. CreateFromPicture calls Create and then copies a picture into that array row by
 * row. ClearUp returns the object to empty. Every failure path here leaves the section empty, with
 * width and height 0.
 */
#include "dib_section.h"

#include <limits>
#include <new>

namespace imageout {

namespace {
// Keeps every row offset and the bitmap file's 32-bit size fields in range.
constexpr int64_t kMaxImageBytes = std::numeric_limits<int32_t>::max() - 1024;
}  // namespace

bool cDIBSection::Create(int32_t lWidth, int32_t lHeight) {
    ClearUp();
    if (lWidth <= 0 || lHeight <= 0) return false;
    const int64_t rowBytes = bytesPerScanLine(lWidth);
    // Dividing the limit by the height, rather than multiplying the row length by it, keeps the
    // check itself from overflowing. For example, width 10 gives (30 + 3) & ~3 = 32 bytes per row,
    // so the height may reach the limit divided by 32.
    if (rowBytes > kMaxImageBytes / lHeight) return false;
    try {
        bits_.assign(static_cast<size_t>(rowBytes * lHeight), 0);
    } catch (const std::bad_alloc&) {
        // Width and height are still 0 from the ClearUp at the start, so a failed allocation
        // leaves the object fully empty.
        bits_ = {};
        return false;
    }
    width_ = lWidth;
    height_ = lHeight;
    return true;
}

void cDIBSection::ClearUp() {
    bits_ = {};
    width_ = 0;
    height_ = 0;
}

bool cDIBSection::CreateFromPicture(const QImage& picThis) {
    if (!Create(picThis.width(), picThis.height())) return false;
    const QImage rgb = picThis.format() == QImage::Format_RGB32 ? picThis
                                                                : picThis.convertToFormat(QImage::Format_RGB32);
    // A failed format conversion must not leave a zero-filled section that looks valid, so the
    // section is released.
    if (rgb.isNull()) {
        ClearUp();
        return false;
    }
    const int64_t rowBytes = BytesPerScanLine();
    for (int32_t y = 0; y < height_; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Picture row 0 goes to the last stored row, which makes the stored order bottom-up. With
        // height 4, y = 0 lands at offset 3 * rowBytes.
        uint8_t* dst = bits_.data() + static_cast<int64_t>(height_ - 1 - y) * rowBytes;
        for (int32_t x = 0; x < width_; ++x, dst += 3) {
            const QRgb c = src[x];
            // Bytes are written blue, green, red. The padding bytes at the end of each row keep
            // the 0 that Create gave them.
            dst[0] = static_cast<uint8_t>(qBlue(c));
            dst[1] = static_cast<uint8_t>(qGreen(c));
            dst[2] = static_cast<uint8_t>(qRed(c));
        }
    }
    return true;
}

}  // namespace imageout
