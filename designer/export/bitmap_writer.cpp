/*
 * Serialises a cDIBSection into BMP bytes: the file header, the 40-byte information header, then
 * the section's pixel bytes. writeBitmapFile hands those bytes to writeFileSafely. An empty
 * section or a failed write becomes the BMP failure message.
 */
#include "bitmap_writer.h"

#include <cstring>

#include "platform/safe_file.h"

namespace imageout {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

// Multi-byte fields are written little-endian, low byte first.
void putU16(char*& p, uint16_t v) {
    *p++ = static_cast<char>(v & 0xFF);
    *p++ = static_cast<char>(v >> 8);
}

void putU32(char*& p, uint32_t v) {
    for (int i = 0; i < 4; ++i) *p++ = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

QByteArray bitmapFileBytes(const cDIBSection& dib) {
    if (dib.isEmpty()) return {};
    const int64_t imageSize = dib.imageSize();  // bounded by cDIBSection to fit 32 bits with the headers
    constexpr int kOffset = kFileHeaderSize + kInfoHeaderSize;
    // The buffer starts zeroed, so every field not written stays 0.
    QByteArray bytes(static_cast<qsizetype>(kOffset + imageSize), '\0');
    char* p = bytes.data();
    *p++ = 'B';
    *p++ = 'M';
    putU32(p, static_cast<uint32_t>(kOffset + imageSize));
    putU32(p, 0);  // two reserved words
    // Pixel data starts at byte 54, straight after both headers.
    putU32(p, kOffset);
    putU32(p, kInfoHeaderSize);
    putU32(p, static_cast<uint32_t>(dib.Width()));
    putU32(p, static_cast<uint32_t>(dib.Height()));  // positive: rows bottom-up
    putU16(p, 1);                                    // planes
    putU16(p, 24);                                   // bits per pixel
    putU32(p, 0);                                    // no compression
    putU32(p, static_cast<uint32_t>(imageSize));
    // Resolution and palette fields stay 0.
    std::memcpy(bytes.data() + kOffset, dib.DIBSectionBitsPtr(), static_cast<size_t>(imageSize));
    return bytes;
}

ImageWriteResult writeBitmapFile(const cDIBSection& dib, const QString& path) {
    const QByteArray bytes = bitmapFileBytes(dib);
    // An empty section fails with no file-system reason.
    if (bytes.isEmpty()) return {false, kBitmapSaveFailed, {}};
    const platform::WriteResult written = platform::writeFileSafely(path, bytes);
    if (!written) return {false, kBitmapSaveFailed, written.error};
    return {true, {}, {}};
}

}  // namespace imageout
