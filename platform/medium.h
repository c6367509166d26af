#pragma once
// The medium a program runs from: the mount point of the file system that holds a folder
// (a disc mounted at /media/cdrom has the root "/media/cdrom"). Drive-relative paths in
// stored files are relative to it.
#include <QString>

namespace platform {

// The mount point holding `folder`, or the root a test has set; "/" when nothing is known.
QString mediumRootOf(const QString& folder);

// Makes mediumRootOf answer `root` for every folder; an empty root asks the system again.
void setMediumRootOverride(const QString& root);

}  // namespace platform
