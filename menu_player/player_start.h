#pragma once
// The start of the player: its folder, its command line, the default menu and the first window.
#include <QStringList>

namespace brisvan {

class frmMenu;

// Starts the player with its command-line arguments (the program first). Returns the first menu
// window, shown, or null when the player ends before its event loop (no default menu, another
// copy running, a load that failed).
frmMenu* startPlayer(const QStringList& arguments, bool firstInstance);

}  // namespace brisvan
