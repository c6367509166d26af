/*
 * Turns an export's settings into its menu definition file. exportedMenuModel fills a
 * menufile::MenuModel with fixed font, timing and text-area values plus one button record per
 * exported button. exportedMenuLines renders that model through the menu-file library and patches
 * each button's layout line. exportedMenuFileBytes then adds the closing empty line and joins
 * everything with CR LF.
 */
#include "exported_menu_file.h"

#include "menufile/menu_file.h"
#include "platform/text_file.h"

namespace imageout {
namespace {

inline const QString kAddCommands = QStringLiteral("$Add button commands in Dozudar Brisvan Menu Editor.");
constexpr int kHeaderLines = 10;
constexpr int kBlockLines = 9;
constexpr int kLayoutLineInBlock = 5;  // 0-based: the sixth line of a block

}  // namespace

// Padded with zeros to a width of 2, so 7 gives "07" while 123 stays "123".
QString buttonNumber(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString buttonImageName(const QString& prefix, int n, char state) {
    return prefix + buttonNumber(n) + QLatin1Char(state) + QStringLiteral(".bmp");
}

bool isExitCaption(const QString& caption) {
    static const QStringList exits{"close", "exit", "e&xit", "&close", "cancel", "&cancel", "x", "&x", "r"};
    // The whole caption is lower-cased before the lookup, so "Exit" and "CLOSE" match but "Exit "
    // with a trailing blank does not.
    return exits.contains(caption.toLower());
}

bool isMinimizeCaption(const QString& caption) {
    static const QStringList minimizes{"minimise", "_", "minimize", "0"};
    return minimizes.contains(caption.toLower());
}

int shortcutOf(const QString& caption) {
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    // No '&', or an '&' as the last character, gives no shortcut.
    if (amp < 0 || amp + 1 >= caption.size()) return 0;
    const QChar c = caption.at(amp + 1);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0' + 1;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) return c.unicode() - 'A' + 11;
    // Lower- and upper-case letters share the same range; "E&xit" gives 'x' - 'a' + 11 = 34, and
    // "&5" gives 6.
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return c.unicode() - 'a' + 11;
    return 0;
}

menufile::MenuModel exportedMenuModel(const ExportedMenu& e) {
    menufile::MenuModel m;
    m.BackImage = e.name + QStringLiteral(".bmp");
    m.MenuCaption = e.caption;
    m.DefText = e.defaultText;
    m.fontName = QStringLiteral("Arial");
    m.fontSize = 10;
    m.textColor = menufile::colorValue(e.red, e.green, e.blue);
    m.clockColor = m.textColor;
    // With a display area, the text box sits 6 pixels inside it on each side. An area at (10, 20)
    // sized 200 by 100 gives left 16, top 26, width 188 and height 88.
    if (e.displayArea) {
        m.textLeft = e.displayArea->left() + 6;
        m.textTop = e.displayArea->top() + 6;
        m.textWidth = e.displayArea->width() - 12;
        m.textHeight = e.displayArea->height() - 12;
    } else {
        // Without a display area, the text box starts 6 pixels past the background's lower-right
        // corner and is 100 by 100.
        m.textLeft = e.background.width() + 6;
        m.textTop = e.background.height() + 6;
        m.textWidth = 100;
        m.textHeight = 100;
    }
    m.DefBtn = 1;
    // With transparency the value is 10, without it -1.
    m.TransColor = e.transparency ? 10 : -1;
    m.DisplayPos = 0;
    m.AniRate = 100;
    m.CaptionAni = 1;
    for (std::size_t i = 0; i < e.buttons.size(); ++i) {
        const ExportedButton& src = e.buttons[i];
        const int n = static_cast<int>(i) + 1;
        menufile::ButtonRecord b;
        b.UpImage = buttonImageName(e.prefix, n, 'u');
        // When active or down images are not exported, that state reuses the button's up image.
        b.ActiveImage = buttonImageName(e.prefix, n, e.activeImages ? 'a' : 'u');
        b.DownImage = buttonImageName(e.prefix, n, e.downImages ? 'd' : 'u');
        b.left = src.rect.left();
        b.top = src.rect.top();
        b.ExitMenu = isExitCaption(src.caption) ? 1 : 0;
        b.Minimize = isMinimizeCaption(src.caption) ? 1 : 0;
        b.Animation = 0;
        b.Shortcut = shortcutOf(src.caption);
        // Exit and minimize buttons get access text and no command; every other button gets the
        // placeholder command for the editor.
        if (b.ExitMenu) b.AccText = QStringLiteral("Exit Menu.");
        else if (b.Minimize) b.AccText = QStringLiteral("Minimize Menu.");
        else b.Command = kAddCommands;
        m.buttons.push_back(b);
    }
    return m;
}

QStringList exportedMenuLines(const ExportedMenu& e) {
    const menufile::MenuModel model = exportedMenuModel(e);
    QStringList lines = menufile::menuFileLines(model);
    // The library closes a menu without buttons with an empty line; the export adds its own.
    if (model.buttons.empty()) lines.removeLast();
    // Adds the sixteenth column, a '0', to each button's layout line. This depends on the
    // library's header staying 10 lines and each button block 9.
    for (int i = 0; i < model.BtnCnt(); ++i) lines[kHeaderLines + kBlockLines * i + kLayoutLineInBlock] += QLatin1Char('0');
    return lines;
}

QByteArray exportedMenuFileBytes(const ExportedMenu& e) {
    QStringList lines = exportedMenuLines(e);
    // The added empty line gives the file the final empty line that its description promises.
    lines << QString();
    return platform::joinLinesCrLf(lines);
}

}  // namespace imageout
