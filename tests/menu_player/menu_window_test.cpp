// The player's start and its menu window, under the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextStream>
#include <QWindow>
#include <memory>

#include "menu_player/frm_menu.h"
#include "menu_player/player_start.h"
#include "platform/folders.h"
#include "platform/testing/fakes.h"
#include "platform/testing/launch_recorder.h"
#include "platform/testing/scripted_ui.h"
#include "platform/testing/sound_recorder.h"
#include "button_window_fixture.h"
#include "player_fixture.h"
#include "support/display_input.h"
#include "support/waiting.h"

using namespace brisvan;
using playertest::Block;
using playertest::Layout;
using playertest::btnArray;
using playertest::buttonCount;
using playertest::control;
using playertest::picButton;
using playertest::timer;
using playertest::PlayerFolder;

namespace {

// The player started from a fixture folder, with its services replaced.
class MenuWindowTest : public ::testing::Test {
protected:
    // Declared first because the members below take its path and members are built in declaration
    // order.
    PlayerFolder folder;
    // Points the program folder at the fixture folder for the test's lifetime, so the player finds
    // its menus, pictures and sounds there.
    platform::ScopedOverride<QString> programFolder_{platform::setProgramFolder, folder.path()};
    PlayerState state{folder.path(), QString(), folder.path()};
    // Fakes that record message boxes and played sounds, and a fixed screen whose size the
    // constructor sets.
    platform::fakes::ScopedScriptedUi ui;
    platform::fakes::ScopedSoundRecorder sound;
    platform::fakes::ScopedFixedScreen screen;

    MenuWindowTest() {
        // A known screen size gives fixed corner positions, e.g. the bottom-right placement at
        // (1024 - 40, 768 - 30).
        screen.screen.size = {1024, 768};
    }

    // A background with a green corner pixel block and a white pixel.
    void greenCornerBackground(const QString& name) {
        // 40 by 30, so a window with this background is 40 by 30; the 5 by 5 green block at (0, 0)
        // is what transparency cuts out, while the white pixel at (20, 20) and the blue rest stay.
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(qRgb(30, 60, 90));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) img.setPixel(x, y, qRgb(0, 255, 0));
        img.setPixel(20, 20, qRgb(255, 255, 255));
        folder.picture(name, img);
    }
};

// Turns off delete-on-close before the delete, so the unique_ptr stays the window's only owner
// even after a test has closed it.
struct WindowDeleter {
    void operator()(frmMenu* w) const {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
};
using WindowPtr = std::unique_ptr<frmMenu, WindowDeleter>;

}  // namespace

TEST_F(MenuWindowTest, WithoutADefaultMenuThePlayerSaysSoAndEnds) {
    // With no brisvan.mnu the start returns no window and shows exactly one exclamation message
    // naming that file.
    EXPECT_EQ(startPlayer(state, {"Brisvan"}, true), nullptr);
    const auto messages = ui.ui.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Default menu not found: \nbrisvan.mnu");
    EXPECT_EQ(messages[0].title, "Dozudar Brisvan");
    EXPECT_EQ(messages[0].icon, platform::MsgIcon::Exclamation);
}

TEST_F(MenuWindowTest, AnotherCopyOnTheDisplayEndsTheStartWithANoteOnStandardError) {
    folder.menu("brisvan.mnu", Layout().line(), {Block()});
    QString errors;
    QTextStream to(&errors);
    // With false as the third argument the start returns no window and writes its note to the
    // given stream, showing no message box.
    EXPECT_EQ(startPlayer(state, {"Brisvan"}, false, &to), nullptr);
    EXPECT_TRUE(ui.ui.messages().empty());
    EXPECT_TRUE(errors.startsWith("Brisvan: another copy of the player is running on this display")) << errors.toStdString();
    EXPECT_TRUE(errors.endsWith("this copy ends.\n")) << errors.toStdString();

    // The first copy writes nothing there.
    errors.clear();
    // The same state and folder with true gives a window and leaves the stream empty.
    WindowPtr w(startPlayer(state, {"Brisvan"}, true, &to));
    EXPECT_TRUE(w);
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
}

