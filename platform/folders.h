#pragma once
// The program folder, where a program keeps what it writes, and the private temporary folder.
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The folder that holds the running executable, unless a test has set another.
QString programFolder();
// Tests: the answer of programFolder() (empty: the real folder); returns the one it replaces.
QString setProgramFolder(QString folder);

// Where a program keeps its settings file and its user folders (templates, effects, exports).
struct UserFolders {
    QString settings;
    QString files;
    bool portable = false;  // both are the program folder
};
// The program folder for both when it is a folder this process can write in and each of the
// named sub-folders in it is a folder or absent (a portable copy); else configFolder for the
// settings and dataFolder for the files.
UserFolders chooseUserFolders(const QString& programFolder, const QStringList& subfolders,
                              const QString& configFolder, const QString& dataFolder);
// The same against the user's configuration and data folders of this application (XDG).
UserFolders userFolders(const QString& programFolder, const QStringList& subfolders = {});

// A folder only this process can use (mode 0700), made on first use and removed at exit.
// The path ends in '/'. Empty when it cannot be made.
QString privateTempFolder();
// Tests: the answer of privateTempFolder() (empty: the folder could not be made); nullopt
// restores the real folder. Returns the override it replaces.
std::optional<QString> overridePrivateTempFolder(std::optional<QString> folder);

// Joins a folder and a name with one '/'.
QString joinPath(const QString& folder, const QString& name);

// Makes sure a path names a folder by ending it in '/'.
QString withTrailingSlash(const QString& folder);

}  // namespace platform
