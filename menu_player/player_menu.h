#pragma once
// The player's reading of a menu definition file. It differs from the editor's on purpose:
// paths are completed, missing active and down images fall back to the up image, and settings
// that cannot be read keep the values of the menu shown before.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

#include "menufile/menu_model.h"
#include "platform/file_lookup.h"
#include "player_files.h"

namespace brisvan {

// The most buttons a player menu holds; further blocks are not read.
inline constexpr int kPlayerCapacity = menufile::kMaxButtons;

// The menu-wide settings of the layout line. A setting whose columns are missing or not digits
// keeps the value it had.
struct PlayerLayout {
    QString fontName = QStringLiteral("Arial");
    int fontSize = 8;
    bool bold = false, italic = false, underline = false;
    QRgb textColor = qRgb(0, 0, 0);
    QRect textRect;
    menufile::TextAlign textAlign = menufile::TextAlign::Left;
    bool timeVisible = false, dateVisible = false;
    QRgb clockColor = qRgb(0, 0, 0);
    QPoint timePos, datePos;
    std::optional<int> DefBtn;     // index of the default button, none when it names no button
    std::optional<QRgb> TransRGB;  // transparent colour, none for no transparency
    int displayPos = 0;
    QPoint accImagePos;
    int AniRate = 0;
    int CaptionAni = 0;
};

struct PlayerButton {
    QString UpImage, ActiveImage, DownImage;  // local paths; missing active or down: the up image
    QString AccImage;                          // local path, or empty
    QPoint pos;
    int Minimize = 0, ExitMenu = 0, Restore = 0;  // the digits as stored; 1 is on
    int ShowCmd = 1;    // 1 + 2 x the maximize digit: 1 normal, 3 maximised
    int Animation = 0;  // the digit as stored; a style outside 0 to 5 ends the player
    int Shortcut = 0;
    QString Command;    // completed
    bool CommandCompleted = false;  // Command is the local path found on the drive at load
    QString Arguments;  // "%CD%" replaced
    QString AccText;    // line breaks as CR LF
    int ImgState = 0, Frame = 0, UpFrames = 0, ActiveFrames = 0, DownFrames = 0, Backward = 0;
};

struct PlayerNotice {
    QString text;
    bool exclamation = true;  // else no icon
};

enum class PlayerLoadStatus {
    Loaded,
    MenuNotFound,        // or too large to be a menu: the window closes
    NoBackground,        // background missing, too large or unreadable, and no earlier one: the player ends
    UpImageNotFound,     // the player ends
};

struct PlayerMenu {
    PlayerLoadStatus status = PlayerLoadStatus::Loaded;
    std::vector<PlayerNotice> notices;  // messages in the order they are shown
    QString caption;
    QString DefText;         // line breaks as CR
    QString backgroundPath;  // empty: keep the background shown before
    QImage background;       // the picture read from backgroundPath
    PlayerLayout layout;
    std::vector<PlayerButton> buttons;  // index 0 is the first button
    // Index of the last button; -1 when the menu has none.
    int BtnCnt() const { return static_cast<int>(buttons.size()) - 1; }
};

struct PlayerReadContext {
    QString folder;     // PlayerFolder
    QString driveRoot;  // mount point of the player's drive
    MessageSwitches switches;
    bool hasBackground = false;  // a background is shown from an earlier load
};

// Reads the menu file menuFile (its bare name, in the player's folder). prior gives the values
// that settings the file cannot give keep.
PlayerMenu readPlayerMenu(const PlayerReadContext& context, const QString& menuFile, const PlayerLayout& prior);
// The same, every name found through `names`, which the rest of the load goes on using.
PlayerMenu readPlayerMenu(const PlayerReadContext& context, const QString& menuFile, const PlayerLayout& prior,
                          platform::FolderIndexes& names);

}  // namespace brisvan
