/*
 * Writes a menu definition file and reads one back. The file has a fixed header (title and version
 * line, two blank lines, background image, caption, default text, font name, a layout line of
 * fixed digit columns, two blank lines), then nine lines per button: marker, up, active, down and
 * accessory images, a layout line, command, arguments and accessory text. Reading stops early when
 * the background image or a button's up image cannot be found in the menu's folder. Values that do
 * not fit their columns are clamped or replaced by defaults when written, and unreadable columns
 * leave the model's field unchanged when read.
 */
#include "menu_file.h"

#include <cmath>

#include "menu_columns.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/numeric.h"
#include "platform/text_file.h"

namespace menufile {
namespace {

// Nine columns, three per channel in red, green, blue order, matching the 3-column reads in
// setColor.
QString rgbColumns(ColorValue c) { return digits(redOf(c), 3) + digits(greenOf(c), 3) + digits(blueOf(c), 3); }

QString flagColumn(int v) { return v != 0 ? QStringLiteral("1") : QStringLiteral("0"); }
QString flagColumn(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

int clampPos(int pos) { return pos < 0 ? 0 : pos; }

QString menuLayoutLine(const MenuModel& m) {
    // DisplayPos 0 to 10 is split between the tens digit in column 1 and the units digit in column
    // 64: 10 writes "1" and "0", 7 writes "0" and "7"; anything else is written as 0.
    const int pos = m.DisplayPos >= 0 && m.DisplayPos <= 10 ? m.DisplayPos : 0;
    // TransColor 9 to 14 is stored as code 10 to 15, so that 0 can mean no transparency;
    // readMenuLayout subtracts 1 on the way back.
    const int transCode = m.TransColor >= 9 && m.TransColor <= 14 ? m.TransColor + 1 : 0;
    // The size is rounded and clamped to 0 to 99 to fit its two columns.
    const int fontSize = platform::roundClamped<int>(m.fontSize, 0, 99);
    QString s;
    s += QString::number(pos / 10);
    s += digits(fontSize, 2);
    s += flagColumn(m.bold) + flagColumn(m.italic) + flagColumn(m.underline);
    s += rgbColumns(m.textColor);
    // The sign is dropped, so a text offset of -5 reads back as 5.
    s += digits(std::abs(static_cast<long long>(m.textLeft)), 4);
    s += digits(std::abs(static_cast<long long>(m.textTop)), 4);
    s += digits(m.textWidth, 4) + digits(m.textHeight, 4);
    s += digits(static_cast<int>(m.textAlign), 1);
    s += flagColumn(m.timeShown) + flagColumn(m.dateShown);
    s += rgbColumns(m.clockColor);
    s += digits(clampPos(m.timeLeft), 4) + digits(clampPos(m.timeTop), 4);
    s += digits(clampPos(m.dateLeft), 4) + digits(clampPos(m.dateTop), 4);
    // DefBtn is stored less one; the reader adds the one back.
    s += digits(m.DefBtn - 1, 2);
    s += digits(transCode, 2);
    s += QString::number(pos % 10);
    s += digits(clampPos(m.accImageLeft), 4) + digits(clampPos(m.accImageTop), 4);
    s += digits(m.AniRate, 4);
    s += flagColumn(m.CaptionAni);
    return s;
}

QString buttonLayoutLine(const ButtonRecord& b) {
    // Out-of-range animations and shortcuts are written as 0, since the layout has one column and
    // two columns for them.
    const int anim = b.Animation >= 0 && b.Animation <= 5 ? b.Animation : 0;
    const int key = b.Shortcut >= 0 && b.Shortcut <= 36 ? b.Shortcut : 0;
    return digits(clampPos(b.left), 4) + digits(clampPos(b.top), 4) + flagColumn(b.Minimize) +
           flagColumn(b.ExitMenu) + QString::number(anim) + digits(key, 2) + flagColumn(b.Maximize) +
           flagColumn(b.Restore);
}


template <class T>
void setFrom(T& field, std::optional<int> v) {
    if (v) field = static_cast<T>(*v);
}
void setFlag(bool& field, std::optional<bool> v) {
    if (v) field = *v;
}
void setFlag(int& field, std::optional<bool> v) {
    if (v) field = *v ? 1 : 0;
}
void setColor(ColorValue& field, const QString& line, int first) {
    const auto r = readColumns(line, first, first + 2);
    const auto g = readColumns(line, first + 3, first + 5);
    const auto b = readColumns(line, first + 6, first + 8);
    // Each channel is capped at 255, so "300000000" reads as red 255; the colour changes only when
    // all three channels read.
    if (r && g && b) field = colorValue(std::min(*r, 255), std::min(*g, 255), std::min(*b, 255));
}

void readMenuLayout(const QString& line, MenuModel& m) {
    setFrom(m.fontSize, readColumns(line, 2, 3));
    setFlag(m.bold, readFlag(line, 4));
    setFlag(m.italic, readFlag(line, 5));
    setFlag(m.underline, readFlag(line, 6));
    setColor(m.textColor, line, 7);
    setFrom(m.textLeft, readColumns(line, 16, 19));
    setFrom(m.textTop, readColumns(line, 20, 23));
    setFrom(m.textWidth, readColumns(line, 24, 27));
    setFrom(m.textHeight, readColumns(line, 28, 31));
    // Only alignments 0 to 2 are taken; any other digit keeps the current alignment.
    if (const auto a = readColumns(line, 32, 32); a && *a <= 2) m.textAlign = static_cast<TextAlign>(*a);
    setFlag(m.timeShown, readFlag(line, 33));
    setFlag(m.dateShown, readFlag(line, 34));
    setColor(m.clockColor, line, 35);
    setFrom(m.timeLeft, readColumns(line, 44, 47));
    setFrom(m.timeTop, readColumns(line, 48, 51));
    setFrom(m.dateLeft, readColumns(line, 52, 55));
    setFrom(m.dateTop, readColumns(line, 56, 59));
    if (const auto d = readColumns(line, 60, 61)) m.DefBtn = *d + 1;
    // Codes 10 to 15 give TransColor 9 to 14; any other readable code, including 0, means no
    // transparency.
    if (const auto t = readColumns(line, 62, 63)) m.TransColor = *t >= 10 && *t <= 15 ? *t - 1 : -1;
    const auto tens = readColumns(line, 1, 1);
    const auto units = readColumns(line, 64, 64);
    // DisplayPos is set only when both digits read and together make at most 10.
    if (tens && units && *tens * 10 + *units <= 10) m.DisplayPos = *tens * 10 + *units;
    setFrom(m.accImageLeft, readColumns(line, 65, 68));
    setFrom(m.accImageTop, readColumns(line, 69, 72));
    // A line of 73 characters or fewer gets fixed defaults, rate 100 and no caption animation,
    // instead of keeping whatever the model held.
    if (line.size() > 73) {
        setFrom(m.AniRate, readColumns(line, 73, 76));
        setFlag(m.CaptionAni, readFlag(line, 77));
    } else {
        m.AniRate = 100;
        m.CaptionAni = 0;
    }
}

void readButtonLayout(const QString& line, ButtonRecord& b) {
    setFrom(b.left, readColumns(line, 1, 4));
    setFrom(b.top, readColumns(line, 5, 8));
    setFlag(b.Minimize, readFlag(line, 9));
    setFlag(b.ExitMenu, readFlag(line, 10));
    // Short button lines get fixed defaults: up to 12 characters give animation 4 and no shortcut,
    // and up to 13 give neither maximise nor restore.
    if (line.size() > 12) {
        if (const auto a = readColumns(line, 11, 11); a && *a <= 5) b.Animation = *a;
        if (const auto k = readColumns(line, 12, 13); k && *k <= 36) b.Shortcut = *k;
    } else {
        b.Animation = 4;
        b.Shortcut = 0;
    }
    if (line.size() > 13) {
        setFlag(b.Maximize, readFlag(line, 14));
        setFlag(b.Restore, readFlag(line, 15));
    } else {
        b.Maximize = 0;
        b.Restore = 0;
    }
}

}  // namespace

// Matches any name ending in lower-case "und"; upper case does not match.
bool isUndoSnapshot(const QString& name) { return name.endsWith(QStringLiteral("und"), Qt::CaseSensitive); }

QString versionText(ProgramVersion v) {
    return QStringLiteral("%1.%2.%3").arg(v.majorVersion).arg(v.minorVersion).arg(v.revision);
}

QStringList menuFileLines(const MenuModel& m, const QString& title, const QString& version) {
    QStringList lines;
    lines << oneLine(title + QLatin1Char(' ') + version) << QString() << QString();
    lines << oneLine(m.BackImage) << oneLine(m.MenuCaption) << toStoredText(m.DefText) << oneLine(m.fontName);
    lines << menuLayoutLine(m) << QString() << QString();
    for (std::size_t i = 0; i < m.buttons.size(); ++i) {
        const ButtonRecord& b = m.buttons[i];
        lines << QStringLiteral("-- Button No %1 --").arg(i + 1);
        // The file keeps the active image before the down image, and readMenuLines reads them in
        // that same order.
        lines << oneLine(b.UpImage) << oneLine(b.ActiveImage) << oneLine(b.DownImage) << oneLine(b.AccImage);
        lines << buttonLayoutLine(b);
        lines << oneLine(b.Command) << oneLine(b.Arguments) << toStoredText(b.AccText);
    }
    // Without buttons the text ends with line 10 and its line end, so one empty line follows.
    if (m.buttons.empty()) lines << QString();
    return lines;
}

QByteArray menuFileBytes(const MenuModel& menu, const QString& title, const QString& version) {
    return platform::joinLinesCrLf(menuFileLines(menu, title, version));
}

bool needsExitNotice(const QString& saveName, const MenuModel& menu) {
    // Only names ending in "mnu" in any case can need the notice; it is needed when no button has
    // an empty command with ExitMenu set to 1.
    if (!saveName.endsWith(QStringLiteral("mnu"), Qt::CaseInsensitive)) return false;
    for (const ButtonRecord& b : menu.buttons)
        if (b.Command.isEmpty() && b.ExitMenu == 1) return false;
    return true;
}

QString exitNoticeText() {
    return QStringLiteral(
        "An exit button was not found on this menu.\n"
        "\n"
        "Remember to add a button with no command\n"
        "and exit menu ticked to serve as an exit\n"
        "button, in case the user simply wishes to\n"
        "exit the menu without executing a menu\n"
        "option.");
}

SaveMenuResult SaveMenu(const QString& folder, const QString& saveName, const MenuModel& menu) {
    SaveMenuResult r;
    r.write = platform::writeFileSafely(platform::joinPath(folder, saveName), menuFileBytes(menu));
    // The notice is decided from the menu alone, whether or not the write succeeded.
    r.showExitNotice = needsExitNotice(saveName, menu);
    return r;
}

LoadMenuResult readMenuLines(const QStringList& lines, const QString& folder) {
    LoadMenuResult r;
    MenuModel& m = r.menu;
    LineReader in(lines);
    for (int i = 0; i < 3; ++i) in.next();
    const QString back = in.next();
    m.BackImage = bareName(back);
    // A missing background ends the load at once with no buttons read; the caption and later
    // fields stay at their defaults.
    if (platform::findInFolder(folder, m.BackImage).isEmpty()) {
        r.status = LoadStatus::BackgroundNotFound;
        r.message = QStringLiteral("Menu background image not found: \n") + back;
        return r;
    }
    m.MenuCaption = in.next();
    m.DefText = fromStoredText(in.next(), QStringLiteral("\r\n"));
    m.fontName = in.next();
    readMenuLayout(in.next(), m);
    in.next();
    in.next();

    // The loop ends at kMaxButtons, at an empty marker line such as the blank line written for a
    // menu without buttons, or at the end of the lines; the marker's text itself is not checked.
    while (m.BtnCnt() < kMaxButtons) {
        const QString marker = in.next();
        if (marker.isEmpty() || in.atEnd()) break;
        ButtonRecord b;
        const QString up = in.next();
        b.UpImage = bareName(up);
        if (platform::findInFolder(folder, b.UpImage).isEmpty()) {
            r.status = LoadStatus::UpImageNotFound;
            // The count is taken before the button is added, so the first button is reported as 1.
            r.message = QStringLiteral("Button %1 image not found: \n%2\n\nExiting...").arg(m.BtnCnt() + 1).arg(up);
            return r;
        }
        b.ActiveImage = bareName(in.next());
        b.DownImage = bareName(in.next());
        b.AccImage = bareName(in.next());
        readButtonLayout(in.next(), b);
        b.Command = in.next();
        b.Arguments = in.next();
        b.AccText = fromStoredText(in.next(), QStringLiteral("\r\n"));
        m.buttons.push_back(b);
        if (in.atEnd()) break;
    }
    return r;
}

QString menuTooLargeMessage(const QString& name) {
    // Shifting by 20 turns the byte limit into whole megabytes, e.g. 2097152 bytes shows as 2.
    return QStringLiteral("Menu Definition File larger than %1 MB, not read: \n").arg(kLargestMenuFile >> 20) + name;
}

LoadMenuResult LoadMenu(const QString& folder, const QString& thisMenu) {
    const QString path = platform::findInFolder(folder, thisMenu);
    platform::BoundedTextRead read;
    // When the menu is not found, read stays default with no lines and no size flag, so it is
    // reported as not found.
    if (!path.isEmpty()) read = platform::readTextLinesUpTo(path, kLargestMenuFile);
    if (!read.lines) {
        LoadMenuResult r;
        r.status = read.tooLarge ? LoadStatus::MenuTooLarge : LoadStatus::MenuNotFound;
        r.message = read.tooLarge ? menuTooLargeMessage(thisMenu)
                                  : QStringLiteral("Menu Definition File not found: \n") + thisMenu;
        return r;
    }
    return readMenuLines(*read.lines, folder);
}

}  // namespace menufile
