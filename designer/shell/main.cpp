/*
 * Starts the designer: it sets the application's name and version, builds the Designer from the
 * command-line text and runs the event loop. Because quitting on the last closed window is off,
 * closing the splash or any single window does not end the program.
 */
#include <QApplication>

#include "designer/shell/command_line.h"
#include "designer/shell/frm_main.h"
#include "designer/program_info.h"
#include "designer/shell/startup.h"
#include "platform/memory_reuse.h"
#include "platform/startup_mark.h"

int main(int argc, char** argv) {
    platform::keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(tintforge::kProgramTitle);
    QApplication::setApplicationVersion(tintforge::versionText());
    QApplication::setQuitOnLastWindowClosed(false);
    platform::markFirstWindowShown(&app);
    tintforge::Designer designer = tintforge::Main(tintforge::commandTextFromArguments(QApplication::arguments()));
    return QApplication::exec();
}
