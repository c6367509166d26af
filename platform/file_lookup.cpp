/*
 * Finds files by name in a folder the way a case-insensitive file system would, on top of an exact
 * lookup. FolderIndexes caches the lookups of one task. Its find tries the exact path first, and
 * only then lists the folder once into a FolderIndex, which holds the exact names and the least
 * name for each case-folded name. Every answer, empty ones included, is remembered by folder and
 * name. walkParts steps a split relative path through such a finder, doing "." and ".." textually
 * above a floor.
 */
#include "file_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

// A bare name only: nothing outside the folder, nor the folder itself.
bool isBareName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'));
}

}  // namespace

// A fresh FolderIndexes is made for each call, so nothing found here is kept for the next call.
QString findInFolder(const QString& folder, const QString& name) { return FolderIndexes().find(folder, name); }

QString FolderIndexes::find(const QString& folder, const QString& name) {
    if (!isBareName(name)) return {};
    // The NUL separator keeps folder "ab" with name "c" apart from folder "a" with name "bc".
    const QString key = folder + QChar(u'\0') + name;
    if (const auto answer = answers_.constFind(key); answer != answers_.cend()) return *answer;
    QString found = QDir(folder).filePath(name);
    // The folder is listed only when the exact name is absent. An empty answer is stored too, so a
    // file made later is not seen while these indexes live.
    if (!QFileInfo::exists(found)) {
        auto index = indexes_.constFind(folder);
        if (index == indexes_.cend()) index = indexes_.emplace(folder, folder);
        found = index->find(name);
    }
    return *answers_.insert(key, found);
}

FolderIndex::FolderIndex(const QString& folder) : folder_(folder), dir_(folder) {
    const QStringList entries =
        dir_.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& entry : entries) {
        names_.insert(entry);
        QString& first = byFoldedName_[entry.toCaseFolded()];
        // The listing is unsorted, so the least name by code unit wins. Of "Readme" and "README",
        // "README" is kept because 'E' sorts before 'e'.
        if (first.isEmpty() || entry < first) first = entry;
    }
}

QString FolderIndex::find(const QString& name) const {
    if (!isBareName(name)) return {};
    if (names_.contains(name)) return dir_.filePath(name);
    const auto found = byFoldedName_.constFind(name.toCaseFolded());
    return found == byFoldedName_.cend() ? QString() : dir_.filePath(*found);
}

namespace {

// Strips every trailing '/' but keeps the root: "/a//" gives "/a", and "/" stays "/".
QString withoutTrailingSlash(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) f.chop(1);
    return f;
}

}  // namespace

QString walkParts(const QString& folder, const QList<QStringView>& parts, const QString& floor,
                  const NameFinder& find) {
    const QString start = withoutTrailingSlash(folder);
    const QString bottom = floor.isEmpty() ? start : withoutTrailingSlash(floor);
    // The floor is the start folder or lies above it as written; anything else keeps the walk
    // in the start folder.
    const QString below = bottom == QLatin1String("/") ? bottom : bottom + QLatin1Char('/');
    // Example: folder "/a/b/c" with floor "/a" lets ".." climb to "/a". Floor "/x" does not hold
    // the folder, so ".." may not go above "/a/b/c".
    const QString lowest = start == bottom || start.startsWith(below) ? bottom : start;
    QString cur = start;
    for (const QStringView part : parts) {
        if (part.isEmpty() || part == u".") continue;
        if (part == u"..") {
            if (cur == lowest) return {};
            const qsizetype slash = cur.lastIndexOf(QLatin1Char('/'));
            // ".." cuts the last part as written: "/a/b" gives "/a", and "/a" gives the root.
            cur = slash <= 0 ? QStringLiteral("/") : cur.left(slash);
            continue;
        }
        cur = find(cur, part.toString());
        if (cur.isEmpty()) return {};
    }
    return cur;
}

QString findPathInFolder(const QString& folder, const QString& path, const QString& floor) {
    return FolderIndexes().findPath(folder, path, floor);
}

QString FolderIndexes::findPath(const QString& folder, const QString& path, const QString& floor) {
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString cur = walkParts(folder, QStringView(local).split(QLatin1Char('/')), floor,
                                  [this](const QString& f, const QString& n) { return find(f, n); });
    // A path such as "." or "x/.." ends where it began and so names the folder itself.
    if (cur.isEmpty() || cur == withoutTrailingSlash(folder)) return {};
    if (!local.endsWith(QLatin1Char('/'))) return cur;
    // A trailing separator left an empty last part, which the walk skipped. The result must then
    // be a folder.
    return QFileInfo(cur).isDir() ? cur + QLatin1Char('/') : QString();
}

bool liesWithin(const QString& path, const QString& folder) {
    const QString inner = QFileInfo(path).canonicalFilePath();
    const QString outer = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a missing path or folder gives
    // false.
    if (inner.isEmpty() || outer.isEmpty()) return false;
    if (inner == outer || outer == QLatin1String("/")) return true;
    // Checking the character after the prefix keeps "/a/bc" from counting as inside "/a/b".
    return inner.startsWith(outer) && inner.at(outer.size()) == QLatin1Char('/');
}

}  // namespace platform
