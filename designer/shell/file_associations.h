#pragma once
// The designer's two file types on a freedesktop desktop: a MIME type for each extension and
// a desktop entry that opens them with the designer.
#include <QString>

namespace tintforge {

// The user's data folder ($XDG_DATA_HOME), or the folder a test has set.
QString desktopDataFolder();
void setDesktopDataFolder(const QString& folder);

// Writes mime/packages/tintforge.xml and applications/tintforge.desktop under dataFolder
// for the program at exePath, then asks the desktop's tools, where present, to take them in.
bool writeDesktopAssociations(const QString& dataFolder, const QString& exePath);

}  // namespace tintforge
