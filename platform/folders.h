#pragma once
// The program folder and the private temporary folder.
#include <QString>
#include <optional>

namespace platform {

// The folder that holds the running executable, unless a test has set another.
QString programFolder();
// Tests: the answer of programFolder() (empty: the real folder); returns the one it replaces.
QString setProgramFolder(QString folder);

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