// The clock is sized to its text when shown, in the first menu and in a later one.
TEST_F(MenuWindowTest, AClockTakesItsTextsSizeInTheMenuThatShowsIt) {
    Layout hidden;
    // A layout whose clocks field is "00": plain.mnu's clocks are hidden, as expectClocks(false)
    // checks.
    hidden.clocks = "00";
    folder.menu("brisvan.mnu", Layout().line(), {Block()});
    folder.menu("plain.mnu", hidden.line(), {Block()});
    WindowPtr w(startPlayer(state, {"Brisvan"}, true));
    ASSERT_TRUE(w);
    // Checks both clock labels; a shown clock must have text and be exactly its size hint, that
    // is, fitted to that text.
    auto expectClocks = [&](bool shown, const char* menu) {
        for (const char* name : {"lblTime0", "lblTime1"}) {
            const QLabel& clock = control(*w, name);
            EXPECT_EQ(clock.isHidden(), !shown) << menu << " " << name;
            if (shown) {
                EXPECT_FALSE(clock.text().isEmpty()) << menu << " " << name;
                EXPECT_EQ(clock.size(), clock.sizeHint()) << menu << " " << name;
            }
        }
    };
    expectClocks(true, "brisvan.mnu");
    // Loading other menus into the same window checks that the clocks follow each menu in turn,
    // not only the first.
    ASSERT_EQ(w->LoadMenuFile("plain.mnu"), frmMenu::LoadOutcome::Shown);
    expectClocks(false, "plain.mnu");
    ASSERT_EQ(w->LoadMenuFile("brisvan.mnu"), frmMenu::LoadOutcome::Shown);
    expectClocks(true, "brisvan.mnu, again");
}

// A shown clock is not measured before its window is first exposed (measuring looks up fonts):
// until then its box is empty, so it covers nothing; it is fitted and painted in the first frame.
TEST_F(MenuWindowTest, AShownClockIsMeasuredOnlyOnceItsWindowIsExposedAndPaintsInTheFirstFrame) {
    folder.menu("brisvan.mnu", Layout().line(), {Block()});
    // Installed on the application, so it sees every object's events: it records both clocks'
    // sizes at the first expose of the menu window's QWindow and counts the window's paints up to
    // the first paint of lblTime0.
    struct Watch : QObject {
        QList<QSize> clockAtExpose;
        int windowPaints = 0;
        int windowPaintsBeforeClockPaint = -1;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* window = qobject_cast<QWindow*>(watched);
            // `clockAtExpose.isEmpty()` limits the recording to the first exposed frame; a later
            // expose adds nothing.
            if (event->type() == QEvent::Expose && window && window->isExposed() && clockAtExpose.isEmpty()) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (qobject_cast<frmMenu*>(w) && w->windowHandle() == window)
                        for (const char* name : {"lblTime0", "lblTime1"})
                            clockAtExpose.append(w->findChild<QLabel*>(QLatin1String(name))->size());
            }
            if (event->type() == QEvent::Paint) {
                // Only paints of the frmMenu itself are counted; the labels' paints are separate
                // events on the label objects.
                if (qobject_cast<frmMenu*>(watched)) ++windowPaints;
                if (watched->objectName() == QLatin1String("lblTime0") && windowPaintsBeforeClockPaint < 0)
                    windowPaintsBeforeClockPaint = windowPaints;
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    WindowPtr w(startPlayer(state, {"Brisvan"}, true));
    // Removed right after the start, so only the start's own events are watched and `watch` is no
    // longer referenced once it goes out of scope.
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(w);
    // Both clocks are 0 by 0 at the first expose, and `1` means lblTime0 first paints after
    // exactly one window paint, within the first frame.
    EXPECT_EQ(watch.clockAtExpose, (QList<QSize>{QSize(0, 0), QSize(0, 0)}));
    EXPECT_EQ(watch.windowPaintsBeforeClockPaint, 1);
    for (const char* name : {"lblTime0", "lblTime1"}) {
        const QLabel& clock = control(*w, name);
        EXPECT_EQ(clock.size(), clock.sizeHint()) << name;
    }
}

// Enter given while the start sound plays reaches a button that runs a program and exits: the
// player has ended by the time the start returns, and says so.
TEST_F(MenuWindowTest, AButtonThatEndsThePlayerDuringTheStartSoundEndsTheStart) {
    // A start.wav on disk makes the start play it; its content is only the four-byte tag.
    folder.dir.write("start.wav", "RIFF");
    folder.menu("brisvan.mnu", Layout().line(),
                {playertest::button("http://x", 0, playertest::buttonLine(0, 0, 0, 1))});
    const platform::fakes::ScopedLaunchRecorder launches;
    testkit::DisplayInput input;
    // Runs while the start sound plays synchronously: keys go to every menu window and Return is
    // given, so the button is pressed before startPlayer returns.
    sound.sound.whilePlaying = [&](const platform::fakes::PlayedSound& s) {
        if (!s.path.endsWith("start.wav")) return;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<frmMenu*>(t)) input.keysTo(m);
        input.keyStroke(Qt::Key_Return, "\r");
    };
    WindowPtr w(startPlayer(state, {"Brisvan"}, true));
    EXPECT_EQ(w, nullptr);
    ASSERT_EQ(launches.launcher.launched.size(), 1u);
    EXPECT_EQ(launches.launcher.launched[0].target, "http://x");
}

