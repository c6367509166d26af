#pragma once
// The program folder and the private temporary folder.
#include <QString>
#include <optional>

namespace platform {

// The folder that holds the running executable, unless a test has set another.
QString programFolder();
void setProgramFolder(const QString& folder);

// A folder only this process can use (mode 0700), made on first use and removed at exit.
// The path ends in '/'. Empty when it cannot be made.
QString privateTempFolder();
// Tests: the answer of privateTempFolder() (empty: the folder could not be made); nullopt
// restores the real folder.
void overridePrivateTempFolder(std::optional<QString> folder);

// Joins a folder and a name with one '/'.
QString joinPath(const QString& folder, const QString& name);

// Makes sure a path names a folder by ending it in '/'.
QString withTrailingSlash(const QString& folder);

}  // namespace platform
