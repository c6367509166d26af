/*
 * Exercises the PaletteBar that stacks the palettes in columns. It covers the first layout;
 * collapsing and expanding by button, title double click and the View menu; layout held back while
 * the host is minimised; hide all and view all; docking at the bottom or the right; the strip that
 * sizes the horizontal bar; the title blink; and the tinted headers. FakeBarHost stands in for the
 * main window and records the menu checks, docks and sizes the bar reports. SetUp skins the
 * headers, applies the host's checks and lays the bar out once, so each test starts from a
 * laid-out bar.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "palette_fakes.h"
#include "platform/testing/fakes.h"
#include "support/waiting.h"

using namespace tintforge;
using palettetest::FakeBarHost;

namespace {

class PaletteBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar.SkinPaletteHeaders();
        bar.resize(10, 600);
        window.show();
        palettetest::applyChecks(bar, host);
        bar.UTL_SizeConBar();
    }
    QPoint place(int palette) const { return bar.CoBlock[static_cast<std::size_t>(palette)]->pos(); }
    int height(int palette) const { return bar.CoBlock[static_cast<std::size_t>(palette)]->height(); }

    platform::fakes::ScopedFixedScreen screen;
    platform::fakes::ScopedEventPump pump;
    FakeBarHost host;
    QWidget window;  // the main window's place for the bar
    PaletteBar bar{host, &window};
};

}  // namespace

TEST_F(PaletteBarTest, FirstStartLaysOutThreeColumnsOnA600PixelBar) {
    // Columns start at x 1, 118 and 235, a pitch of 117, so three columns make the width 351.
    EXPECT_EQ(bar.width(), 351);
    EXPECT_EQ(place(1), QPoint(1, 3));      // Skin Rendering
    EXPECT_EQ(place(2), QPoint(1, 417));    // Display Rendering
    EXPECT_EQ(place(16), QPoint(118, 3));   // Illumination Angle
    EXPECT_EQ(place(8), QPoint(118, 461));  // Custom Colors
    EXPECT_EQ(place(11), QPoint(235, 3));   // Zoom/ Preview
    EXPECT_EQ(place(10), QPoint(235, 222)); // Effects Notes
    EXPECT_EQ(height(3), kCollapsedPaletteHeight);
    EXPECT_EQ(bar.expandedHeight(3), 105);  // the expanded height is kept
    EXPECT_FALSE(bar.paletteExpanded(3));
    EXPECT_TRUE(bar.paletteExpanded(11));
    EXPECT_FALSE(bar.conDrag->isVisible());
    EXPECT_EQ(bar.layoutState(), PaletteBar::LayoutState::Idle);
}

TEST_F(PaletteBarTest, CollapseButtonTogglesThePaletteAndItsViewItem) {
    // Button Rendering, display position 1, starts collapsed.
    PaletteButton* button = bar.PalBtn[3];
    // host.checks is indexed by display position, not palette number, so palette 3 at position 1
    // drives checks[1].
    EXPECT_EQ(bar.positionOfPalette(3), 1);
    palettetest::mouse(button, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    EXPECT_EQ(button->look(), ButtonLook::CollapsedPressed);
    palettetest::mouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    EXPECT_EQ(height(3), 105);
    EXPECT_TRUE(host.checks[1]);
    EXPECT_EQ(button->look(), ButtonLook::ExpandedUp);
    EXPECT_EQ(bar.CoBlock[3]->headerLook(), HeaderLook::Expanded);
    // Palette 15 follows palette 3 in the first column with 2-pixel gaps, so with palette 3
    // expanded the sum is 3 + 189 + 2 + 105 + 2 = 301.
    EXPECT_EQ(place(15), QPoint(1, 3 + 189 + 2 + 105 + 2));  // the bar was laid out again

    palettetest::mouse(button, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    EXPECT_EQ(button->look(), ButtonLook::ExpandedPressed);
    palettetest::mouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    EXPECT_EQ(height(3), kCollapsedPaletteHeight);
    EXPECT_FALSE(host.checks[1]);
    EXPECT_EQ(button->look(), ButtonLook::CollapsedUp);
    EXPECT_EQ(bar.CoBlock[3]->headerLook(), HeaderLook::Collapsed);
    // The same sum with the collapsed height in place of 105 gives 214.
    EXPECT_EQ(place(15), QPoint(1, 214));
}

TEST_F(PaletteBarTest, DoubleClickOnATitleTogglesLikeTheButton) {
    palettetest::doubleClick(bar.Label1[3]);
    EXPECT_EQ(height(3), 105);
    EXPECT_TRUE(host.checks[1]);
    EXPECT_EQ(bar.width(), 351);  // the double click did not reach the bar's background
}

TEST_F(PaletteBarTest, NoLayoutWhileTheMainWindowIsMinimised) {
    // While the host is minimised, a toggle changes the palette's height but leaves the layout for
    // the next UTL_SizeConBar.
    host.minimized = true;
    bar.PalBtn_Click(3);
    EXPECT_EQ(height(3), 105);
    EXPECT_EQ(place(15), QPoint(1, 214));  // not moved yet
    host.minimized = false;
    bar.UTL_SizeConBar();
    EXPECT_EQ(place(15), QPoint(1, 301));
}

TEST_F(PaletteBarTest, HideAllThenViewAll) {
    bar.mnuViewAll_Click(1);
    for (int p = 0; p < 20; ++p) EXPECT_FALSE(host.checks[static_cast<std::size_t>(p)]) << p;
    // With every palette collapsed one column is enough, 117 wide. Palette 10 sits after 19
    // collapsed palettes at 20 pixels each: the collapsed height plus the gap.
    EXPECT_EQ(bar.width(), 117);
    EXPECT_EQ(place(10), QPoint(1, 3 + 19 * 20));
    EXPECT_TRUE(bar.isVisible());

    bar.mnuViewAll_Click(0);
    for (int p = 0; p < 20; ++p) EXPECT_TRUE(host.checks[static_cast<std::size_t>(p)]) << p;
    // View all brings every palette back to its kept expanded height.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(height(i), bar.expandedHeight(i)) << i;
}

TEST_F(PaletteBarTest, OrientationMovesTheBarToTheBottomAndBack) {
    bar.mnuOrientation_Click(1);
    // Orientation 1 asks the host to dock at 2, and orientation 2 at 4; the bar's alignment
    // follows the dock.
    EXPECT_EQ(host.docks, std::vector<int>{2});
    EXPECT_EQ(host.orientationChecks, std::vector<int>{1});
    EXPECT_EQ(bar.alignment(), 2);
    EXPECT_EQ(bar.height(), 200);  // the remembered 3000 twips
    EXPECT_TRUE(bar.conDrag->isVisible());
    // The visible drag strip pushes the first palette down from y 3 to y 9.
    EXPECT_EQ(place(1), QPoint(1, 9));

    bar.mnuOrientation_Click(2);
    EXPECT_EQ(host.docks, (std::vector<int>{2, 4}));
    EXPECT_EQ(bar.alignment(), 4);
    EXPECT_FALSE(bar.conDrag->isVisible());
    EXPECT_EQ(place(1), QPoint(1, 3));
}

TEST_F(PaletteBarTest, DoubleClickOnTheBackgroundFlipsOrientationButNotOnAPalette) {
    const QPoint below(5, 598);  // under the first column's palettes, on the bar itself
    // childAt must find nothing here, or the double click would land on a palette instead of the
    // bar.
    ASSERT_EQ(bar.childAt(below), nullptr);
    palettetest::doubleClick(bar.CoBlock[1], Qt::LeftButton, {50, 100});
    EXPECT_EQ(bar.alignment(), 4);
    palettetest::doubleClick(&bar, Qt::LeftButton, below);
    EXPECT_EQ(bar.alignment(), 2);
}

TEST_F(PaletteBarTest, DraggingTheStripResizesTheHorizontalBar) {
    bar.mnuOrientation_Click(1);
    palettetest::mouse(bar.conDrag, QEvent::MouseButtonPress, Qt::LeftButton, {10, 1});
    EXPECT_EQ(bar.layoutState(), PaletteBar::LayoutState::Dragging);
    EXPECT_EQ(host.restoredChildren, 1);
    palettetest::mouse(bar.conDrag, QEvent::MouseMove, Qt::LeftButton, {10, -20});  // 300 twips above
    // 3302 twips shows as 220 pixels, the same 15 twips per pixel that turns 3000 into 200.
    EXPECT_EQ(bar.rememberedHeightTwips(), 3302);
    EXPECT_EQ(bar.height(), 220);

    // With only 50 twips of client room reported, an upward drag is refused. A downward drag still
    // shrinks the bar, stopping at kMinBarHeightTwips.
    host.clientTwips = 50;  // no room left: it may not grow any more
    palettetest::mouse(bar.conDrag, QEvent::MouseMove, Qt::LeftButton, {10, -20});
    EXPECT_EQ(bar.rememberedHeightTwips(), 3302);
    palettetest::mouse(bar.conDrag, QEvent::MouseMove, Qt::LeftButton, {10, 5000});
    EXPECT_EQ(bar.rememberedHeightTwips(), kMinBarHeightTwips);
    palettetest::mouse(bar.conDrag, QEvent::MouseButtonRelease, Qt::LeftButton, {10, 5000});
    EXPECT_EQ(bar.layoutState(), PaletteBar::LayoutState::Idle);
}

TEST_F(PaletteBarTest, ViewItemTogglesAndBlinksTheTitleThreeTimes) {
    int hides = 0;
    // Counts Hide events on the blinking title, one for each time the blink hides it.
    struct HideCounter : QObject {
        int* hides;
        explicit HideCounter(int* h) : hides(h) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) ++*hides;
            return false;
        }
    } counter(&hides);
    bar.Label1[0]->installEventFilter(&counter);
    // Timer2 is held and fired by hand, so each tick is exactly one fireTimer call.
    const testkit::HeldTimer held(*bar.Timer2);
    pump.pump.runEvents = true;

    bar.mnuView_Click(8);  // Color Variance
    EXPECT_TRUE(host.checks[8]);
    // Menu item 8 is display position 8, which holds palette 0; that palette expands to 225 and
    // its title starts blinking.
    EXPECT_EQ(height(0), 225);
    EXPECT_EQ(bar.BlinkPalette(), 0);
    for (int tick = 1; tick <= 5; ++tick) testkit::fireTimer(*bar.Timer2);
    EXPECT_TRUE(bar.blinking());
    testkit::fireTimer(*bar.Timer2);  // the sixth tick ends the blink
    EXPECT_FALSE(bar.blinking());
    // Six ticks give three hides, and the blink ends with the title shown.
    EXPECT_EQ(hides, 3);
    EXPECT_TRUE(bar.Label1[0]->isVisible());
}

TEST_F(PaletteBarTest, ABlinkMovedToAnotherPaletteLeavesTheFirstTitleShown) {
    bar.startBlink(6);
    bar.Label1[6]->hide();  // as the first tick leaves it
    bar.startBlink(7);
    // Moving the blink shows the old title again, even though a tick had hidden it.
    EXPECT_TRUE(bar.Label1[6]->isVisible());
    EXPECT_EQ(bar.BlinkPalette(), 7);
}

TEST_F(PaletteBarTest, HeadersTakeTheTitleBarColour) {
    const QColor title = screen.screen.systemColor(platform::SystemColor::ActiveTitle);
    // Black art pixels become exactly the title-bar colour.
    EXPECT_EQ(tintHeaderPixel(qRgb(0, 0, 0), title), title.rgb());
    // The grab of palette 1's block must match the tinted expanded strip at (105, 16).
    const QImage shot = bar.CoBlock[1]->grab().toImage();
    const QImage expected = tintHeaderArt(headerArt(), title).copy(headerStripRect(HeaderLook::Expanded));
    EXPECT_EQ(shot.pixel(105, 16), expected.pixel(105, 16));
    EXPECT_EQ(bar.Label1[1]->palette().color(QPalette::WindowText),
              screen.screen.systemColor(platform::SystemColor::TitleText));
}
