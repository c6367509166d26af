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

QString findInFolder(const QString& folder, const QString& name) {
    if (!isBareName(name)) return {};
    const QString exact = QDir(folder).filePath(name);
    if (QFileInfo::exists(exact)) return exact;
    return FolderIndex(folder).find(name);
}

FolderIndex::FolderIndex(const QString& folder) : folder_(folder), dir_(folder) {
    const QStringList entries =
        dir_.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& entry : entries) {
        names_.insert(entry);
        QString& first = byFoldedName_[entry.toCaseFolded()];
        if (first.isEmpty() || entry < first) first = entry;
    }
}

QString FolderIndex::find(const QString& name) const {
    if (!isBareName(name)) return {};
    if (names_.contains(name)) return dir_.filePath(name);
    const auto found = byFoldedName_.constFind(name.toCaseFolded());
    return found == byFoldedName_.cend() ? QString() : dir_.filePath(*found);
}

QString findPathInFolder(const QString& folder, const QString& path) {
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = local.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    QString cur = folder;
    for (const QString& part : parts) {
        cur = findInFolder(cur, part);
        if (cur.isEmpty()) return {};
    }
    if (!local.endsWith(QLatin1Char('/'))) return cur;
    return QFileInfo(cur).isDir() ? cur + QLatin1Char('/') : QString();
}

bool liesWithin(const QString& path, const QString& folder) {
    const QString inner = QFileInfo(path).canonicalFilePath();
    const QString outer = QFileInfo(folder).canonicalFilePath();
    if (inner.isEmpty() || outer.isEmpty()) return false;
    if (inner == outer || outer == QLatin1String("/")) return true;
    return inner.startsWith(outer) && inner.at(outer.size()) == QLatin1Char('/');
}

}  // namespace platform
