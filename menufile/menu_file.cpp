/*
 * Saves a MenuModel as menu-file lines and loads it back. The file has a title line, two blank
 * lines, the background, caption, default text, font and layout lines, two more blank lines, and
 * then one nine-line block per button. LoadMenu finds the file, reads it with a size limit, checks
 * that it looks like a menu, and hands the lines to readMenuLines. That function requires the
 * background and each button's up image to be found in the folder. Writing and reading share the
 * column map, so each layout field goes back to the column it was written to.
 */
#include "menu_file.h"

#include <cmath>

#include "layout_lines.h"
#include "menu_columns.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/numeric.h"
#include "platform/text_file.h"

namespace menufile {
namespace {

// Negative positions are written as 0. The text box offsets, by contrast, keep their magnitude
// through std::abs.
int clampPos(int pos) { return pos < 0 ? 0 : pos; }

QString menuLayoutLine(const MenuModel& m) {
    using namespace menuline;
    // The position is split across two columns: the tens go in column 1 and the units in column
    // 64. Example: 10 is written as "1" and "0". A position outside 0..10 is written as 0.
    const int pos = m.DisplayPos >= 0 && m.DisplayPos <= 10 ? m.DisplayPos : 0;
    // Transparency 9..14 is stored as 10..15, and anything else as 0. On reading, 10..15 map back
    // and any other stored value gives -1.
    const int transCode = m.TransColor >= 9 && m.TransColor <= 14 ? m.TransColor + 1 : 0;
    // The font size is rounded and clamped into 0..99 to fit its two columns.
    const int fontSize = platform::roundClamped<int>(m.fontSize, 0, 99);
    LayoutLineWriter w(kWidth);
    w.number(kPositionTens, pos / 10).number(kFontSize, fontSize);
    w.flag(kBold, m.bold).flag(kItalic, m.italic).flag(kUnderline, m.underline);
    w.rgb(kTextColor, redOf(m.textColor), greenOf(m.textColor), blueOf(m.textColor));
    w.number(kTextLeft, std::abs(static_cast<long long>(m.textLeft)));
    w.number(kTextTop, std::abs(static_cast<long long>(m.textTop)));
    w.number(kTextWidth, m.textWidth).number(kTextHeight, m.textHeight);
    w.number(kTextAlign, static_cast<int>(m.textAlign));
    w.flag(kTimeShown, m.timeShown).flag(kDateShown, m.dateShown);
    w.rgb(kClockColor, redOf(m.clockColor), greenOf(m.clockColor), blueOf(m.clockColor));
    w.number(kTimeLeft, clampPos(m.timeLeft)).number(kTimeTop, clampPos(m.timeTop));
    w.number(kDateLeft, clampPos(m.dateLeft)).number(kDateTop, clampPos(m.dateTop));
    // DefBtn is stored minus 1. A DefBtn below 1 clamps to "00", which reads back as 1.
    w.number(kDefaultButton, m.DefBtn - 1).number(kTransparency, transCode).number(kPositionUnits, pos % 10);
    w.number(kAccImageLeft, clampPos(m.accImageLeft)).number(kAccImageTop, clampPos(m.accImageTop));
    w.number(kAniRate, m.AniRate).flag(kCaptionAni, m.CaptionAni != 0);
    return w.line();
}

QString buttonLayoutLine(const ButtonRecord& b) {
    using namespace buttonline;
    // An animation outside 0..5 or a shortcut outside 0..36 is written as 0.
    const int anim = b.Animation >= 0 && b.Animation <= 5 ? b.Animation : 0;
    const int key = b.Shortcut >= 0 && b.Shortcut <= 36 ? b.Shortcut : 0;
    LayoutLineWriter w(kWidth);
    w.number(kLeft, clampPos(b.left)).number(kTop, clampPos(b.top));
    w.flag(kMinimize, b.Minimize != 0).flag(kExitMenu, b.ExitMenu != 0);
    w.number(kAnimation, anim).number(kShortcut, key);
    w.flag(kMaximize, b.Maximize != 0).flag(kRestore, b.Restore != 0);
    return w.line();
}

// The editor's reading of the layout lines: a flag column is on when it holds anything but "0";
// a code outside its table leaves the field as it was.
template <class T>
void setFrom(T& field, std::optional<int> v) {
    // An empty value leaves the field as it was, so a short or damaged column keeps the model's
    // default.
    if (v) field = static_cast<T>(*v);
}
void setFlag(bool& field, const FlagColumn& f) {
    if (f.notZero) field = *f.notZero;
}
void setFlag(int& field, const FlagColumn& f) {
    if (f.notZero) field = *f.notZero ? 1 : 0;
}
void setColor(ColorValue& field, const std::optional<StoredRgb>& c) {
    if (!c) return;
    // Stored components can reach 999, so they are cut to 255 before the colour is built.
    const StoredRgb k = c->clamped();
    field = colorValue(k.red, k.green, k.blue);
}

void readMenuLayout(const QString& line, MenuModel& m) {
    const MenuLayoutFields f = readMenuLayoutLine(line);
    setFrom(m.fontSize, f.fontSize);
    setFlag(m.bold, f.bold);
    setFlag(m.italic, f.italic);
    setFlag(m.underline, f.underline);
    setColor(m.textColor, f.textColor);
    setFrom(m.textLeft, f.textLeft);
    setFrom(m.textTop, f.textTop);
    setFrom(m.textWidth, f.textWidth);
    setFrom(m.textHeight, f.textHeight);
    // Alignment codes above 2 are ignored.
    if (f.textAlign && *f.textAlign <= 2) m.textAlign = static_cast<TextAlign>(*f.textAlign);
    setFlag(m.timeShown, f.timeShown);
    setFlag(m.dateShown, f.dateShown);
    setColor(m.clockColor, f.clockColor);
    setFrom(m.timeLeft, f.timeLeft);
    setFrom(m.timeTop, f.timeTop);
    setFrom(m.dateLeft, f.dateLeft);
    setFrom(m.dateTop, f.dateTop);
    if (f.defaultButton) m.DefBtn = *f.defaultButton + 1;
    if (f.transparency) m.TransColor = *f.transparency >= 10 && *f.transparency <= 15 ? *f.transparency - 1 : -1;
    if (const auto pos = f.screenPosition(); pos && *pos <= 10) m.DisplayPos = *pos;
    setFrom(m.accImageLeft, f.accImageLeft);
    setFrom(m.accImageTop, f.accImageTop);
    // Lines of 73 characters or fewer predate the animation columns and get rate 100 and no
    // caption animation. On a longer line, a column that is still missing leaves the field
    // unchanged.
    if (f.length > 73) {
        setFrom(m.AniRate, f.aniRate);
        setFlag(m.CaptionAni, f.captionAni);
    } else {
        m.AniRate = 100;
        m.CaptionAni = 0;
    }
}

void readButtonLayout(const QString& line, ButtonRecord& b) {
    const ButtonLayoutFields f = readButtonLayoutLine(line);
    setFrom(b.left, f.left);
    setFrom(b.top, f.top);
    setFlag(b.Minimize, f.minimize);
    setFlag(b.ExitMenu, f.exitMenu);
    // A line of 12 characters or fewer gets animation 4 and no shortcut. A stored code out of
    // range leaves the field as it was.
    if (f.length > 12) {
        if (f.animation && *f.animation <= 5) b.Animation = *f.animation;
        if (f.shortcut && *f.shortcut <= 36) b.Shortcut = *f.shortcut;
    } else {
        b.Animation = 4;
        b.Shortcut = 0;
    }
    // Maximize and restore sit in columns 14 and 15, so a line of 13 characters or fewer sets both
    // to 0.
    if (f.length > 13) {
        setFlag(b.Maximize, f.maximize);
        setFlag(b.Restore, f.restore);
    } else {
        b.Maximize = 0;
        b.Restore = 0;
    }
}

}  // namespace

// The test is case-sensitive: "menu.und" matches and "menu.UND" does not.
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
        // The marker's number is 1-based, and the reader only checks that the marker is not empty.
        lines << QStringLiteral("-- Button No %1 --").arg(i + 1);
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
    // The notice is shown only for names ending in "mnu", in any case. A menu with no buttons
    // always gets the notice.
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
    // The notice is decided whether or not the write succeeded.
    r.showExitNotice = needsExitNotice(saveName, menu);
    return r;
}

