#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "display.h"

namespace platform {
namespace {

// "[host]:display[.screen]" without the screen; a local connection ("unix:" or none) as ":display".
QString x11Display(const QString& name) {
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) return name;
    QString host = name.left(colon);
    QString number = name.mid(colon + 1);
    if (const qsizetype dot = number.indexOf(QLatin1Char('.')); dot >= 0) number.truncate(dot);
    if (host == QLatin1String("unix")) host.clear();
    return host + QLatin1Char(':') + number;
}

}  // namespace

QString displayLockName(const QString& program, const QString& platformName, const QString& displayName) {
    const QString display = platformName == QLatin1String("xcb") ? x11Display(displayName) : displayName;
    // Percent-encoding keeps the name one file name and two displays two names.
    const QString scope = platformName + QLatin1Char('-') + display;
    return program + QLatin1Char('-') + QString::fromLatin1(QUrl::toPercentEncoding(scope, ":"));
}

QString currentDisplayLockName(const QString& program) {
    return displayLockName(program, QGuiApplication::platformName(), currentDisplayName());
}

SingleInstance::SingleInstance(const QString& name, const QString& folder) {
    QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    path_ = QFile::encodeName(QDir(dir).filePath(name + QStringLiteral(".lock")));
    // A copy that ended lets go of its lock and removes the file; one that opened the file just
    // before tries again on the file that takes its place.
    for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) {
        // Not inherited by the programs the player starts: they must not hold the lock after it ends.
        const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return;
        // A lock of this open file alone: a second open, in this process or another, is refused.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return;
        }
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::stat(path_.constData(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev) {
            fd_ = fd;
        } else {
            ::close(fd);
        }
    }
    if (fd_ < 0) return;
    // Who holds it, in the lines earlier copies of the player read from a lock file: a copy that
    // finds the file with no running process of that name behind it takes the lock over.
    const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n' +
                              QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section(QLatin1Char('/'), -1).toUtf8() +
                              '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                              QSysInfo::bootUniqueId() + '\n';
    if (::ftruncate(fd_, 0) == 0) {
        for (qsizetype done = 0; done < holder.size();) {
            const ssize_t n = ::pwrite(fd_, holder.constData() + done, std::size_t(holder.size() - done), off_t(done));
            if (n <= 0) break;
            done += n;
        }
    }
}

SingleInstance::~SingleInstance() {
    if (fd_ < 0) return;
    // Removed while still held, so that no other copy takes a lock on a file about to go.
    ::unlink(path_.constData());
    ::close(fd_);
}

}  // namespace platform
