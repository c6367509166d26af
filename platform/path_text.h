#pragma once
// Paths as stored text: split at the last '/' or '\', whichever comes later.
#include <QString>

namespace platform {

// The text after the last '/' or '\'; the whole path when it holds neither.
QString fileNameOf(const QString& path);
// The text up to and with the last '/' or '\'; empty when the path holds neither.
QString folderOf(const QString& path);

}  // namespace platform