LoadMenuResult readMenuLines(const QStringList& lines, const QString& folder) {
    LoadMenuResult r;
    MenuModel& m = r.menu;
    LineReader in(lines);
    for (int i = 0; i < 3; ++i) in.next();
    const QString back = in.next();
    // Only the bare name is kept, so folders or drives in the stored line are dropped before the
    // lookup.
    m.BackImage = bareName(back);
    if (platform::findInFolder(folder, m.BackImage).isEmpty()) {
        r.status = LoadStatus::BackgroundNotFound;
        r.message = backgroundNotFoundMessage(back);
        // The load stops here and the menu holds no layout or buttons.
        return r;
    }
    m.MenuCaption = in.next();
    m.DefText = fromStoredText(in.next(), QStringLiteral("\r\n"));
    m.fontName = in.next();
    readMenuLayout(in.next(), m);
    in.next();
    in.next();

    while (m.BtnCnt() < kMaxButtons) {
        const QString marker = in.next();
        // An empty marker line ends the buttons. So does a marker that is the file's last line, so
        // such a block is never read.
        if (marker.isEmpty() || in.atEnd()) break;
        ButtonRecord b;
        const QString up = in.next();
        b.UpImage = bareName(up);
        if (platform::findInFolder(folder, b.UpImage).isEmpty()) {
            r.status = LoadStatus::UpImageNotFound;
            r.message =
                QStringLiteral("Button %1 image not found: \n%2\n\nExiting...").arg(m.BtnCnt() + 1).arg(quotedLine(up));
            return r;
        }
        // Only the up image is checked for existence. The other three names are stored as read.
        b.ActiveImage = bareName(in.next());
        b.DownImage = bareName(in.next());
        b.AccImage = bareName(in.next());
        readButtonLayout(in.next(), b);
        b.Command = in.next();
        b.Arguments = in.next();
        // Reads past the end yield empty strings, so a truncated last block still becomes a button
        // with empty fields.
        b.AccText = fromStoredText(in.next(), QStringLiteral("\r\n"));
        m.buttons.push_back(b);
        if (in.atEnd()) break;
    }
    return r;
}

