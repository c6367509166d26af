#pragma once
// Menu windows over a player folder of their own, with the sound, dialog, screen and launcher
// services replaced; the fixture deletes every menu window it leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <memory>
#include <vector>

#include "menu_player/frm_menu.h"
#include "platform/events.h"
#include "platform/folders.h"
#include "platform/testing/fakes.h"
#include "platform/testing/launch_recorder.h"
#include "platform/testing/scripted_ui.h"
#include "platform/testing/sound_recorder.h"
#include "player_fixture.h"
#include "support/waiting.h"

namespace playertest {


inline const QString kPilcrow(QChar(0xB6));

// A button layout line: position, the four flags, animation style and shortcut code.
inline QString buttonLine(int x, int y, int minimize = 0, int exitMenu = 0, int animation = 0, int shortcut = 0,
                   int restore = 0) {
    return QStringLiteral("%1%2%3%4%5%6%7%8")
        .arg(x, 4, 10, QChar('0'))
        .arg(y, 4, 10, QChar('0'))
        .arg(minimize)
        .arg(exitMenu)
        .arg(animation)
        .arg(shortcut, 2, 10, QChar('0'))
        .arg(0)
        .arg(restore);
}

inline Block button(const QString& command, int x = 0, const QString& layout = {}) {
    Block b;
    b.command = command;
    b.layout = layout.isEmpty() ? buttonLine(x, 0) : layout;
    return b;
}

inline QRgb pixelOf(const QLabel* l) { return l->pixmap().toImage().pixel(0, 0); }
inline const QRgb kUp = QColor(Qt::red).rgb(), kActive = QColor(Qt::yellow).rgb(), kDown = QColor(Qt::darkRed).rgb();

inline brisvan::frmMenu* windowShowing(const QString& tag) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<brisvan::frmMenu*>(w); m && m->tag() == tag && m->isVisible()) return m;
    return nullptr;
}

// The window a menu loads into, shown or hidden, while the menu is not ready.
inline brisvan::frmMenu* windowLoading(const QString& tag) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<brisvan::frmMenu*>(w); m && m->tag() == tag && !m->isReady()) return m;
    return nullptr;
}

class ButtonWindowTest : public ::testing::Test {
protected:
    playertest::PlayerFolder folder;
    platform::ScopedOverride<QString> programFolder_{platform::setProgramFolder, folder.path()};
    // The players of the windows `open` makes: a window opened once every window has gone starts
    // a player of its own, whose end is yet to come.
    std::vector<std::unique_ptr<brisvan::PlayerState>> players;
    platform::fakes::ScopedScriptedUi ui;
    platform::fakes::ScopedSoundRecorder sound;
    platform::fakes::ScopedFixedScreen screen;
    std::unique_ptr<platform::fakes::ScopedLaunchRecorder> launches =
        std::make_unique<platform::fakes::ScopedLaunchRecorder>();

    // The timers of every window `open` makes that the test ticks by hand, held from the window's
    // making: its load may start them and let events through.
    QStringList heldTimers;
    std::vector<std::unique_ptr<testkit::HeldTimer>> holds;

    ButtonWindowTest() {
        folder.picture("back.bmp", QSize(120, 40), Qt::white);
        // A message box lets events through until it is answered, as the desktop's does.
        ui.ui.onCall = [](const platform::fakes::UiCall&) { platform::pumpEvents(); };
    }
    ~ButtonWindowTest() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<brisvan::frmMenu*>(w)) {
                w->setAttribute(Qt::WA_DeleteOnClose, false);
                delete w;
            }
    }

    brisvan::PlayerState& player() {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool windowLeft = std::any_of(windows.begin(), windows.end(),
                                            [](const QWidget* w) { return qobject_cast<const brisvan::frmMenu*>(w); });
        if (players.empty() || !windowLeft)
            players.emplace_back(new brisvan::PlayerState{folder.path(), QString(), folder.path()});
        return *players.back();
    }

    // A window showing the menu; the fixture deletes it.
    brisvan::frmMenu* open(const QString& menu) {
        brisvan::PlayerState& state = player();
        auto* w = new brisvan::frmMenu(state);
        w->setAttribute(Qt::WA_DeleteOnClose);
        for (const QString& name : heldTimers) hold(timer(*w, name));
        state.PendingMenu = menu;
        EXPECT_EQ(w->Load(), brisvan::frmMenu::LoadOutcome::Shown);
        return w;
    }
    brisvan::frmMenu* openActive(const QString& menu) {
        brisvan::frmMenu* w = open(menu);
        w->activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(w->isActiveWindow());
        return w;
    }
    // Holds a timer of a window the code made, from when the test first reaches it.
    void hold(QTimer& t) { holds.push_back(std::make_unique<testkit::HeldTimer>(t)); }
    static void send(QWidget* to, QEvent::Type type, QPoint at = {1, 1}, Qt::MouseButton b = Qt::LeftButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::MouseButtons();
        QMouseEvent e(type, QPointF(at), QPointF(to->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : b,
                      held, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &e);
    }
    std::vector<QString> playedNames() const {
        std::vector<QString> out;
        for (const platform::fakes::PlayedSound& s : sound.sound.played) out.push_back(QFileInfo(s.path).fileName());
        return out;
    }
    std::vector<QString> launchedTargets() const {
        std::vector<QString> out;
        for (const auto& r : launches->launcher.launched) out.push_back(r.target);
        return out;
    }
};

}  // namespace playertest
