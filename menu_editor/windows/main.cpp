// Menuloom, the menu editor.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>

#include "menu_editor/document/editor_settings.h"
#include "menu_editor/document/help_pages.h"
#include "menu_editor/windows/editor_windows.h"
#include "menu_editor/windows/frm_splash.h"
#include "menu_editor/windows/menu_name_dialogs.h"
#include "menu_editor/windows/splash_art.h"
#include "platform/folders.h"
#include "platform/key_store.h"
#include "platform/program_file.h"
#include "platform/startup_mark.h"

namespace {

// The settings file lies beside the program; where that folder cannot be written, in the
// user's configuration folder.
QString settingsPath(const QString& editorFolder) {
    const QString name = menuloom::editorSettingsName(platform::runningProgramFile());
    const QString folder = platform::userFolders(editorFolder).settings;
    QDir().mkpath(folder);
    return platform::joinPath(folder, name);
}

}  // namespace

int main(int argc, char** argv) {
    platform::followQtConfBesideProgram();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Menuloom"));
    platform::markFirstWindowShown(&app);
    app.setWindowIcon(QIcon(QPixmap::fromImage(menuloom::drawEditorIcon())));
    // The splash shows first: it needs nothing of the windows built after it.
    auto* splash = new menuloom::frmSplash;
    splash->show();
    QCoreApplication::processEvents();
    const QString folder = QDir::cleanPath(platform::programFolder());
    menuloom::StandardMenuNameDialogs nameDialogs;
    menuloom::EditorWindows windows(folder, settingsPath(folder), platform::privateTempFolder(), &nameDialogs,
                                    menuloom::siteAddressSetting(platform::KeyStore::instance()));
    menuloom::MDIForm1& window = windows.form();
    window.showStartupSplash(splash);
    window.showMaximized();
    QCoreApplication::processEvents();
    window.armStartupSplash(3000);
    window.start(app.arguments().mid(1).join(QLatin1Char(' ')));
    return app.exec();
}
