/*
 * Checks layoutPalettes, which stacks palettes in menu order down columns 117 pixels apart, with 2
 * pixels between palettes. It opens a new column when a palette would end within 7 pixels of the
 * bar's foot, and emits shadow and highlight rule lines. It also checks draggedBarHeight, which
 * turns a strip drag into a height in twips, and blinkTick, which steps a title blink.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "designer/shell/palettes/palette_order.h"
#include "designer/shell/palettes/palette_layout.h"

using namespace tintforge;

namespace {

// Designed (expanded) heights by palette index.
const std::vector<int> kExpanded{225, 189, 109, 105, 97, 105, 129, 97, 121, 225,
                                 137, 137, 189, 177, 137, 229, 166, 149, 209, 141};

// Order is the default menu order; checked palettes get their designed height and the rest stay
// collapsed.
PaletteLayoutInput firstStart(int barHeight) {
    PaletteLayoutInput in;
    in.screen = QSize(1280, 1024);
    in.barHeight = barHeight;
    const auto items = paletteMenuItems(paletteOrderRows());
    in.heights.assign(20, kCollapsedPaletteHeight);
    for (const auto& item : items) {
        in.order.push_back(item.palette);
        if (item.checked) in.heights[static_cast<std::size_t>(item.palette)] = kExpanded[static_cast<std::size_t>(item.palette)];
    }
    return in;
}

bool hasLine(const PaletteLayout& l, QPoint from, QPoint to, bool highlight) {
    return std::find(l.lines.begin(), l.lines.end(), BarLine{from, to, highlight}) != l.lines.end();
}

}  // namespace

TEST(PaletteLayout, FirstStartOnA600PixelBarFlowsIntoThreeColumns) {
    const PaletteLayout l = layoutPalettes(firstStart(600));
    struct Place {
        int palette;
        const char* title;
        int left, top;
    };
    const Place table[] = {
        {1, "Skin Rendering", 1, 3},       {3, "Button Rendering", 1, 194},  {15, "Gel Buttons 1", 1, 214},
        {18, "Gel Buttons 2", 1, 234},     {19, "Gel Colors", 1, 254},       {17, "Text Properties", 1, 397},
        {2, "Display Rendering", 1, 417},  {16, "Illumination Angle", 118, 3}, {0, "Color Variance", 118, 171},
        {4, "Texture Rendering", 118, 191}, {5, "Weathering", 118, 211},     {6, "Key Colors", 118, 231},
        {7, "Skin Colors", 118, 362},      {8, "Custom Colors", 118, 461},   {11, "Zoom/ Preview", 235, 3},
        {12, "Surface Shine", 235, 142},   {14, "Button Glow", 235, 162},    {13, "Display Accents", 235, 182},
        {9, "Drawing", 235, 202},          {10, "Effects Notes", 235, 222},
    };
    // Each palette starts 2 pixels below the one above: Skin Rendering starts at 3 and ends at 3 +
    // 189 = 192, so Button Rendering starts at 194, and collapsed palettes step by 20.
    for (const Place& p : table)
        EXPECT_EQ(l.places[static_cast<std::size_t>(p.palette)], QPoint(p.left, p.top)) << p.title;
    // Column lefts are 1, 118 and 235, so three columns make the bar 3 * 117 = 351 wide.
    EXPECT_EQ(l.columns, 3);
    ASSERT_TRUE(l.barWidth);
    EXPECT_EQ(*l.barWidth, 351);

    // Top and bottom rules across the screen, the rule under Skin Rendering, and the
    // separator closing the first column: shadow at x + 114, highlight at x + 115.
    EXPECT_TRUE(hasLine(l, {-1, 0}, {1280, 0}, false));
    EXPECT_TRUE(hasLine(l, {0, 1}, {1280, 1}, true));
    // The bottom shadow and highlight sit 3 and 2 pixels above the bar height of 600.
    EXPECT_TRUE(hasLine(l, {0, 597}, {1280, 597}, false));
    EXPECT_TRUE(hasLine(l, {1, 598}, {1280, 598}, true));
    EXPECT_TRUE(hasLine(l, {-1, 192}, {115, 192}, false));
    EXPECT_TRUE(hasLine(l, {0, 193}, {115, 193}, true));
    EXPECT_TRUE(hasLine(l, {115, 0}, {115, 597}, false));
    EXPECT_TRUE(hasLine(l, {116, 1}, {116, 596}, true));
    EXPECT_TRUE(hasLine(l, {349, 0}, {349, 597}, false));  // closes the last column
}

TEST(PaletteLayout, AllCollapsedOnATallBarIsOneColumn117Wide) {
    PaletteLayoutInput in = firstStart(2000);
    // All collapsed, the last palette starts at 3 + 20 * 19 = 383 and ends at 401, far inside
    // 2000, so no column opens.
    std::fill(in.heights.begin(), in.heights.end(), kCollapsedPaletteHeight);
    const PaletteLayout l = layoutPalettes(in);
    EXPECT_EQ(l.columns, 1);
    for (std::size_t p = 0; p < in.order.size(); ++p)
        EXPECT_EQ(l.places[static_cast<std::size_t>(in.order[p])], QPoint(1, 3 + 20 * static_cast<int>(p))) << p;
    EXPECT_EQ(*l.barWidth, 117);
}

TEST(PaletteLayout, ColumnBreaksOnlyWhenAPaletteComesWithin7PixelsOfTheEdge) {
    struct Case {
        int secondHeight;
        QPoint secondPlace;
    };
    // Bar 100 high: the second palette starts at 23; a bottom at 93 (exactly 7 above) stays.
    const Case cases[] = {{70, {1, 23}}, {71, {118, 3}}};
    // The second palette starts at 3 + 18 + 2 = 23. At height 71 it ends at 94, past the limit of
    // 93, so it moves to 118, 3.
    for (const Case& c : cases) {
        PaletteLayoutInput in;
        in.screen = QSize(800, 600);
        in.barHeight = 100;
        in.order = {0, 1};
        in.heights = {18, c.secondHeight};
        EXPECT_EQ(layoutPalettes(in).places[1], c.secondPlace) << c.secondHeight;
    }
}

TEST(PaletteLayout, FirstPaletteNeverOpensAColumnEvenWhenTallerThanTheBar) {
    PaletteLayoutInput in;
    in.screen = QSize(800, 600);
    in.barHeight = 50;
    in.order = {1, 0};
    in.heights = {18, 225};
    const PaletteLayout l = layoutPalettes(in);
    // The 225-high palette comes second in order, so it opens column two; the first palette stays
    // in column one, and the bar is two columns, 234, wide.
    EXPECT_EQ(l.places[1], QPoint(1, 3));
    EXPECT_EQ(l.places[0], QPoint(118, 3));
    EXPECT_EQ(*l.barWidth, 234);
}

TEST(PaletteLayout, HorizontalBarStartsBelowTheStripAndKeepsItsWidth) {
    PaletteLayoutInput in;
    in.orientation = BarOrientation::Horizontal;
    in.screen = QSize(800, 600);
    in.barHeight = 200;
    in.order = {0, 1};
    in.heights = {18, 170};
    const PaletteLayout l = layoutPalettes(in);
    // Horizontal bars place palettes from 9 instead of 3, while the column limit stays 7 pixels
    // above the bar height, 193 here.
    EXPECT_EQ(l.places[0], QPoint(1, 9));
    EXPECT_EQ(l.places[1], QPoint(118, 9));  // 29 + 170 > 193
    // In horizontal orientation no bar width is returned.
    EXPECT_FALSE(l.barWidth);
    EXPECT_TRUE(hasLine(l, {-1, 5}, {800, 5}, false));
    EXPECT_TRUE(hasLine(l, {115, 6}, {115, 600}, false));  // separators run to the screen's foot
    EXPECT_TRUE(hasLine(l, {116, 7}, {116, 600}, true));
    EXPECT_FALSE(hasLine(l, {0, 197}, {800, 197}, false));  // no bottom rule
}

TEST(PaletteLayout, DraggingTheStripSetsTheHeightInTwips) {
    struct Case {
        int current, mouseY, client;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {3000, -300, 5000, 3302},    // 300 twips above the strip: 302 higher
        {3000, 100000, 5000, 28},    // far below: the least height
        {3000, -300, 99, std::nullopt},  // no room left for documents: may not grow
        {3000, 300, 99, 2702},       // but may shrink
    };
    // The new height is current - mouseY + 2, so 3000 + 300 + 2 = 3302 and 3000 - 300 + 2 = 2702,
    // with 28 as the floor. With client 99, a growing drag returns nullopt while a shrinking one
    // still applies.
    for (const Case& c : cases)
        EXPECT_EQ(draggedBarHeight(c.current, c.mouseY, c.client), c.expected) << c.mouseY << " " << c.client;
}

TEST(PaletteLayout, BlinkHidesOnOddTicksAndEndsShownAfterTheSixth) {
    int count = 0;
    const bool visible[] = {false, true, false, true, false, true};
    for (int tick = 0; tick < 6; ++tick) {
        // blinkTick advances count itself; the title is hidden on ticks 0, 2 and 4. The sixth tick
        // reports finished and resets count to 0.
        const BlinkStep step = blinkTick(count);
        EXPECT_EQ(step.titleVisible, visible[tick]) << tick;
        EXPECT_EQ(step.finished, tick == 5) << tick;
    }
    EXPECT_EQ(count, 0);
}
