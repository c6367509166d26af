// The drawing module: exact colours, no antialiasing, end points included, clipping.
#include "designer/raster/drawing.h"

#include <gtest/gtest.h>

#include <set>

#include "support/pixel_kit.h"

namespace {

constexpr QRgb W = 0xFFFFFFFF;
constexpr QRgb C = 0xFF123456;  // a colour no blend would keep
// Maps grid characters to colours for gridOf: '.' is the untouched white and '#' the drawing
// colour.
const testkit::Legend kLegend{{'.', W}, {'#', C}};

QImage blank(int w, int h) { return testkit::solidImage(QSize(w, h), QColor(W)); }

// Every pixel is either untouched or exactly the drawing colour.
void expectOnlyTwoColours(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // ASSERT here returns only from this helper, so the calling test goes on after a stray
            // pixel is reported.
            ASSERT_TRUE(p == W || p == C) << "pixel " << x << "," << y << " " << std::hex << p;
        }
}

TEST(Drawing, LinesIncludeBothEndsAndDrawTheSamePixelsEitherWay) {
    struct Case {
        QPoint a, b;
        const char* grid;
    };
    // The second case runs right to left, and its grid shows how a slope of 1/2 steps: x 0 on row
    // 0, x 1 and 2 on row 1, x 3 and 4 on row 2.
    const Case cases[] = {
        {{0, 0}, {4, 0}, "#####\n.....\n....."},
        {{4, 2}, {0, 0}, "#....\n.##..\n...##"},
        {{2, 0}, {2, 2}, "..#..\n..#..\n..#.."},
        {{1, 1}, {1, 1}, ".....\n.#...\n....."},
    };
    for (const Case& c : cases) {
        QImage forth = blank(5, 3);
        raster::drawLine(forth, c.a, c.b, C);
        EXPECT_EQ(testkit::gridOf(forth, kLegend), QString::fromLatin1(c.grid)) << c.a.x() << "," << c.a.y();
        QImage back = blank(5, 3);
        raster::drawLine(back, c.b, c.a, C);
        // Drawing from b back to a must give the very same image, so the pixels chosen cannot
        // depend on direction.
        EXPECT_EQ(back, forth);
    }
}

TEST(Drawing, APixelOrLineOutsideThePictureIsClipped) {
    QImage image = blank(3, 3);
    raster::drawPixel(image, {-1, 0}, C);
    raster::drawPixel(image, {3, 3}, C);
    EXPECT_EQ(testkit::gridOf(image, kLegend), QStringLiteral("...\n...\n..."));
    // A line reaching far past both sides still draws its visible run, the whole middle row.
    raster::drawLine(image, {-5, 1}, {10, 1}, C);
    EXPECT_EQ(testkit::gridOf(image, kLegend), QStringLiteral("...\n###\n..."));
}

TEST(Drawing, AFilledRectangleCoversItsBoundsExactly) {
    QImage image = blank(6, 5);
    const QRgb fill = C;
    // QRect(1, 1, 4, 3) covers columns 1 to 4 and rows 1 to 3, and the fill covers exactly that,
    // with no extra column or row.
    raster::drawShape(image, raster::BoxRectangle, QRect(1, 1, 4, 3), &fill, C, raster::LineSolid);
    EXPECT_EQ(testkit::gridOf(image, kLegend), QStringLiteral("......\n.####.\n.####.\n.####.\n......"));
}

TEST(Drawing, AnOutlineIsOnePixelOnTheBoundsEdge) {
    QImage image = blank(6, 5);
    raster::drawShape(image, raster::BoxRectangle, QRect(1, 1, 4, 3), nullptr, C, raster::LineSolid);
    EXPECT_EQ(testkit::gridOf(image, kLegend), QStringLiteral("......\n.####.\n.#..#.\n.####.\n......"));
}

TEST(Drawing, EveryShapeFilledOrOutlinedKeepsTheExactColourInsideItsBounds) {
    // Loops over the enum values from BoxRectangle to BoxRoundedSquare and from LineNone to
    // LineDashDotDot, so each range must be consecutive.
    for (int shape = raster::BoxRectangle; shape <= raster::BoxRoundedSquare; ++shape)
        for (bool filled : {false, true})
            for (int style = raster::LineNone; style <= raster::LineDashDotDot; ++style) {
                SCOPED_TRACE(testing::Message() << "shape " << shape << " filled " << filled << " style " << style);
                QImage image = blank(40, 30);
                const QRect bounds(5, 4, 30, 22);
                const QRgb fill = C;
                raster::drawShape(image, shape, bounds, filled ? &fill : nullptr, C, style);
                expectOnlyTwoColours(image);
                bool drawn = false;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixel(x, y) == C) {
                            drawn = true;
                            EXPECT_TRUE(bounds.contains(x, y)) << x << "," << y;
                        }
                // Something must be drawn unless the shape is unfilled with LineNone; in that case
                // nothing may appear.
                EXPECT_EQ(drawn, filled || style != raster::LineNone);
            }
}

TEST(Drawing, AnOvalTouchesTheMiddleOfEachSideAndLeavesTheCorners) {
    QImage image = blank(21, 11);
    // On a 21 by 11 image the side middles are at x 10 and y 5, and the centre stays white because
    // the oval is only outlined.
    raster::drawShape(image, raster::BoxOval, image.rect(), nullptr, C, raster::LineSolid);
    EXPECT_EQ(image.pixel(10, 0), C);
    EXPECT_EQ(image.pixel(10, 10), C);
    EXPECT_EQ(image.pixel(0, 5), C);
    EXPECT_EQ(image.pixel(20, 5), C);
    EXPECT_EQ(image.pixel(0, 0), W);
    EXPECT_EQ(image.pixel(20, 10), W);
    EXPECT_EQ(image.pixel(10, 5), W);
}

TEST(Drawing, SquareShapesTakeTheShorterSideCentred) {
    // The square takes the shorter side, 10 of 30 by 10, centred on the longer one: x starts at
    // (30 - 10) / 2 = 10. BoxOval keeps the rectangle unchanged.
    EXPECT_EQ(raster::shapeBounds(raster::BoxCircle, QRect(0, 0, 30, 10)), QRect(10, 0, 10, 10));
    EXPECT_EQ(raster::shapeBounds(raster::BoxRoundedSquare, QRect(2, 0, 10, 30)), QRect(2, 10, 10, 10));
    EXPECT_EQ(raster::shapeBounds(raster::BoxOval, QRect(0, 0, 30, 10)), QRect(0, 0, 30, 10));
}

}  // namespace
