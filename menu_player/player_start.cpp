#include "player_start.h"

#include <QApplication>
#include <QPointer>

#include "frm_menu.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/medium.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace brisvan {

frmMenu* startPlayer(PlayerState& state, const QStringList& arguments, bool firstInstance, QTextStream* errors) {
    state.PlayerFolder = playerFolderFrom(platform::programFolder());
    state.driveRoot = platform::mediumRootOf(state.PlayerFolder);
    state.PendingMenu = pendingMenuFrom(arguments);

    const QString defaultMenu = QString::fromLatin1(kDefaultMenu);
    if (state.PendingMenu.isEmpty() && platform::findInFolder(state.PlayerFolder, defaultMenu).isEmpty()) {
        platform::ui().message(nullptr, QStringLiteral("Default menu not found: \n") + defaultMenu,
                               platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                               QString::fromLatin1(kPlayerTitle));
        return nullptr;
    }
    if (!firstInstance) {
        QTextStream standardError(stderr);
        QTextStream& out = errors ? *errors : standardError;
        const QString display = platform::currentDisplayName();
        out << "Brisvan: another copy of the player is running on this display"
            << (display.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(display)) << "; this copy ends.\n";
        out.flush();
        return nullptr;
    }

    auto* created = new frmMenu(state);
    created->setAttribute(Qt::WA_DeleteOnClose);
    // The window may go among the events its load and the start sound let through, and input
    // given meanwhile may end the player before its event loop runs.
    const QPointer<frmMenu> window(created);
    if (created->Load() != frmMenu::LoadOutcome::Shown) {
        delete window.data();
        return nullptr;
    }
    const QString start = platform::findInFolder(state.PlayerFolder, QStringLiteral("start.wav"));
    if (!start.isEmpty()) platform::sound().play(start, platform::SoundMode::Sync);
    platform::pumpEvents();
    if (state.end.said()) {
        delete window.data();
        return nullptr;
    }
    return window.data();
}

int runUntilPlayerEnds(PlayerState& state) {
    // The player says its end itself. The toolkit's quit as its last window closes comes only
    // inside this loop, never among the passes the start lets events through, and a window shown
    // meanwhile drops it.
    const bool toolkitQuits = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    int rc = 0;
    if (!state.end.said()) {
        // Said inside a handler, among the passes of a run or a sound, the end leaves the loop once
        // that handler returns; an event loop open then (a message's) ends at once. A sound's wait
        // is no event loop: the sound is heard to its end.
        const QObject listening;
        QObject::connect(&state.end, &PlayerEnd::ended, &listening, [] { QCoreApplication::exit(0); });
        rc = QCoreApplication::exec();
    }
    QGuiApplication::setQuitOnLastWindowClosed(toolkitQuits);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<frmMenu*>(w)) delete m;
    return rc;
}

int runPlayer(PlayerState& state, const QStringList& arguments, bool firstInstance) {
    if (!startPlayer(state, arguments, firstInstance)) state.end.say();
    return runUntilPlayerEnds(state);
}

}  // namespace brisvan
