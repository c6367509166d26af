// frmMenu: running a button's command, its sounds, sub-menus and the menu action.
#include <QApplication>
#include <QPointer>

#include "command_action.h"
#include "frm_menu.h"
#include "menu_chain.h"
#include "menufile/menu_columns.h"
#include "platform/events.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/launcher.h"
#include "platform/sound.h"
#include "platform/ui.h"
#include "player_sounds.h"

namespace brisvan {
namespace {

constexpr int kWatchMs = 300;

void play(const QString& path, platform::SoundMode mode) {
    if (!path.isEmpty()) platform::sound().play(path, mode);
}

// The menu windows open now, in the order of the application's windows.
std::vector<frmMenu*> openMenuWindows() {
    std::vector<frmMenu*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<frmMenu*>(w); m && !m->property("closing").toBool()) out.push_back(m);
    return out;
}

}  // namespace

void frmMenu::playClick(int index, bool sync) {
    play(clickSound(player_.PlayerFolder, CurMenu, index), sync ? platform::SoundMode::Sync : platform::SoundMode::Async);
}

void frmMenu::RunButton(int Index) {
    const QPointer<frmMenu> self(this);
    platform::pumpEvents();
    if (!self) return;
    if (!button(Index)) {
        playClick(Index, false);
        return;
    }
    const PlayerState& state = player_;
    PlayerButton& b = menu_.buttons[static_cast<std::size_t>(Index)];
    const CommandContext context{state.PlayerFolder, state.driveRoot, mediumProbe(state.PlayerFolder, state.driveRoot)};
    const CommandAction action =
        resolveCommand({b.Command, b.Arguments, b.Minimize, b.ExitMenu, b.Restore, b.CommandCompleted}, context);
    b.Minimize = action.minimize;
    b.Restore = action.restore;
    const QString title = QString::fromLatin1(kPlayerTitle);
    const auto cannotFind = [this, &title](const QString& command) {
        if (switches_.ShowNotFound == -1)
            platform::ui().message(this, title + QStringLiteral(" cannot find the specified file:\n\n") + command,
                                   platform::MsgButtons::Ok, platform::MsgIcon::Critical, title);
        setEnabled(true);
    };

    switch (action.run) {
    case CommandRun::NoActionSound: play(noActionSound(state.PlayerFolder), platform::SoundMode::Sync); return;
    case CommandRun::Message:
        playClick(Index, false);
        platform::ui().message(this, menufile::displayText(action.text), platform::MsgButtons::Ok,
                               platform::MsgIcon::Information, title);
        return;
    case CommandRun::Nothing: playClick(Index, true); return;
    case CommandRun::SubMenu:
        playClick(Index, true);
        openSubMenu(Index, action.menu, b.ExitMenu == 1, {});
        return;
    case CommandRun::MenuActionOnly:
        playClick(Index, action.syncClick);
        runMenuAction(Index);
        return;
    case CommandRun::NotFound:
        playClick(Index, action.syncClick);
        if (self && button(Index)) cannotFind(menu_.buttons[static_cast<std::size_t>(Index)].Command);
        return;
    case CommandRun::Launch: break;
    }

    playClick(Index, action.syncClick);
    if (!self || !button(Index)) return;
    const platform::LaunchResult result = platform::launcher().launch(action.launch);
    const PlayerButton& run = menu_.buttons[static_cast<std::size_t>(Index)];
    switch (result.status) {
    case platform::LaunchStatus::NotFound: cannotFind(run.Command); return;
    case platform::LaunchStatus::NoProgram: {
        const QString stand = noProgramMenu(action.launch.target);
        const QString found = platform::findInFolder(state.PlayerFolder, stand);
        if (!found.isEmpty()) {
            openSubMenu(Index, menufile::bareName(found), false, {false, false});
            return;
        }
        if (switches_.ShowNoProgram == -1)
            platform::ui().message(this,
                                   QStringLiteral("You do not appear to have a program able to open the file:\n") +
                                       run.Command,
                                   platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title);
        return;
    }
    case platform::LaunchStatus::Failed: break;
    case platform::LaunchStatus::Started:
        if (run.Restore == 1) {
            LaunchedProcess = result.pid;
            Timer5.start(kWatchMs);
        }
        break;
    }
    runMenuAction(Index);
}

void frmMenu::runMenuAction(int index) {
    const QPointer<frmMenu> self(this);
    platform::pumpEvents();
    if (!self || !button(index)) return;
    const PlayerButton& b = menu_.buttons[static_cast<std::size_t>(index)];
    if (b.ExitMenu == 1) {
        IsReady = false;
        enableOpener();
        platform::pumpEvents();
        if (!self) return;
        hide();
        // The player ends once this window is gone; the end is queued, so say it first.
        ending_ = true;
        emit playerEnds();
        setProperty("closing", true);
        close();
        platform::pumpEvents();
        return;
    }
    if (b.Minimize == 1) showMinimized();
    platform::pumpEvents();
}

frmMenu* frmMenu::openMenuWindow(const QString& menu, bool disableOpener) {
    if (disableOpener) setEnabled(false);
    player_.PendingMenu = platform::joinPath(player_.PlayerFolder, menu);
    auto* w = new frmMenu(player_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->LoadedBy = tag_;
    // Whatever ends the player in the new window ends it here too.
    connect(w, &frmMenu::playerEnds, this, &frmMenu::playerEnds);
    const QPointer<frmMenu> opened(w);
    if (w->Load() != LoadOutcome::Shown || !opened) return nullptr;
    w->raise();
    w->activateWindow();
    return w;
}

void frmMenu::openSubMenu(int index, const QString& menu, bool inPlace, SubMenuOpening how) {
    if (!menu.toLower().endsWith(QLatin1String(".mnu"))) return;
    const QPointer<frmMenu> self(this);
    const QString change = changeSound(player_.PlayerFolder, menu, CurMenu, index);

    const std::vector<frmMenu*> windows = openMenuWindows();
    std::vector<OpenMenu> chain;
    int selfIndex = -1;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        chain.push_back({windows[i]->tag(), windows[i]->openedBy()});
        if (windows[i] == this) selfIndex = static_cast<int>(i);
    }
    const MenuChainStep step = menuChainStep(chain, selfIndex, menu);
    switch (step.kind) {
    case MenuChainStep::SameMenu: play(change, platform::SoundMode::Sync); return;
    case MenuChainStep::GoBack: {
        hide();
        for (int i : step.closed) {
            frmMenu* between = windows[static_cast<std::size_t>(i)];
            between->setProperty("closing", true);
            between->close();
        }
        frmMenu* target = windows[static_cast<std::size_t>(step.target)];
        target->setEnabled(true);
        target->activateWindow();
        target->setFocus();
        play(change, platform::SoundMode::Sync);
        if (!self) return;
        setProperty("closing", true);
        close();
        return;
    }
    case MenuChainStep::OpenMenuFile: break;
    }
    if (inPlace)
        LoadMenuFile(menu);
    else
        openMenuWindow(menu, how.disableOpener);
    platform::pumpEvents();
    if (how.changeSound) play(change, platform::SoundMode::Sync);
}

void frmMenu::watchLaunched() {
    if (platform::launcher().running(LaunchedProcess)) return;
    Timer5.stop();
    showNormal();
    activateWindow();
    setFocus();
}

}  // namespace brisvan
