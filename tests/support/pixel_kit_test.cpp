/*
 * Tests the pixel kit against itself. Grids go through images and pixel buffers and come back the
 * same, and unknown characters fail a test, as EXPECT_NONFATAL_FAILURE observes. Comparisons
 * honour each part of the tolerance and leave images on disk, bitmaps read back in their colour,
 * and the altered JPEG gives its size but does not decode. Tests that write files clear their
 * folders in the working folder before and after.
 */
#include "support/pixel_buffer_grid.h"
#include "support/pixel_kit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest-spi.h>

using testkit::Legend;

namespace {
// Opaque qRgb colours, which the image grid helpers compare without their alpha.
const Legend kLegend{{'.', qRgb(0, 0, 0)}, {'#', qRgb(255, 255, 255)}, {'r', qRgb(255, 0, 0)}};
}

TEST(PixelKit, GridsRoundTripAndNameUnknownColours) {
    QImage image = testkit::imageFromGrid({"..#", "r#."}, kLegend);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(2, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
    // (1, 2, 3) matches no legend colour, so gridOf prints '?' there.
    image.setPixel(1, 1, qRgb(1, 2, 3));
    EXPECT_EQ(testkit::gridOf(image, kLegend), "..#\nr?.");
}

TEST(PixelKit, ComparisonNamesTheFirstDifferencesAndWritesBothImages) {
    const QImage expected = testkit::imageFromGrid({"...", "..."}, kLegend);
    QImage actual = expected;
    actual.setPixel(2, 1, qRgb(10, 0, 0));

    EXPECT_TRUE(testkit::imagesMatch(expected, expected));
    // The one pixel differs by 10 in red: a perChannel of 10 allows it, and so does allowing one
    // differing pixel with no channel leeway; {9, 0} below makes it fail.
    EXPECT_TRUE(testkit::imagesMatch(expected, actual, {10, 0}));
    EXPECT_TRUE(testkit::imagesMatch(expected, actual, {0, 1}));

    // Cleared first so that the files checked below can only come from this comparison.
    QDir(QStringLiteral("image-failures")).removeRecursively();
    const ::testing::AssertionResult result = testkit::imagesMatch(expected, actual, {9, 0});
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("(2, 1): expected (0, 0, 0), actual (10, 0, 0)"), std::string::npos)
        << result.message();
    // The suite and test name joined by a dot, as failureFolder builds it.
    const QString folder = QStringLiteral("image-failures/PixelKit.ComparisonNamesTheFirstDifferencesAndWritesBothImages/");
    EXPECT_EQ(QImage(folder + QStringLiteral("actual.png")).pixel(2, 1), qRgb(10, 0, 0));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("expected.png")));
    QDir(QStringLiteral("image-failures")).removeRecursively();

    // A 2 by 2 image against a 3 by 2 one fails on size alone, and the failure writes images
    // again, hence the cleanup after it.
    EXPECT_FALSE(testkit::imagesMatch(expected, QImage(2, 2, QImage::Format_RGB32)));
    QDir(QStringLiteral("image-failures")).removeRecursively();
}

TEST(PixelKit, AGridCharacterOutsideTheLegendFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(testkit::imageFromGrid({".x"}, kLegend), "not in the legend");
}

TEST(PixelKit, SolidBitmapsReadBackInTheirColour) {
    const QImage solid = testkit::solidImage({3, 2}, QColor(10, 200, 30));
    EXPECT_EQ(solid.size(), QSize(3, 2));
    EXPECT_EQ(testkit::gridOf(solid, {{'g', qRgb(10, 200, 30)}}), "ggg\nggg");

    QDir(QStringLiteral("kit-bitmaps")).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("kit-bitmaps")));
    ASSERT_TRUE(testkit::writeBitmap(QStringLiteral("kit-bitmaps/solid.bmp"), solid));
    QFile file(QStringLiteral("kit-bitmaps/solid.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Bitmap files begin with the bytes "BM".
    EXPECT_EQ(file.read(2), "BM");
    file.close();
    EXPECT_TRUE(testkit::imagesMatch(solid, QImage(QStringLiteral("kit-bitmaps/solid.bmp"))));
    // The subfolder does not exist, so saving fails and writeBitmap reports it.
    EXPECT_FALSE(testkit::writeBitmap(QStringLiteral("kit-bitmaps/no-such-folder/solid.bmp"), solid));
    QDir(QStringLiteral("kit-bitmaps")).removeRecursively();
}

// Its size reads from its headers; its decoder fails.
TEST(PixelKit, AJpegWithUndefinedHuffmanTablesStopsItsDecoder) {
    QByteArray bytes = testkit::jpegWithUndefinedHuffmanTables(testkit::solidImage({24, 16}, QColor(10, 200, 30)));
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer, "jpeg");
    EXPECT_EQ(reader.size(), QSize(24, 16));
    QImage image;
    EXPECT_FALSE(reader.read(&image));
}

TEST(PixelKit, BufferGridsHoldAllFourBytes) {
    // These colours carry the buffer's fourth byte in their top byte, so '.' and 'A' differ only
    // there.
    const Legend legend{{'.', 0x00000000u}, {'#', 0x00ffffffu}, {'r', 0x00ff0000u}, {'A', 0xff000000u}};
    raster::PixelBuffer buffer = testkit::bufferFromGrid({"#r.", ".A#"}, legend);
    ASSERT_EQ(buffer.width(), 3);
    ASSERT_EQ(buffer.height(), 2);
    // The accessor takes byte, x, y with x and y from 1: byte 3 is red, since fourBytes shifts it
    // by 16.
    EXPECT_EQ(buffer(3, 2, 1), 255);  // red of the top row's middle pixel
    EXPECT_EQ(buffer(1, 2, 1), 0);
    EXPECT_EQ(buffer(4, 2, 2), 255);
    EXPECT_EQ(buffer(4, 1, 1), 0);
    EXPECT_EQ(testkit::gridOf(buffer, legend), "#r.\n.A#");
    buffer(4, 1, 1) = 1;  // the fourth byte alone tells it from every legend colour
    buffer.setGrey(3, 1, 7);
    // Pixel (3, 1), once '.', now matches no legend colour either.
    EXPECT_EQ(testkit::gridOf(buffer, legend), "?r?\n.A#");
    EXPECT_NONFATAL_FAILURE(testkit::bufferFromGrid({"x"}, legend), "not in the legend");
}
