#pragma once
#include <QDir>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>
#include <functional>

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

// The lookups of one task (a menu load): names found as findInFolder finds them, the exact name
// first, but each folder listed at most once, when a name is first not there in its own letter
// case, and each answer kept for as long as the indexes live.
class FolderIndexes {
public:
    QString find(const QString& folder, const QString& name);
    // findPathInFolder, each part found by find.
    QString findPath(const QString& folder, const QString& path, const QString& floor = {});

private:
    QHash<QString, FolderIndex> indexes_;  // by folder as given
    QHash<QString, QString> answers_;      // by folder, NUL and name
};

// The path of a relative path below a folder, its parts separated by '/' or '\' (empty parts
// skipped), each part found as findInFolder finds a bare name. "." is the folder it stands in;
// ".." the folder above, never above `floor` (a folder holding `folder`; by default `folder`
// itself). ".." undoes the part before it as written, whatever link that part was. A path ending
// in a separator names a folder: the result then ends in '/'. Empty when a part is missing or
// would go above the floor, and for a path that names `folder` itself. Links are followed: see
// liesWithin.
QString findPathInFolder(const QString& folder, const QString& path, const QString& floor = {});

// Finds one bare name in a folder, as findInFolder does.
using NameFinder = std::function<QString(const QString& folder, const QString& name)>;
// The walk of findPathInFolder over parts already split, each name found by `find`: the path
// reached, or empty when a part is missing or would go above the floor.
QString walkParts(const QString& folder, const QList<QStringView>& parts, const QString& floor,
                  const NameFinder& find);

// Whether an existing path, once every link in it and in the folder is resolved, is the folder
// or lies below it.
bool liesWithin(const QString& path, const QString& folder);

}  // namespace platform
