// Arranging the menu windows in the main window's area.
#include <gtest/gtest.h>

#include "menu_editor/document/window_tiles.h"

using menuloom::cascadePlace;

TEST(CascadePlace, StepsFromThePreviousWindowAndStartsAgainWhereItWouldNotFit) {
    const QSize area(853, 594), window(408, 328);
    struct Case {
        std::optional<QPoint> previous;
        QSize window;
        QPoint place;
    } cases[] = {
        {std::nullopt, window, {0, 0}},
        {QPoint(0, 0), window, {24, 24}},
        {QPoint(24, 24), window, {48, 48}},
        {QPoint(241, 200), window, {265, 224}},  // ends at 673 x 552: inside
        {QPoint(421, 100), window, {445, 124}},  // ends at the area's right edge exactly
        {QPoint(422, 100), window, {0, 0}},      // one pixel out on the right
        {QPoint(100, 242), window, {124, 266}},  // ends at the bottom edge exactly
        {QPoint(100, 243), window, {0, 0}},      // one pixel out at the bottom
        {QPoint(620, 0), window, {0, 0}},
        {QPoint(-30, -30), window, {0, 0}},      // a window moved off the top-left corner
        {QPoint(0, 0), QSize(900, 200), {0, 0}},  // wider than the area: its corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous ? c.previous->x() : -1);
        EXPECT_EQ(cascadePlace(c.previous, c.window, area, 24), c.place);
    }
}
