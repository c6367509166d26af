/*
 * Checks PixelBuffer against QImage. fromImage copies an image into a buffer of four bytes per
 * pixel, stored blue, green, red, fourth, row after row from the top, and toImage and writeInto
 * carry the bytes back. The element accessor takes channel, x and y, all counted from 1, so
 * buffer(1, 2, 1) is the blue byte of image pixel (1, 0). Images of other formats are converted to
 * RGB32 first, and the grey setters write only the first three bytes of a pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>

#include "designer/raster/pixel_buffer.h"

using raster::PixelBuffer;

namespace {

// Numbers the six pixels row by row, n = x + 3y, so each channel value names its pixel: pixel (2,
// 1) has n 5, red 15, green 105 and blue 205.
QImage sampleImage() {
    QImage image(3, 2, QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x, ++n) image.setPixel(x, y, qRgb(10 + n, 100 + n, 200 + n));
    return image;
}

}  // namespace

TEST(PixelBuffer, HoldsTheImageBytesBlueGreenRedFourthTopDown) {
    const QImage image = sampleImage();
    const PixelBuffer buffer = PixelBuffer::fromImage(image);
    ASSERT_EQ(buffer.width(), 3);
    ASSERT_EQ(buffer.height(), 2);
    // Three pixels of four bytes make rows of 12 bytes, so the buffer holds 24 bytes with nothing
    // between rows.
    ASSERT_EQ(buffer.byteCount(), std::size_t(3 * 2 * 4));
    // Pixel (x 2, y 1) is the second of the top row: n = 1.
    EXPECT_EQ(buffer(1, 2, 1), 201);  // blue
    EXPECT_EQ(buffer(2, 2, 1), 101);  // green
    EXPECT_EQ(buffer(3, 2, 1), 11);   // red
    EXPECT_EQ(buffer(4, 2, 1), 0xFF); // fourth byte as the image holds it
    // Bottom-right pixel (n = 5) and the flat layout: row 2 starts at byte 12.
    EXPECT_EQ(buffer(3, 3, 2), 15);
    EXPECT_EQ(buffer.data()[12 + 2 * 4 + 0], 205);
    // Buffer pixel (1, 2) is image pixel (0, 1), n 3; colorAt packs it as red + 256 green + 65536
    // blue.
    EXPECT_EQ(buffer.colorAt(1, 2), 13 + 256 * 103 + 65536 * 203);
    // RGB32 rows of 12 bytes need no padding, so the image's bits can be compared with the flat
    // buffer in one run.
    EXPECT_EQ(std::memcmp(buffer.data(), image.constBits(), buffer.byteCount()), 0);
}

TEST(PixelBuffer, RoundTripIsByteExact) {
    const QImage image = sampleImage();
    const QImage back = PixelBuffer::fromImage(image).toImage();
    ASSERT_EQ(back.format(), QImage::Format_RGB32);
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        EXPECT_EQ(std::memcmp(back.constScanLine(y), image.constScanLine(y), 3 * 4), 0) << "row " << y;
}

TEST(PixelBuffer, OtherFormatsAreConvertedToRgb32) {
    QImage image(2, 1, QImage::Format_RGB888);
    // Format_RGB888 holds three bytes per pixel, so the four-byte layout read below needs the
    // conversion in fromImage.
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(250, 128, 0));
    const PixelBuffer buffer = PixelBuffer::fromImage(image);
    // Buffer pixel (1, 1) is qRgb(1, 2, 3): blue 3 in byte 1 and red 1 in byte 3.
    EXPECT_EQ(buffer(1, 1, 1), 3);
    EXPECT_EQ(buffer(3, 1, 1), 1);
    EXPECT_EQ(buffer(3, 2, 1), 250);
    EXPECT_EQ(buffer.toImage().pixel(1, 0), qRgb(250, 128, 0));
}

TEST(PixelBuffer, WritingIntoAnImageOfAnotherSizeCopiesOnlyTheOverlap) {
    PixelBuffer buffer(2, 2);
    buffer.fill(7);
    QImage target(3, 1, QImage::Format_RGB32);
    target.fill(qRgb(50, 50, 50));
    // The 2 by 2 buffer and the 3 by 1 target overlap only in the two pixels of the top row.
    buffer.writeInto(target);
    ASSERT_EQ(target.size(), QSize(3, 1));
    // fill(7) set every byte, so both overlapped pixels read grey 7.
    EXPECT_EQ(target.pixel(0, 0), qRgb(7, 7, 7));
    EXPECT_EQ(target.pixel(1, 0), qRgb(7, 7, 7));
    // Outside the overlap the target keeps its own fill, and its size stays 3 by 1.
    EXPECT_EQ(target.pixel(2, 0), qRgb(50, 50, 50));
}

TEST(PixelBuffer, SetGreyLeavesTheFourthByte) {
    PixelBuffer buffer(1, 1);
    // Marks the fourth byte first so that setGrey can be seen to leave it.
    buffer(4, 1, 1) = 9;
    buffer.setGrey(1, 1, 128);
    EXPECT_EQ(buffer(1, 1, 1), 128);
    EXPECT_EQ(buffer(2, 1, 1), 128);
    EXPECT_EQ(buffer(3, 1, 1), 128);
    EXPECT_EQ(buffer(4, 1, 1), 9);
}

// Over runs long enough for whole vectors and an odd pixel count left over.
TEST(PixelBuffer, FillGreyLeavesEveryFourthByte) {
    // A row of 37 pixels is a run that whole vectors do not cover exactly, so pixels are left
    // over.
    PixelBuffer buffer(37, 3);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 37; ++x) buffer(4, x, y) = uint8_t(x * 7 + y);
    buffer.fillGrey(200);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 37; ++x) {
            ASSERT_EQ(buffer(1, x, y), 200) << x << "," << y;
            ASSERT_EQ(buffer(2, x, y), 200) << x << "," << y;
            ASSERT_EQ(buffer(3, x, y), 200) << x << "," << y;
            ASSERT_EQ(buffer(4, x, y), uint8_t(x * 7 + y)) << x << "," << y;
        }
}
