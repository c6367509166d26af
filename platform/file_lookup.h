#pragma once
#include <QString>

namespace platform {

// The path of a bare file name in a folder: the exact name when it exists, else the first
// entry whose name matches it without regard to letter case; empty when neither exists, and
// for a name that is not bare (a path, "." or "..").
QString findInFolder(const QString& folder, const QString& name);

// The path of a relative path below a folder, its parts separated by '/' or '\' (empty parts
// skipped), each part found as findInFolder finds a bare name. A path ending in a separator
// names a folder: the result then ends in '/'. Empty when a part is missing, "." or "..", and
// for a path without parts. Links are followed: see liesWithin.
QString findPathInFolder(const QString& folder, const QString& path);

// Whether an existing path, once every link in it and in the folder is resolved, is the folder
// or lies below it.
bool liesWithin(const QString& path, const QString& folder);

}  // namespace platform
