// Brisvan, the menu player.
#include <QApplication>

#include "frm_menu.h"
#include "platform/display.h"
#include "platform/program_file.h"
#include "platform/single_instance.h"
#include "platform/startup_mark.h"
#include "player_start.h"

int main(int argc, char** argv) {
    platform::followQtConfBesideProgram();
    // Only when chosenHere is true is QT_QPA_PLATFORM cleared, and only after QApplication has
    // been constructed.
    const bool chosenHere = platform::preferX11ForShapedWindows();
    QApplication app(argc, argv);
    if (chosenHere) qunsetenv("QT_QPA_PLATFORM");
    app.setApplicationName(QStringLiteral("Brisvan"));
    platform::markFirstWindowShown(&app);
    // The lock is named for the current display, and whether this instance is the first is handed
    // to runPlayer.
    const platform::SingleInstance instance(platform::currentDisplayLockName(QStringLiteral("brisvan")));
    brisvan::PlayerState state;
    return brisvan::runPlayer(state, app.arguments(), instance.isFirst());
}
