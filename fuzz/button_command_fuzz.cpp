// A button command and its arguments (the first two lines of the input) as the editor shows and
// corrects them, and as the player completes them against its drive at load and resolves them
// when the button is clicked.
#include "fuzz_drive.h"
#include "fuzz_support.h"
#include "menufile/button_command.h"
#include "menufile/menu_columns.h"
#include "menu_player/command_action.h"
#include "menu_player/player_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const QString text = fuzzsupport::inputText(data, size);
    const qsizetype cut = text.indexOf(QLatin1Char('\n'));
    const QString command = cut < 0 ? text : text.left(cut);
    const QString arguments = cut < 0 ? QString() : text.mid(cut + 1).section(QLatin1Char('\n'), 0, 0);
    const QString root = fuzzdrive::root();

    const menufile::CommandKind kind = menufile::commandKind(command);
    const std::optional<QString> local = brisvan::completeCommand(command, root);
    const QString completed = local.value_or(command);
    fuzzdrive::checkCompleted(command, completed);
    const QString replaced = menufile::replaceCdPlaceholder(arguments, root);
    FUZZ_CHECK(!replaced.contains(QLatin1String("%CD%")), arguments);

    const menufile::CdCorrection corrected = menufile::correctCdInCommand(command);
    FUZZ_CHECK(corrected.found == command.contains(QLatin1String("%CD%")), command);
    menufile::shownCommand(command, root + QStringLiteral("/Docs"), root);
    if (kind == menufile::CommandKind::Message) menufile::displayText(command.mid(1));

    brisvan::ButtonRun button;
    button.command = completed;
    button.completed = local.has_value();
    button.arguments = replaced;
    button.exitMenu = static_cast<int>(size % 2);
    const QString playerFolder = root + QStringLiteral("/Setup");
    brisvan::resolveCommand(button, {playerFolder, root, brisvan::mediumProbe(playerFolder, root)});
    return 0;
}
