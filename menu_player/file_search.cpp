/*
 * Finds a file on the player's medium by the last '\'-separated part of a path. It looks first in
 * the player's folder, then at shortened forms of the path through locateOnDrive, then by a
 * breadth-first walk of the medium. Each hit must be a regular file, and a hit from fileIn must
 * also lie within root.
 */
#include "file_search.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <sys/stat.h>

#include "platform/file_lookup.h"
#include "player_files.h"

namespace brisvan {
namespace {

std::optional<dev_t> deviceOf(const QString& path) {
    struct stat st {};
    // lstat reports a link's own device, not its target's. A path that cannot be read gives none,
    // and since none never equals the root's device, walk skips such folders.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return st.st_dev;
}

// A file of that name in the folder that, its links resolved, lies on the medium.
std::optional<QString> fileIn(const QString& folder, const QString& name, const QString& root) {
    const QString p = platform::findInFolder(folder, name);
    if (p.isEmpty() || !QFileInfo(p).isFile() || !platform::liesWithin(p, root)) return std::nullopt;
    return p;
}

std::optional<QString> walk(const QString& root, const QString& name, const SearchLimits& limits) {
    const auto rootDevice = deviceOf(root);
    if (!rootDevice) return std::nullopt;
    std::deque<QString> folders{root};
    int read = 0;
    // Root counts as the first folder read; the walk stops once maxFolders folders are read, even
    // with folders still queued.
    while (!folders.empty() && read < limits.maxFolders) {
        const QString folder = folders.front();
        folders.pop_front();
        ++read;
        if (auto hit = fileIn(folder, name, root)) return hit;
        const QDir dir(folder);
        for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
            if (sub.startsWith(QLatin1Char('.'))) continue;
            const QString path = dir.filePath(sub);
            if (QFileInfo(path).isSymLink() || deviceOf(path) != rootDevice) continue;
            folders.push_back(path);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> searchFolders(const QString& driveLess, const QString& playerFolder, const QString& root,
                                     SearchLimits limits) {
    const qsizetype last = driveLess.lastIndexOf(QLatin1Char('\\'));
    // With no backslash, lastIndexOf gives -1 and the whole string is the name.
    const QString name = driveLess.mid(last + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return std::nullopt;
    if (auto hit = fileIn(playerFolder, name, root)) return hit;
    // A candidate too long for a local path is not made: a long path would otherwise be copied
    // again for every one of its folders.
    const auto fits = [&root](qsizetype length) { return root.size() + length <= kLongestLocalPath; };
    for (qsizetype i = driveLess.indexOf(QLatin1Char('\\')); i >= 0; i = driveLess.indexOf(QLatin1Char('\\'), i + 1)) {
        for (const bool leading : {true, false}) {
            // For "a\b\c.exe", the backslash at 1 tries "a\c.exe" then "\b\c.exe"; the one at 3
            // tries "a\b\c.exe" then "\c.exe".
            if (!fits(leading ? i + 1 + name.size() : driveLess.size() - i)) continue;
            const auto hit = locateOnDrive(root, leading ? driveLess.left(i + 1) + name : driveLess.mid(i));
            if (hit && QFileInfo(*hit).isFile()) return hit;
        }
    }
    if (QDir::cleanPath(root) == QLatin1String("/")) return std::nullopt;
    return walk(root, name, limits);
}

}  // namespace brisvan
