/*
 * Turns the toolbar's text table into entries and places them in two rows with separators. It also
 * derives the enabled and disabled icon art and button faces, and tracks which button shows a
 * raised or sunken border. toolbarStateOf reads a document into the latched buttons, colours and
 * font the bar shows. Button indices run from 1 and skip 15, and the layout, alignment and state
 * functions all use those indices.
 */
#include "toolbar_rules.h"

#include <QPainter>
#include <cstdlib>

#include "menu_document.h"
#include "menufile/standard_colors.h"
#include "platform/numeric.h"

namespace menuloom {

ToolEntry parseToolEntry(int index, const QString& entry) {
    ToolEntry e;
    e.index = index;
    // The columns are fixed: "1521 Font Color" gives icon 15, separator 2, toggle on and the name
    // "Font Color". The fifth character is skipped.
    e.icon = entry.left(2).toInt();
    e.separator = entry.mid(2, 1).toInt();
    e.toggle = entry.mid(3, 1) == QLatin1String("1");
    e.name = entry.mid(5);
    return e;
}

const std::vector<ToolEntry>& toolTable() {
    static const std::vector<ToolEntry> table = [] {
        static const char* const lstToolBar[] = {
            "lstToolBar",
            "0020 File New", "0100 File Open", "0200 File Save", "0310 Cut", "0400 Copy", "0500 Paste",
            "0610 Undo", "0700 Redo", "0810 Add Button", "0900 Button Properties", "1000 Delete Button",
            "1111 Show Guides", "1201 Flash Current Button", "1300 AutoSeek Button Placing", "1521 Font Color",
            "1611 Bold", "1701 Italic", "1801 Underline", "1911 Align Left", "2001 Align Centre",
            "2101 Align Right", "2211 Time Presence", "2301 Date Presence", "2401 Date/ Time Color",
            "2511 Tab Order", "2601 Transparency"};
        std::vector<ToolEntry> rows;
        int index = 0;
        // The first string is a header and is skipped. Skipping 15 makes each index one above its
        // icon: "0610 Undo" gets index 7 and "2601 Transparency" gets 27.
        for (std::size_t k = 1; k < std::size(lstToolBar); ++k) {
            ++index;
            if (index == 15) ++index;  // 15 has no button
            rows.push_back(parseToolEntry(index, QString::fromLatin1(lstToolBar[k])));
        }
        return rows;
    }();
    return table;
}

ToolLayout layoutToolbar(const std::vector<ToolEntry>& table, int secondRowLeft) {
    ToolLayout layout;
    int x = -2, y = 4;
    for (const ToolEntry& e : table) {
        int separator = e.separator;
        // Separator 2 puts a wide line before the entry. Past index 5 it also starts a new row 28
        // pixels lower, with a wide line at x -2 and a thin one at secondRowLeft. Trace: File New
        // puts a wide line at -2 and sits at (4, 4), and File Open then sits at (28, 4).
        if (separator == 2) {
            layout.separators.push_back({x, y, 3});
            x += 6;
            separator = 0;
            if (e.index > 5) {
                y += 28;
                layout.separators.push_back({-2, y, 3});
                x = secondRowLeft;
                separator = 1;
            }
        }
        if (separator == 1) {
            layout.separators.push_back({x, y, 1});
            x += 6;
        }
        // at() throws std::out_of_range for an index beyond the array.
        layout.home.at(e.index) = QPoint(x, y);
        x += 24;
    }
    layout.separators.push_back({x, y, 3});
    return layout;
}

std::array<QLine, 2> separatorLines(const ToolSeparator& s) {
    const int top = s.y - s.extent, bottom = s.y + s.extent + 21;
    const int lower = s.extent > 1 ? 1 : 0;
    // Example with extent 3 at y 4: one line at x + 2 runs from 1 to 28 and one at x + 3 from 2 to
    // 29. Extent 1 gives two equal lines from 3 to 26.
    return {QLine(s.x + 2, top, s.x + 2, bottom), QLine(s.x + 3, top + lower, s.x + 3, bottom + lower)};
}

std::array<QLine, 4> borderLines(QPoint home) {
    const int L = home.x(), T = home.y(), W = kToolWidth, H = kToolHeight;
    // The bottom and right lines run one pixel further, so the bottom-right corner is drawn.
    return {QLine(L, T, L + W, T), QLine(L, T, L, T + H), QLine(L, T + H, L + W + 1, T + H),
            QLine(L + W, T, L + W, T + H + 1)};
}

IconStrips deriveIconStrips(const QImage& strip, QRgb face, QRgb highlight, QRgb shadow) {
    IconStrips out;
    out.enabled = strip.convertToFormat(QImage::Format_RGB32);
    out.disabled = out.enabled.copy();
    if (out.enabled.isNull()) return out;
    const QRgb key = out.enabled.pixel(0, 0) & 0xFFFFFF;
    bool afterIcon = false;  // carries over from the foot of one column to the top of the next
    for (int x = 0; x < out.enabled.width(); ++x) {
        for (int y = 0; y < out.enabled.height(); ++y) {
            if ((out.enabled.pixel(x, y) & 0xFFFFFF) == key) {
                out.enabled.setPixel(x, y, face);
                // In the disabled strip, icon pixels turn shadow and the first key pixel below an
                // icon pixel turns highlight. A column of key, icon, icon, key becomes face,
                // shadow, shadow, highlight.
                out.disabled.setPixel(x, y, afterIcon ? highlight : face);
                afterIcon = false;
            } else {
                out.disabled.setPixel(x, y, shadow);
                afterIcon = true;
            }
        }
    }
    // afterIcon can carry a highlight from one column's foot to the next column's top, so row 0 is
    // reset to face; column 0 is reset too.
    for (int x = 0; x < out.disabled.width(); ++x) out.disabled.setPixel(x, 0, face);
    for (int y = 0; y < out.disabled.height(); ++y) out.disabled.setPixel(0, y, face);
    return out;
}

QImage buttonFace(const QImage& strip, int cell, QRgb face) {
    QImage img(kToolWidth, kToolHeight, QImage::Format_RGB32);
    img.fill(face);
    QPainter p(&img);
    p.drawImage(QPoint(3, 2), strip, QRect(cell * kIconCell, 0, kIconCell, kIconCell));
    return img;
}

QImage buttonFaceWithBar(const QImage& strip, int cell, QRgb face, QRgb bar) {
    QImage img = buttonFace(strip, cell, face);
    QPainter p(&img);
    // The bar covers x 3 to 18 and y 14 to 17 of the face, which are the icon's rows 12 to 15.
    p.fillRect(QRect(QPoint(3, 14), QPoint(18, 17)), QColor(bar));
    return img;
}

bool ToolBorders::setBorder(int index, int position) {
    // Repeating the last index and position returns false and changes nothing.
    if (index == lastIndex_ && position == lastPosition_) return false;
    if (lastIndex_ > 0 && valid(lastIndex_)) {
        ToolLook& rest = looks_[lastIndex_];
        // When latched, the button left behind keeps dark top-left and light bottom-right lines;
        // otherwise its lines are hidden.
        if (latched_[lastIndex_]) {
            rest.linesShown = true;
            rest.topLeft = LineTone::DarkShadow;
            rest.bottomRight = LineTone::Light3D;
        } else {
            rest.linesShown = false;
        }
    }
    if (index >= 0 && valid(index)) {
        ToolLook& look = looks_[index];
        // A latched button swaps positions 1 and 2. Any state other than 1 or 2 keeps the previous
        // tones but still shows the lines.
        const int state = latched_[index] ? std::abs(position - 2) + 1 : position;
        if (state == 1) {
            look.topLeft = LineTone::Highlight3D;
            look.bottomRight = LineTone::Shadow;
            look.pictureOffset = QPoint(0, 0);
        } else if (state == 2) {
            look.topLeft = LineTone::Shadow;
            look.bottomRight = LineTone::Highlight3D;
            look.pictureOffset = QPoint(1, 1);
        }
        look.linesShown = true;
    }
    lastIndex_ = index;
    lastPosition_ = position;
    return true;
}

menufile::TextAlign alignmentAfterClick(int button, bool latched) {
    using menufile::TextAlign;
    switch (button) {
    // With latched false, button 20 gives Center, and 21 or any other button gives Left.
    case 20: return latched ? TextAlign::Left : TextAlign::Center;
    case 21: return latched ? TextAlign::Center : TextAlign::Left;
    default: return latched ? TextAlign::Right : TextAlign::Left;
    }
}

int alignmentButton(menufile::TextAlign align) {
    switch (align) {
    case menufile::TextAlign::Left: return 20;
    case menufile::TextAlign::Right: return 22;
    case menufile::TextAlign::Center: return 21;
    }
    return 20;
}

ToolbarDocState toolbarStateOf(const MenuDocument& doc, menufile::ColorValue workspace) {
    const menufile::MenuModel& m = doc.menu;
    ToolbarDocState s;
    s.displayPos = m.DisplayPos;
    s.latched[12] = doc.guides.shown;
    s.latched[13] = !doc.FlashBord;
    s.latched[17] = m.bold;
    s.latched[18] = m.italic;
    s.latched[19] = m.underline;
    s.latched[alignmentButton(m.textAlign)] = true;
    s.latched[23] = m.timeShown;
    s.latched[24] = m.dateShown;
    s.latched[26] = doc.TabsVis;
    s.textColor = m.textColor;
    s.clockColor = m.clockColor;
    const auto trans = menufile::transparencyColor(m.TransColor);
    // A negative TransColor, or one with no standard colour, shows the workspace colour instead.
    s.transparency = m.TransColor < 0 || !trans ? workspace : menufile::colorValue(qRed(*trans), qGreen(*trans), qBlue(*trans));
    s.fontName = m.fontName;
    s.fontSize = platform::roundClamped<int>(m.fontSize, 0, 1000);
    s.align = m.textAlign;
    return s;
}

}  // namespace menuloom
