#pragma once
// Writing and reading menu definition files (.mnu) in the editor's folder.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "menu_model.h"
#include "platform/safe_file.h"

namespace menufile {

inline constexpr auto kEditorTitle = "Dozudar Brisvan Menu Editor";
// The editor's version: the menu file's first line, the status line and the splash show it.
struct ProgramVersion {
    int majorVersion, minorVersion, revision;
};
inline constexpr ProgramVersion kEditorVersion{3, 0, 0};
// "major.minor.revision".
QString versionText(ProgramVersion v);

// Whether a file name is an undo snapshot: its last three characters are exactly "und".
bool isUndoSnapshot(const QString& name);

// The lines of the file for a menu; line 1 is "<title> <version>", the reserved lines are empty.
// A value that does not fit its columns is clamped into them (the accessory text box's left and
// top are written as absolute values first); line breaks in one-line fields are dropped.
QStringList menuFileLines(const MenuModel& menu, const QString& title = QString::fromLatin1(kEditorTitle),
                          const QString& version = versionText(kEditorVersion));
// The bytes of the file: Windows-1252, every line ended by CR LF.
QByteArray menuFileBytes(const MenuModel& menu, const QString& title = QString::fromLatin1(kEditorTitle),
                         const QString& version = versionText(kEditorVersion));

// Whether saving under this name asks for the exit-button notice: a ".mnu" name (any case) and no
// button with an empty command and the exit flag.
bool needsExitNotice(const QString& saveName, const MenuModel& menu);
// The notice, its lines separated by '\n'.
QString exitNoticeText();

struct SaveMenuResult {
    platform::WriteResult write;  // a failed write leaves the old file in place
    bool showExitNotice = false;  // the caller shows exitNoticeText() (information icon)
};

// Writes the menu into the file saveName of folder, replacing it through the safe replace.
SaveMenuResult SaveMenu(const QString& folder, const QString& saveName, const MenuModel& menu);

enum class LoadStatus { Loaded, MenuNotFound, MenuTooLarge, NotAMenu, BackgroundNotFound, UpImageNotFound };

// A menu of 200 buttons holds far less; a larger file is refused with a message, never cut.
inline constexpr qint64 kLargestMenuFile = 64ll * 1024 * 1024;
QString menuTooLargeMessage(const QString& name);

// Whether a file's lines can be a menu: text without NUL characters, with at least the eight lines
// up to the menu layout line, which holds digits only (blanks may follow them). Anything else, a
// program or a document, is not read as a menu.
bool looksLikeMenu(const QStringList& lines);
QString notAMenuMessage(const QString& name);

// The messages for a background image that is not in the menu's folder, and for one that is
// there but holds no picture that can be read, its name as the menu stores it.
QString backgroundNotFoundMessage(const QString& storedName);
QString backgroundUnreadableMessage(const QString& storedName);

struct LoadMenuResult {
    LoadStatus status = LoadStatus::Loaded;
    QString message;  // for the exclamation message when status is not Loaded
    MenuModel menu;   // the menu read; meaningful when Loaded
    bool ok() const { return status == LoadStatus::Loaded; }
};

// Reads the file thisMenu of folder. Pictures are named by their bare names (any folder or drive
// part of a stored name is dropped); the background and every up image must be in the folder. A
// file larger than kLargestMenuFile is not read, nor one that does not look like a menu. Messages
// quote names as quotedLine gives them.
// A column that is missing (a short line) or not all digits leaves its field at the model's
// default; a code outside its table (transparency, alignment, animation, shortcut, a screen
// position above 10) does too, and transparency codes other than "10" to "15" read as none. A file
// that ends inside a button block gives that button empty fields; blocks after the 200th are not read.
LoadMenuResult LoadMenu(const QString& folder, const QString& thisMenu);
// Reads menu text already split into lines, looking the pictures up in folder.
LoadMenuResult readMenuLines(const QStringList& lines, const QString& folder);

}  // namespace menufile
