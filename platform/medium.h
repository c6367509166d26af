#pragma once
// The medium a program runs from: the mount point of the file system that holds a folder
// (a disc mounted at /media/cdrom has the root "/media/cdrom"). Drive-relative paths in
// stored files are relative to it.
#include <QString>
#include <QStringList>

namespace platform {

class Volumes {
public:
    virtual ~Volumes() = default;
    // The mount point holding `folder`; "/" when nothing is known.
    virtual QString rootOf(const QString& folder) const = 0;
    // The mount points of the volumes ready for use, in the system's order.
    virtual QStringList mountedRoots() const = 0;
};

Volumes& volumes();
// Installs the volumes (nullptr restores the system's); returns the ones it replaces.
Volumes* installVolumes(Volumes* v);

// The mount point holding `folder`, as the installed volumes answer.
inline QString mediumRootOf(const QString& folder) { return volumes().rootOf(folder); }

}  // namespace platform