TEST_F(MenuWindowTest, StartShowsTheDefaultMenuCutPlacedAndWithItsButtons) {
    greenCornerBackground("back.bmp");
    folder.dir.write("start.wav", "RIFF");
    Layout l;
    // pos "04" puts the window in the bottom-right corner, as the position check below shows;
    // trans "11" cuts out the green block.
    l.pos = "04";
    l.trans = "11";
    l.defBtn = "01";
    l.captionAni = "1";
    Block a, b;
    a.layout = "001000200001100";
    // The menu names UP.BMP while the file is up.bmp, so the button's image is found regardless of
    // case.
    b.up = "UP.BMP";  // on disk as up.bmp
    b.layout = "002000100000010";
    folder.menu("brisvan.mnu", l.line(), {a, b});

    // The caption's timer is held from the window's making: the start lets events through.
    const testkit::HeldTimersByName captionHeld(QStringLiteral("Timer4"));
    WindowPtr w(startPlayer(state, {"Brisvan"}, true));
    ASSERT_TRUE(w);
    EXPECT_TRUE(ui.ui.messages().empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isReady());
    EXPECT_EQ(w->tag(), "brisvan.mnu");
    EXPECT_EQ(w->windowTitle(), "Caption");
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    // The window takes the background's size, 40 by 30.
    EXPECT_EQ(w->size(), QSize(40, 30));
    EXPECT_EQ(w->pos(), QPoint(1024 - 40, 768 - 30));
    // The green block is cut out, white and the rest stay.
    EXPECT_FALSE(w->mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(w->mask().contains(QPoint(4, 4)));
    EXPECT_TRUE(w->mask().contains(QPoint(5, 4)));
    EXPECT_TRUE(w->mask().contains(QPoint(20, 20)));
    // BtnCnt reads 1 while two buttons show, one less than the buttons shown.
    ASSERT_EQ(w->BtnCnt(), 1);
    ASSERT_EQ(buttonCount(*w), 2);
    EXPECT_EQ(picButton(*w, 0)->geometry(), QRect(10, 20, 4, 3));
    EXPECT_EQ(picButton(*w, 1)->pos(), QPoint(20, 10));
    EXPECT_EQ(picButton(*w, 0)->pixmap().toImage().pixel(0, 0), QColor(Qt::red).rgb());
    // The default button (index 1) shows its active image and has the focus.
    EXPECT_EQ(picButton(*w, 1)->pixmap().toImage().pixel(0, 0), QColor(Qt::yellow).rgb());
    EXPECT_EQ(btnArray(*w, 0)->text(), "&A");
    EXPECT_EQ(btnArray(*w, 1)->text(), "&");
    // The text buttons hold mnemonic texts ("&A", "&") but lie left of the window's edge, so only
    // the picture buttons are seen.
    EXPECT_LT(btnArray(*w, 0)->geometry().right(), 0);  // outside the window
    EXPECT_EQ(control(*w, "lblAccTxt").text(), "Def\nText");
    EXPECT_EQ(control(*w, "lblAccTxt").textFormat(), Qt::PlainText);
    EXPECT_EQ(control(*w, "lblAccTxt").geometry(), QRect(10, 20, 150, 40));
    EXPECT_TRUE(control(*w, "lblTime0").isVisible());
    EXPECT_FALSE(control(*w, "lblTime0").text().isEmpty());
    EXPECT_TRUE(timer(*w, "Timer4").isActive());
    // The start plays start.wav once and waits for it, in Sync mode.
    ASSERT_EQ(sound.sound.played.size(), 1u);
    EXPECT_EQ(sound.sound.played[0].path, folder.file("start.wav"));
    EXPECT_EQ(sound.sound.played[0].mode, platform::SoundMode::Sync);

    // Closing the default menu plays exit.wav (when there) and ends the player.
    folder.dir.write("exit.wav", "RIFF");
    int ends = 0;
    QObject::connect(w.get(), &frmMenu::playerEnds, [&ends] { ++ends; });
    // Keeps the window alive after close, so `w` can still be checked and then deleted by
    // WindowDeleter.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->close();
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(sound.sound.played.size(), 2u);
    // The exit sound is the second sound played, also Sync, written only after the start so it is
    // not played earlier.
    EXPECT_EQ(sound.sound.played[1], (platform::fakes::PlayedSound{folder.file("exit.wav"), platform::SoundMode::Sync}));
}

TEST_F(MenuWindowTest, ANamedMenuIsLoadedByItsBareNameAndClosingItEndsThePlayerOnlyAsItsLastWindow) {
    folder.menu("Other.mnu", Layout().line(), {Block()});
    // The menu is given quoted with another folder, yet the window's tag is the bare Other.mnu:
    // the quotes and folder are dropped and the menu comes from the player's folder.
    WindowPtr w(startPlayer(state, {"Brisvan", "\"/somewhere/else/Other.mnu\""}, true));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->tag(), "Other.mnu");
    EXPECT_TRUE(sound.sound.played.empty());  // no start.wav: nothing played
    // Another window of the player stays open.
    WindowPtr other(new frmMenu(state));
    state.PendingMenu = "Other.mnu";
    ASSERT_EQ(other->Load(), frmMenu::LoadOutcome::Shown);
    int ends = 0;
    QObject::connect(w.get(), &frmMenu::playerEnds, [&ends] { ++ends; });
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->close();
    // The first close does not end the player while the other window is open; closing that last
    // one ends it once.
    EXPECT_EQ(ends, 0);
    other->close();
    EXPECT_EQ(ends, 1);
}

