#include "player_menu.h"

#include <QImageReader>

#include "menu_editor/button_command.h"
#include "menu_editor/menu_columns.h"
#include "menu_editor/menu_file.h"
#include "menu_editor/standard_colors.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/picture_read.h"
#include "platform/text_file.h"

namespace brisvan {
namespace {

using menufile::readColumns;

using menufile::LineReader;

// The local path of a file named in the menu: its bare name in the player's folder, matched
// without regard to case; the exact name when it is not there.
QString localPath(const QString& folder, const QString& name, bool* found = nullptr) {
    const QString bare = menufile::bareName(name);
    const QString hit = platform::findInFolder(folder, bare);
    if (found) *found = !hit.isEmpty() && !bare.isEmpty() && playerFileExists(hit);
    return hit.isEmpty() ? platform::joinPath(folder, bare) : hit;
}

void setInt(int& field, std::optional<int> v) {
    if (v) field = *v;
}
void setBool(bool& field, std::optional<int> v) {
    if (v) field = *v != 0;
}
void setShown(bool& field, std::optional<int> v) {
    if (v) field = *v == 1;
}
void setColor(QRgb& field, const QString& line, int first) {
    const auto r = readColumns(line, first, first + 2);
    const auto g = readColumns(line, first + 3, first + 5);
    const auto b = readColumns(line, first + 6, first + 8);
    if (r && g && b) field = qRgb(std::min(*r, 255), std::min(*g, 255), std::min(*b, 255));
}
void setPoint(QPoint& field, const QString& line, int first) {
    const auto x = readColumns(line, first, first + 3);
    const auto y = readColumns(line, first + 4, first + 7);
    if (x) field.setX(*x);
    if (y) field.setY(*y);
}

void readLayout(const QString& line, PlayerLayout& l) {
    setInt(l.fontSize, readColumns(line, 2, 3));
    setBool(l.bold, readColumns(line, 4, 4));
    setBool(l.italic, readColumns(line, 5, 5));
    setBool(l.underline, readColumns(line, 6, 6));
    setColor(l.textColor, line, 7);
    QPoint topLeft = l.textRect.topLeft();
    setPoint(topLeft, line, 16);
    int w = l.textRect.width(), h = l.textRect.height();
    setInt(w, readColumns(line, 24, 27));
    setInt(h, readColumns(line, 28, 31));
    l.textRect = QRect(topLeft, QSize(w, h));
    if (const auto a = readColumns(line, 32, 32); a && *a <= 2) l.textAlign = static_cast<menufile::TextAlign>(*a);
    setShown(l.timeVisible, readColumns(line, 33, 33));
    setShown(l.dateVisible, readColumns(line, 34, 34));
    setColor(l.clockColor, line, 35);
    setPoint(l.timePos, line, 44);
    setPoint(l.datePos, line, 52);
    if (const auto d = readColumns(line, 60, 61)) l.DefBtn = *d;
    // Only the codes of the table name a colour; any other code is no transparency.
    if (const auto t = readColumns(line, 62, 63))
        l.TransRGB = *t >= 10 && *t <= 15 ? menufile::transparencyColor(*t - 1) : std::nullopt;
    const auto tens = readColumns(line, 1, 1);
    const auto units = readColumns(line, 64, 64);
    if (tens && units) l.displayPos = *tens * 10 + *units;
    setPoint(l.accImagePos, line, 65);
    setInt(l.AniRate, readColumns(line, 73, 76));
    setInt(l.CaptionAni, readColumns(line, 77, 77));
}

void readButtonLayout(const QString& line, PlayerButton& b) {
    setPoint(b.pos, line, 1);
    if (const auto v = readColumns(line, 9, 9)) b.Minimize = *v != 0;
    if (const auto v = readColumns(line, 10, 10)) b.ExitMenu = *v != 0;
    if (const auto v = readColumns(line, 11, 11); v && *v <= 5) b.Animation = *v;
    if (const auto v = readColumns(line, 12, 13); v && *v <= 36) b.Shortcut = *v;
    b.ShowCmd = 1;
    b.Restore = 0;
    if (line.size() > 13) {
        if (const auto v = readColumns(line, 14, 14)) b.ShowCmd = *v != 0 ? 3 : 1;
        if (const auto v = readColumns(line, 15, 15)) b.Restore = *v != 0;
    }
}

// An active or down image: empty means the up image; a missing file falls back to it too.
QString stateImage(const PlayerReadContext& ctx, const QString& name, const QString& upImage, int n,
                   const char* which, PlayerMenu& menu) {
    if (name.isEmpty()) return upImage;
    bool found = false;
    const QString path = localPath(ctx.folder, name, &found);
    if (found) return path;
    if (ctx.switches.ShowImageWarnings == -1)
        menu.notices.push_back({QStringLiteral("Button %1 %2 image not found: \n%3").arg(n).arg(QLatin1String(which), path), false});
    return upImage;
}

}  // namespace

PlayerMenu readPlayerMenu(const PlayerReadContext& ctx, const QString& menuFile, const PlayerLayout& prior) {
    PlayerMenu menu;
    menu.layout = prior;
    const QString name = menufile::bareName(menuFile);
    bool menuFound = false;
    const QString menuPath = localPath(ctx.folder, name, &menuFound);
    platform::BoundedTextRead read;
    if (menuFound) read = platform::readTextLinesUpTo(menuPath, menufile::kLargestMenuFile);
    if (!read.lines) {
        menu.status = PlayerLoadStatus::MenuNotFound;
        menu.notices.push_back({read.tooLarge ? menufile::menuTooLargeMessage(name)
                                              : QStringLiteral("Menu Definition File not found: \n") + name,
                                true});
        return menu;
    }

    LineReader in(*read.lines);
    for (int i = 0; i < 3; ++i) in.next();
    bool backFound = false;
    const QString back = localPath(ctx.folder, in.next(), &backFound);
    if (backFound && platform::pictureFileIsWhole(back) && QImageReader(back).canRead()) {
        menu.backgroundPath = back;
    } else {
        menu.notices.push_back({QStringLiteral("Menu background image not found: \n") + back, true});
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
    while (static_cast<int>(menu.buttons.size()) < kPlayerCapacity) {
        in.next();  // the marker; its text is not examined
        if (in.atEnd()) break;
        const int n = static_cast<int>(menu.buttons.size());
        PlayerButton b;
        bool upFound = false;
        b.UpImage = localPath(ctx.folder, in.next(), &upFound);
        if (!upFound) {
            menu.status = PlayerLoadStatus::UpImageNotFound;
            menu.notices.push_back({QStringLiteral("Button %1 image not found: \n%2\n\nExiting...").arg(n).arg(b.UpImage), true});
            return menu;
        }
        b.ActiveImage = stateImage(ctx, in.next(), b.UpImage, n, "active", menu);
        b.DownImage = stateImage(ctx, in.next(), b.UpImage, n, "down", menu);
        const QString acc = in.next();
        if (!acc.isEmpty()) {
            bool accFound = false;
            const QString path = localPath(ctx.folder, acc, &accFound);
            b.AccImage = accFound ? path : QString();
        }
        readButtonLayout(in.next(), b);
        const QString command = in.next();
        const std::optional<QString> completed = completeCommand(command, drivePrefix);
        b.Command = completed.value_or(command);
        b.CommandCompleted = completed.has_value();
        b.Arguments = menufile::replaceCdPlaceholder(in.next(), drivePrefix);
        b.AccText = menufile::fromStoredText(in.next(), QStringLiteral("\r\n"));
        menu.buttons.push_back(b);
        if (in.atEnd()) break;
    }
    if (menu.layout.DefBtn && (*menu.layout.DefBtn < 0 || *menu.layout.DefBtn > menu.BtnCnt()))
        menu.layout.DefBtn.reset();
    return menu;
}

}  // namespace brisvan
