#pragma once
// The designer's two file types on a freedesktop desktop: a MIME type for each extension and
// a desktop entry that opens them with the designer.
#include <QString>

#include "platform/desktop_registration.h"

namespace tintforge {

using platform::desktopDataFolder;
using platform::refreshDesktopCaches;
using platform::setDesktopCacheRefresh;
using platform::setDesktopDataFolder;

// The designer and its template and effects files.
platform::DesktopProgram tintforgeDesktopProgram();

// Writes mime/packages/tintforge.xml and applications/tintforge.desktop under dataFolder
// for the program at exePath.
bool writeDesktopAssociations(const QString& dataFolder, const QString& exePath);

}  // namespace tintforge
