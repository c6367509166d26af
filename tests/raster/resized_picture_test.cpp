/*
 * Tests resizedPicture, which gives an RGB32 picture of the asked size, holding the source's
 * pixels where the two overlap at the top left and the fill colour elsewhere. Sources in RGB32,
 * ARGB32, RGB888 and Indexed8 are tried at sizes both smaller and larger than 3 by 2. An asked
 * size equal to the source's comes back equal to the source, and a null source gives a picture all
 * of the fill colour.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "designer/raster/resized_picture.h"

using namespace raster;

namespace {

// The alpha byte is 0xFF, so it compares equal to what pixel() returns from an RGB32 picture.
constexpr QRgb kFill = 0xFFFFFF00;

// Three by two pixels, each of its own colour.
QImage sample(QImage::Format format) {
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) image.setPixel(x, y, qRgb(10 + x, 20 + y, 30 * (x + 1)));
    // Each sample starts in RGB32 and is then converted, so every format carries the same six
    // colours.
    return image.convertToFormat(format);
}

}  // namespace

TEST(ResizedPicture, KeepsTheTopLeftAndFillsTheRest) {
    struct Case {
        QSize size;
        QImage::Format format;
    };
    const Case cases[] = {
        {{5, 4}, QImage::Format_RGB32},  {{2, 1}, QImage::Format_RGB32}, {{1, 5}, QImage::Format_RGB32},
        {{6, 2}, QImage::Format_RGB32},  {{5, 4}, QImage::Format_ARGB32}, {{2, 3}, QImage::Format_RGB888},
        {{4, 1}, QImage::Format_Indexed8},
    };
    for (const Case& c : cases) {
        const QImage source = sample(c.format);
        const QImage out = resizedPicture(source, c.size, kFill);
        ASSERT_EQ(out.size(), c.size);
        EXPECT_EQ(out.format(), QImage::Format_RGB32);
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x) {
                // Only the 3 by 2 overlap at the top left keeps source pixels.
                const bool kept = x < 3 && y < 2;
                const QRgb want = kept ? qRgb(10 + x, 20 + y, 30 * (x + 1)) : kFill;
                EXPECT_EQ(out.pixel(x, y), want) << c.size.width() << "x" << c.size.height() << " format "
                                                  << c.format << " at " << x << "," << y;
            }
    }
}

TEST(ResizedPicture, SameSizeComesBackAsItIsAndNothingIsFilled) {
    const QImage source = sample(QImage::Format_ARGB32);
    // The same size comes back equal to the ARGB32 source, with no conversion to RGB32.
    EXPECT_EQ(resizedPicture(source, source.size(), kFill), source);
    const QImage fromNothing = resizedPicture(QImage(), QSize(2, 2), kFill);
    ASSERT_EQ(fromNothing.size(), QSize(2, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(fromNothing.pixel(x, y), kFill);
}
