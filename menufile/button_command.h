#pragma once
// The button command: what a menu button does, its arguments and its four execution flags.
#include <QChar>
#include <QString>
#include <functional>
#include <optional>

namespace menufile {

enum class CommandKind {
    NoAction,           // empty: the click sound and the menu action only
    NoActionWithSound,  // "*"
    Message,            // "$" + text, line breaks as the pilcrow
    SubMenu,            // ends in "mnu"
    InMenuFolder,       // "%" + name of a file in the menu's own folder
    Folder,             // drive-less path ending in '\'
    DriveLessFile,      // drive-less path of a document or a program
    WebAddress,         // begins with "http" or "www"
    Email,              // begins with "mailto"
    Other,              // anything else, run as it stands
};

// Tells the kind from the form, in the order the player tries them.
CommandKind commandKind(const QString& command);

// The drive-less form of a local folder: its path below the mount point root, with '\' separators
// and a leading '\'; the root itself gives "\". A folder outside root gives its own path.
QString driveLessFolder(const QString& folder, const QString& root);

// Document or program: the drive-less folder, '\' unless it ends in one, then the file name.
QString fileCommand(const QString& folder, const QString& root, const QString& fileName);
// Folder: the drive-less folder, always ending in '\'.
QString folderCommand(const QString& folder, const QString& root);
// A file or folder chosen on this system, in the menu file's form with '\' separators: relative
// to the menu's folder when it lies below that folder and reads as a path there, else drive-less
// from root. A folder ends in '\'.
QString chosenPathCommand(const QString& path, bool folder, const QString& menuFolder, const QString& root);
// Message: '$' and the text with CR as the pilcrow and LF dropped.
QString messageCommand(const QString& text);
// E-mail: "mailto:" and the address.
QString emailCommand(const QString& address);
inline QString noActionWithSoundCommand() { return QStringLiteral("*"); }

// A '%' command as the button dialog shows it: the editor folder, drive-less, '\' and the rest.
// Other commands come back unchanged.
QString shownCommand(const QString& command, const QString& editorFolder, const QString& root);

// "%CD%" (upper case) belongs in the arguments only. A command holding it is corrected: at its
// start the four characters go, anywhere else the whole command goes.
struct CdCorrection {
    bool found = false;
    QString command;  // the corrected command
};
CdCorrection correctCdInCommand(const QString& command);
// The two messages shown after a correction: an exclamation, then an information.
QString cdInCommandWarning();
QString cdCorrectedNotice(const QString& programTitle);

// The local path of a path on the player's drive, as written after "%CD%:"; none when the drive
// does not hold it.
using DrivePathLookup = std::function<std::optional<QString>(const QString& drivePath)>;

// Every "%CD%:" and then every "%CD%" in the arguments becomes the mount point of the player's
// drive (without a trailing '/'). Lower-case "%cd%" stays. The path that follows a "%CD%:" (up to
// the next blank or quote, or inside quotes up to the closing one; never past a "%CD%") becomes
// the local path `locate` finds for it, else the path with '/' for '\'.
QString replaceCdPlaceholder(const QString& arguments, const QString& driveRoot, const DrivePathLookup& locate = {});

// The keyboard shortcut code of a button: 1-10 the digits 0-9, 11-36 the letters A-Z; null for
// none or a code out of range.
QChar shortcutKey(int code);
// "&" followed by the key ("&" alone for none).
QString shortcutCaption(int code);

enum class MenuAction { Remain, Minimize, Close };

// The four execution flags, with the rules the editor keeps: exit on forces minimize and restore
// off (and remembers them for when exit goes off again); restore on forces minimize on.
class ExecutionFlags {
public:
    ExecutionFlags() = default;
    ExecutionFlags(int minimize, int exitMenu, int maximize, int restore);

    int minimize() const { return minimize_; }
    int exitMenu() const { return exit_; }
    int maximize() const { return maximize_; }
    int restore() const { return restore_; }
    // The minimize and restore boxes can be changed only while exit is off.
    bool minimizeEnabled() const { return exit_ == 0; }
    bool restoreEnabled() const { return exit_ == 0; }
    MenuAction action() const;

    void setExit(bool on);
    void setRestore(bool on);
    void setMinimize(bool on);
    void setMaximize(bool on) { maximize_ = on ? 1 : 0; }

private:
    int minimize_ = 0, exit_ = 0, maximize_ = 0, restore_ = 0;
    int savedMinimize_ = 0, savedRestore_ = 0;
};

}  // namespace menufile
