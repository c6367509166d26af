#pragma once
#include <QString>

namespace platform {

// The path of a bare file name in a folder: the exact name when it exists, else the first
// entry whose name matches it without regard to letter case; empty when neither exists, and
// for a name that is not bare (a path, "." or "..").
QString findInFolder(const QString& folder, const QString& name);

}  // namespace platform
