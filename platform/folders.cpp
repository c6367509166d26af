/*
 * Answers where the program lives, where it keeps settings and user files, and where it may put
 * private temporary files. Each answer has a test override held in a function-local static.
 * programFolder and privateTempFolder consult their override first. chooseUserFolders picks
 * between a portable layout beside the program and the standard per-user folders, which
 * userFolders supplies.
 */
#include "folders.h"

#include "program_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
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
    // The program's own folder, also when the dynamic loader was started on it by hand.
    if (QCoreApplication::instance()) return QFileInfo(runningProgramFile()).path();
    return QDir::currentPath();
}

QString setProgramFolder(QString folder) { return std::exchange(programFolderOverride(), std::move(folder)); }

UserFolders chooseUserFolders(const QString& programFolder, const QStringList& subfolders,
                              const QString& configFolder, const QString& dataFolder) {
    const QFileInfo folder(programFolder);
    // The program folder must be writable. A named sub-folder then blocks the portable choice only
    // when something that is not a folder takes its name, such as a plain file called "templates".
    bool portable = folder.isDir() && folder.isWritable();
    for (const QString& sub : subfolders) {
        const QFileInfo kept(joinPath(programFolder, sub));
        portable = portable && (kept.isDir() || !kept.exists());
    }
    if (portable) return {programFolder, programFolder, true};
    return {configFolder, dataFolder, false};
}

UserFolders userFolders(const QString& programFolder, const QStringList& subfolders) {
    return chooseUserFolders(programFolder, subfolders,
                             QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString privateTempFolder() {
    if (tempFolderOverride()) return *tempFolderOverride();
    // Made once, on the first call without an override. QTemporaryDir replaces the X's with random
    // characters and removes the folder when the static is destroyed at exit. If making it failed,
    // every later call returns empty as well.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tintforge-XXXXXX"));
    if (!dir.isValid()) return {};
    return withTrailingSlash(dir.path());
}

std::optional<QString> overridePrivateTempFolder(std::optional<QString> folder) {
    return std::exchange(tempFolderOverride(), std::move(folder));
}

QString joinPath(const QString& folder, const QString& name) {
    // Checked first because withTrailingSlash would turn an empty folder into "/" and make the
    // name absolute.
    if (folder.isEmpty()) return name;
    return withTrailingSlash(folder) + name;
}

QString withTrailingSlash(const QString& folder) {
    if (folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

}  // namespace platform
