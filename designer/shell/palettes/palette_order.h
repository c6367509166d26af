#pragma once
// The tool palettes' order table: one row per palette index, "NN|Title|F", where NN is the
// palette's place in the View menu and the bar and F is "1" for expanded at a first start.
#include <QString>
#include <QStringList>
#include <vector>

namespace tintforge {

// The twenty rows in palette-index order.
const QStringList& paletteOrderRows();

struct PaletteMenuItem {
    int palette = -1;  // the row (palette index) shown at this menu position; -1 when none
    QString caption;
    bool checked = false;
};

// Menu position i lists the first row whose two leading digits read as i.
std::vector<PaletteMenuItem> paletteMenuItems(const QStringList& rows);

}  // namespace tintforge
