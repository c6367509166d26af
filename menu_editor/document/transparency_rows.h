#pragma once
// The rows of the transparency colour chooser: "No Transparency" and six pure colours.
#include <QString>
#include <array>

#include "menufile/menu_model.h"

namespace menuloom {

struct TransparencyRow {
    QString name;                  // Label2
    QString text;                  // Label3
    menufile::ColorValue colour;   // Label1's swatch; row 0 has none
    int transColor;                // the menu's TransColor: -1, or 9 to 14
};

inline constexpr int kTransparencyRows = 7;
const std::array<TransparencyRow, kTransparencyRows>& transparencyRows();

// The row a transparency value marks; a value with no row (a hand-edited menu) marks row 0.
int transparencyRowFor(int transColor);

// Swatch tops in pixels; the highlight bar stands 2 pixels higher.
int transparencyRowTop(int row);

// What a press on a row hands back: the toolbar bar's colour and the transparency value. Row 0
// shows the application workspace colour.
struct TransparencyChoice {
    menufile::ColorValue chosenColor = 0;  // ChosenColor
    int chosenTransColor = -1;             // ChosenTransColor
    bool operator==(const TransparencyChoice&) const = default;
};
TransparencyChoice transparencyChoice(int row, menufile::ColorValue workspaceColour);

}  // namespace menuloom
