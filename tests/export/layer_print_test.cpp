#include "designer/export/layer_print.h"

#include <gtest/gtest.h>

namespace imageout {
namespace {

constexpr double T = 15;
const QSizeF kPage(11000, 15000);

TEST(LayerSheetLayout, ThreeEqualLayersFormAFramedColumnWithTheTextureInTheMiddle) {
    const LayerSheet s = layerSheetLayout(kPage, {QSize(200, 150), QSize(200, 150), QSize(200, 150)}, T);
    EXPECT_EQ(s.frame, QRectF(3910, 3990, 3180, 7020));
    EXPECT_EQ(s.pictures[0], QPointF(4000, 4035));
    EXPECT_EQ(s.pictures[1], QPointF(4000, 6375));
    EXPECT_EQ(s.pictures[2], QPointF(4000, 8715));
    EXPECT_EQ(s.rules[0], QLineF(3910, 6330, 7090, 6330));
    EXPECT_EQ(s.rules[1], QLineF(3910, 8670, 7090, 8670));
}

// The frame and rules follow the Output layer's width, the upper places the Template layer's
// height, the lower rule and the last picture the Output layer's height.
TEST(LayerSheetLayout, EachPlaceFollowsTheLayerItIsMeasuredFrom) {
    const LayerSheet s = layerSheetLayout(kPage, {QSize(100, 50), QSize(60, 40), QSize(300, 80)}, T);
    EXPECT_EQ(s.frame, QRectF((11000 - 4500) / 2.0 - 90, (15000 - 750) / 2.0 - 750 - 135, 4500 + 180, 2250 + 270));
    EXPECT_EQ(s.pictures[0], QPointF((11000 - 1500) / 2.0, (15000 - 750) / 2.0 - 750 - 90));
    EXPECT_EQ(s.pictures[1], QPointF((11000 - 900) / 2.0, (15000 - 600) / 2.0));
    EXPECT_EQ(s.pictures[2], QPointF((11000 - 4500) / 2.0, (15000 - 1200) / 2.0 + 750 + 90));
    EXPECT_EQ(s.rules[0].y1(), (15000 - 1200) / 2.0 - 45);
    EXPECT_EQ(s.rules[1].y1(), (15000 - 1200) / 2.0 + 750 + 45);
    EXPECT_EQ(s.rules[0].x2() - s.rules[0].x1(), 4680);
}

TEST(CentredLayerPlace, LiesInTheMiddleOfThePageInFloatingPoint) {
    EXPECT_EQ(centredLayerPlace(kPage, QSize(200, 150), T), QPointF(4000, 6375));
    EXPECT_EQ(centredLayerPlace(kPage, QSize(201, 151), T), QPointF(3992.5, 6367.5));
    EXPECT_EQ(centredLayerPlace(QSizeF(1000, 1000), QSize(100, 100), T), QPointF(-250, -250));
}

// A drawing larger than the page shrinks about the page's centre just enough to lie on it; one
// that fits keeps its natural size.
TEST(FitAboutPageCentre, ShrinksOnlyWhatRunsOffThePage) {
    struct Case {
        QRectF drawn;
        double scale;
    };
    const Case cases[] = {
        {QRectF(3910, 3990, 3180, 7020), 1},      // the 200 x 150 sheet lies on the page
        {QRectF(0, 0, 11000, 15000), 1},          // exactly the page
        {QRectF(500, -7500, 10000, 30000), 0.5},  // twice the page's height, centred
        {QRectF(-5500, 0, 22000, 15000), 0.5},    // twice its width
        {QRectF(5500, 7500, 100, 15000), 0.5},    // off-centre: the lower half reaches 15000 below the centre
        {QRectF(-11000, 7000, 11000, 10), 5500.0 / 16500.0},  // reaches 16500 left of the centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn.x());
        EXPECT_DOUBLE_EQ(fitAboutPageCentre(kPage, c.drawn), c.scale);
    }
}

}  // namespace
}  // namespace imageout