TEST_F(MenuWindowTest, NoTransparencyLeavesTheWindowRectangularUntilALaterLoadCutsIt) {
    greenCornerBackground("back.bmp");
    folder.menu("plain.mnu", Layout().line(), {Block()});
    Layout cut;
    cut.trans = "11";
    folder.menu("cut.mnu", cut.line(), {Block()});
    WindowPtr w(new frmMenu(state));
    state.PendingMenu = "plain.mnu";
    ASSERT_EQ(w->Load(), frmMenu::LoadOutcome::Shown);
    // An empty mask means no region is set and the whole window shows.
    EXPECT_TRUE(w->mask().isEmpty());  // no region set: the whole window
    ASSERT_EQ(w->LoadMenuFile("cut.mnu"), frmMenu::LoadOutcome::Shown);
    EXPECT_FALSE(w->mask().contains(QPoint(0, 0)));
    // Once a region is set, a later menu without transparency gets a rectangular one.
    ASSERT_EQ(w->LoadMenuFile("plain.mnu"), frmMenu::LoadOutcome::Shown);
    // After a cut, a menu without transparency sets a full 40 by 30 rectangle instead of leaving
    // the earlier cut region.
    EXPECT_EQ(w->mask().boundingRect(), QRect(0, 0, 40, 30));
    EXPECT_TRUE(w->mask().contains(QPoint(0, 0)));
}

