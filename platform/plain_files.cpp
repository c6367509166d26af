/*
 * Lists and removes the regular files of one folder by opening the folder itself once with
 * O_NOFOLLOW and then naming each entry relative to that descriptor, so neither the folder nor an
 * entry is reached through a symbolic link. Both functions open a FolderHandle, look at each entry
 * with fstatat without following links, and act only on entries whose mode is S_ISREG.
 */
#include "platform/plain_files.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The folder opened as itself: a link in its place is refused.
class FolderHandle {
public:
    // O_DIRECTORY makes the open fail for anything that is not a folder and O_NOFOLLOW makes it
    // fail when the folder's own last component is a link; fd_ is then negative, which callers
    // check through fd().
    explicit FolderHandle(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
    ~FolderHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int fd() const { return fd_; }
    // The descriptor for a directory stream, which then owns it.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// A bare name cannot reach outside the folder: "." and ".." and any slash are refused, and a NUL
// would cut the encoded name short before unlinkat sees it.
bool isBareName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

}  // namespace

QStringList regularFileNames(const QString& folder) {
    QStringList names;
    FolderHandle handle(folder);
    if (handle.fd() < 0) return names;
    const int fd = handle.fd();
    DIR* dir = ::fdopendir(fd);
    if (!dir) return names;
    // fdopendir now owns the descriptor and closedir closes it; without release the handle's
    // destructor would close it a second time.
    handle.release();
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        // An entry removed between readdir and fstatat is skipped; "." and ".." are folders, so
        // they never reach the list.
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // vanished
        if (S_ISREG(st.st_mode)) names << QFile::decodeName(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

RemoveOutcome removeRegularFile(const QString& folder, const QString& name) {
    if (!isBareName(name)) return RemoveOutcome::NotRegular;
    FolderHandle handle(folder);
    if (handle.fd() < 0) return RemoveOutcome::Failed;
    const QByteArray encoded = QFile::encodeName(name);
    struct stat st {};
    if (::fstatat(handle.fd(), encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? RemoveOutcome::Vanished : RemoveOutcome::Failed;
    if (!S_ISREG(st.st_mode)) return RemoveOutcome::NotRegular;
    if (::unlinkat(handle.fd(), encoded.constData(), 0) != 0)
        return errno == ENOENT ? RemoveOutcome::Vanished : RemoveOutcome::Failed;
    return RemoveOutcome::Removed;
}

}  // namespace platform
