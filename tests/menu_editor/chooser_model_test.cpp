// The colour and transparency choosers without windows: swatches, gradient, colour boxes, Add.
#include <gtest/gtest.h>

#include <set>

#include "menu_editor/document/color_chooser.h"
#include "menu_editor/document/transparency_rows.h"

using namespace menuloom;
using menufile::ColorValue;
using menufile::colorValue;

namespace {

TEST(ColorChooserModel, StandardSwatchesRunSevenColumnsOfFiveShades) {
    const auto& s = standardSwatchColors();
    ASSERT_EQ(s.size(), 35u);
    EXPECT_EQ(s[0], colorValue(64, 0, 0));
    EXPECT_EQ(s[4], colorValue(255, 128, 128));
    EXPECT_EQ(s[8], colorValue(255, 192, 64));
    EXPECT_EQ(s[13], colorValue(255, 255, 64));  // the entry stored with eight digits
    EXPECT_EQ(s[9], s[14]);                      // two columns end on the same pale yellow
    EXPECT_EQ(s[22], colorValue(0, 255, 255));
    EXPECT_EQ(s[27], colorValue(0, 0, 255));
    EXPECT_EQ(s[34], colorValue(255, 128, 255));
    EXPECT_EQ(std::set<ColorValue>(s.begin(), s.end()).size(), 34u);
}

TEST(ColorChooserModel, SwatchesSitInTheirCells) {
    EXPECT_EQ(swatchPosition(0), QPoint(2, 2));
    EXPECT_EQ(swatchPosition(4), QPoint(2, 78));
    EXPECT_EQ(swatchPosition(34), QPoint(134, 78));
    EXPECT_EQ(swatchPosition(35), QPoint(2, 116));  // one row left free above the custom row
    EXPECT_EQ(swatchPosition(41), QPoint(134, 116));
    EXPECT_EQ(kSmallPopupSize, QSize(158, 154));
}

struct GradientCase {
    int x, y;
    int r, g, b;
};

TEST(ColorChooserModel, GradientAtBandEdgesRoundsHalvesToEven) {
    const GradientCase cases[] = {
        {0, 0, 255, 0, 0},      // red
        {4, 0, 255, 42, 0},     // 42.5 rounds down to even
        {12, 0, 255, 128, 0},   // 127.5 rounds up to even
        {24, 0, 255, 255, 0},   // yellow: the second band starts on the first one's last column
        {36, 0, 128, 255, 0},
        {48, 0, 0, 255, 0},     // green
        {72, 0, 0, 255, 255},   // cyan
        {96, 0, 0, 0, 255},     // blue
        {119, 0, 244, 0, 255},  // towards magenta
        {120, 0, 255, 0, 255},  // magenta, one past the picture
        {0, 68, 4, 0, 0},       // the last row before black
        {48, 69, 0, 0, 0},      // black from row 69 down
        {119, 73, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gradientColor(c.x, c.y), colorValue(c.r, c.g, c.b)) << c.x << "," << c.y;
    const QImage row = gradientRow(0);
    ASSERT_EQ(row.width(), 120);
    EXPECT_EQ(row.pixel(24, 0), qRgb(255, 255, 0));
}

TEST(ColorChooserModel, AddFillsTheCustomRowLeftToRightAndWraps) {
    int selected = kNoSwatch;
    bool added = false;
    std::vector<int> targets;
    for (int k = 0; k < 8; ++k) {
        selected = addTarget(selected, added);
        added = true;
        targets.push_back(selected);
    }
    EXPECT_EQ(targets, (std::vector<int>{35, 36, 37, 38, 39, 40, 41, 35}));
    // A pressed custom swatch takes the first Add itself; the next goes to its neighbour.
    EXPECT_EQ(addTarget(37, false), 37);
    EXPECT_EQ(addTarget(37, true), 38);
    // A standard swatch selected: the custom row's first swatch.
    EXPECT_EQ(addTarget(12, false), 35);
}

TEST(ColorChooserModel, FirstMatchingSwatchLooksAtStandardThenCustom) {
    std::array<ColorValue, kCustomSwatches> custom{};
    custom.fill(colorValue(1, 2, 3));
    EXPECT_EQ(firstMatchingSwatch(colorValue(64, 0, 0), custom), 0);
    EXPECT_EQ(firstMatchingSwatch(colorValue(255, 255, 128), custom), 9);
    EXPECT_EQ(firstMatchingSwatch(colorValue(1, 2, 3), custom), 35);
    EXPECT_EQ(firstMatchingSwatch(colorValue(7, 7, 7), custom), kNoSwatch);
}

struct BoxCase {
    const char* typed;
    int lastValid;
    const char* shown;
    int value;
    bool beep;
};

TEST(ColorChooserModel, ColourBoxesKeepToZeroTo255) {
    const BoxCase cases[] = {
        {"128", 0, "128", 128, false}, {"300", 12, "255", 255, true}, {"-5", 12, "0", 0, true},
        {"a", 17, "17", 17, true},     {"", 17, "17", 17, true},      {"12.5", 0, "12.5", 12, false},
        {"255.7", 0, "255.7", 255, false}, {"256", 0, "255", 255, true}, {"nan", 9, "9", 9, true},
    };
    for (const auto& c : cases) {
        const BoxCheck r = checkColorBox(QString::fromLatin1(c.typed), c.lastValid);
        EXPECT_EQ(r.text, QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(r.value, c.value) << c.typed;
        EXPECT_EQ(r.beep, c.beep) << c.typed;
    }
}

TEST(TransparencyRowsModel, RowsAndValues) {
    const auto& rows = transparencyRows();
    EXPECT_EQ(rows[0].name, "No Transparency");
    EXPECT_EQ(rows[0].transColor, -1);
    EXPECT_EQ(rows[5].name, "Magenta");
    EXPECT_EQ(rows[5].text, "RGB(255, 0, 255)");
    for (int k = 1; k < kTransparencyRows; ++k) EXPECT_EQ(rows[k].transColor, k + 8);
    EXPECT_EQ(transparencyRowTop(0), 2);
    EXPECT_EQ(transparencyRowTop(1), 30);
    EXPECT_EQ(transparencyRowTop(6), 130);
}

TEST(TransparencyRowsModel, EveryValueMarksARow) {
    const std::pair<int, int> cases[] = {{-1, 0}, {9, 1}, {12, 4}, {14, 6}, {0, 0}, {8, 0}, {15, 0}, {-7, 0}, {32767, 0}};
    for (auto [value, row] : cases) EXPECT_EQ(transparencyRowFor(value), row) << value;
}

TEST(TransparencyRowsModel, PressHandsBackColourAndValue) {
    const ColorValue workspace = colorValue(171, 171, 171);
    EXPECT_EQ(transparencyChoice(5, workspace), (TransparencyChoice{colorValue(255, 0, 255), 13}));
    EXPECT_EQ(transparencyChoice(0, workspace), (TransparencyChoice{workspace, -1}));
    EXPECT_EQ(transparencyChoice(1, workspace), (TransparencyChoice{colorValue(0, 0, 255), 9}));
}

}  // namespace
