// The canvas's pixel rules as plain functions.
#include <gtest/gtest.h>

#include "menu_editor/document/canvas_rules.h"
#include "support/qt_printers.h"

using namespace menuloom;
using menufile::ButtonRecord;

namespace {

// One snapping case: a label, whether the guides show, the dropped top-left point, the item's size
// and the top-left point expected after snapping.
struct SnapCase {
    const char* what;
    bool shown;
    QPoint target;
    QSize size;
    QPoint expected;
};

// With guides at x 100 and y 50, the first case has its centre at 83 + 20 = 103, three from the
// guide, so the left edge becomes 80. In the half case, 50 - 25/2 = 37.5 rounds to the even 38. In
// the bottom-edge case, 50 - 8 gives 42.
TEST(SnapToGuides, Table) {
    const SnapCase cases[] = {
        {"centre within 8 of the guide", true, {83, 300}, {40, 20}, {80, 300}},
        {"centred, then right edge on the guide", true, {97, 300}, {10, 20}, {90, 300}},
        {"left edge within reach", true, {95, 300}, {4, 20}, {100, 300}},
        {"too far away", true, {120, 300}, {10, 20}, {120, 300}},
        {"horizontal guide: bottom edge", true, {300, 45}, {10, 8}, {300, 42}},
        {"centre at a half: rounded to even", true, {300, 36}, {10, 25}, {300, 38}},
        {"guides hidden: no snapping", false, {83, 47}, {40, 6}, {83, 47}},
    };
    for (const auto& c : cases) {
        const Guides g{c.shown, 100, 50};
        EXPECT_EQ(snapToGuides(c.target, c.size, g), c.expected) << c.what;
    }
}

// dragPosition clamps a negative drop to 0 even with the guides hidden. nudged adds the step and
// then clamps each coordinate at 0 separately.
TEST(DragPosition, NeverNegative) {
    const Guides hidden{false, 17, 17};
    EXPECT_EQ(dragPosition({-5, -1}, {10, 10}, hidden), QPoint(0, 0));
    EXPECT_EQ(nudged({0, 0}, -1, -1), QPoint(0, 0));
    EXPECT_EQ(nudged({4, 0}, 1, 1), QPoint(5, 1));
}

// The box is left 50, top 20, right 100, bottom 60. Handle 3 accepts a right edge of 53 but
// refuses 52 and 10, so the right edge must exceed left + 2. Handle 5 likewise refuses a bottom
// edge of 22. Handle 0 moves left and top, clamped at 0. Handle 6 moves left and bottom together.
TEST(MoveHandle, EdgesStayApartAndOffNegative) {
    const EditRect box{50, 20, 100, 60};
    EXPECT_EQ(moveHandle(box, 3, {10, 0}).right, 100) << "right edge cannot pass left + 2";
    EXPECT_EQ(moveHandle(box, 3, {53, 0}).right, 53);
    EXPECT_EQ(moveHandle(box, 3, {52, 0}).right, 100);
    EXPECT_EQ(moveHandle(box, 0, {-7, -4}), (EditRect{0, 0, 100, 60})) << "left and top stop at 0";
    EXPECT_EQ(moveHandle(box, 5, {0, 22}).bottom, 60);
    EXPECT_EQ(moveHandle(box, 6, {30, 70}), (EditRect{30, 20, 100, 70}));
}

// Each handle's top-left is its point minus 2, halves rounding to even. Handle 1 sits at x 20.5,
// giving 18.5, which rounds to 18. Handle 7 sits at y 30.5, giving 28.5, which rounds to 28.
TEST(HandleTopLeft, CentredOnTheirPoints) {
    const EditRect box{10, 20, 31, 41};  // middle 20.5 - 2: halves to even
    EXPECT_EQ(handleTopLeft(box, 0), QPoint(8, 18));
    EXPECT_EQ(handleTopLeft(box, 1), QPoint(18, 18));
    EXPECT_EQ(handleTopLeft(box, 4), QPoint(29, 39));
    EXPECT_EQ(handleTopLeft(box, 7), QPoint(8, 28));
}

TEST(OverlayPlacement, FourCorners) {
    // canvas 400 wide; box 32 x 17
    const auto rightAbove = overlayPlacement(QRect(100, 100, 40, 20), 400);
    // The box sits 5 right of the rectangle's right edge. Its top is 100 - 5 - 17 = 78, and the
    // leader runs 6 pixels diagonally from the top-right corner.
    EXPECT_EQ(rightAbove.box, QRect(145, 78, 32, 17));
    EXPECT_EQ(rightAbove.leader, QLine(140, 100, 146, 94));
    // A rectangle at top 5 has no room above, so the box goes 5 below its bottom edge at 25 and
    // the leader runs down from the bottom-right corner.
    const auto rightBelow = overlayPlacement(QRect(100, 5, 40, 20), 400);
    EXPECT_EQ(rightBelow.box, QRect(145, 30, 32, 17));
    EXPECT_EQ(rightBelow.leader, QLine(140, 25, 146, 31));
    // R = 362 is not below 400 - 32 - 6 = 362: the box goes left.
    const auto leftAbove = overlayPlacement(QRect(322, 100, 40, 20), 400);
    EXPECT_EQ(leftAbove.box, QRect(285, 78, 32, 17));
    EXPECT_EQ(leftAbove.leader, QLine(322, 100, 316, 94));
    // A top of 23 already sends the box below, to 43 + 5 = 48.
    const auto leftBelow = overlayPlacement(QRect(322, 23, 40, 20), 400);
    EXPECT_EQ(leftBelow.box, QRect(285, 48, 32, 17));
    // Captions are zero-padded to at least two digits.
    EXPECT_EQ(overlayCaption(3), QStringLiteral("03"));
    EXPECT_EQ(overlayCaption(100), QStringLiteral("100"));
}

// Makes one button per character, with the character stored in UpImage to identify it, and left
// edges of 10, 20, 30 and so on in order.
std::vector<ButtonRecord> named(const QString& names) {
    std::vector<ButtonRecord> v;
    int x = 0;
    for (QChar c : names) {
        ButtonRecord b;
        b.UpImage = QString(c);
        b.left = x += 10;
        v.push_back(b);
    }
    return v;
}

// Reads the vector order, which is the tab order, as the buttons' identifying characters.
QString order(const std::vector<ButtonRecord>& v) {
    QString s;
    for (const auto& b : v) s += b.UpImage;
    return s;
}

// The clicked number is a 1-based place in the current order. Clicking 3 (C) with next 0 moves C
// to the front. Clicking 4 (D) then moves D after it, giving CDAB, and returns 2. Only the vector
// order changes: each button's left edge stays where it was. Clicking the first place starts a new
// sequence and returns 1.
TEST(TabOrder, SequenceOfClicks) {
    auto buttons = named("ABCD");
    int next = giveNextTabPlace(buttons, 3, 0);
    EXPECT_EQ(order(buttons), "CABD");
    next = giveNextTabPlace(buttons, 4, next);
    EXPECT_EQ(order(buttons), "CDAB");
    EXPECT_EQ(next, 2);
    EXPECT_EQ(buttons[1].left, 40) << "D keeps its place on the canvas";
    next = giveNextTabPlace(buttons, 1, next);
    EXPECT_EQ(order(buttons), "CDAB") << "C's box again starts a new sequence";
    EXPECT_EQ(next, 1);
}

// Each taken place pushes the paste 8 right and 8 down: 40,60 and 48,68 are occupied, so the
// result is 56,76. With no buttons the asked place is kept.
TEST(PastePosition, StepsPastTakenPlaces) {
    std::vector<ButtonRecord> buttons(2);
    buttons[0].left = 40, buttons[0].top = 60;
    buttons[1].left = 48, buttons[1].top = 68;
    EXPECT_EQ(pastePosition({40, 60}, buttons), QPoint(56, 76));
    EXPECT_EQ(pastePosition({40, 60}, {}), QPoint(40, 60));
}

}  // namespace
