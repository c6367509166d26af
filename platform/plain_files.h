#pragma once
// The regular files directly inside a folder, listed and removed without following any link:
// neither the folder nor an entry in it is taken through a symbolic link.
#include <QString>
#include <QStringList>

namespace platform {

// The names of the regular files directly inside `folder`, in no particular order. Links,
// folders and other entries are left out; a folder that is itself a link, or cannot be opened,
// lists nothing.
QStringList regularFileNames(const QString& folder);

enum class RemoveOutcome { Removed, Vanished, NotRegular, Failed };

// Removes `name`, a bare name, from `folder` when it is a regular file there (not a link, not a
// folder). Vanished: nothing of that name is there (any more). NotRegular: a link, folder or
// other entry, left alone; also a name that is not bare. Failed: the folder cannot be opened
// without following a link, or the file system refused.
RemoveOutcome removeRegularFile(const QString& folder, const QString& name);

}  // namespace platform
