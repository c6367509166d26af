#pragma once
// The start of the player: its folder, its command line, the default menu and the first window;
// then its event loop until it ends.
#include <QStringList>
#include <QTextStream>

namespace brisvan {

class frmMenu;
struct PlayerState;

// Starts the player with its command-line arguments (the program first), filling the player's
// state, which must outlive every menu window. Returns the first menu
// window, shown, or null when the player ends before its event loop (no default menu, another
// copy running on this display, a load that failed, its last window gone). Why another copy makes
// this one end goes to errors (null: standard error).
frmMenu* startPlayer(PlayerState& state, const QStringList& arguments, bool firstInstance, QTextStream* errors = nullptr);

// Runs the application's event loop until the player has ended, then deletes the menu windows
// left. Returns the program's exit status.
int runUntilPlayerEnds(PlayerState& state);

// The player's whole run, as main runs it: the start, then the event loop until the player ends.
// Returns the program's exit status.
int runPlayer(PlayerState& state, const QStringList& arguments, bool firstInstance);

}  // namespace brisvan