TEST_F(MenuWindowTest, ALaterLoadWithoutItsBackgroundKeepsTheWindowSize) {
    folder.picture("big.bmp", QSize(60, 50), Qt::blue);
    // The first menu has a 60 by 50 background and two buttons; the second names lost.bmp, which
    // is not on disk.
    folder.menu("first.mnu", Layout().line(), {Block(), Block()}, {}, "big.bmp");
    folder.menu("second.mnu", Layout().line(), {Block()}, {}, "lost.bmp");
    WindowPtr w(new frmMenu(state));
    state.PendingMenu = "first.mnu";
    ASSERT_EQ(w->Load(), frmMenu::LoadOutcome::Shown);
    ASSERT_EQ(w->LoadMenuFile("second.mnu"), frmMenu::LoadOutcome::Shown);
    // A missing background is not fatal: the load still shows, the window keeps 60 by 50, the
    // second menu's single button replaces the two, and one message reports the missing
    // background.
    EXPECT_EQ(w->size(), QSize(60, 50));
    EXPECT_EQ(buttonCount(*w), 1);
    ASSERT_EQ(ui.ui.messages().size(), 1u);
    EXPECT_TRUE(ui.ui.messages()[0].text.startsWith("Menu background image not found: \n"));
}

TEST_F(MenuWindowTest, FatalLoadFailuresEndThePlayerWithTheirMessage) {
    Block lost;
    lost.up = "nope.bmp";
    folder.menu("brisvan.mnu", Layout().line(), {lost});
    // A missing button image is fatal at the start: no window, one message naming button 0.
    EXPECT_EQ(startPlayer(state, {"Brisvan"}, true), nullptr);
    ASSERT_EQ(ui.ui.messages().size(), 1u);
    EXPECT_TRUE(ui.ui.messages()[0].text.startsWith("Button 0 image not found: "));

    WindowPtr w(new frmMenu(state));
    state.PendingMenu = "missing.mnu";
    // A missing menu file makes Load answer Closed, with a message naming the file.
    EXPECT_EQ(w->Load(), frmMenu::LoadOutcome::Closed);
    EXPECT_EQ(ui.ui.messages().back().text, "Menu Definition File not found: \nmissing.mnu");
}

TEST_F(MenuWindowTest, DraggingTheBackgroundMovesTheWindowByThePointersTravel) {
    folder.picture("back.bmp", QSize(100, 80), Qt::gray);
    Layout l;
    l.pos = "01";
    folder.menu("m.mnu", l.line(), {});
    WindowPtr w(new frmMenu(state));
    state.PendingMenu = "m.mnu";
    ASSERT_EQ(w->Load(), frmMenu::LoadOutcome::Shown);
    // An empty block list gives a window with no buttons at all.
    EXPECT_TRUE(buttonCount(*w) == 0);  // no buttons: none shown
    const QPoint start = w->pos();
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        // The global position is mapped from the window's position at the time of sending, so a
        // move made after the window has moved still measures from where the pointer really is.
        QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &e);
    };
    send(QEvent::MouseButtonPress, {50, 40}, Qt::LeftButton);
    send(QEvent::MouseMove, {60, 40}, Qt::LeftButton);
    EXPECT_EQ(w->pos(), start + QPoint(10, 0));
    // Worked: the press is at start+(50, 40) on the screen; after the first move the window is at
    // start+(10, 0), so local (50, 45) is start+(60, 45), a travel of (10, 5) from the press, and
    // the window moves to start+(10, 5).
    send(QEvent::MouseMove, {50, 45}, Qt::LeftButton);
    EXPECT_EQ(w->pos(), start + QPoint(10, 5));
    send(QEvent::MouseButtonRelease, {50, 45}, Qt::NoButton);
    // After the release, moving the pointer no longer moves the window.
    send(QEvent::MouseMove, {70, 70}, Qt::NoButton);
    EXPECT_EQ(w->pos(), start + QPoint(10, 5));
}