QString backgroundNotFoundMessage(const QString& storedName) {
    return QStringLiteral("Menu background image not found: \n") + quotedLine(storedName);
}

QString backgroundUnreadableMessage(const QString& storedName) {
    return QStringLiteral("Menu background image could not be read: \n") + quotedLine(storedName);
}

QString menuTooLargeMessage(const QString& name) {
    // The limit is shown in whole megabytes, rounded down by the shift.
    return QStringLiteral("Menu Definition File larger than %1 MB, not read: \n").arg(kLargestMenuFile >> 20) +
           quotedLine(name);
}

bool looksLikeMenu(const QStringList& lines) {
    constexpr qsizetype kLayoutLine = 8;
    if (lines.size() < kLayoutLine) return false;
    for (const QString& line : lines)
        if (line.contains(QChar(0))) return false;
    const QString& layout = lines.at(kLayoutLine - 1);
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype digits = 0;
    while (digits < layout.size() && isDigit(layout.at(digits))) ++digits;
    return digits > 0 && QStringView(layout).mid(digits).trimmed().isEmpty();
}

QString notAMenuMessage(const QString& name) {
    return QStringLiteral("Not a Menu Definition File: \n") + quotedLine(name);
}

LoadMenuResult LoadMenu(const QString& folder, const QString& thisMenu) {
    const QString path = platform::findInFolder(folder, thisMenu);
    platform::BoundedTextRead read;
    // An empty path leaves read with no lines, which is reported as not found rather than too
    // large.
    if (!path.isEmpty()) read = platform::readTextLinesUpTo(path, kLargestMenuFile);
    if (!read.lines) {
        LoadMenuResult r;
        r.status = read.tooLarge ? LoadStatus::MenuTooLarge : LoadStatus::MenuNotFound;
        r.message = read.tooLarge ? menuTooLargeMessage(thisMenu)
                                  : QStringLiteral("Menu Definition File not found: \n") + quotedLine(thisMenu);
        return r;
    }
    if (!looksLikeMenu(*read.lines)) {
        LoadMenuResult r;
        r.status = LoadStatus::NotAMenu;
        r.message = notAMenuMessage(thisMenu);
        return r;
    }
    return readMenuLines(*read.lines, folder);
}

}  // namespace menufile
