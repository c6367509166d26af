#pragma once
// The editor's picture toolbar apart from its window: the table of its buttons, where they
// stand, the icon strips, the border each button shows and what the active menu latches.
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QString>
#include <array>
#include <vector>

#include "menufile/menu_model.h"

namespace menuloom {

class MenuDocument;

inline constexpr int kToolCount = 27;      // indexes 1 to 27; 15 has no button
inline constexpr int kToolWidth = 22;
inline constexpr int kToolHeight = 21;
inline constexpr int kIconCell = 16;
inline constexpr int kToolStripHeight = 57;
inline constexpr int kSecondRowLeft = 228;  // just right of the font size box

// One row of lstToolBar: "IISTname", icon II, separator S, toggle T.
struct ToolEntry {
    int index = 0;
    int icon = 0;
    int separator = 0;  // 0 none, 1 group separator before, 2 start of a row
    bool toggle = false;
    QString name;
};
ToolEntry parseToolEntry(int index, const QString& entry);
// The 26 buttons in index order.
const std::vector<ToolEntry>& toolTable();

struct ToolSeparator {
    int x = 0, y = 0, extent = 1;
    bool operator==(const ToolSeparator&) const = default;
};
struct ToolLayout {
    std::array<QPoint, kToolCount + 1> home{};  // by index; 15 unused
    std::vector<ToolSeparator> separators;
};
ToolLayout layoutToolbar(const std::vector<ToolEntry>& table, int secondRowLeft = kSecondRowLeft);

// The two lines of a separator: the shadow line, then the highlight line.
std::array<QLine, 2> separatorLines(const ToolSeparator& s);
// A button's border lines at its home: top, left, bottom, right.
std::array<QLine, 4> borderLines(QPoint home);

// The icon strips: key-coloured pixels (the top-left pixel's colour) become button face; the
// disabled strip draws every icon pixel in shadow and the key pixel just after one, walking each
// column down and the columns left to right, in highlight; its top row and left column are face.
struct IconStrips {
    QImage enabled, disabled;
};
IconStrips deriveIconStrips(const QImage& strip, QRgb face, QRgb highlight, QRgb shadow);

// A button face: cell `cell` of the strip at (3, 2) on button face; with a colour bar over the
// icon's lower part from (3, 14) to (18, 17).
QImage buttonFace(const QImage& strip, int cell, QRgb face);
QImage buttonFaceWithBar(const QImage& strip, int cell, QRgb face, QRgb bar);

// Our own icon art: one 16 x 16 cell per button (cell i - 1 for button i) on a key colour.
QImage toolIconStrip();

// While a button is held, the pointer counts as on it inside its 22 x 23 area (edges excluded).
inline bool pointerOnPressedButton(QPoint local) {
    return local.x() > 0 && local.x() < 22 && local.y() > 0 && local.y() < 23;
}

// The 3-D border of the buttons (SetBorder).
enum class LineTone { Highlight3D, Shadow, DarkShadow, Light3D };
struct ToolLook {
    bool linesShown = false;
    LineTone topLeft = LineTone::Highlight3D, bottomRight = LineTone::Shadow;
    QPoint pictureOffset;  // (1, 1) while pressed
    bool operator==(const ToolLook&) const = default;
};

class ToolBorders {
public:
    bool latched(int index) const { return valid(index) && latched_[index]; }
    void setLatched(int index, bool on) {
        if (valid(index)) latched_[index] = on;
    }
    // Position 1 raised, 2 pressed; index -1 leaves the last button at rest. False for a repeat.
    bool setBorder(int index, int position);
    const ToolLook& look(int index) const { return looks_.at(valid(index) ? index : 0); }
    int lastIndex() const { return lastIndex_; }

private:
    static bool valid(int index) { return index >= 1 && index <= kToolCount; }
    std::array<bool, kToolCount + 1> latched_{};
    std::array<ToolLook, kToolCount + 1> looks_{};
    int lastIndex_ = 0, lastPosition_ = 0;
};

// The accessory text alignment after a click on button 20, 21 or 22 that leaves it latched or not.
menufile::TextAlign alignmentAfterClick(int button, bool latched);
// The alignment button that is latched for an alignment.
int alignmentButton(menufile::TextAlign align);

// What the toolbar shows for the active menu (SetDocStates).
struct ToolbarDocState {
    int displayPos = 0;
    std::array<bool, kToolCount + 1> latched{};  // for 12, 13, 17 to 24, 26
    menufile::ColorValue textColor = 0, clockColor = 0, transparency = 0;
    QString fontName;
    int fontSize = 0;
    menufile::TextAlign align = menufile::TextAlign::Left;
};
// workspace: the bar of the transparency button when the menu has none.
ToolbarDocState toolbarStateOf(const MenuDocument& doc, menufile::ColorValue workspace);
// The buttons whose latch follows the menu, in the order their borders are set.
inline constexpr std::array<int, 8> kDocToggles = {12, 13, 17, 18, 19, 23, 24, 26};

}  // namespace menuloom
