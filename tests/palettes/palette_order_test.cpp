/*
 * Checks paletteMenuItems, which turns rows of the form number|caption|checked into View menu
 * items. Each row's index in the list is its palette, and its leading number is its menu position.
 * The program's own order rows must list each of the 20 palettes exactly once.
 */
#include <gtest/gtest.h>

#include "designer/shell/palettes/palette_order.h"

using namespace tintforge;

TEST(PaletteOrder, MenuPositionsListPalettesByTheirLeadingNumber) {
    const auto items = paletteMenuItems(paletteOrderRows());
    ASSERT_EQ(items.size(), 20u);
    struct Expect {
        int position, palette;
        const char* caption;
        bool checked;
    };
    const Expect table[] = {{0, 1, "Skin Rendering", true},     {1, 3, "Button Rendering", false},
                            {2, 15, "Gel Buttons 1", false},    {4, 19, "Gel Colors", true},
                            {7, 16, "Illumination Angle", true}, {8, 0, "Color Variance", false},
                            {14, 11, "Zoom/ Preview", true},    {18, 9, "Drawing", false},
                            {19, 10, "Effects Notes", false}};
    for (const auto& e : table) {
        const auto& item = items[static_cast<std::size_t>(e.position)];
        EXPECT_EQ(item.palette, e.palette) << e.position;
        EXPECT_EQ(item.caption, QString::fromLatin1(e.caption)) << e.position;
        EXPECT_EQ(item.checked, e.checked) << e.position;
    }
    // Every palette is listed exactly once.
    std::vector<int> seen(20, 0);
    for (const auto& item : items) {
        // Asserted first so that a gap holding -1 stops the test before it indexes outside seen.
        ASSERT_GE(item.palette, 0);
        ++seen[static_cast<std::size_t>(item.palette)];
    }
    EXPECT_EQ(seen, std::vector<int>(20, 1));
}

TEST(PaletteOrder, FirstMatchingRowWinsAndGapsStayEmpty) {
    // Row 0 "01|B|1" lands at position 1 as palette 0, and row 2 "00" at position 0. The second
    // "01" row is dropped, and the unused position 2 holds palette -1.
    const auto items = paletteMenuItems({"01|B|1", "01|Twin|0", "00|A|0"});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].palette, 2);
    EXPECT_EQ(items[1].palette, 0);
    EXPECT_EQ(items[1].caption, "B");
    EXPECT_TRUE(items[1].checked);
    EXPECT_EQ(items[2].palette, -1);
}
