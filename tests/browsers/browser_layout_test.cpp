/*
 * Checks the icon browser's grid layout and the contact-sheet paging against worked sizes. Each
 * grid test builds its input with effects(), which sets the last index (one less than the number
 * of items), the inner client size and whether captions show; some tests swap in the texture
 * geometry. The expected numbers follow from the window size: an 8-pixel margin, a 17-pixel scroll
 * bar, cells 72 wide and 98 tall with captions, and a viewport 49 pixels shorter than the window.
 */
#include <gtest/gtest.h>

#include "designer/browsers/browser_layout.h"

namespace {

using browsers::arrangeIcons;
using browsers::BrowserGeometry;
using browsers::GridInput;
using browsers::GridLayout;

// With this geometry, cells come out 74 wide and frames 78 wide, as the cases below expect.
BrowserGeometry textureGeometry() {
    BrowserGeometry g;
    g.thumb = QSize(66, 66);
    g.frameWidth = 78;
    return g;
}

// lastIndex is the index of the last item: effects(0, ...) lays out one thumbnail and effects(-1,
// ...) lays out none.
GridInput effects(int lastIndex, QSize inner, bool descriptions) {
    GridInput in;
    in.lastIndex = lastIndex;
    in.inner = inner;
    in.showDescriptions = descriptions;
    return in;
}

TEST(ArrangeIcons, AnInnerWidthOf477HoldsSixCellsOf72ARow) {
    const auto l = arrangeIcons(effects(8, QSize(477, 261), true));
    ASSERT_TRUE(l.laidOut);
    // 477 minus the 17-pixel scroll bar and two 8-pixel margins leaves 444; six 72-pixel cells
    // (432) fit in that width and seven (504) do not.
    EXPECT_EQ(l.viewport.width(), 444);
    const int xs[] = {8, 80, 152, 224, 296, 368};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(l.thumbs[std::size_t(i)], QPoint(xs[i], 8)) << i;
    // Item 6 starts the second row, one 98-pixel cell lower, and item 8 is third in that row, at x
    // 152.
    EXPECT_EQ(l.thumbs[6], QPoint(8, 8 + 98));
    EXPECT_EQ(l.thumbs[8], QPoint(152, 8 + 98));
}

TEST(ArrangeIcons, CellAndFrameHeightsFollowTheDescriptions) {
    struct Case {
        bool texture;
        bool descriptions;
        int cellWidth, cellHeight, frameWidth, frameHeight;
    };
    // In every case the frame is the cell plus 4 each way, and captions add 26 to the cell height.
    const Case cases[] = {{false, true, 72, 98, 76, 102},
                          {false, false, 72, 72, 76, 76},
                          {true, true, 74, 100, 78, 104},
                          {true, false, 74, 74, 78, 78}};
    for (const Case& c : cases) {
        GridInput in = effects(3, QSize(477, 261), c.descriptions);
        if (c.texture) in.geometry = textureGeometry();
        const auto l = arrangeIcons(in);
        EXPECT_EQ(l.cellWidth, c.cellWidth);
        EXPECT_EQ(l.cellHeight, c.cellHeight);
        EXPECT_EQ(l.frame.size(), QSize(c.frameWidth, c.frameHeight));
        EXPECT_EQ(l.captionsShown, c.descriptions);
    }
}

TEST(ArrangeIcons, CaptionsSitAtTheFootOfTheirCellAndTheFrameAroundTheCurrentThumbnail) {
    GridInput in = effects(8, QSize(477, 261), true);
    in.current = 7;
    const auto l = arrangeIcons(in);
    // The first caption sits 65 below its thumbnail. Item 7 is second in row two, at (80, 106),
    // and its frame starts 6 above and to the left of it.
    EXPECT_EQ(l.captions[0], QPoint(8, 73));
    EXPECT_EQ(l.captions[7], QPoint(80, 106 + 65));
    EXPECT_EQ(l.frame.topLeft(), QPoint(74, 100));
}

TEST(ArrangeIcons, ButtonsChecksViewportAndScrollBarFollowTheWindow) {
    const auto l = arrangeIcons(effects(8, QSize(477, 261), true));
    // 261 - 49 = 212; the buttons sit 16 and the checks 18 below the viewport, and the scroll bar
    // is flush with the right margin.
    const int ah = 261 - 24 - 25;
    EXPECT_EQ(l.viewport, QRect(8, 8, 444, ah));
    EXPECT_EQ(l.buttonTop, ah + 16);
    EXPECT_EQ(l.checkTop, ah + 18);
    EXPECT_EQ(l.scrollBar, QRect(477 - 17 - 8, 8, 17, ah));
}

TEST(ArrangeIcons, NothingIsLaidOutInAHiddenOrMinimisedWindow) {
    GridInput hidden = effects(5, QSize(477, 261), true);
    hidden.visible = false;
    EXPECT_FALSE(arrangeIcons(hidden).laidOut);
    GridInput minimised = effects(5, QSize(477, 261), true);
    minimised.minimized = true;
    EXPECT_FALSE(arrangeIcons(minimised).laidOut);
}

// One item, or none, still gets its controls laid out for the window's size: a window larger than
// its design keeps no buttons in the middle of its grid.
TEST(ArrangeIcons, OneItemOrNoneLaysOutTheControlsForTheWindowsSize) {
    const GridLayout one = arrangeIcons(effects(0, QSize(584, 386), true));
    ASSERT_TRUE(one.laidOut);
    const int ah = 386 - 24 - 25;
    // 584 - 33 = 551; the controls follow the larger window even with a single item.
    EXPECT_EQ(one.viewport, QRect(8, 8, 584 - 17 - 16, ah));
    EXPECT_EQ(one.buttonTop, ah + 16);
    ASSERT_EQ(one.thumbs.size(), 1u);
    EXPECT_EQ(one.thumbs[0], QPoint(8, 8));
    // The frame sits 6 up and left of the thumbnail at (8, 8), the same offset as in the earlier
    // test.
    EXPECT_EQ(one.frame.topLeft(), QPoint(2, 2));
    const GridLayout none = arrangeIcons(effects(-1, QSize(584, 386), true));
    ASSERT_TRUE(none.laidOut);
    EXPECT_EQ(none.viewport, one.viewport);
    EXPECT_EQ(none.buttonTop, one.buttonTop);
    EXPECT_TRUE(none.thumbs.empty());
    EXPECT_TRUE(none.frame.isNull());
    EXPECT_EQ(none.scrollMax, 0);
}

TEST(ArrangeIcons, AWindowNarrowerThanTwoCellsStacksOneColumn) {
    // 120 - 33 leaves 87, room for one 72-pixel cell; rows are 72 apart without captions.
    const auto l = arrangeIcons(effects(3, QSize(120, 400), false));
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(l.thumbs[std::size_t(i)], QPoint(8, 8 + 72 * i)) << i;
}

TEST(ScrollRange, ZeroWhenAllRowsFitElseTheSurfaceBeyondTheViewport) {
    const auto fits = arrangeIcons(effects(5, QSize(477, 261), true));
    EXPECT_EQ(fits.scrollMax, 0);
    // With a scroll maximum of 0, every thumbnail scrolls to 0.
    EXPECT_EQ(browsers::scrollToIconValue(fits.thumbs[5].y(), fits.scrollMax), 0);
    // 31 textures, six a row: six rows of 100.
    GridInput tex = effects(30, QSize(490, 261), true);
    tex.geometry = textureGeometry();
    const auto l = arrangeIcons(tex);
    const int ah = 261 - 49;
    EXPECT_EQ(l.surfaceHeight, l.thumbs[30].y() + 100);
    EXPECT_EQ(l.scrollMax, l.surfaceHeight - ah);
    // A middle thumbnail scrolls so that it sits 8 below the viewport's top; the last one is
    // capped at scrollMax.
    EXPECT_EQ(browsers::scrollToIconValue(l.thumbs[7].y(), l.scrollMax), l.thumbs[7].y() - 8);
    EXPECT_EQ(browsers::scrollToIconValue(l.thumbs[30].y(), l.scrollMax), l.scrollMax);
}

TEST(ContactSheet, RowsAdvanceBySPlus8AndOneTextLineWithDescriptions) {
    const browsers::SheetArea area{0, 0, 500, 2000};
    for (bool descriptions : {false, true}) {
        // The 9 is the last index, so there are ten cells; they are 64 pixels with a 14-pixel text
        // line, and columns are 128 apart.
        const auto cells = browsers::contactSheet(9, 64, descriptions, area, 14);
        // x = 64, 192, 320; 448 > 436 wraps.
        EXPECT_EQ(cells[0].at, QPoint(64, 64));
        EXPECT_EQ(cells[2].at, QPoint(320, 64));
        const int row = 64 + 8 + (descriptions ? 14 : 0);
        EXPECT_EQ(cells[3].at, QPoint(64, 64 + row));
        // Cell 9 starts the fourth row, three row steps down.
        EXPECT_EQ(cells[9].at, QPoint(64, 64 + 3 * row));
    }
}

TEST(ContactSheet, AFullPageEndsAndTheNextThumbnailStartsANewOneAtTheTop) {
    // Three a row, rows 72 apart: y = 64, 136, 208; then 280 > 236 ends the page after nine.
    const auto cells = browsers::contactSheet(18, 64, false, {0, 0, 500, 300}, 14);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(cells[std::size_t(i)].page, 0) << i;
    EXPECT_EQ(cells[8].at, QPoint(320, 208));
    EXPECT_EQ(cells[9].page, 1);
    EXPECT_EQ(cells[9].at, QPoint(64, 64));
    // Nine cells fill a page, so cell 18, the nineteenth, opens the third page.
    EXPECT_EQ(cells[18].page, 2);
    // No empty page after the last full one.
    const auto exact = browsers::contactSheet(8, 64, false, {0, 0, 500, 300}, 14);
    // Nine cells exactly fill page 0, and no empty page follows.
    EXPECT_EQ(exact.back().page, 0);
}

}  // namespace
