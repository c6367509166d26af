/*
 * Checks the cDIBSection export buffer. Create sizes a blank section from a width and a height,
 * and CreateFromPicture fills one from a QImage. The accessors report the size, the raw bits and
 * single rows in picture order. The expected bytes show three bytes per pixel in blue, green, red
 * order, each row padded to a multiple of four bytes, and the bottom picture row stored first.
 * Later cases check that a second picture replaces the first, and that empty, negative or
 * oversized requests fail and leave the section empty.
 */
#include "designer/export/dib_section.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_pictures.h"

namespace imageout {
namespace {

TEST(DibSection, RowsArePaddedToFourBytes) {
    struct Case {
        int width;
        int bytesPerScanLine;
    };
    // Each row takes three bytes per pixel, rounded up to a multiple of four. Width 5 needs 15
    // bytes and is padded to 16, width 1023 needs 3069 and is padded to 3072, and width 1024 needs
    // exactly 3072.
    const Case cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {6, 20}, {7, 24}, {8, 24}, {1023, 3072}, {1024, 3072}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        cDIBSection dib;
        ASSERT_TRUE(dib.Create(c.width, 3));
        EXPECT_EQ(dib.BytesPerScanLine(), c.bytesPerScanLine);
        // The whole image is the row stride times the 3 rows, with nothing extra at the end.
        EXPECT_EQ(dib.imageSize(), int64_t{c.bytesPerScanLine} * 3);
        // The static formula must give the same stride as a created section, so both paths share
        // one rule.
        EXPECT_EQ(cDIBSection::bytesPerScanLine(c.width), c.bytesPerScanLine);
    }
}

// A 3 x 2 picture, every channel of every pixel different, in several source formats.
TEST(DibSection, HoldsBlueGreenRedRowsBottomUp) {
    QImage picture(3, 2, QImage::Format_RGB32);
    int n = 1;
    // Pixel (x, y) gets red n, green n+1 and blue n+2, with n starting at 1 and stepping by 3. The
    // top row therefore holds 1 to 9 and the bottom row 10 to 18; for example, 12, 11, 10 is pixel
    // (0, 1) reversed.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x, n += 3) picture.setPixel(x, y, qRgb(n, n + 1, n + 2));
    // The bottom picture row is stored first; each row ends in 3 padding bytes.
    const std::vector<uint8_t> expected = {12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,
                                           3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0};
    // A 32-bit, an alpha and a 24-bit source must all give identical bytes, so the conversion
    // handles each layout.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        SCOPED_TRACE(static_cast<int>(format));
        cDIBSection dib;
        ASSERT_TRUE(dib.CreateFromPicture(picture.convertToFormat(format)));
        EXPECT_EQ(dib.Width(), 3);
        EXPECT_EQ(dib.Height(), 2);
        // ASSERT stops the case before the byte copy could read past a shorter buffer.
        ASSERT_EQ(dib.imageSize(), static_cast<int64_t>(expected.size()));
        EXPECT_EQ(std::vector<uint8_t>(dib.DIBSectionBitsPtr(), dib.DIBSectionBitsPtr() + dib.imageSize()), expected);
        // Row 0 is the top of the picture, which the bottom-up layout stores after the first
        // 12-byte row.
        EXPECT_EQ(dib.pictureRow(0), dib.DIBSectionBitsPtr() + 12);
    }
}

TEST(DibSection, OnePixelPictureHasOneFourByteRow) {
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    cDIBSection dib;
    ASSERT_TRUE(dib.CreateFromPicture(picture));
    // One pixel needs 3 bytes and is padded to 4; the bytes 3, 2, 1 are the blue, green and red of
    // qRgb(1, 2, 3).
    EXPECT_EQ(dib.BytesPerScanLine(), 4);
    EXPECT_EQ(std::vector<uint8_t>(dib.DIBSectionBitsPtr(), dib.DIBSectionBitsPtr() + dib.imageSize()),
              (std::vector<uint8_t>{3, 2, 1, 0}));
}

TEST(DibSection, ASecondPictureReplacesTheFirst) {
    cDIBSection dib;
    ASSERT_TRUE(dib.CreateFromPicture(exporttest::noisePicture(5, 3)));
    const QImage second = exporttest::quadrantPicture(2, 7);
    ASSERT_TRUE(dib.CreateFromPicture(second));
    EXPECT_EQ(dib.Width(), 2);
    EXPECT_EQ(dib.Height(), 7);
    // Width 2 needs 6 bytes, padded to 8, times 7 rows gives 56.
    EXPECT_EQ(dib.imageSize(), 8 * 7);
    const uint8_t* top = dib.pictureRow(0);
    // Pixels are stored blue first, so the colour is rebuilt from indexes 2, 1, 0. Picture row 6
    // is the bottom row, and its second pixel starts at offset 3.
    EXPECT_EQ(QColor(top[2], top[1], top[0]), exporttest::kTopLeft);
    const uint8_t* bottom = dib.pictureRow(6);
    EXPECT_EQ(QColor(bottom[5], bottom[4], bottom[3]), exporttest::kBottomRight);
}

TEST(DibSection, AnEmptyPictureLeavesNoSection) {
    cDIBSection dib;
    ASSERT_TRUE(dib.CreateFromPicture(exporttest::noisePicture(4, 4)));
    // The failed call drops the earlier 4x4 section instead of keeping it.
    EXPECT_FALSE(dib.CreateFromPicture(QImage()));
    EXPECT_TRUE(dib.isEmpty());
    EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
    EXPECT_EQ(dib.Width(), 0);
    EXPECT_EQ(dib.Height(), 0);
    EXPECT_FALSE(dib.Create(0, 5));
    EXPECT_FALSE(dib.Create(5, -1));
    // Too large for 32-bit sizes: refused, not wrapped round.
    EXPECT_FALSE(dib.Create(70000, 70000));
    // The failed Create calls leave the section as empty as the failed picture did.
    EXPECT_TRUE(dib.isEmpty());
}

}  // namespace
}  // namespace imageout
