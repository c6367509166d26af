#pragma once
// The menu definition file a menu export writes: the menu-file library's format with the
// export's fixed values, a sixteenth column on every button layout line and one more line
// break at the end.
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "menufile/menu_model.h"

namespace imageout {

struct ExportedButton {
    QRect rect;       // the object's rectangle on the canvas, pixels
    QString caption;  // '&' marks the access key
};

struct ExportedMenu {
    QString name;    // the cut menu file name: "<name>.bmp" and "<name>.mnu"
    QString prefix;  // button file prefix, "btn00" ...
    QString caption;      // Text4
    QString defaultText;  // Text3, line breaks as typed
    int red = 0, green = 0, blue = 0;  // HScroll1(0..2)
    bool transparency = false;         // Check2
    bool activeImages = true;          // box 5 checked and enabled
    bool downImages = true;            // box 8 checked and enabled
    std::optional<QRect> displayArea;
    QSize background;  // the Output layer's size
    std::vector<ExportedButton> buttons;
};

// n with at least two digits: "01", "99", "100".
QString buttonNumber(int n);
// prefix & NN & state & ".bmp", state 'u', 'a' or 'd'.
QString buttonImageName(const QString& prefix, int n, char state);

// Captions compared lower-cased and whole.
bool isExitCaption(const QString& caption);
bool isMinimizeCaption(const QString& caption);
// The character after the first '&': digits 0-9 give 1 to 10, letters 11 to 36, else 0.
int shortcutOf(const QString& caption);

// The menu as the editor's model holds it.
menufile::MenuModel exportedMenuModel(const ExportedMenu& menu);
// The file's lines, without the final empty line.
QStringList exportedMenuLines(const ExportedMenu& menu);
// The whole file: Windows-1252, CR LF line ends, ending with an empty line.
QByteArray exportedMenuFileBytes(const ExportedMenu& menu);

}  // namespace imageout