// Any mouse button drags the background; a press in the window's first column does not.
TEST_F(MenuWindowTest, AnyButtonDragsExceptFromTheFirstColumn) {
    folder.picture("back.bmp", QSize(100, 80), Qt::gray);
    Layout l;
    l.pos = "01";
    folder.menu("m.mnu", l.line(), {});
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint press;
        QPoint moved;  // how far the window moves when the pointer travels (10, 5)
    };
    // Only x = 0 blocks a drag: x = 1 and the first row (y = 0) still drag, and so do the right
    // and middle buttons.
    const Case cases[] = {
        {"left inside", Qt::LeftButton, {50, 40}, {10, 5}},
        {"right inside", Qt::RightButton, {50, 40}, {10, 5}},
        {"middle inside", Qt::MiddleButton, {50, 40}, {10, 5}},
        {"left in the first row", Qt::LeftButton, {50, 0}, {10, 5}},
        {"left in the second column", Qt::LeftButton, {1, 40}, {10, 5}},
        {"left in the first column", Qt::LeftButton, {0, 40}, {0, 0}},
        {"right in the first column", Qt::RightButton, {0, 40}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A new window for each case, so no drag or position carries over from the case before.
        WindowPtr w(new frmMenu(state));
        state.PendingMenu = "m.mnu";
        ASSERT_EQ(w->Load(), frmMenu::LoadOutcome::Shown);
        const QPoint start = w->pos();
        auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
            QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), c.button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(w.get(), &e);
        };
        send(QEvent::MouseButtonPress, c.press, c.button);
        send(QEvent::MouseMove, c.press + QPoint(10, 5), c.button);
        EXPECT_EQ(w->pos(), start + c.moved) << c.name;
        // Released before the window is deleted, so no case ends with a drag still in progress.
        send(QEvent::MouseButtonRelease, c.press + QPoint(10, 5), Qt::NoButton);
    }
}

TEST_F(MenuWindowTest, TheCaptionScrollsOnItsTimer) {
    Layout l;
    l.captionAni = "1";
    folder.menu("m.mnu", l.line(), {Block()});
    WindowPtr w(new frmMenu(state));
    // Held, Timer4 never fires by itself; each tick is given by hand through a direct invoke of
    // `timeout`, which runs the caption's step at once.
    const testkit::HeldTimer held(timer(*w, "Timer4"));
    state.PendingMenu = "m.mnu";
    ASSERT_EQ(w->Load(), frmMenu::LoadOutcome::Shown);
    ASSERT_TRUE(timer(*w, "Timer4").isActive());
    // The caption advances every 160 ms.
    EXPECT_EQ(timer(*w, "Timer4").interval(), 160);
    QMetaObject::invokeMethod(&timer(*w, "Timer4"), "timeout", Qt::DirectConnection);
    // The first tick pads the caption with five spaces; the second moves its first character to
    // the end, "Caption     " becoming "aption     C", so each tick rotates it left by one.
    EXPECT_EQ(w->windowTitle(), "Caption     ");
    QMetaObject::invokeMethod(&timer(*w, "Timer4"), "timeout", Qt::DirectConnection);
    EXPECT_EQ(w->windowTitle(), "aption     C");
}
