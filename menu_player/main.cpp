// Brisvan, the menu player.
#include <QApplication>
#include <QPointer>

#include "frm_menu.h"
#include "platform/display.h"
#include "platform/program_file.h"
#include "platform/single_instance.h"
#include "platform/startup_mark.h"
#include "player_start.h"

int main(int argc, char** argv) {
    platform::followQtConfBesideProgram();
    const bool chosenHere = platform::preferX11ForShapedWindows();
    QApplication app(argc, argv);
    if (chosenHere) qunsetenv("QT_QPA_PLATFORM");
    app.setApplicationName(QStringLiteral("Brisvan"));
    platform::markFirstWindowShown(&app);
    const platform::SingleInstance instance(platform::currentDisplayLockName(QStringLiteral("brisvan")));
    brisvan::PlayerState state;
    QPointer<brisvan::frmMenu> window = brisvan::startPlayer(state, app.arguments(), instance.isFirst());
    if (!window) return 0;
    QObject::connect(window, &brisvan::frmMenu::playerEnds, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    const int rc = app.exec();
    delete window.data();
    return rc;
}
