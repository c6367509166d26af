// Window shape, placement, caption scrolling and dragging.
#include <gtest/gtest.h>

#include "menu_player/window_shape.h"

using namespace brisvan;

namespace {

// A 5 x 3 picture: G green, W white, B blue.
QImage smallPicture() {
    const char* rows[] = {"GGWBG", "WBBBW", "GWGGG"};
    QImage img(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const char c = rows[y][x];
            img.setPixel(x, y, c == 'G' ? qRgb(0, 255, 0) : c == 'W' ? qRgb(255, 255, 255) : qRgb(0, 0, 255));
        }
    return img;
}

QString maskRows(const QRegion& r, QSize size) {
    QString out;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) out += r.contains(QPoint(x, y)) ? '#' : '.';
        out += '\n';
    }
    return out;
}

}  // namespace

TEST(MakeRegionMask, CutsExactlyThePixelsOfTheTransparentColour) {
    const QImage pic = smallPicture();
    const QRegion green = MakeRegion(pic, qRgb(0, 255, 0));
    EXPECT_EQ(maskRows(green, {7, 4}), "..##...\n#####..\n.#.....\n.......\n");
    const QRegion blue = MakeRegion(pic, qRgb(0, 0, 255));
    EXPECT_EQ(maskRows(blue, {5, 3}), "###.#\n#...#\n#####\n");
    // A colour that is nowhere in the picture cuts nothing and adds nothing outside it.
    EXPECT_EQ(maskRows(MakeRegion(pic, qRgb(255, 0, 255)), {6, 4}), "#####.\n#####.\n#####.\n......\n");
}

TEST(MakeRegionMask, NoTransparencyCutsNothingWhiteIncluded) {
    const QImage pic = smallPicture();
    EXPECT_EQ(MakeRegion(pic, std::nullopt), QRegion(0, 0, 5, 3));
    EXPECT_TRUE(MakeRegion(QImage(), std::nullopt).isEmpty());
}

TEST(MakeRegionMask, AlphaInThePictureDoesNotChangeTheMatch) {
    QImage pic(2, 1, QImage::Format_ARGB32);
    pic.setPixel(0, 0, qRgba(0, 255, 0, 10));
    pic.setPixel(1, 0, qRgba(255, 0, 0, 255));
    EXPECT_EQ(maskRows(MakeRegion(pic, qRgb(0, 255, 0)), {2, 1}), ".#\n");
}

TEST(PlaceMenuTable, PositionsZeroToTenWithTheClamps) {
    struct Case {
        int pos;
        QPoint big, small;  // a 600 x 400 and a 200 x 100 menu on 1024 x 768
    };
    const Case cases[] = {
        {0, {212, 184}, {412, 334}},
        {1, {0, 0}, {0, 0}},
        {2, {424, 0}, {824, 0}},
        {3, {0, 368}, {0, 668}},
        {4, {424, 368}, {824, 668}},
        {5, {0, 0}, {156, 142}},        // negative left and top become 0
        {6, {424, 0}, {668, 142}},      // sticks out on the right: pulled back
        {7, {0, 368}, {156, 526}},      // sticks out at the bottom: pulled back
        {8, {424, 368}, {668, 526}},
        {9, {141, 0}, {275, 142}},      // 424 / 3 = 141.3; 824 / 3 = 274.7
        {10, {255, 0}, {496, 142}},     // (15360 - 9000) / 1.66 twips = 255.4 pixels
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menuPlacement(c.pos, {600, 400}, {1024, 768}, 15), c.big) << c.pos;
        EXPECT_EQ(menuPlacement(c.pos, {200, 100}, {1024, 768}, 15), c.small) << c.pos;
    }
    EXPECT_FALSE(menuPlacement(11, {200, 100}, {1024, 768}, 15));
    EXPECT_FALSE(menuPlacement(-1, {200, 100}, {1024, 768}, 15));
    // Wider than the screen: the right edge is pulled back last, so the left goes negative.
    EXPECT_EQ(menuPlacement(1, {1100, 100}, {1024, 768}, 15), QPoint(-76, 0));
}

TEST(CaptionAnimation, ScrollsOneCharacterPerTickAndWrapsAfterTheFiveSpaces) {
    CaptionScroller s;
    EXPECT_EQ(s.tick("Menu"), "Menu     ");
    EXPECT_EQ(s.tick("Menu     "), "enu     M");
    EXPECT_EQ(s.tick("enu     M"), "nu     Me");
    QString shown;
    for (int i = 4; i <= 9; ++i) shown = s.tick("ignored once built");
    EXPECT_EQ(shown, " Menu    ");
    EXPECT_EQ(s.tick("x"), "Menu     ");  // the tenth tick starts again
}

// The pointer's places are points of the screen, the press a point of the window: the window's
// corner goes to the pointer less the point grabbed.
TEST(DragTracking, TheWindowFollowsThePointersTravel) {
    DragTracker d;
    EXPECT_FALSE(d.move({105, 205}));  // no button down: no drag
    d.press({0, 7});                    // a press in the first column does not drag
    EXPECT_FALSE(d.dragging());
    EXPECT_FALSE(d.move({110, 209}));
    d.press({1, 7});
    EXPECT_TRUE(d.dragging());
    EXPECT_EQ(d.move({112, 209}), QPoint(111, 202));
    d.press({0, 7});  // a later press there ends the drag
    EXPECT_FALSE(d.move({114, 209}));
    d.press({5, 0});  // the first row drags
    EXPECT_EQ(d.move({106, 203}), QPoint(101, 203));
    d.release();

    d.press({1, 7});
    EXPECT_EQ(d.move({111, 207}), QPoint(110, 200));
    EXPECT_FALSE(d.move({111, 207}));  // the pointer has not moved: nothing
    EXPECT_EQ(d.move({103, 203}), QPoint(102, 196));
    d.release();
    EXPECT_FALSE(d.move({150, 250}));
}
