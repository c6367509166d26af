#pragma once
#include <QDir>
#include <QHash>
#include <QSet>
#include <QString>

namespace platform {

// The path of a bare file name in a folder: the exact name when it exists, else the first
// entry whose name matches it without regard to letter case; empty when neither exists, and
// for a name that is not bare (a path, "." or "..").
QString findInFolder(const QString& folder, const QString& name);

// The entries of a folder, listed once when the index is made, looked up as findInFolder looks
// a name up: many names are found in one walk of the folder rather than one walk each.
class FolderIndex {
public:
    explicit FolderIndex(const QString& folder);
    // The folder as given.
    const QString& folder() const { return folder_; }
    // The path of a bare name as findInFolder would have found it when the folder was listed.
    QString find(const QString& name) const;

private:
    QString folder_;
    QDir dir_;
    QSet<QString> names_;
    QHash<QString, QString> byFoldedName_;  // the first name in name order of each case-folded name
};

// The path of a relative path below a folder, its parts separated by '/' or '\' (empty parts
// skipped), each part found as findInFolder finds a bare name. A path ending in a separator
// names a folder: the result then ends in '/'. Empty when a part is missing, "." or "..", and
// for a path without parts. Links are followed: see liesWithin.
QString findPathInFolder(const QString& folder, const QString& path);

// Whether an existing path, once every link in it and in the folder is resolved, is the folder
// or lies below it.
bool liesWithin(const QString& path, const QString& folder);

}  // namespace platform
