#pragma once
// How often a folder is opened to be listed, told by the kernel's file events (inotify): looking
// a name up in it (stat) opens nothing, listing it opens the folder itself.
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace testkit {

class FolderListings {
public:
    explicit FolderListings(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Closes are watched too: two opens in a row would be merged into one event.
        if (fd_ < 0 || inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                         IN_OPEN | IN_ACCESS | IN_CLOSE_NOWRITE | IN_ONLYDIR) < 0)
            ADD_FAILURE() << "cannot watch " << folder.toStdString();
    }
    ~FolderListings() {
        if (fd_ >= 0) close(fd_);
    }
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    // The listings since the watch began or since the last call.
    int take() {
        int opens = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0) {
                if (got < 0 && errno != EAGAIN) ADD_FAILURE() << "file events cannot be read";
                return opens;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_Q_OVERFLOW) ADD_FAILURE() << "too many file events to count";
                // The folder itself has no name in its events; its entries do.
                if ((event->mask & IN_OPEN) && (event->mask & IN_ISDIR) && event->len == 0) ++opens;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
};

}  // namespace testkit
