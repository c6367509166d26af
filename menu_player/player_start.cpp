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
    // given meanwhile may run a button that ends the player before the caller listens for it.
    const QPointer<frmMenu> window(created);
    QObject::connect(created, &frmMenu::playerEnds, &state.end, &PlayerEnd::say);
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
    QObject::connect(&state.end, &PlayerEnd::ended, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    const int rc = QCoreApplication::exec();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<frmMenu*>(w)) delete m;
    return rc;
}

int runPlayer(PlayerState& state, const QStringList& arguments, bool firstInstance) {
    if (!startPlayer(state, arguments, firstInstance)) return 0;
    return runUntilPlayerEnds(state);
}

}  // namespace brisvan
