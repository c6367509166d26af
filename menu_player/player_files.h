#pragma once
// The player's folder, its command line, its drive and the files it looks up there.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/file_lookup.h"

namespace brisvan {

inline constexpr auto kPlayerTitle = "Dozudar Brisvan";
inline constexpr auto kDefaultMenu = "brisvan.mnu";

// The program folder without a trailing '\' or '/' (the root folder stays "/").
QString playerFolderFrom(const QString& programFolder);

// The command line as one text (the arguments after the program, joined by spaces), with
// surrounding double quotes removed (a closing quote only when there is one).
QString pendingMenuFrom(const QStringList& arguments);

// The menu a window shows first: the bare name of the pending menu, else "brisvan.mnu".
QString firstMenuName(const QString& pendingMenu);

// The three message switches of "err.txt"; -1 shows the messages, any other value hides them.
struct MessageSwitches {
    int ShowNotFound = -1;
    int ShowNoProgram = -1;
    int ShowImageWarnings = -1;
};
// Reads "err.txt" of folder: each of its first three lines as a whole number (a line that is no
// number reads as 0). Without the file, or for lines it lacks, -1.
MessageSwitches readMessageSwitches(const QString& folder);

// A player file counts as present when it names a file; a path ending in '/' names a folder and
// counts when that folder holds a file.
bool playerFileExists(const QString& path);

// No local path is longer (Linux's PATH_MAX, its final NUL included): a longer one names nothing.
inline constexpr qsizetype kLongestLocalPath = 4095;

// The local path of a drive-less path ('\'-separated) on the drive mounted at root, each part
// matched without regard to case; none when a part is missing, when the path would leave the
// drive (by ".." or by a link), or when it names nothing that counts as present
// (playerFileExists).
std::optional<QString> locateOnDrive(const QString& root, const QString& driveLess);

// The local path of a path on the drive mounted at root ('\' or '/' separators, from the root
// whether or not it begins with one), naming anything there, an empty folder too; each part is
// matched without regard to case. None when a part is missing or the path would leave the drive.
std::optional<QString> findOnDrive(const QString& root, const QString& drivePath);

// A drive-less command (beginning with '\') completed against the drive mounted at root: while
// it names nothing and holds a further '\', its first folder is dropped. Folder and file names
// match without regard to case, and nothing off the drive is found. The local path when found,
// else none (the command stays as it was).
std::optional<QString> completeCommand(const QString& command, const QString& root);

// The three lookups above on the drive mounted at root, through the indexes of one task (a menu
// load): a folder is listed at most once for all of them.
class DriveFiles {
public:
    DriveFiles(const QString& root, platform::FolderIndexes& indexes) : root_(root), indexes_(indexes) {}
    std::optional<QString> locate(const QString& driveLess);
    std::optional<QString> find(const QString& drivePath);
    std::optional<QString> complete(const QString& command);

private:
    std::optional<QString> resolve(const QList<QStringView>& parts, qsizetype first, bool folder);

    const QString root_;
    platform::FolderIndexes& indexes_;
};

}  // namespace brisvan
