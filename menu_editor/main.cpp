// Menuloom, the menu editor.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "menu_editor/document/editor_settings.h"
#include "menu_editor/windows/mdi_form.h"
#include "menu_editor/windows/menu_name_dialogs.h"
#include "platform/folders.h"

namespace {

// The settings file lies beside the program; where that folder cannot be written, in the
// user's configuration folder.
QString settingsPath(const QString& editorFolder) {
    // The settings file name is derived from the program's own file path.
    const QString name = menuloom::editorSettingsName(QCoreApplication::applicationFilePath());
    if (QFileInfo(editorFolder).isWritable()) return platform::joinPath(editorFolder, name);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The configuration folder may not exist yet, so it is created before the path is handed on.
    QDir().mkpath(config);
    return platform::joinPath(config, name);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Menuloom"));
    const QString folder = QDir::cleanPath(platform::programFolder());
    // The dialogs are declared before the window, so they are destroyed after it and the pointer
    // in env stays valid for the window's whole life.
    menuloom::StandardMenuNameDialogs nameDialogs;
    menuloom::EditorEnvironment env{folder, settingsPath(folder), platform::privateTempFolder(), &nameDialogs,
                                    nullptr};
    menuloom::MDIForm1 window(env);
    // Pending events are processed so the maximised window appears before start does its work.
    window.showMaximized();
    QCoreApplication::processEvents();
    // All arguments after the program name are joined with single blanks, so a path the shell
    // split at its spaces arrives as one string.
    window.start(app.arguments().mid(1).join(QLatin1Char(' ')));
    return app.exec();
}
