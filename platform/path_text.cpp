/*
 * Splits a path at its last separator, and the two parts together give the path back: "a\b/c.txt"
 * gives "a\b/" and "c.txt".
 */
#include "path_text.h"

#include <algorithm>

namespace platform {
namespace {

qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

}  // namespace

QString fileNameOf(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString folderOf(const QString& path) { return path.left(lastSeparator(path) + 1); }

}  // namespace platform
