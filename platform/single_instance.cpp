#include "single_instance.h"

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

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
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(name + QStringLiteral(".lock")));
    lock_->setStaleLockTime(0);  // stale only when its process is gone
    first_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

}  // namespace platform
