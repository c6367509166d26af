/*
 * Holds the fixed table of the transparency chooser and maps between a menu's TransColor, a row
 * number, a row's pixel top and the colour the toolbar bar takes. Row k of the table is TransColor
 * k + 8, and the other functions rely on that order.
 */
#include "transparency_rows.h"

namespace menuloom {

using menufile::colorValue;

const std::array<TransparencyRow, kTransparencyRows>& transparencyRows() {
    // Built once on first call; the rows stay in TransColor order 9 to 14, which
    // transparencyRowFor's subtraction depends on.
    static const std::array<TransparencyRow, kTransparencyRows> rows = {{
        {QStringLiteral("No Transparency"), QString(), 0, -1},
        {QStringLiteral("Blue"), QStringLiteral("RGB(0, 0, 255)"), colorValue(0, 0, 255), 9},
        {QStringLiteral("Green"), QStringLiteral("RGB(0, 255, 0)"), colorValue(0, 255, 0), 10},
        {QStringLiteral("Cyan"), QStringLiteral("RGB(0, 255, 255)"), colorValue(0, 255, 255), 11},
        {QStringLiteral("Red"), QStringLiteral("RGB(255, 0, 0)"), colorValue(255, 0, 0), 12},
        {QStringLiteral("Magenta"), QStringLiteral("RGB(255, 0, 255)"), colorValue(255, 0, 255), 13},
        {QStringLiteral("Yellow"), QStringLiteral("RGB(255, 255, 0)"), colorValue(255, 255, 0), 14},
    }};
    return rows;
}

int transparencyRowFor(int transColor) {
    // For example, 12 gives row 4 (Red); -1, 0 or 15 all give row 0.
    if (transColor >= 9 && transColor <= 14) return transColor - 8;
    return 0;
}

// Row 0 stands at 2, row 1 at 30, and each further row 20 lower, so row 6 is at 130.
int transparencyRowTop(int row) { return row <= 0 ? 2 : 10 + 20 * row; }

TransparencyChoice transparencyChoice(int row, menufile::ColorValue workspaceColour) {
    // Row 0 and any row outside the table hand back the workspace colour with no transparency
    // (-1).
    if (row <= 0 || row >= kTransparencyRows) return {workspaceColour, -1};
    const TransparencyRow& r = transparencyRows()[row];
    return {r.colour, r.transColor};
}

}  // namespace menuloom
