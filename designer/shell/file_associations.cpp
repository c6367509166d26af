#include "file_associations.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "platform/safe_file.h"

namespace tintforge {
namespace {

QString& dataFolderOverride() {
    static QString folder;
    return folder;
}

// Quotes an argument of an Exec line as desktop entries want it.
QString execQuoted(const QString& path) {
    QString escaped = path;
    for (const char* c : {"\\", "\"", "`", "$"}) escaped.replace(QLatin1String(c), QLatin1String("\\") + QLatin1String(c));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

const char* kMimeXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-tintforge-template">
    <comment>Tintforge Template</comment>
    <glob pattern="*.tpl" case-sensitive="false"/>
  </mime-type>
  <mime-type type="application/x-tintforge-effect">
    <comment>Tintforge Effect Setting</comment>
    <glob pattern="*.efx" case-sensitive="false"/>
  </mime-type>
</mime-info>
)";

}  // namespace

QString desktopDataFolder() {
    if (!dataFolderOverride().isEmpty()) return dataFolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void setDesktopDataFolder(const QString& folder) { dataFolderOverride() = folder; }

bool writeDesktopAssociations(const QString& dataFolder, const QString& exePath) {
    const QDir root(dataFolder);
    if (!root.mkpath(QStringLiteral("mime/packages")) || !root.mkpath(QStringLiteral("applications"))) return false;
    const QString desktop = QStringLiteral(
                                "[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Tintforge\n"
                                "Comment=Skin designer for CD start-up menus\n"
                                "Exec=%1 %f\n"
                                "MimeType=application/x-tintforge-template;application/x-tintforge-effect;\n"
                                "Terminal=false\n"
                                "Categories=Graphics;\n")
                                .arg(execQuoted(exePath));
    const bool ok = platform::writeFileSafely(root.filePath(QStringLiteral("mime/packages/tintforge.xml")), kMimeXml).ok &&
                    platform::writeFileSafely(root.filePath(QStringLiteral("applications/tintforge.desktop")),
                                              desktop.toUtf8()).ok;
    if (!ok) return false;
    // The desktop reads its caches, not the files: refresh them when the tools are there.
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mimeTool.isEmpty()) QProcess::startDetached(mimeTool, {root.filePath(QStringLiteral("mime"))});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty()) QProcess::startDetached(desktopTool, {root.filePath(QStringLiteral("applications"))});
    return true;
}

}  // namespace tintforge
