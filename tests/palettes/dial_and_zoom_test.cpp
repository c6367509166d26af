#include <gtest/gtest.h>

#include "designer/shell/palettes/light_dial_geometry.h"
#include "designer/shell/palettes/zoom_geometry.h"

using namespace tintforge;

namespace {

// The grey of one side of the bevel: every line of that side has it.
int sideGrey(const DialLook& look, std::initializer_list<int> lines) {
    const int first = look.bevelGrey[static_cast<std::size_t>(*lines.begin())];
    for (int k : lines) EXPECT_EQ(look.bevelGrey[static_cast<std::size_t>(k)], first) << "line " << k;
    return first;
}

TEST(LightDial, KnobAndBevelForAnAngle) {
    struct Case {
        float angle;
        QPoint knob;
        int top, left, bottom, right;
    };
    const Case cases[] = {
        {315, {24, 44}, 219, 196, 67, 32},   // the designed look
        {0, {52, 32}, 255, 99, 5, 121},      // top limited from 256
        {90, {92, 72}, 128, 3, 92, 255},
        {180, {52, 112}, 0, 157, 251, 135},
    };
    for (const Case& c : cases) {
        const DialLook look = lightDialLook(c.angle);
        EXPECT_EQ(look.knobTopLeft, c.knob) << c.angle;
        EXPECT_EQ(look.pointerEnd, c.knob + QPoint(4, 4)) << c.angle;
        EXPECT_EQ(sideGrey(look, {0, 1, 2}), c.top) << c.angle;
        EXPECT_EQ(sideGrey(look, {6, 7, 8}), c.left) << c.angle;
        EXPECT_EQ(sideGrey(look, {3, 4, 5}), c.bottom) << c.angle;
        EXPECT_EQ(sideGrey(look, {9, 10, 11}), c.right) << c.angle;
    }
}

TEST(LightDial, DragAnglesAboutThePivot) {
    struct Case {
        double dx, dy;  // from the pivot (60, 80), up positive
        int angle;
    };
    const Case cases[] = {
        {0, 30, 0},      // straight above: 0, not 360
        {30, 0, 90},     // level, to the right
        {-30, 0, 270},   // level, to the left
        {0, 0, 180},     // on the pivot
        {-20, 20, 315},
        {20, 20, 45},
        {0, -30, 180},   // straight below
        {-1, 200, 0},    // just left of straight above rounds to 360, which is 0
        {30, -30, 135},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lightDragAngle(60 + c.dx, 80 - c.dy), c.angle) << c.dx << ", " << c.dy;
}

TEST(ZoomView, SourceSquareAndOrigin) {
    struct Case {
        int factor, side;
    };
    for (const Case& c : {Case{4, 23}, Case{2, 46}, Case{20, 5}, Case{12, 8}, Case{3, 30}})
        EXPECT_EQ(zoomSourceSide(91, c.factor), c.side) << c.factor;
    EXPECT_EQ(zoomSourceOrigin({100, 60}, {91, 91}, 4), QPointF(88.625, 48.625));
    EXPECT_EQ(zoomSourceOrigin({10, 5}, {91, 91}, 2), QPointF(-12.75, -17.75));
}

TEST(ZoomView, PictureMagnifiesTheSquareAroundThePoint) {
    // A 4 x 4 source, one colour per pixel; the point (2, 2) at factor 2 on an 8 x 8 view
    // shows the square from (0, 0), each source pixel two view pixels wide.
    QImage source(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.setPixel(x, y, qRgb(x * 60, y * 60, 7));
    const QSize view(8, 8);
    const QPointF origin = zoomSourceOrigin({2, 2}, view, 2);
    EXPECT_EQ(origin, QPointF(0, 0));
    const QImage out = zoomPicture(source, origin, zoomSourceSide(8, 2), view, Qt::black);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(out.pixel(x, y), source.pixel(x / 2, y / 2)) << x << "," << y;
    // Near the edge the square is not moved inwards: beyond the source the background shows.
    const QImage edge = zoomPicture(source, zoomSourceOrigin({0, 0}, view, 2), 4, view, Qt::blue);
    EXPECT_EQ(edge.pixel(0, 0), QColor(Qt::blue).rgb());
    EXPECT_EQ(edge.pixel(3, 3), QColor(Qt::blue).rgb());
    EXPECT_EQ(edge.pixel(4, 4), source.pixel(0, 0));
    EXPECT_EQ(edge.pixel(7, 7), source.pixel(1, 1));
}

}  // namespace
