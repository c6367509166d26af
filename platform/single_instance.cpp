#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <sys/file.h>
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
    const QByteArray path = QFile::encodeName(QDir(dir).filePath(name + QStringLiteral(".lock")));
    // Not inherited by the programs the player starts: they must not hold the lock after it ends.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // A lock of this open file alone: a second open, in this process or another, is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
