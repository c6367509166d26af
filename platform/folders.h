#pragma once
// The program folder and the private temporary folder.
#include <QString>

namespace platform {

// The folder that holds the running executable, unless a test has set another.
QString programFolder();
void setProgramFolder(const QString& folder);

// A folder only this process can use (mode 0700), made on first use and removed at exit.
// The path ends in '/'. Empty when it cannot be made.
QString privateTempFolder();

// Joins a folder and a name with one '/'.
QString joinPath(const QString& folder, const QString& name);

// Makes sure a path names a folder by ending it in '/'.
QString withTrailingSlash(const QString& folder);

}  // namespace platform
