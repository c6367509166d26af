/*
 * Tests tiledPlaces. Tiles split the area along one axis; each gets the rounded-down share and the
 * last takes the remainder, so 100 into 3 gives 33, 33, 34. Cascade and a count of zero give no
 * places.
 */
#include <gtest/gtest.h>

#include "designer/shell/window_arrange.h"
#include "support/qt_printers.h"

using namespace tintforge;

TEST(WindowArrange, TilesShareTheAreaWithoutGapsOrOverlaps) {
    const auto h = tiledPlaces(ArrangeMode::TileHorizontal, 3, {300, 100});
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0], QRect(0, 0, 300, 33));
    EXPECT_EQ(h[1], QRect(0, 33, 300, 33));
    EXPECT_EQ(h[2], QRect(0, 66, 300, 34));
    const auto v = tiledPlaces(ArrangeMode::TileVertical, 2, {301, 80});
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], QRect(0, 0, 150, 80));
    EXPECT_EQ(v[1], QRect(150, 0, 151, 80));
    EXPECT_TRUE(tiledPlaces(ArrangeMode::Cascade, 3, {10, 10}).empty());
    EXPECT_TRUE(tiledPlaces(ArrangeMode::TileVertical, 0, {10, 10}).empty());
}
