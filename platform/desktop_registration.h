#pragma once
// Registering a program and its file types with a freedesktop desktop: a MIME type for each
// file type and a desktop entry that opens them with the program.
#include <QString>
#include <functional>
#include <vector>

namespace platform {

struct DesktopFileType {
    QString mimeType;  // "application/x-…"
    QString comment;   // shown by file managers
    QString glob;      // "*.ext", matched without regard to case
};

struct DesktopProgram {
    QString id;          // base name of the .xml and .desktop files
    QString name;
    QString comment;
    QString categories;  // "Graphics;"
    std::vector<DesktopFileType> fileTypes;
};

// The user's data folder ($XDG_DATA_HOME), or the folder a test has set.
QString desktopDataFolder();
QString setDesktopDataFolder(QString folder);  // returns the folder it replaces

// The files' contents, as written below.
QByteArray mimePackageXml(const DesktopProgram& program);
QByteArray desktopEntry(const DesktopProgram& program, const QString& exePath);

// Writes mime/packages/<id>.xml and applications/<id>.desktop under dataFolder for the
// program at exePath.
bool registerDesktopProgram(const QString& dataFolder, const DesktopProgram& program, const QString& exePath);

// Asks the desktop's tools, where present, to take in the MIME types and desktop entries under
// dataFolder. They run detached, their output discarded, unless a test has set another refresh.
void refreshDesktopCaches(const QString& dataFolder);
using DesktopCacheRefresh = std::function<void(const QString& dataFolder)>;
// Empty: the desktop's tools. Returns the refresh it replaces.
DesktopCacheRefresh setDesktopCacheRefresh(DesktopCacheRefresh refresh);

}  // namespace platform
