#pragma once
// Looking for a file that is not where a button command says, on the player's own medium.
#include <QString>
#include <optional>

namespace brisvan {

struct SearchLimits {
    int maxFolders = 5000;  // folders read by the walk before it gives up
};

// A file named like the last part of driveLess ('\'-separated, below the medium mounted at root):
// first in the player's folder, then at the path with leading or trailing folders dropped, then
// breadth first through the medium's folders. A file found that a link takes off the medium is
// passed over. The walk reads at most limits.maxFolders folders,
// follows no symbolic link, stays on root's file system and never runs when root is "/". It only
// reads. The local path found, or none.
std::optional<QString> searchFolders(const QString& driveLess, const QString& playerFolder, const QString& root,
                                     SearchLimits limits = {});

}  // namespace brisvan
