#pragma once
// What a click on a player button does, decided apart from windows, sounds and processes.
#include <QString>
#include <functional>
#include <optional>

#include "platform/launcher.h"

namespace brisvan {

// The button as the click finds it.
struct ButtonRun {
    QString command;    // as read, or the local path found at load
    QString arguments;  // "%CD%" replaced at load
    int minimize = 0, exitMenu = 0, restore = 0;
    bool completed = false;  // command is the local path found at load
};

// How the medium answers the command runner. Nothing it answers lies off the medium.
struct MediumProbe {
    // The local path of a drive-less path ('\'-separated) that names something present (a folder
    // only when it holds a file), matched without regard to case.
    std::function<std::optional<QString>(const QString& driveLess)> locate;
    // A file of the same name found elsewhere on the medium.
    std::function<std::optional<QString>(const QString& driveLess)> search;
    // The local path of a path ('\'-separated) below a folder of the medium, naming anything
    // there (an empty folder too), matched without regard to case.
    std::function<std::optional<QString>(const QString& folder, const QString& path)> find;
};
// The probe of the real medium mounted at root.
MediumProbe mediumProbe(const QString& playerFolder, const QString& root);

struct CommandContext {
    QString playerFolder;  // where relative commands are found and programs they name start
    QString driveRoot;     // mount point of the player's medium
    MediumProbe probe;
};

enum class CommandRun {
    NoActionSound,   // "*": the no-action sound, nothing else
    Message,         // "$": the click sound and a message, no menu action
    SubMenu,         // a menu file: the click sound, then the sub-menu
    Nothing,         // ends in "mnu" without the '.': the click sound only
    MenuActionOnly,  // empty: the click sound and the menu action
    Launch,          // the click sound, the launch, then the menu action
    NotFound,        // the click sound, then "cannot find": no launch, no menu action
};

struct CommandAction {
    CommandRun run = CommandRun::MenuActionOnly;
    bool syncClick = false;  // the click sound holds the window until it ends
    QString text;            // Message: the text after '$', line breaks as CR
    QString menu;            // SubMenu: the menu file name
    platform::LaunchRequest launch;
    // The button's flags from this run on.
    int minimize = 0, restore = 0;
    bool operator==(const CommandAction&) const = default;
};

// Decides what running the button does.
CommandAction resolveCommand(const ButtonRun& button, const CommandContext& context);

// The menu that stands in for a missing program: the target's extension (after its last '.', the
// whole name when it has none) followed by ".MNU".
QString noProgramMenu(const QString& target);

// FixSlashes: every '/' becomes '\'.
QString fixSlashes(const QString& path);
// GetDir: the path up to and including its last separator ('\' or '/'); empty when it has none.
QString GetDir(const QString& path);

}  // namespace brisvan
