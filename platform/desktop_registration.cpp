/*
 * Registers a program with a freedesktop desktop. mimePackageXml and desktopEntry build the two
 * files' contents, registerDesktopProgram writes them under the data folder, and
 * refreshDesktopCaches runs the desktop's cache tools over them. The data folder and the cache
 * refresh each live in a function-local static that a test can replace. An empty value falls back
 * to the standard location or the real tools.
 */
#include "desktop_registration.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

#include "safe_file.h"

namespace platform {
namespace {

QString& dataFolderOverride() {
    static QString folder;
    return folder;
}

DesktopCacheRefresh& cacheRefreshOverride() {
    static DesktopCacheRefresh refresh;
    return refresh;
}

// Starts a desktop tool on its own; what it prints is of no use to the program's user.
void startToolQuietly(const QString& name, const QString& folder) {
    // A tool that is not on the PATH is skipped, and nothing reports it.
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty()) return;
    QProcess process;
    process.setProgram(tool);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Detached, the tool outlives the local QProcess, and the caller does not wait for it.
    process.startDetached();
}

// Quotes an argument of an Exec line as desktop entries want it.
QString execQuoted(const QString& path) {
    QString escaped = path;
    // The backslash is escaped first, so the backslashes added for the other characters are not
    // doubled. For example, /opt/my $dir becomes "/opt/my \$dir".
    for (const char* c : {"\\", "\"", "`", "$"}) escaped.replace(QLatin1String(c), QLatin1String("\\") + QLatin1String(c));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString xmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

QString desktopDataFolder() {
    // An override counts only when it is non-empty, so setting an empty folder brings back the
    // standard location.
    if (!dataFolderOverride().isEmpty()) return dataFolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString setDesktopDataFolder(QString folder) { return std::exchange(dataFolderOverride(), std::move(folder)); }

QByteArray mimePackageXml(const DesktopProgram& program) {
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    // Each file type gets its own mime-type entry, and all three texts are XML-escaped so that a
    // comment containing & or < stays valid.
    for (const DesktopFileType& type : program.fileTypes)
        xml += QStringLiteral(
                   "  <mime-type type=\"%1\">\n"
                   "    <comment>%2</comment>\n"
                   "    <glob pattern=\"%3\" case-sensitive=\"false\"/>\n"
                   "  </mime-type>\n")
                   .arg(xmlEscaped(type.mimeType), xmlEscaped(type.comment), xmlEscaped(type.glob));
    xml += QStringLiteral("</mime-info>\n");
    return xml.toUtf8();
}

QByteArray desktopEntry(const DesktopProgram& program, const QString& exePath) {
    QString mimeTypes;
    for (const DesktopFileType& type : program.fileTypes) mimeTypes += type.mimeType + QLatin1Char(';');
    // %f lets the desktop pass one file to open. Only the executable path is quoted; the name,
    // comment and categories go in as given.
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=%1\n"
               "Comment=%2\n"
               "Exec=%3 %f\n"
               "MimeType=%4\n"
               "Terminal=false\n"
               "Categories=%5\n")
        .arg(program.name, program.comment, execQuoted(exePath), mimeTypes, program.categories)
        .toUtf8();
}

bool registerDesktopProgram(const QString& dataFolder, const DesktopProgram& program, const QString& exePath) {
    const QDir root(dataFolder);
    // If either folder cannot be created, false is returned before anything is written.
    if (!root.mkpath(QStringLiteral("mime/packages")) || !root.mkpath(QStringLiteral("applications"))) return false;
    // && stops at the first failed write, so a failed MIME file leaves the desktop entry
    // unwritten. A failed entry, however, keeps the MIME file already written.
    const bool ok =
        writeFileSafely(root.filePath(QStringLiteral("mime/packages/%1.xml").arg(program.id)), mimePackageXml(program)).ok &&
        writeFileSafely(root.filePath(QStringLiteral("applications/%1.desktop").arg(program.id)),
                        desktopEntry(program, exePath)).ok;
    return ok;
}

void refreshDesktopCaches(const QString& dataFolder) {
    if (cacheRefreshOverride()) {
        cacheRefreshOverride()(dataFolder);
        return;
    }
    // The desktop reads its caches, not the files.
    const QDir root(dataFolder);
    startToolQuietly(QStringLiteral("update-mime-database"), root.filePath(QStringLiteral("mime")));
    startToolQuietly(QStringLiteral("update-desktop-database"), root.filePath(QStringLiteral("applications")));
}

DesktopCacheRefresh setDesktopCacheRefresh(DesktopCacheRefresh refresh) {
    return std::exchange(cacheRefreshOverride(), std::move(refresh));
}

}  // namespace platform
