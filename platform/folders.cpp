#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <utility>

namespace platform {
namespace {

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

std::optional<QString>& tempFolderOverride() {
    static std::optional<QString> folder;
    return folder;
}

}  // namespace

QString programFolder() {
    if (!programFolderOverride().isEmpty()) return programFolderOverride();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString setProgramFolder(QString folder) { return std::exchange(programFolderOverride(), std::move(folder)); }

QString privateTempFolder() {
    if (tempFolderOverride()) return *tempFolderOverride();
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tintforge-XXXXXX"));
    if (!dir.isValid()) return {};
    return withTrailingSlash(dir.path());
}

std::optional<QString> overridePrivateTempFolder(std::optional<QString> folder) {
    return std::exchange(tempFolderOverride(), std::move(folder));
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    return withTrailingSlash(folder) + name;
}

QString withTrailingSlash(const QString& folder) {
    if (folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

}  // namespace platform
