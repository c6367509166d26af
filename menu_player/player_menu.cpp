#include "player_menu.h"

#include "menufile/button_command.h"
#include "menufile/layout_lines.h"
#include "menufile/menu_columns.h"
#include "menufile/menu_file.h"
#include "menufile/standard_colors.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/picture_read.h"
#include "platform/screen.h"
#include "platform/text_file.h"

#include <utility>

namespace brisvan {
namespace {

using menufile::LineReader;

// The messages of a load, each with the name or path it is about.
QString menuNotFoundMessage(const QString& name) { return QStringLiteral("Menu Definition File not found: \n") + name; }
QString backgroundMessage(platform::PictureCheck check, const QString& path, bool found) {
    if (!found) return QStringLiteral("Menu background image not found: \n") + path;
    if (check == platform::PictureCheck::TooLarge) return QStringLiteral("Menu background image too large: \n") + path;
    return QStringLiteral("Menu background image could not be read: \n") + path;
}
QString stateImageMessage(int n, const char* which, const QString& path) {
    return QStringLiteral("Button %1 %2 image not found: \n%3").arg(n).arg(QLatin1String(which), path);
}
QString upImageMessage(int n, const QString& path) {
    return QStringLiteral("Button %1 image not found: \n%2\n\nExiting...").arg(n).arg(path);
}

// The local path of a file named in the menu: its bare name in the player's folder, matched
// without regard to case; the exact name when it is not there.
QString localPath(platform::FolderIndexes& indexes, const QString& folder, const QString& name, bool* found = nullptr) {
    const QString bare = menufile::bareName(name);
    const QString hit = indexes.find(folder, bare);
    if (found) *found = !hit.isEmpty() && !bare.isEmpty() && playerFileExists(hit);
    return hit.isEmpty() ? platform::joinPath(folder, bare) : hit;
}

// A menu is shown on one screen. Its background may be larger (a menu made on a larger screen
// shows cut), but one more than four screens wide or high shows almost nothing of itself: it is
// refused before it is decoded, with a message of its own, and handled as a missing one.
constexpr int kScreensPerBackground = 4;
QSize largestBackground() { return platform::screen().sizePixels() * kScreensPerBackground; }

// The player's reading of the layout lines: a column is a whole number, a flag is on when that
// number is not 0 (font) or is 1 (clock labels, execution flags as the command runner compares
// them), and a setting whose columns cannot be read keeps its value.
void setInt(int& field, std::optional<int> v) {
    if (v) field = *v;
}
void setInt(int& field, const menufile::FlagColumn& f) { setInt(field, f.number); }
void setBool(bool& field, const menufile::FlagColumn& f) {
    if (f.number) field = *f.number != 0;
}
void setShown(bool& field, const menufile::FlagColumn& f) {
    if (f.number) field = *f.number == 1;
}
void setColor(QRgb& field, const std::optional<menufile::StoredRgb>& c) {
    if (!c) return;
    const menufile::StoredRgb k = c->clamped();
    field = qRgb(k.red, k.green, k.blue);
}
void setPoint(QPoint& field, std::optional<int> x, std::optional<int> y) {
    if (x) field.setX(*x);
    if (y) field.setY(*y);
}

void readLayout(const QString& line, PlayerLayout& l) {
    const menufile::MenuLayoutFields f = menufile::readMenuLayoutLine(line);
    setInt(l.fontSize, f.fontSize);
    setBool(l.bold, f.bold);
    setBool(l.italic, f.italic);
    setBool(l.underline, f.underline);
    setColor(l.textColor, f.textColor);
    QPoint topLeft = l.textRect.topLeft();
    setPoint(topLeft, f.textLeft, f.textTop);
    int w = l.textRect.width(), h = l.textRect.height();
    setInt(w, f.textWidth);
    setInt(h, f.textHeight);
    l.textRect = QRect(topLeft, QSize(w, h));
    if (f.textAlign && *f.textAlign <= 2) l.textAlign = static_cast<menufile::TextAlign>(*f.textAlign);
    setShown(l.timeVisible, f.timeShown);
    setShown(l.dateVisible, f.dateShown);
    setColor(l.clockColor, f.clockColor);
    setPoint(l.timePos, f.timeLeft, f.timeTop);
    setPoint(l.datePos, f.dateLeft, f.dateTop);
    if (f.defaultButton) l.DefBtn = *f.defaultButton;
    // Only the codes of the table name a colour; any other code is no transparency.
    if (const auto t = f.transparency)
        l.TransRGB = *t >= 10 && *t <= 15 ? menufile::transparencyColor(*t - 1) : std::nullopt;
    if (const auto pos = f.screenPosition()) l.displayPos = *pos;
    setPoint(l.accImagePos, f.accImageLeft, f.accImageTop);
    setInt(l.AniRate, f.aniRate);
    setInt(l.CaptionAni, f.captionAni);
}

void readButtonLayout(const QString& line, PlayerButton& b) {
    const menufile::ButtonLayoutFields f = menufile::readButtonLayoutLine(line);
    setPoint(b.pos, f.left, f.top);
    setInt(b.Minimize, f.minimize);
    setInt(b.ExitMenu, f.exitMenu);
    // Any digit: a style outside 0 to 5 ends the player at the first animation tick.
    setInt(b.Animation, f.animation);
    if (f.shortcut && *f.shortcut <= 36) b.Shortcut = *f.shortcut;
    b.ShowCmd = 1;
    b.Restore = 0;
    if (f.length > 13) {
        if (f.maximize.number) b.ShowCmd = 1 + 2 * *f.maximize.number;
        setInt(b.Restore, f.restore);
    }
}

// An active or down image: empty means the up image; a missing file falls back to it too.
QString stateImage(const PlayerReadContext& ctx, platform::FolderIndexes& indexes, const QString& name,
                   const QString& upImage, int n, const char* which, PlayerMenu& menu) {
    if (name.isEmpty()) return upImage;
    bool found = false;
    const QString path = localPath(indexes, ctx.folder, name, &found);
    if (found) return path;
    if (ctx.switches.ShowImageWarnings == -1)
        menu.notices.push_back({stateImageMessage(n, which, path), false});
    return upImage;
}

}  // namespace

PlayerMenu readPlayerMenu(const PlayerReadContext& ctx, const QString& menuFile, const PlayerLayout& prior) {
    platform::FolderIndexes indexes;
    return readPlayerMenu(ctx, menuFile, prior, indexes);
}

PlayerMenu readPlayerMenu(const PlayerReadContext& ctx, const QString& menuFile, const PlayerLayout& prior,
                          platform::FolderIndexes& indexes) {
    PlayerMenu menu;
    menu.layout = prior;
    // Every name of the load, in the player's folder and on the drive, is found through these:
    // a folder is listed at most once.
    const QString name = menufile::bareName(menuFile);
    bool menuFound = false;
    const QString menuPath = localPath(indexes, ctx.folder, name, &menuFound);
    platform::BoundedTextRead read;
    if (menuFound) read = platform::readTextLinesUpTo(menuPath, menufile::kLargestMenuFile);
    if (!read.lines) {
        menu.status = PlayerLoadStatus::MenuNotFound;
        menu.notices.push_back({read.tooLarge ? menufile::menuTooLargeMessage(name)
                                              : menuNotFoundMessage(name),
                                true});
        return menu;
    }

    LineReader in(*read.lines);
    for (int i = 0; i < 3; ++i) in.next();
    bool backFound = false;
    const QString back = localPath(indexes, ctx.folder, in.next(), &backFound);
    platform::CheckedPicture backPicture;
    if (backFound) backPicture = platform::readCheckedPicture(back, largestBackground());
    const platform::PictureCheck backCheck = backPicture.check;
    menu.background = std::move(backPicture.image);
    if (backCheck == platform::PictureCheck::Readable) {
        menu.backgroundPath = back;
    } else {
        menu.notices.push_back({backgroundMessage(backCheck, back, backFound), true});
        if (!ctx.hasBackground) {
            menu.status = PlayerLoadStatus::NoBackground;
            return menu;
        }
    }
    menu.caption = in.next();
    menu.DefText = menufile::fromStoredText(in.next(), QStringLiteral("\r"));
    const QString font = in.next();
    if (!font.isEmpty()) menu.layout.fontName = font;
    readLayout(in.next(), menu.layout);
    in.next();
    in.next();

    const QString drivePrefix = ctx.driveRoot;
    DriveFiles drive(drivePrefix, indexes);
    const menufile::DrivePathLookup onDrive = [&drive](const QString& path) { return drive.find(path); };
    while (static_cast<int>(menu.buttons.size()) < kPlayerCapacity) {
        in.next();  // the marker; its text is not examined
        if (in.atEnd()) break;
        const int n = static_cast<int>(menu.buttons.size());
        PlayerButton b;
        bool upFound = false;
        b.UpImage = localPath(indexes, ctx.folder, in.next(), &upFound);
        if (!upFound) {
            menu.status = PlayerLoadStatus::UpImageNotFound;
            menu.notices.push_back({upImageMessage(n, b.UpImage), true});
            return menu;
        }
        b.ActiveImage = stateImage(ctx, indexes, in.next(), b.UpImage, n, "active", menu);
        b.DownImage = stateImage(ctx, indexes, in.next(), b.UpImage, n, "down", menu);
        const QString acc = in.next();
        if (!acc.isEmpty()) {
            bool accFound = false;
            const QString path = localPath(indexes, ctx.folder, acc, &accFound);
            b.AccImage = accFound ? path : QString();
        }
        readButtonLayout(in.next(), b);
        const QString command = in.next();
        const std::optional<QString> completed = drive.complete(command);
        b.Command = completed.value_or(command);
        b.CommandCompleted = completed.has_value();
        b.Arguments = menufile::replaceCdPlaceholder(in.next(), drivePrefix, onDrive);
        b.AccText = menufile::fromStoredText(in.next(), QStringLiteral("\r\n"));
        menu.buttons.push_back(b);
        if (in.atEnd()) break;
    }
    if (menu.layout.DefBtn && (*menu.layout.DefBtn < 0 || *menu.layout.DefBtn > menu.BtnCnt()))
        menu.layout.DefBtn.reset();
    return menu;
}

}  // namespace brisvan
