// The editor toolbar's table, layout, icon strips and borders, without its window.
#include <gtest/gtest.h>

#include "menu_editor/document/menu_document.h"
#include "menu_editor/document/toolbar_rules.h"
#include "support/pixel_kit.h"

using namespace menuloom;

namespace {

// Magenta is the key colour. In the derived strips, key pixels become face, highlight or shadow,
// while icon pixels keep their colour in the enabled strip.
const QRgb kKey = qRgb(255, 0, 255), kFace = qRgb(192, 192, 192), kHigh = qRgb(255, 255, 255),
           kShadow = qRgb(128, 128, 128), kIcon = qRgb(0, 0, 0);
// Each letter in a grid row stands for one of these colours, so imageFromGrid builds small images
// from text rows and gridOf reads them back as rows joined by newlines.
const testkit::Legend kLegend{{'K', kKey}, {'X', kIcon}, {'F', kFace}, {'H', kHigh}, {'S', kShadow}};

}  // namespace

TEST(ToolbarTable, EntriesAndIndexes) {
    const auto& table = toolTable();
    // Button indexes run from 1 to 27, but index 15 has no entry, which leaves 26 entries.
    ASSERT_EQ(table.size(), 26u);
    EXPECT_EQ(table[0].index, 1);
    EXPECT_EQ(table[0].separator, 2);
    EXPECT_EQ(table[0].name, "File New");
    EXPECT_EQ(table[13].index, 14);
    // Because index 15 is skipped, every entry from table position 14 on holds index position + 2.
    EXPECT_EQ(table[14].index, 16);  // 15 has no button
    EXPECT_EQ(table[14].icon, 15);
    EXPECT_TRUE(table[14].toggle);
    EXPECT_EQ(table[14].separator, 2);
    EXPECT_EQ(table[25].index, 27);
    EXPECT_EQ(table[25].name, "Transparency");
    // Each entry's icon cell is its index minus one, so index 16 draws from cell 15 and cell 14 is
    // never used.
    for (const ToolEntry& e : table) EXPECT_EQ(e.icon, e.index - 1) << e.index;
}

TEST(ToolbarLayout, PositionsAtFifteenTwipsPerPixel) {
    const ToolLayout layout = layoutToolbar(toolTable());
    // Neighbouring buttons are 24 pixels apart, or 30 when a separator lies between them. For
    // example, 52 + 24 = 76 is where the separator sits, and the next button starts at 76 + 6 =
    // 82.
    const int row1[] = {4, 28, 52, 82, 106, 130, 160, 184, 214, 238, 262, 292, 316, 340};
    // home is looked up by button index, not by table position. Index 15 is not checked.
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(layout.home[i], QPoint(row1[i - 1], 4)) << i;
    // The second row sits 28 pixels below the first (4 + 28 = 32) and starts at index 16.
    const int row2[] = {234, 264, 288, 312, 342, 366, 390, 420, 444, 468, 498, 522};
    for (int i = 16; i <= 27; ++i) EXPECT_EQ(layout.home[i], QPoint(row2[i - 16], 32)) << i;
    // Each separator is {x, y, kind}. A kind-3 separator opens each row at -2 and closes it 24
    // pixels after the last button (340 + 24 = 364, 522 + 24 = 546). Kind-1 separators fall
    // between groups.
    const std::vector<ToolSeparator> separators{
        {-2, 4, 3}, {76, 4, 1},  {154, 4, 1}, {208, 4, 1}, {286, 4, 1}, {364, 4, 3}, {-2, 32, 3},
        {228, 32, 1}, {258, 32, 1}, {336, 32, 1}, {414, 32, 1}, {492, 32, 1}, {546, 32, 3}};
    EXPECT_EQ(layout.separators, separators);
}

TEST(ToolbarLayout, SeparatorAndBorderLines) {
    // A kind-3 separator at x -2 draws two lines at x 0 and 1. The first spans y 1 to 28 and the
    // second, one pixel lower, spans y 2 to 29.
    const auto wide = separatorLines({-2, 4, 3});
    EXPECT_EQ(wide[0], QLine(0, 1, 0, 28));
    EXPECT_EQ(wide[1], QLine(1, 2, 1, 29));
    // A kind-1 separator at x 76 draws at x 78 and 79, both from y 3 (one pixel above the row) to
    // y 26.
    const auto narrow = separatorLines({76, 4, 1});
    EXPECT_EQ(narrow[0], QLine(78, 3, 78, 26));
    EXPECT_EQ(narrow[1], QLine(79, 3, 79, 26));
    // For a button at (4,4), the border reaches to x 26 or 27 and to y 25 or 26. The four lines
    // differ in length by one pixel.
    const auto border = borderLines({4, 4});
    EXPECT_EQ(border[0], QLine(4, 4, 26, 4));
    EXPECT_EQ(border[1], QLine(4, 4, 4, 25));
    EXPECT_EQ(border[2], QLine(4, 25, 27, 25));
    EXPECT_EQ(border[3], QLine(26, 4, 26, 26));
}

