#include "file_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString findInFolder(const QString& folder, const QString& name) {
    // A bare name only: nothing outside the folder, nor the folder itself.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')))
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo::exists(exact)) return exact;
    QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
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
