// frmMenu: running a button's command, its sounds, sub-menus and the menu action.
#include <algorithm>

#include <QApplication>
#include <QWindow>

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
        if (auto* m = qobject_cast<frmMenu*>(w); m && m->isOpen()) out.push_back(m);
    return out;
}

}  // namespace

void frmMenu::playClick(int index, bool sync) {
    const QString click = sounds().click(CurMenu, index);
    if (sync)
        playSync(click);
    else
        play(click, platform::SoundMode::Async);
}

void frmMenu::RunButton(int Index) {
    const OneStep step(player_);
    runButtonStep(Index);
}

void frmMenu::runButtonStep(int Index) {
    // The run belongs to the menu the button was in: the window manager may close the window
    // among the events let through, and the run then stops.
    const MenuWatch watch(this);
    platform::pumpEvents();
    if (!watch.sameMenu()) return;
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
    const bool exitMenu = b.ExitMenu == 1;
    const QString command = b.Command;
    const auto cannotFind = [this, &command] {
        if (switches_.ShowNotFound == -1)
            say(QString::fromLatin1(kPlayerTitle) + QStringLiteral(" cannot find the specified file:\n\n") + command,
                platform::MsgIcon::Critical);
        setEnabled(true);
    };

    switch (action.run) {
    case CommandRun::NoActionSound: playSync(sounds().noAction()); return;
    case CommandRun::Message:
        playClick(Index, false);
        say(menufile::displayText(action.text), platform::MsgIcon::Information);
        return;
    case CommandRun::Nothing: playClick(Index, true); return;
    case CommandRun::SubMenu:
        playClick(Index, true);
        if (watch.sameMenu()) openSubMenu(Index, action.menu, exitMenu, {});
        return;
    case CommandRun::MenuActionOnly:
        playClick(Index, action.syncClick);
        if (watch.sameMenu()) runMenuAction(Index);
        return;
    case CommandRun::NotFound:
        playClick(Index, action.syncClick);
        if (watch.sameMenu()) cannotFind();
        return;
    case CommandRun::Launch: break;
    }

    playClick(Index, action.syncClick);
    if (!watch.sameMenu()) return;
    const platform::LaunchResult result = platform::launcher().launch(action.launch);
    switch (result.status) {
    case platform::LaunchStatus::NotFound: cannotFind(); return;
    case platform::LaunchStatus::NoProgram: {
        const QString stand = noProgramMenu(action.launch.target);
        const QString found = platform::findInFolder(state.PlayerFolder, stand);
        if (!found.isEmpty()) {
            openSubMenu(Index, menufile::bareName(found), false, {false, false});
            return;
        }
        if (switches_.ShowNoProgram == -1)
            say(QStringLiteral("You do not appear to have a program able to open the file:\n") + command,
                platform::MsgIcon::Exclamation);
        return;
    }
    case platform::LaunchStatus::Failed: break;
    case platform::LaunchStatus::Started:
        if (menu_.buttons[static_cast<std::size_t>(Index)].Restore == 1) {
            LaunchedProcess = result.pid;
            Timer5.start(kWatchMs);
        }
        break;
    }
    runMenuAction(Index);
}

void frmMenu::runMenuAction(int index) {
    const MenuWatch watch(this);
    platform::pumpEvents();
    if (!watch.sameMenu() || !button(index)) return;
    const PlayerButton& b = menu_.buttons[static_cast<std::size_t>(index)];
    if (b.ExitMenu == 1) {
        IsReady = false;
        enableOpener();
        platform::pumpEvents();
        // The window manager may have closed the window meanwhile.
        if (!watch.sameMenu()) return;
        hide();
        close();
        // The whole player ends, whatever windows stay, once this one has played its exit sound.
        player_.end.say();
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
    w->disablesOpener_ = disableOpener;
    if (disableOpener) {
        // The window manager keeps the new window above the one it disables: the X11 platform
        // names the transient parent to it (WM_TRANSIENT_FOR) only for a dialog.
        w->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        w->create();
        w->windowHandle()->setTransientParent(windowHandle());
    }
    if (w->Load() != LoadOutcome::Shown) return nullptr;
    w->raise();
    w->activateWindow();
    return w;
}

frmMenu* frmMenu::lastSubMenuWindow() {
    const std::vector<frmMenu*> windows = openMenuWindows();
    frmMenu* last = this;
    // Each step goes one window further down; a chain visits each window once at most.
    for (std::size_t step = 0; step < windows.size(); ++step) {
        const auto next = std::find_if(windows.begin(), windows.end(), [last](const frmMenu* m) {
            return m != last && m->disablesOpener_ && m->LoadedBy == last->tag_;
        });
        if (next == windows.end()) break;
        last = *next;
    }
    return last;
}

void frmMenu::openSubMenu(int index, const QString& menu, bool inPlace, SubMenuOpening how) {
    if (!menu.toLower().endsWith(QLatin1String(".mnu"))) return;
    const QString change = sounds().change(menu, CurMenu, index);

    const std::vector<frmMenu*> windows = openMenuWindows();
    std::vector<OpenMenu> chain;
    int selfIndex = -1;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        chain.push_back({windows[i]->tag(), windows[i]->openedBy()});
        if (windows[i] == this) selfIndex = static_cast<int>(i);
    }
    const MenuChainStep step = menuChainStep(chain, selfIndex, menu);
    switch (step.kind) {
    case MenuChainStep::SameMenu: playSync(change); return;
    case MenuChainStep::GoBack: {
        hide();
        // Closed windows stay until no handler lets events through, so none of these goes meanwhile.
        for (int i : step.closed) windows[static_cast<std::size_t>(i)]->close();
        frmMenu* target = windows[static_cast<std::size_t>(step.target)];
        target->setEnabled(true);
        target->activateWindow();
        target->focusMenuButton();
        playSync(change);
        close();
        return;
    }
    case MenuChainStep::OpenMenuFile: break;
    }
    if (inPlace)
        LoadMenuFile(menu);
    else
        openMenuWindow(menu, how.disableOpener);
    // The change sound is the window's as it stands after the load: closed meanwhile, or showing
    // another menu loaded by a click let through, it plays none.
    const MenuWatch loaded(this);
    platform::pumpEvents();
    if (how.changeSound && loaded.sameMenu()) playSync(change);
}

void frmMenu::watchLaunched() {
    if (platform::launcher().running(LaunchedProcess)) return;
    Timer5.stop();
    showNormal();
    activateWindow();
    focusMenuButton();
}

}  // namespace brisvan