TEST(ToolbarIcons, DisabledStripFromTheKeyColour) {
    const QImage strip = testkit::imageFromGrid({"KXKKK",  //
                                                 "KXKKK",  //
                                                 "KKKKX",  //
                                                 "KKXKK"},
                                                kLegend);
    // The face, highlight and shadow colours passed in are the ones the test expects the disabled
    // strip to contain.
    const IconStrips s = deriveIconStrips(strip, kFace, kHigh, kShadow);
    EXPECT_TRUE(testkit::imagesMatch(testkit::imageFromGrid({"FXFFF",  //
                                                             "FXFFF",  //
                                                             "FFFFX",  //
                                                             "FFXFF"},
                                                            kLegend),
                                     s.enabled));
    // Icon pixels in shadow, the key pixel under one in highlight, the top row and the left
    // column in face (the highlight carried from column 2's foot to column 3's top is painted over).
    EXPECT_EQ(testkit::gridOf(s.disabled, kLegend), "FFFFF\nFSFFF\nFHFFS\nFFSFH");
}

TEST(ToolbarIcons, FacesAndColourBars) {
    const QImage strip = toolIconStrip();
    // The strip holds 27 cells of 16 by 16 pixels, side by side, so it is 432 pixels wide.
    ASSERT_EQ(strip.size(), QSize(27 * 16, 16));
    EXPECT_EQ(strip.pixel(0, 0), kKey);
    const IconStrips s = deriveIconStrips(strip, kFace, kHigh, kShadow);
    // This builds the face for icon cell 15 with a colour bar. The checked pixels show the bar
    // covering from (3,14) to (18,17), stopping before column 19 and before row 18.
    const QImage face = buttonFaceWithBar(s.enabled, 15, kFace, qRgb(10, 20, 30));
    ASSERT_EQ(face.size(), QSize(22, 21));
    EXPECT_EQ(face.pixel(0, 0), kFace);
    EXPECT_EQ(face.pixel(3, 14), qRgb(10, 20, 30));
    EXPECT_EQ(face.pixel(18, 17), qRgb(10, 20, 30));
    EXPECT_EQ(face.pixel(19, 17), kFace);
    EXPECT_EQ(face.pixel(3, 18), kFace);
    // Every cell but the unused one has art.
    for (int cell = 0; cell < 27; ++cell) {
        bool art = false;
        for (int y = 0; y < 16 && !art; ++y)
            for (int x = 0; x < 16 && !art; ++x) art = strip.pixel(cell * 16 + x, y) != kKey;
        // The unused cell 14 is the one the table skips, as index 15 has no button.
        EXPECT_EQ(art, cell != 14) << cell;
    }
}

TEST(ToolbarBorders, RaisedPressedAndRest) {
    ToolBorders b;
    const ToolLook raised{true, LineTone::Highlight3D, LineTone::Shadow, {0, 0}};
    const ToolLook pressed{true, LineTone::Shadow, LineTone::Highlight3D, {1, 1}};
    // setBorder reports whether the button's look changed. State 1 gives the raised look and state
    // 2 the pressed look.
    EXPECT_TRUE(b.setBorder(5, 1));
    EXPECT_EQ(b.look(5), raised);
    EXPECT_FALSE(b.setBorder(5, 1));  // a repeat costs nothing
    b.setBorder(5, 2);
    EXPECT_EQ(b.look(5), pressed);
    // Moving to another button hides the previous button's lines, but its picture keeps its
    // offset.
    b.setBorder(6, 1);
    EXPECT_FALSE(b.look(5).linesShown);
    EXPECT_EQ(b.look(5).pictureOffset, QPoint(1, 1));  // the picture stays where it is
    EXPECT_EQ(b.look(6), raised);
    // Passing -1, -1 puts every button at rest.
    b.setBorder(-1, -1);
    EXPECT_FALSE(b.look(6).linesShown);
}

TEST(ToolbarBorders, LatchedTogglesSwapRaisedAndPressed) {
    ToolBorders b;
    // On a latched toggle, hovering gives the pressed look and holding gives the raised look. At
    // rest it stays sunken, with its picture shifted by (1,1).
    b.setLatched(12, true);
    b.setBorder(12, 1);  // hovered: pressed look
    EXPECT_EQ(b.look(12).topLeft, LineTone::Shadow);
    EXPECT_EQ(b.look(12).pictureOffset, QPoint(1, 1));
    b.setBorder(-1, -1);  // at rest: sunken, picture shifted
    const ToolLook rest{true, LineTone::DarkShadow, LineTone::Light3D, {1, 1}};
    EXPECT_EQ(b.look(12), rest);
    b.setBorder(12, 2);  // held: raised
    EXPECT_EQ(b.look(12).topLeft, LineTone::Highlight3D);
    EXPECT_EQ(b.look(12).pictureOffset, QPoint(0, 0));
}

TEST(ToolbarBorders, PressedAreaIsTwentyTwoByTwentyThree) {
    // The area counted as on the button runs from x 1 to 21 and from y 1 to 22. The edges x 0, x
    // 22, y 0 and y 23 fall outside it.
    EXPECT_TRUE(pointerOnPressedButton({1, 1}));
    EXPECT_TRUE(pointerOnPressedButton({21, 22}));
    for (QPoint p : {QPoint(0, 5), QPoint(22, 5), QPoint(5, 0), QPoint(5, 23), QPoint(-4, 30)})
        EXPECT_FALSE(pointerOnPressedButton(p)) << p.x() << "," << p.y();
}

TEST(ToolbarAlignment, ClicksAndLatches) {
    using menufile::TextAlign;
    struct Case {
        int button;
        bool latched;
        TextAlign align;
    } cases[] = {{20, true, TextAlign::Left},  {20, false, TextAlign::Center}, {21, true, TextAlign::Center},
                 {21, false, TextAlign::Left}, {22, true, TextAlign::Right},   {22, false, TextAlign::Left}};
    // A latched button gives its own alignment: 20 Left, 21 Center, 22 Right. An unlatched 20
    // gives Center, and an unlatched 21 or 22 gives Left.
    for (const auto& c : cases) EXPECT_EQ(alignmentAfterClick(c.button, c.latched), c.align) << c.button;
    EXPECT_EQ(alignmentButton(TextAlign::Left), 20);
    EXPECT_EQ(alignmentButton(TextAlign::Right), 22);
    EXPECT_EQ(alignmentButton(TextAlign::Center), 21);
}

TEST(ToolbarDocStates, FollowTheMenu) {
    // Only the in-memory fields set below are read, so the paths need not exist.
    MenuDocument doc("/nowhere", "/nowhere", 1);
    doc.menu.bold = true;
    doc.menu.dateShown = false;
    doc.menu.timeShown = true;
    doc.menu.textAlign = menufile::TextAlign::Center;
    doc.menu.fontSize = 10.5;
    doc.menu.TransColor = -1;
    doc.menu.DisplayPos = 7;
    doc.FlashBord = false;
    doc.guides.shown = true;
    const menufile::ColorValue workspace = menufile::colorValue(9, 9, 9);
    ToolbarDocState s = toolbarStateOf(doc, workspace);
    EXPECT_TRUE(s.latched[17]);
    EXPECT_FALSE(s.latched[18]);
    EXPECT_FALSE(s.latched[24]);
    EXPECT_TRUE(s.latched[23]);
    EXPECT_TRUE(s.latched[21]);
    EXPECT_FALSE(s.latched[20]);
    EXPECT_TRUE(s.latched[12]);
    EXPECT_TRUE(s.latched[13]);
    EXPECT_FALSE(s.latched[26]);
    // The font size 10.5 comes out as 10, so the half is not rounded up.
    EXPECT_EQ(s.fontSize, 10);
    // A TransColor of -1 makes the transparency entry take the workspace colour passed in.
    EXPECT_EQ(s.transparency, workspace);
    EXPECT_EQ(s.displayPos, 7);
    doc.menu.TransColor = 12;
    EXPECT_EQ(toolbarStateOf(doc, workspace).transparency, menufile::colorValue(255, 0, 0));
}
