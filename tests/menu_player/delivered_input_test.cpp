// Menu windows under input as the display server delivers it: queued, let through by the
// window's own event passes in the middle of its handlers, with the server's time stamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "button_window_fixture.h"
#include "support/display_input.h"
#include "support/qt_messages.h"
#include "support/waiting.h"
#include "support/watching_pump.h"

using namespace brisvan;
using playertest::Block;
using playertest::ButtonWindowTest;
using playertest::Layout;
using playertest::btnArray;
using playertest::button;
using playertest::buttonCount;
using playertest::buttonLine;
using playertest::picButton;
using playertest::timer;
using playertest::windowLoading;
using playertest::windowShowing;

namespace {

using testkit::TimerEventsHeld;

class DeliveredInputTest : public ButtonWindowTest {
protected:
    testkit::DisplayInput input;
    testkit::QtMessageRecorder qt;

    // Two menus that page to each other in their own window by a button on one spot: button 1
    // of the first, button 2 of the second.
    void pagingMenus(const QString& firstDefault = "00") {
        folder.dir.write("click.wav", "RIFF");
        folder.dir.write("change.wav", "RIFF");
        Layout a;
        a.defBtn = firstDefault;
        folder.menu("A.mnu", a.line(), {button("http://a0", 0), button("B.mnu", 0, buttonLine(20, 0, 0, 1))});
        folder.menu("B.mnu", Layout().line(),
                    {button("http://b0", 0), button("http://b1", 40), button("A.mnu", 0, buttonLine(20, 0, 0, 1))});
    }
    // The window shows the whole of the menu it names, ready for input.
    static void expectShowsWhole(const frmMenu* w, const QString& menu, qsizetype buttons) {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->tag(), menu);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isReady());
        EXPECT_EQ(buttonCount(*w), buttons);
        EXPECT_EQ(w->BtnCnt() + 1, buttons);
    }
    // The paging button's spot, in the window.
    static QPoint pagingSpot() { return {21, 1}; }
    // A key pressed and let go, and what it sets off let through.
    void key(Qt::Key k, const QString& text = {}) {
        input.keyPress(k, text);
        input.advance(60);
        input.keyRelease(k, text);
        input.advance(200);
        testkit::DisplayInput::deliver();
    }
    // P's button 0 turns the page to S, button 1 opens S in a window of its own; P's button 2 and
    // S's button 0, whose shortcut is Alt+A, lie on one spot, returned, where the user clicks.
    QPoint menusOpeningS() {
        folder.dir.write("click.wav", "RIFF");
        Layout noClock;
        noClock.clocks = "00";
        folder.menu("P.mnu", noClock.line(),
                    {button("S.mnu", 0, buttonLine(0, 0, 0, 1)), button("S.mnu", 20), button("http://p2", 40)});
        folder.menu("S.mnu", noClock.line(),
                    {button("http://s0", 40, buttonLine(40, 0, 0, 0, 0, 11)), button("http://s1", 20),
                     button("http://s2", 0)});
        return {41, 1};
    }
    // A sub-menu window opened from the first window by a click, and one opened from it: each
    // disables the window that opened it.
    struct SubMenuChain {
        QPointer<frmMenu> main, sub, subSub;
    };
    SubMenuChain openSubMenuChain() {
        screen.screen.size = {800, 600};  // the offscreen platform's screen
        Layout corner, farCorner, middle;
        corner.pos = "01";
        farCorner.pos = "04";
        folder.menu("brisvan.mnu", corner.line(), {button("S.mnu", 0), button("http://m1", 20)});
        folder.menu("S.mnu", farCorner.line(), {button("T.mnu", 0), button("http://s1", 20)});
        folder.menu("T.mnu", middle.line(), {button("http://t0", 0), button("http://t1", 20)});
        SubMenuChain chain;
        chain.main = openActive("brisvan.mnu");
        input.click(chain.main, {1, 1});
        testkit::DisplayInput::deliver();
        chain.sub = windowShowing("S.mnu");
        if (!chain.sub) return chain;
        input.advance(1000);
        input.click(chain.sub, {1, 1});
        testkit::DisplayInput::deliver();
        chain.subSub = windowShowing("T.mnu");
        return chain;
    }
};

}  // namespace

// The paging button is clicked twice: a click the display delivers once the new menu is ready
// lands on the button under the pointer; one it delivers while the new menu loads was meant for
// the menu shown before, and runs nothing.
TEST_F(DeliveredInputTest, ClicksOnAButtonThatLoadsAMenuInPlaceKeepPlaying) {
    pagingMenus();
    struct Case {
        const char* name;
        unsigned long gapMs;  // from the first release to the second press
        bool queuedTogether;  // both clicks wait in the queue before the window looks
        QString shown;        // a double click runs its button once
    };
    const Case cases[] = {
        {"a twentieth of a second", 50, false, "B.mnu"},
        {"a third of a second", 330, false, "B.mnu"},
        {"a second", 1000, false, "A.mnu"},
        {"a twentieth of a second, queued together", 50, true, "B.mnu"},
        {"a second, queued together", 1000, true, "B.mnu"},
    };
    for (const Case& c : cases) {
        QPointer<frmMenu> w = openActive("A.mnu");
        input.click(w, pagingSpot());
        if (!c.queuedTogether) testkit::DisplayInput::deliver();
        input.advance(c.gapMs);
        input.click(w, pagingSpot());
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(w) << c.name;
        expectShowsWhole(w, c.shown, c.shown == "A.mnu" ? 2 : 3);
        EXPECT_TRUE(launchedTargets().empty()) << c.name;
        delete w.data();
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}

// The user clicks again while the click sound of the first click plays: the second click waits
// in the queue and arrives while the new menu loads, and runs nothing there.
TEST_F(DeliveredInputTest, AClickDuringTheLoadItsFirstClickStartedRunsNothing) {
    pagingMenus();
    QPointer<frmMenu> w = openActive("A.mnu");
    int clicksQueued = 0;
    sound.sound.whilePlaying = [&](const platform::fakes::PlayedSound&) {
        if (clicksQueued++ > 0) return;
        input.advance(600);
        input.click(w, pagingSpot());
    };
    input.click(w, pagingSpot());
    testkit::DisplayInput::deliver();
    EXPECT_EQ(playedNames(), (std::vector<QString>{"click.wav", "change.wav"}));  // the first click's alone
    ASSERT_TRUE(w);
    expectShowsWhole(w, "B.mnu", 3);
    EXPECT_EQ(qt.warnings, QStringList{});
}

// Clicking quickly back and forth many times, and with the keys, never ends the player.
TEST_F(DeliveredInputTest, PagingAtAnySpeedKeepsPlaying) {
    pagingMenus();
    QPointer<frmMenu> w = openActive("A.mnu");
    // The menu shown after the clicks and keys let through since `before` runs: each run of the
    // paging button plays the click sound and turns the page.
    const auto clickSounds = [&] {
        const std::vector<QString> names = playedNames();
        return std::count(names.begin(), names.end(), "click.wav");
    };
    const auto expectTurnedOncePerRun = [&](const QString& from, qsizetype before) {
        const qsizetype runs = clickSounds() - before;
        EXPECT_GT(runs, 0);
        const QString other = from == "A.mnu" ? "B.mnu" : "A.mnu";
        const QString shown = runs % 2 ? other : from;
        expectShowsWhole(w, shown, shown == "A.mnu" ? 2 : 3);
    };
    for (unsigned long gap : {10ul, 60ul, 250ul, 450ul, 700ul}) {
        SCOPED_TRACE(gap);
        const QString from = w->tag();
        const qsizetype before = clickSounds();
        for (int i = 0; i < 6; ++i) {
            input.click(w, pagingSpot());
            input.advance(gap);
        }
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(w);
        expectTurnedOncePerRun(from, before);
    }
    // Enter on the paging button, pressed and released again and again.
    const QString from = w->tag();
    const qsizetype before = clickSounds();
    for (int i = 0; i < 8; ++i) {
        const int paging = w->tag() == "A.mnu" ? 1 : 2;
        picButton(*w, paging)->setFocus();
        input.keyPress(Qt::Key_Return, "\r");
        input.advance(30);
        input.keyRelease(Qt::Key_Return, "\r");
        input.advance(30);
        if (i % 2) testkit::DisplayInput::deliver();
    }
    testkit::DisplayInput::deliver();
    ASSERT_TRUE(w);
    expectTurnedOncePerRun(from, before);
    EXPECT_TRUE(launchedTargets().empty());
    EXPECT_EQ(qt.warnings, QStringList{});
}

// A sub-menu in a window of its own: its Back button is clicked twice, the second click landing
// on the menu below, on a button that loads a menu in place; then Exit is clicked. A second click
// that comes during Back's run runs nothing.
TEST_F(DeliveredInputTest, ClickingBackTwiceThenExitEndsThePlayerOnce) {
    folder.dir.write("click.wav", "RIFF");
    const Block exit = button("", 0, buttonLine(40, 0, 0, 1));
    folder.menu("brisvan.mnu", Layout().line(),
                {button("S.mnu", 0), button("M2.mnu", 0, buttonLine(20, 0, 0, 1)), exit});
    folder.menu("S.mnu", Layout().line(), {button("http://s0", 0), button("brisvan.mnu", 20)});
    folder.menu("M2.mnu", Layout().line(), {button("http://m0", 0), button("http://m2", 20), exit});
    struct Case {
        const char* name;
        unsigned long gapMs;  // between the two clicks on Back
        bool duringBack;      // the second click comes during Back's run
        QString shownBelow;   // a double click's second click runs nothing
    };
    const Case cases[] = {
        {"a double click", 80, true, "brisvan.mnu"},
        {"two clicks, the second during Back's run", 450, true, "brisvan.mnu"},
        {"two clicks, the second once Back has run", 450, false, "M2.mnu"},
    };
    for (const Case& c : cases) {
        QPointer<frmMenu> main = openActive("brisvan.mnu");
        int ends = 0;
        QObject::connect(main, &frmMenu::playerEnds, [&ends] { ++ends; });
        input.click(main, {1, 1});
        testkit::DisplayInput::deliver();
        QPointer<frmMenu> sub = windowShowing("S.mnu");
        ASSERT_TRUE(sub) << c.name;
        input.advance(200);
        // The second click comes down where the sub-menu was.
        input.click(sub, {21, 1});
        if (!c.duringBack) testkit::DisplayInput::deliver();
        input.advance(c.gapMs);
        input.click(main, {21, 1});
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(main) << c.name;
        expectShowsWhole(main, c.shownBelow, 3);
        input.advance(1000);
        input.click(main, {41, 1});
        testkit::DisplayInput::deliver();
        EXPECT_TRUE(testkit::waitUntil([&] { return sub.isNull() && main.isNull(); })) << c.name;
        EXPECT_EQ(ends, 1) << c.name;
        input.advance(5000);
    }
    EXPECT_TRUE(launchedTargets().empty());
    EXPECT_EQ(qt.warnings, QStringList{});
}

// A key held down: the server sends each repeat as a release and a press with one time stamp,
// and the toolkit marks only those it finds already queued; these are left unmarked.
TEST_F(DeliveredInputTest, AHeldKeyRunsItsButtonOncePerPress) {
    folder.menu("m.mnu", Layout().line(),
                {button("http://one", 0), button("http://two", 0, buttonLine(20, 0, 0, 0, 0, 12)),
                 button("http://three", 40)});
    QPointer<frmMenu> w = openActive("m.mnu");
    struct Case {
        const char* name;
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        QString target;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, "\r", Qt::NoModifier, "http://one"},
        {"a digit", Qt::Key_2, "2", Qt::NoModifier, "http://two"},
        {"a shortcut", Qt::Key_B, "b", Qt::AltModifier, "http://two"},
    };
    for (const Case& c : cases) {
        picButton(*w, 0)->setFocus();
        launches->launcher.launched.clear();
        const bool alt = c.modifiers & Qt::AltModifier;
        // Held for two seconds, then pressed once more.
        for (int press = 0; press < 2; ++press) {
            if (alt) input.keyPress(Qt::Key_Alt);
            input.holdKey(c.key, c.text, press == 0 ? 37 : 0, c.modifiers);
            if (alt) input.keyRelease(Qt::Key_Alt, {}, Qt::AltModifier);
            input.advance(300);
            testkit::DisplayInput::deliver();
            // A shortcut button clicks once its press has shown.
            if (alt) {
                EXPECT_TRUE(testkit::waitUntil([&] { return !btnArray(*w, 1)->isDown(); }));
            }
        }
        EXPECT_EQ(launchedTargets(), (std::vector<QString>{c.target, c.target})) << c.name;
    }
    // Arrows repeat: each repeat moves the keyboard on, five moves over three buttons.
    picButton(*w, 0)->setFocus();
    input.holdKey(Qt::Key_Right, {}, 4);
    testkit::DisplayInput::deliver();
    EXPECT_EQ(w->focusButton(), 2);
    EXPECT_TRUE(picButton(*w, 2)->hasFocus());
}

// Enter held on a "next page" button: the page turns once, and the repeats that reach the new
// menu run nothing.
TEST_F(DeliveredInputTest, AKeyHeldAcrossALoadInPlaceRunsNothingInTheNewMenu) {
    pagingMenus("01");
    QPointer<frmMenu> w = openActive("A.mnu");
    ASSERT_EQ(w->focusButton(), 1);
    input.holdKey(Qt::Key_Return, "\r", 37);
    testkit::DisplayInput::deliver();
    ASSERT_TRUE(w);
    expectShowsWhole(w, "B.mnu", 3);
    EXPECT_TRUE(launchedTargets().empty());
    // Pressed again, Enter runs the new menu's default button.
    input.advance(500);
    input.keyPress(Qt::Key_Return, "\r");
    input.advance(80);
    input.keyRelease(Qt::Key_Return, "\r");
    testkit::DisplayInput::deliver();
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://b0"});
}

// A key pressed again while the menu its first press chose loads (a slow disc takes seconds to
// read it): it comes before the user has seen the new menu, and runs nothing there. The new menu
// gives its default button the keyboard and lights it alone, and the next press runs it.
TEST_F(DeliveredInputTest, AKeyPressedWhileAMenuLoadsRunsNothing) {
    folder.dir.write("click.wav", "RIFF");
    folder.dir.write("change.wav", "RIFF");
    // Button 0 turns the page to S, button 1 opens S in a window of its own.
    folder.menu("P.mnu", Layout().line(),
                {button("S.mnu", 0, buttonLine(0, 0, 0, 1)), button("S.mnu", 20), button("http://p2", 40)});
    Layout s;
    s.defBtn = "01";
    // S's button 0 has the shortcut Alt+A.
    folder.menu("S.mnu", s.line(),
                {button("http://s0", 0, buttonLine(0, 0, 0, 0, 0, 11)), button("http://s1", 20), button("http://s2", 40)});
    struct Case {
        const char* name;
        int opener;  // P's button that the first Enter runs
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Enter, in place", 0, Qt::Key_Return, "\r", Qt::NoModifier},
        {"a digit, in place", 0, Qt::Key_1, "1", Qt::NoModifier},
        {"a digit of no button, in place", 0, Qt::Key_5, "5", Qt::NoModifier},
        {"an arrow, in place", 0, Qt::Key_Down, {}, Qt::NoModifier},
        {"a shortcut, in place", 0, Qt::Key_A, "a", Qt::AltModifier},
        {"Enter, in a new window", 1, Qt::Key_Return, "\r", Qt::NoModifier},
        {"a digit, in a new window", 1, Qt::Key_1, "1", Qt::NoModifier},
        {"an arrow, in a new window", 1, Qt::Key_Up, {}, Qt::NoModifier},
        {"a shortcut, in a new window", 1, Qt::Key_A, "a", Qt::AltModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launches->launcher.launched.clear();
        sound.sound.played.clear();
        QPointer<frmMenu> p = openActive("P.mnu");
        picButton(*p, c.opener)->setFocus();
        // The key, given to the window while S was read, comes with the first pass of the load.
        bool pressed = false;
        const testkit::WatchingPump hand(
            [&] {
                frmMenu* loading = windowLoading("S.mnu");
                if (pressed || !loading) return;
                pressed = true;
                input.advance(100);
                input.keysTo(loading);
                input.keyStroke(c.key, c.text, c.modifiers);
                input.keysTo(nullptr);
            },
            testkit::WatchingPump::When::BeforePass);
        input.keyPress(Qt::Key_Return, "\r");
        input.advance(60);
        input.keyRelease(Qt::Key_Return, "\r");
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(pressed);
        QPointer<frmMenu> shown = windowShowing("S.mnu");
        expectShowsWhole(shown, "S.mnu", 3);
        // A shortcut button clicks once its press has shown.
        EXPECT_TRUE(testkit::waitUntil([&] { return shown && !btnArray(*shown, 0)->isDown(); }));
        testkit::DisplayInput::deliver();
        EXPECT_EQ(launchedTargets(), std::vector<QString>{});
        EXPECT_EQ(playedNames(), (std::vector<QString>{"click.wav", "change.wav"}));  // the first Enter's
        ASSERT_TRUE(shown);
        const auto expectKeyboardOn = [&](int index) {
            EXPECT_EQ(shown->focusButton(), index);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(picButton(*shown, i)->hasFocus(), i == index) << "button " << i;
                EXPECT_EQ(playertest::pixelOf(picButton(*shown, i)), i == index ? playertest::kActive : playertest::kUp)
                    << "button " << i;
            }
        };
        expectKeyboardOn(1);
        input.advance(300);
        key(Qt::Key_Return, "\r");
        EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://s1"});
        key(Qt::Key_Down);
        expectKeyboardOn(2);
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}

// The user clicks on the page on screen while the menu its button chose loads (a slow disc takes
// seconds to read a large one): the click waits in the queue and reaches the window only in the
// load's pass before the new page shows, where a button of the new menu lies under it. It was meant for the menu shown
// before, and runs nothing; nor does the pointer drag the window meanwhile. Once the new menu is
// ready, its buttons answer the pointer. So it goes too where a single pass may leave the input
// for a later one, as on X11.
TEST_F(DeliveredInputTest, PointerInputWhileAMenuLoadsRunsNothing) {
    folder.dir.write("change.wav", "RIFF");
    const QPoint spot = menusOpeningS();
    const QPoint grab{60, 10};  // on the background, above the accessory text
    struct Case {
        const char* name;
        int opener;  // P's button that Enter runs
        std::function<void(frmMenu*)> beforeLoad, duringLoad, onceReady;
    };
    const auto none = [](frmMenu*) {};
    const auto click = [&](frmMenu* w) { input.click(w, spot); };
    const auto doubleClick = [&](frmMenu* w) {
        input.click(w, spot);
        input.advance(80);
        input.click(w, spot);
    };
    const auto press = [&](frmMenu* w) { input.press(w, spot); };
    const auto release = [&](frmMenu* w) { input.release(w, spot); };
    const auto drag = [&](frmMenu* w) {
        input.press(w, grab);
        input.advance(30);
        input.move(w, grab + QPoint(30, 10));
        input.advance(30);
        input.release(w, grab + QPoint(30, 10));
    };
    const auto dragOn = [&](frmMenu* w) {
        input.advance(30);
        input.move(w, grab + QPoint(30, 10));
        input.advance(30);
        input.release(w, grab + QPoint(30, 10));
    };
    const Case cases[] = {
        {"a click, in place", 0, none, click, none},
        {"a double click, in place", 0, none, doubleClick, none},
        {"a press, released once the menu is ready, in place", 0, none, press, release},
        {"a press on the page shown, released once the menu is ready, in place", 0, press, none, release},
        {"a drag of the background, in place", 0, none, drag, none},
        {"a drag begun on the page shown, in place", 0, [&](frmMenu* w) { input.press(w, grab); }, none, dragOn},
        {"a click, in a new window", 1, none, click, none},
        {"a press, released once the menu is ready, in a new window", 1, none, press, release},
        {"a press on the page shown, released once the menu is ready, in a new window", 1, press, none, release},
        {"a drag of the background, in a new window", 1, none, drag, none},
    };
    using Input = testkit::WatchingPump::Input;
    for (const Input passes : {Input::EveryPass, Input::OnlyWhenAllPass})
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(passes == Input::EveryPass ? "input in every pass" : "input only when all events pass");
        launches->launcher.launched.clear();
        QPointer<frmMenu> p = openActive("P.mnu");
        c.beforeLoad(p);
        testkit::DisplayInput::deliver();
        picButton(*p, c.opener)->setFocus();
        // The pointer input, given to the window while S was read, comes with the first pass of
        // the load.
        QPointer<frmMenu> loading;
        QPoint placed;
        const testkit::WatchingPump hand(
            [&] {
                frmMenu* w = windowLoading("S.mnu");
                if (loading || !w) return;
                loading = w;
                placed = w->pos();
                input.advance(300);
                input.pointerTo(w);
                c.duringLoad(w);
                input.pointerTo(nullptr);
            },
            testkit::WatchingPump::When::BeforePass, passes);
        key(Qt::Key_Return, "\r");
        ASSERT_TRUE(loading);
        expectShowsWhole(loading, "S.mnu", 3);
        input.advance(300);
        c.onceReady(loading);
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(loading);
        EXPECT_EQ(launchedTargets(), std::vector<QString>{});
        EXPECT_EQ(loading->pos(), placed);
        // Ready, the new menu's button runs at the pointer's click.
        input.advance(1000);
        input.click(loading, spot);
        testkit::DisplayInput::deliver();
        EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://s0"});
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}

namespace {

// Calls `act` once, as the first window of a menu tagged `tag` comes on screen.
class OnScreen final : public QObject {
public:
    OnScreen(QString tag, std::function<void(frmMenu*)> act) : tag_(std::move(tag)), act_(std::move(act)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (seen_ || event->type() != QEvent::Expose || !watched->isWindowType()) return false;
        auto* window = static_cast<QWindow*>(watched);
        for (QWidget* t : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<frmMenu*>(t);
            if (!m || m->windowHandle() != window || m->tag() != tag_ || !window->isExposed()) continue;
            seen_ = true;
            act_(m);
        }
        return false;
    }

private:
    QString tag_;
    std::function<void(frmMenu*)> act_;
    bool seen_ = false;
};

}  // namespace

// The new page shows once its menu is ready, and input the user gives once the run that loaded it
// has ended runs the new menu's button. So it goes too where a single pass may leave the input
// for a later one, as on X11.
TEST_F(DeliveredInputTest, TheNewPageShowsReadyAndInputGivenOnceItsRunHasEndedRunsOnIt) {
    // S's button 0 lies under the pointer, and has the keyboard.
    const QPoint spot = menusOpeningS();
    struct Case {
        const char* name;
        int opener;  // P's button that Enter runs
        std::function<void(frmMenu*)> give;
    };
    const auto click = [&](frmMenu* w) { input.click(w, spot); };
    // Keys go to the window under the pointer, as without a window manager.
    const auto keyTo = [&](Qt::Key k, const QString& text, Qt::KeyboardModifiers modifiers) {
        return [&, k, text, modifiers](frmMenu* w) {
            input.keysTo(w);
            input.keyStroke(k, text, modifiers);
            input.keysTo(nullptr);
        };
    };
    const Case cases[] = {
        {"a click, in place", 0, click},
        {"Enter, in place", 0, keyTo(Qt::Key_Return, "\r", Qt::NoModifier)},
        {"a digit, in place", 0, keyTo(Qt::Key_1, "1", Qt::NoModifier)},
        {"a shortcut, in place", 0, keyTo(Qt::Key_A, "a", Qt::AltModifier)},
        {"a click, in a new window", 1, click},
        {"Enter, in a new window", 1, keyTo(Qt::Key_Return, "\r", Qt::NoModifier)},
        {"a shortcut, in a new window", 1, keyTo(Qt::Key_A, "a", Qt::AltModifier)},
    };
    using Input = testkit::WatchingPump::Input;
    for (const Input passes : {Input::EveryPass, Input::OnlyWhenAllPass})
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(passes == Input::EveryPass ? "input in every pass" : "input only when all events pass");
        launches->launcher.launched.clear();
        QPointer<frmMenu> p = openActive("P.mnu");
        picButton(*p, c.opener)->setFocus();
        // No pass of the load shows the page before the menu is ready.
        bool shownUnready = false;
        const testkit::WatchingPump hand(
            [&] {
                if (const frmMenu* w = windowLoading("S.mnu"); w && w->isVisible()) shownUnready = true;
            },
            testkit::WatchingPump::When::AfterPass, passes);
        bool readyWhenShown = false;
        const OnScreen onScreen("S.mnu", [&](frmMenu* w) { readyWhenShown = w->isReady(); });
        key(Qt::Key_Return, "\r");
        ASSERT_TRUE(onScreen.seen());
        EXPECT_TRUE(readyWhenShown);
        EXPECT_FALSE(shownUnready);
        QPointer<frmMenu> shown = windowShowing("S.mnu");
        ASSERT_TRUE(shown);
        input.advance(300);
        c.give(shown);
        testkit::DisplayInput::deliver();
        // A shortcut button clicks once its press has shown.
        EXPECT_TRUE(testkit::waitUntil([&] { return shown && !btnArray(*shown, 0)->isDown(); }));
        testkit::DisplayInput::deliver();
        EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://s0"});
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}

// Going back from a sub-menu, and the end of a watched program, give the keyboard back to the
// button that had it.
TEST_F(DeliveredInputTest, AMenuGivenTheFocusBackGivesItToItsButton) {
    folder.menu("brisvan.mnu", Layout().line(),
                {button("http://m0", 0, buttonLine(0, 0, 1, 0, 0, 0, 1)), button("S.mnu", 20), button("http://m2", 40)});
    folder.menu("S.mnu", Layout().line(), {button("brisvan.mnu", 0)});
    heldTimers = {"Timer5"};
    QPointer<frmMenu> main = openActive("brisvan.mnu");

    key(Qt::Key_Right);
    EXPECT_EQ(main->focusButton(), 1);
    key(Qt::Key_Return, "\r");
    QPointer<frmMenu> sub = windowShowing("S.mnu");
    ASSERT_TRUE(sub);
    key(Qt::Key_Return, "\r");  // back
    EXPECT_EQ(windowShowing("S.mnu"), nullptr);
    ASSERT_TRUE(main->isEnabled());
    EXPECT_TRUE(picButton(*main, 1)->hasFocus());
    key(Qt::Key_Right);
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://m2"});

    // A watched program: the menu goes down, and comes back when the program ends.
    key(Qt::Key_1, "1");
    ASSERT_TRUE(timer(*main, "Timer5").isActive());
    launches->launcher.runningPids.clear();
    testkit::fireTimer(timer(*main, "Timer5"));
    testkit::DisplayInput::deliver();
    EXPECT_FALSE(main->isMinimized());
    EXPECT_TRUE(picButton(*main, 0)->hasFocus());
    key(Qt::Key_Left);
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(launchedTargets(), (std::vector<QString>{"http://m2", "http://m0", "http://m2"}));
}

// A key pressed again soon after a press that loaded a menu: the first press's release came
// while the load had the window hidden, or went to the opener a new sub-menu window disabled.
// Each press of its own runs once.
TEST_F(DeliveredInputTest, AQuickSecondPressAfterAPressThatLoadedAMenuRuns) {
    folder.dir.write("click.wav", "RIFF");
    folder.menu("M.mnu", Layout().line(), {button("S.mnu", 0), button("http://m1", 20)});
    folder.menu("S.mnu", Layout().line(), {button("http://s0", 0), button("http://s1", 20)});
    struct Case {
        const char* name;
        QString first;           // the menu shown first
        QString defaultButton;   // of the first menu
        Qt::Key key;
        QString text;
        unsigned long gapMs;     // from the first release to the second press
        QString shown;           // the menu that has the keyboard for the second press
        QString runs;
        bool releaseReaches = true;  // else it went to another program while the load hid the window
    };
    const Case cases[] = {
        {"Enter on a next-page button whose release went elsewhere, again 0.5 s later", "A.mnu", "01", Qt::Key_Return,
         "\r", 500, "B.mnu", "http://b0", false},
        {"Enter on a next-page button, again 0.3 s later", "A.mnu", "01", Qt::Key_Return, "\r", 300, "B.mnu", "http://b0"},
        {"Enter on a next-page button, again 0.5 s later", "A.mnu", "01", Qt::Key_Return, "\r", 500, "B.mnu", "http://b0"},
        {"Enter on a next-page button, again 0.8 s later", "A.mnu", "01", Qt::Key_Return, "\r", 800, "B.mnu", "http://b0"},
        {"the digit that turned the page, again 0.4 s later", "A.mnu", "00", Qt::Key_2, "2", 400, "B.mnu", "http://b1"},
        {"the digit that opened a sub-menu window, again 0.4 s later", "M.mnu", "00", Qt::Key_1, "1", 400, "S.mnu",
         "http://s0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pagingMenus(c.defaultButton);
        launches->launcher.launched.clear();
        QPointer<frmMenu> w = openActive(c.first);
        // The key comes up while the click sound plays: its release waits behind the load.
        bool released = false;
        sound.sound.whilePlaying = [&](const platform::fakes::PlayedSound&) {
            if (std::exchange(released, true)) return;
            input.advance(90);
            if (c.releaseReaches) input.keyRelease(c.key, c.text);
        };
        input.keyPress(c.key, c.text);
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(released);
        frmMenu* shown = windowShowing(c.shown);
        expectShowsWhole(shown, c.shown, shown && c.shown == "B.mnu" ? 3 : 2);
        EXPECT_TRUE(launchedTargets().empty());
        input.advance(c.gapMs);
        input.keyPress(c.key, c.text);
        input.advance(90);
        input.keyRelease(c.key, c.text);
        testkit::DisplayInput::deliver();
        EXPECT_EQ(launchedTargets(), std::vector<QString>{c.runs});
        sound.sound.whilePlaying = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}

// A menu loaded in place gives the keyboard to its default button, which alone shows its active
// image; the arrows move on from the button that has the keyboard, as they do in the menu opened
// first, and light it alone. Without a default, the button the toolkit gives the keyboard (the
// first) is the one lit.
TEST_F(DeliveredInputTest, AfterALoadInPlaceTheArrowsMoveFromTheButtonWithTheKeyboard) {
    std::vector<Block> main;
    for (int i = 0; i < 4; ++i) main.push_back(button(QStringLiteral("http://m%1").arg(i), 10 * i));
    main.push_back(button("T.mnu", 40, buttonLine(40, 0, 0, 1)));
    folder.menu("brisvan.mnu", Layout().line(), main);
    const auto expectKeyboardOn = [&](const frmMenu& w, int index) {
        EXPECT_EQ(w.focusButton(), index);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(picButton(w, i)->hasFocus(), i == index) << "button " << i;
            EXPECT_EQ(playertest::pixelOf(picButton(w, i)), i == index ? playertest::kActive : playertest::kUp)
                << "button " << i;
        }
    };
    for (const QString defBtn : {"00", "99"}) {  // 99 names no button
        Layout t;
        t.defBtn = defBtn;
        folder.menu("T.mnu", t.line(), {button("http://t0", 0), button("http://t1", 20), button("http://t2", 40)});
        for (const bool loadedInPlace : {false, true}) {
            SCOPED_TRACE((loadedInPlace ? "loaded in place, default " : "opened first, default ") + defBtn.toStdString());
            launches->launcher.launched.clear();
            QPointer<frmMenu> w = openActive(loadedInPlace ? "brisvan.mnu" : "T.mnu");
            if (loadedInPlace) {
                input.click(w, {41, 1});
                input.advance(300);
                // The pointer leaves the buttons, as it does when the user reaches for the keys.
                input.move(w, {100, 30});
                testkit::DisplayInput::deliver();
            }
            expectShowsWhole(w, "T.mnu", 3);
            expectKeyboardOn(*w, 0);
            key(Qt::Key_Down);
            expectKeyboardOn(*w, 1);
            key(Qt::Key_Down);
            expectKeyboardOn(*w, 2);
            key(Qt::Key_Return, "\r");
            EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://t2"});
            delete w.data();
            input.advance(5000);
        }
    }
}

// The pointer rests on the button that turned the page, and a button of the new menu lies under
// it: moving on it lights that button alone, with its select sound, whether or not the new menu
// lit a default button of its own.
TEST_F(DeliveredInputTest, ThePointerOnAButtonAfterALoadInPlaceLightsItAlone) {
    folder.dir.write("select.wav", "RIFF");
    for (const QString defBtn : {"00", "99"}) {
        SCOPED_TRACE(defBtn.toStdString());
        Layout b;
        b.defBtn = defBtn;  // 99 names no button
        folder.menu("A.mnu", Layout().line(), {button("http://a0", 0), button("B.mnu", 0, buttonLine(20, 0, 0, 1))});
        folder.menu("B.mnu", b.line(), {button("http://b0", 0), button("http://b1", 20), button("http://b2", 40)});
        QPointer<frmMenu> w = openActive("A.mnu");
        input.move(w, pagingSpot());
        input.advance(200);
        input.click(w, pagingSpot());
        testkit::DisplayInput::deliver();
        expectShowsWhole(w, "B.mnu", 3);
        sound.sound.played.clear();
        input.advance(300);
        input.move(w, pagingSpot() + QPoint(1, 1));
        testkit::DisplayInput::deliver();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(playertest::pixelOf(picButton(*w, i)), i == 1 ? playertest::kActive : playertest::kUp)
                << "button " << i;
        EXPECT_EQ(playedNames(), std::vector<QString>{"select.wav"});
        delete w.data();
        input.advance(5000);
    }
}

// The change sound of a menu loaded in place belongs to its window: when the window manager
// closes the window among the events let through after the load, it is not played.
TEST_F(DeliveredInputTest, NoChangeSoundAfterTheWindowClosed) {
    pagingMenus();
    folder.dir.write("exit.wav", "RIFF");
    QPointer<frmMenu> w = openActive("A.mnu");
    // Once the new menu is ready, before its change sound, the window manager asks the window to
    // close (Alt+F4).
    bool queued = false;
    const testkit::WatchingPump hand(
        [&] {
            if (queued || !w || !w->isReady() || w->tag() != "B.mnu") return;
            queued = true;
            input.advance(600);
            input.closeRequest(w);
        },
        testkit::WatchingPump::When::BeforePass);
    input.click(w, pagingSpot());
    testkit::DisplayInput::deliver();
    EXPECT_TRUE(testkit::waitUntil([&] { return w.isNull(); }));
    const std::vector<QString> played = playedNames();
    const auto exitAt = std::find(played.begin(), played.end(), "exit.wav");
    ASSERT_NE(exitAt, played.end());
    EXPECT_EQ(std::find(exitAt, played.end(), "change.wav"), played.end());
}

// Without a window manager the keys reach the menu under the pointer while the toolkit takes
// another window, or none, for the active one, and tells no button that it has the keyboard:
// the arrows still move from the button the keys reach, and light the button they move to.
TEST_F(DeliveredInputTest, TheArrowsMoveFromTheButtonTheKeysReachInAWindowNotTakenForTheActiveOne) {
    folder.menu("T.mnu", Layout().line(), {button("http://t0", 0), button("http://t1", 20), button("http://t2", 40)});
    QPointer<frmMenu> w = open("T.mnu");
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_FALSE(w->isActiveWindow());
    input.keysTo(w);
    key(Qt::Key_Down);
    EXPECT_EQ(w->focusButton(), 1);
    EXPECT_EQ(playertest::pixelOf(picButton(*w, 1)), playertest::kActive);
    EXPECT_EQ(playertest::pixelOf(picButton(*w, 0)), playertest::kUp);  // the default, lit by the load
    key(Qt::Key_Down);
    EXPECT_EQ(w->focusButton(), 2);
    EXPECT_EQ(playertest::pixelOf(picButton(*w, 2)), playertest::kActive);
    EXPECT_EQ(playertest::pixelOf(picButton(*w, 1)), playertest::kUp);
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://t2"});
    // A digit, then the arrow after it.
    key(Qt::Key_1, "1");
    key(Qt::Key_Left);
    EXPECT_EQ(w->focusButton(), 2);
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(launchedTargets(), (std::vector<QString>{"http://t2", "http://t0", "http://t2"}));
}

// A key with Alt reaches the menu under the pointer as a digit does, whichever window the toolkit
// takes for the active one: that menu, another menu window with a shortcut of the same key, or
// none once the keyboard fell back to the root. It runs that menu's shortcut, one run a press.
TEST_F(DeliveredInputTest, AShortcutRunsInTheWindowTheKeysReachWhicheverTheToolkitTakesForTheActiveOne) {
    screen.screen.size = {800, 600};  // the offscreen platform's screen
    Layout corner, farCorner;
    corner.pos = "01";
    farCorner.pos = "04";
    // Button 1 of each has the shortcut Alt+A.
    const QString altA = buttonLine(20, 0, 0, 0, 0, 11);
    folder.menu("M.mnu", corner.line(), {button("http://m0", 0), button("http://m1", 20, altA)});
    folder.menu("O.mnu", farCorner.line(), {button("http://o0", 0), button("http://o1", 20, altA)});
    struct Case {
        const char* name;
        QString active;  // the menu the toolkit takes for the active window; empty for none
    };
    const Case cases[] = {
        {"the window the keys reach", "M.mnu"},
        {"another menu window", "O.mnu"},
        {"no window: the keyboard fell back to the root", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launches->launcher.launched.clear();
        QPointer<frmMenu> m = open("M.mnu");
        QPointer<frmMenu> o = open("O.mnu");
        input.activate(c.active.isEmpty() ? nullptr : windowShowing(c.active));
        testkit::DisplayInput::deliver();
        ASSERT_EQ(QApplication::activeWindow(), c.active.isEmpty() ? nullptr : windowShowing(c.active));
        input.keysTo(m);
        for (int press = 0; press < 2; ++press) {
            input.advance(500);
            input.keyStroke(Qt::Key_A, "a", Qt::AltModifier);
            testkit::DisplayInput::deliver();
            // A shortcut button clicks once its press has shown.
            EXPECT_TRUE(testkit::waitUntil(
                [&] { return m && o && !btnArray(*m, 1)->isDown() && !btnArray(*o, 1)->isDown(); }));
        }
        input.keysTo(nullptr);
        EXPECT_EQ(launchedTargets(), (std::vector<QString>{"http://m1", "http://m1"}));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->focusButton(), 1);
        delete m.data();
        delete o.data();
        input.advance(5000);
    }
    // A key two buttons of the menu share clicks neither, as in the window taken for the active one.
    folder.menu("D.mnu", corner.line(),
                {button("http://d0", 0, buttonLine(0, 0, 0, 0, 0, 11)), button("http://d1", 20, altA)});
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "taken for the active window" : "no window taken for the active one");
        launches->launcher.launched.clear();
        QPointer<frmMenu> d = open("D.mnu");
        input.activate(active ? d : nullptr);
        input.keysTo(d);
        input.keyStroke(Qt::Key_A, "a", Qt::AltModifier);
        testkit::DisplayInput::deliver();
        QTest::qWait(300);
        EXPECT_EQ(launchedTargets(), std::vector<QString>{});
        input.keysTo(nullptr);
        delete d.data();
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}

// A sub-menu in a window of its own disables the window that opened it: the pointer passing over
// the opener's buttons and clicks on them run, light, press and sound nothing. Once the sub-menu
// has gone, they answer again.
TEST_F(DeliveredInputTest, TheOpenerOfASubMenuWindowAnswersNoPointer) {
    screen.screen.size = {800, 600};  // the offscreen platform's screen
    folder.dir.write("select.wav", "RIFF");
    Layout corner, farCorner;
    corner.pos = "01";
    farCorner.pos = "04";
    folder.menu("brisvan.mnu", corner.line(), {button("S.mnu", 0), button("http://m1", 20)});
    folder.menu("S.mnu", farCorner.line(), {button("brisvan.mnu", 0), button("http://s1", 20)});
    QPointer<frmMenu> main = openActive("brisvan.mnu");
    input.click(main, {1, 1});
    testkit::DisplayInput::deliver();
    QPointer<frmMenu> sub = windowShowing("S.mnu");
    ASSERT_TRUE(sub);
    ASSERT_FALSE(main->isEnabled());
    sound.sound.played.clear();
    const int hovered = main->lastHover();
    const QPoint overText{60, 30};
    ASSERT_TRUE(playertest::control(*main, "lblAccTxt").geometry().contains(overText));

    struct Step {
        const char* name;
        std::function<void()> give;
    };
    const QPoint spot{21, 1};
    const Step steps[] = {
        {"a drag over the accessory text", [&] {
             input.press(main, overText);
             input.move(main, overText + QPoint(5, 0));
             input.release(main, overText + QPoint(5, 0));
         }},
        {"the pointer over a button", [&] { input.move(main, spot); }},
        {"a button pressed", [&] { input.press(main, spot); }},
        {"the button released", [&] { input.release(main, spot); }},
        {"a double click", [&] {
             input.click(main, spot);
             input.advance(80);
             input.click(main, spot);
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        input.advance(300);
        s.give();
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(main);
        EXPECT_EQ(playertest::pixelOf(picButton(*main, 1)), playertest::kUp);
        EXPECT_EQ(main->lastHover(), hovered);
        EXPECT_TRUE(playedNames().empty());
        EXPECT_TRUE(launchedTargets().empty());
        EXPECT_EQ(windowShowing("S.mnu"), sub);
    }

    // Back from the sub-menu: the opener's buttons answer the pointer again.
    input.advance(1000);
    input.click(sub, {1, 1});
    testkit::DisplayInput::deliver();
    EXPECT_EQ(windowShowing("S.mnu"), nullptr);
    ASSERT_TRUE(main->isEnabled());
    input.advance(1000);
    input.click(main, spot);
    testkit::DisplayInput::deliver();
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://m1"});
}

// A sub-menu window belongs to the window that opened it: the window manager keeps it above its
// opener (the opener is its transient parent), and it keeps the keyboard when the display hands
// the keyboard to the disabled opener, as after a click on it. However it goes, closed by the
// window manager too, its opener answers again.
TEST_F(DeliveredInputTest, ASubMenuWindowStaysOverItsOpenerAndGivesItBackHoweverItGoes) {
    const SubMenuChain chain = openSubMenuChain();
    ASSERT_TRUE(chain.subSub);
    const QPointer<frmMenu> main = chain.main, sub = chain.sub, subSub = chain.subSub;
    ASSERT_TRUE(sub->windowHandle() && subSub->windowHandle());
    EXPECT_EQ(sub->windowHandle()->transientParent(), main->windowHandle());
    EXPECT_EQ(subSub->windowHandle()->transientParent(), sub->windowHandle());
    // The X11 platform names the transient parent to the window manager only for a dialog.
    EXPECT_EQ(sub->windowHandle()->type(), Qt::Dialog);
    EXPECT_EQ(subSub->windowHandle()->type(), Qt::Dialog);
    EXPECT_FALSE(main->isEnabled());
    EXPECT_FALSE(sub->isEnabled());
    EXPECT_EQ(QGuiApplication::focusWindow(), subSub->windowHandle());

    // A click on each disabled window, which the display follows by handing it the keyboard: the
    // keyboard comes back to the last sub-menu, and its keys run its buttons.
    for (frmMenu* opener : {main.data(), sub.data()}) {
        SCOPED_TRACE(opener->tag().toStdString());
        input.advance(1000);
        input.click(opener, {21, 1});
        input.activate(opener);
        testkit::DisplayInput::deliver();
        EXPECT_EQ(QGuiApplication::focusWindow(), subSub->windowHandle());
    }
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://t0"});

    // Closed by the window manager, one after the other: each opener answers again.
    launches->launcher.launched.clear();
    const std::pair<QPointer<frmMenu>, QPointer<frmMenu>> closings[] = {{subSub, sub}, {sub, main}};
    for (const auto& [closed, opener] : closings) {
        SCOPED_TRACE(opener->tag().toStdString());
        input.closeRequest(closed);
        testkit::DisplayInput::deliver();
        EXPECT_TRUE(testkit::waitUntil([&closed = closed] { return closed.isNull(); }));
        ASSERT_TRUE(opener);
        EXPECT_TRUE(opener->isEnabled());
        input.advance(1000);
        input.click(opener, {21, 1});
        testkit::DisplayInput::deliver();
    }
    EXPECT_EQ(launchedTargets(), (std::vector<QString>{"http://s1", "http://m1"}));
    EXPECT_EQ(qt.warnings, QStringList{});
}

// The window manager asks a disabled opener to close, as a task bar's close does: it stays, with
// its sub-menu windows over it, as a disabled window takes no input of the user's.
TEST_F(DeliveredInputTest, ADisabledOpenerStaysWhenTheWindowManagerAsksItToClose) {
    const SubMenuChain chain = openSubMenuChain();
    ASSERT_TRUE(chain.subSub);
    const QPointer<frmMenu> main = chain.main, sub = chain.sub, subSub = chain.subSub;
    int ends = 0;
    QObject::connect(main, &frmMenu::playerEnds, [&] { ++ends; });
    for (frmMenu* opener : {sub.data(), main.data()}) {
        SCOPED_TRACE(opener->tag().toStdString());
        input.closeRequest(opener);
        testkit::DisplayInput::deliver();
        EXPECT_TRUE(opener->isOpen());
        EXPECT_TRUE(opener->isVisible());
        EXPECT_FALSE(opener->isEnabled());
    }
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(subSub);
    EXPECT_TRUE(subSub->isVisible());
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://t0"});
}

// The background dragged in equal steps of the pointer, each let through before the next comes or
// all queued together: the point grabbed stays under the pointer, to the last step.
TEST_F(DeliveredInputTest, ADraggedWindowKeepsThePointGrabbedUnderThePointer) {
    Layout corner;
    corner.pos = "01";
    corner.clocks = "00";
    folder.menu("m.mnu", corner.line(), {button("http://m0", 0)});
    struct Case {
        const char* name;
        QPoint step;
        int steps;
        bool queuedTogether;
    };
    const Case cases[] = {
        {"two equal steps", {10, 5}, 2, false},
        {"twenty equal steps", {10, 5}, 20, false},
        {"twenty equal steps queued together", {10, 5}, 20, true},
        {"single pixels", {1, 0}, 7, false},
    };
    const QPoint grab{60, 10};  // on the background, above the accessory text
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<frmMenu> w = openActive("m.mnu");
        const QPoint start = w->pos();
        input.press(w, grab);
        testkit::DisplayInput::deliver();
        for (int i = 1; i <= c.steps; ++i) {
            input.advance(15);
            // The pointer's place on the screen, given in the window as it stands now.
            input.move(w, start + grab + c.step * i - w->pos());
            if (!c.queuedTogether) testkit::DisplayInput::deliver();
        }
        testkit::DisplayInput::deliver();
        EXPECT_EQ(w->pos(), start + c.step * c.steps);
        input.advance(15);
        input.release(w, grab);
        testkit::DisplayInput::deliver();
        EXPECT_EQ(w->pos(), start + c.step * c.steps);
        EXPECT_TRUE(launchedTargets().empty());
        delete w.data();
        input.advance(5000);
    }
}

// What else reaches an opener and its sub-menu window: the opener's own keys, its watched program
// ending while the sub-menu is open, a menu loaded in place in the sub-menu window, a program
// watched from there. The opener stays disabled under its sub-menu until the sub-menu goes.
TEST_F(DeliveredInputTest, ASubMenuWindowKeepsItsOpenerThroughKeysWatchersAndLoadsInPlace) {
    screen.screen.size = {800, 600};  // the offscreen platform's screen
    Layout corner, farCorner;
    corner.pos = "01";
    farCorner.pos = "04";
    const QString watched = buttonLine(0, 0, 1, 0, 0, 0, 1);  // minimise, watch until it ends
    const QString altB = buttonLine(40, 0, 0, 0, 0, 12);
    folder.menu("brisvan.mnu", corner.line(),
                {button("http://m0", 0, watched), button("S.mnu", 20), button("http://m2", 40, altB)});
    folder.menu("S.mnu", farCorner.line(), {button("P.mnu", 0, buttonLine(0, 0, 0, 1)), button("http://s1", 20)});
    folder.menu("P.mnu", farCorner.line(), {button("http://p0", 0, watched), button("http://p1", 20)});
    heldTimers = {"Timer5"};
    QPointer<frmMenu> main = openActive("brisvan.mnu");
    key(Qt::Key_1, "1");
    ASSERT_TRUE(timer(*main, "Timer5").isActive());
    key(Qt::Key_2, "2");
    QPointer<frmMenu> sub = windowShowing("S.mnu");
    ASSERT_TRUE(sub);
    hold(timer(*sub, "Timer5"));
    ASSERT_FALSE(main->isEnabled());
    EXPECT_EQ(QGuiApplication::focusWindow(), sub->windowHandle());

    // The opener's program ends: the opener comes back under its sub-menu, which keeps the keyboard.
    launches->launcher.runningPids.clear();
    testkit::fireTimer(timer(*main, "Timer5"));
    testkit::DisplayInput::deliver();
    EXPECT_EQ(QGuiApplication::focusWindow(), sub->windowHandle());

    // Keys sent to the opener, as without a window manager to the window under the pointer.
    input.keysTo(main);
    key(Qt::Key_Return, "\r");
    key(Qt::Key_3, "3");
    input.keyPress(Qt::Key_B, "b", Qt::AltModifier);
    input.advance(60);
    input.keyRelease(Qt::Key_B, "b", Qt::AltModifier);
    testkit::DisplayInput::deliver();
    input.keysTo(nullptr);
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://m0"});

    // The sub-menu window loads a menu in place: it stays over its opener, and keeps it disabled.
    key(Qt::Key_Return, "\r");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->tag(), "P.mnu");
    EXPECT_EQ(sub->windowHandle()->transientParent(), main->windowHandle());
    EXPECT_FALSE(main->isEnabled());
    input.advance(1000);
    input.click(main, {21, 1});
    input.activate(main);
    testkit::DisplayInput::deliver();
    EXPECT_EQ(QGuiApplication::focusWindow(), sub->windowHandle());

    // A program watched from the sub-menu window: it comes back with the keyboard when it ends.
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(launchedTargets(), (std::vector<QString>{"http://m0", "http://p0"}));
    ASSERT_TRUE(timer(*sub, "Timer5").isActive());
    EXPECT_FALSE(main->isEnabled());
    launches->launcher.runningPids.clear();
    testkit::fireTimer(timer(*sub, "Timer5"));
    testkit::DisplayInput::deliver();
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(QGuiApplication::focusWindow(), sub->windowHandle());
    key(Qt::Key_2, "2");
    EXPECT_EQ(launchedTargets(), (std::vector<QString>{"http://m0", "http://p0", "http://p1"}));

    // Gone at the window manager's request: the opener answers its keys again.
    input.closeRequest(sub);
    testkit::DisplayInput::deliver();
    EXPECT_TRUE(testkit::waitUntil([&] { return sub.isNull(); }));
    ASSERT_TRUE(main->isEnabled());
    input.keysTo(main);
    key(Qt::Key_3, "3");
    EXPECT_EQ(launchedTargets(), (std::vector<QString>{"http://m0", "http://p0", "http://p1", "http://m2"}));
    EXPECT_EQ(qt.warnings, QStringList{});
}

// Without a window manager the keys go to the window under the pointer: a key pressed over the
// disabled opener of a sub-menu window runs nothing, there or later. A press over the sub-menu
// window that goes back to the opener runs the sub-menu's button alone.
TEST_F(DeliveredInputTest, AKeyTheDisabledOpenerRefusedRunsNothingLater) {
    screen.screen.size = {800, 600};  // the offscreen platform's screen
    Layout corner, farCorner;
    corner.pos = "01";
    farCorner.pos = "04";
    // Button 0 of each has the shortcut Alt+A; the sub-menu's goes back.
    folder.menu("brisvan.mnu", corner.line(), {button("http://m0", 0, buttonLine(0, 0, 0, 0, 0, 11)), button("S.mnu", 20)});
    folder.menu("S.mnu", farCorner.line(),
                {button("brisvan.mnu", 0, buttonLine(0, 0, 0, 1, 0, 11)), button("http://s1", 20)});
    struct Case {
        const char* name;
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"a digit", Qt::Key_1, "1", Qt::NoModifier},
        {"Enter", Qt::Key_Return, "\r", Qt::NoModifier},
        {"a shortcut", Qt::Key_A, "a", Qt::AltModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launches->launcher.launched.clear();
        QPointer<frmMenu> main = openActive("brisvan.mnu");
        key(Qt::Key_2, "2");
        QPointer<frmMenu> sub = windowShowing("S.mnu");
        ASSERT_TRUE(sub);
        ASSERT_FALSE(main->isEnabled());
        // The sub-menu's button 0 has the keyboard, for Enter.
        picButton(*sub, 0)->setFocus();
        for (const QPointer<frmMenu>& to : {main, sub}) {
            ASSERT_TRUE(to);
            input.keysTo(to);
            input.keyStroke(c.key, c.text, c.modifiers);
            input.advance(300);
            testkit::DisplayInput::deliver();
            // A shortcut button clicks once its press has shown.
            if (c.modifiers & Qt::AltModifier) QTest::qWait(300);
            if (to == main) {
                EXPECT_TRUE(sub && sub->isVisible());
            }
        }
        EXPECT_TRUE(testkit::waitUntil([&] { return sub.isNull(); }));
        ASSERT_TRUE(main);
        EXPECT_TRUE(main->isEnabled());
        EXPECT_EQ(launchedTargets(), std::vector<QString>{});
        // The opener answers its keys again, once a key.
        input.keysTo(main);
        key(Qt::Key_1, "1");
        input.keysTo(nullptr);
        EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://m0"});
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}

// Two shortcuts given together: the first opens a sub-menu in a window of its own, its run
// starting with its key. The second, given before the first one's click, presses nothing and runs
// nothing there, with a window manager (the toolkit takes the menu for the active one) or without one
// (the keys reach the menu under the pointer), nor once the sub-menu has gone; the sub-menu's
// Back gives the menu back, whose shortcuts run again.
TEST_F(DeliveredInputTest, AShortcutClickedOnceASubMenuWindowDisabledItsMenuRunsNothing) {
    screen.screen.size = {800, 600};  // the offscreen platform's screen
    Layout corner, farCorner;
    corner.pos = "01";
    farCorner.pos = "04";
    // Alt+A runs a program, Alt+B opens B in a window of its own, Alt+C loads C in place.
    folder.menu("A.mnu", corner.line(),
                {button("http://a0", 0, buttonLine(0, 0, 0, 0, 0, 11)),
                 button("B.mnu", 20, buttonLine(20, 0, 0, 0, 0, 12)),
                 button("C.mnu", 40, buttonLine(40, 0, 0, 1, 0, 13))});
    folder.menu("B.mnu", farCorner.line(), {button("A.mnu", 0), button("http://b1", 20)});
    folder.menu("C.mnu", corner.line(), {button("http://c0", 0)});
    struct Case {
        const char* name;
        Qt::Key second;
        QString text;
        int secondButton;  // the button of the second key
        bool windowManager;
        bool backAtOnce;  // B's Back is clicked before the second key's click comes
    };
    const Case cases[] = {
        {"Alt+B, then Alt+C, with a window manager", Qt::Key_C, "c", 2, true, false},
        {"Alt+B, then Alt+A, with a window manager", Qt::Key_A, "a", 0, true, false},
        {"Alt+B, then Alt+C, without a window manager", Qt::Key_C, "c", 2, false, false},
        {"Alt+B, then Alt+A, without a window manager", Qt::Key_A, "a", 0, false, false},
        {"Alt+B, then Alt+C, and Back at once", Qt::Key_C, "c", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launches->launcher.launched.clear();
        QPointer<frmMenu> a = c.windowManager ? openActive("A.mnu") : open("A.mnu");
        if (!c.windowManager) {
            input.activate(nullptr);
            input.keysTo(a);
        }
        bool secondClicked = false;
        QObject::connect(btnArray(*a, c.secondButton), &QPushButton::clicked, [&] { secondClicked = true; });
        const QPointer<QPushButton> first = btnArray(*a, 1);
        input.keyStroke(Qt::Key_B, "b", Qt::AltModifier);
        input.advance(10);
        input.keyStroke(c.second, c.text, Qt::AltModifier);
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(first->isDown());
        EXPECT_FALSE(btnArray(*a, c.secondButton)->isDown());
        EXPECT_TRUE(testkit::waitUntil([&] { return windowShowing("B.mnu") != nullptr; }));
        if (c.backAtOnce) {
            input.advance(10);
            input.click(windowShowing("B.mnu"), {1, 1});
        }
        testkit::DisplayInput::deliver();
        EXPECT_FALSE(secondClicked);
        input.keysTo(nullptr);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->tag(), "A.mnu");
        EXPECT_EQ(launchedTargets(), std::vector<QString>{});
        QPointer<frmMenu> b = windowShowing("B.mnu");
        if (!c.backAtOnce) {
            ASSERT_TRUE(b);
            EXPECT_FALSE(a->isEnabled());
            // B's Back.
            input.advance(1000);
            input.click(b, {1, 1});
            testkit::DisplayInput::deliver();
        }
        EXPECT_EQ(windowShowing("B.mnu"), nullptr);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isEnabled());
        // The menu answers its shortcuts again.
        if (!c.windowManager) input.keysTo(a);
        input.advance(1000);
        input.keyStroke(Qt::Key_A, "a", Qt::AltModifier);
        testkit::DisplayInput::deliver();
        EXPECT_TRUE(testkit::waitUntil([&] { return a && !btnArray(*a, 0)->isDown(); }));
        input.keysTo(nullptr);
        EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://a0"});
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}

// A shortcut pressed just before Enter, whose button exits the menu or finds its menu missing:
// the shortcut's run starts with its key, and Enter, given before its click, runs nothing.
TEST_F(DeliveredInputTest, AShortcutsClickThatComesAsAButtonExitsOrFindsNoMenuRunsNothing) {
    for (const bool exits : {true, false}) {
        SCOPED_TRACE(exits ? "the button exits" : "the menu is missing");
        launches->launcher.launched.clear();
        ui.ui.calls.clear();
        // Button 1 has the shortcut Alt+B.
        folder.menu("A.mnu", Layout().line(),
                    {button(exits ? "http://x" : "missing.mnu", 0, buttonLine(0, 0, 0, 1)),
                     button("http://a1", 20, buttonLine(20, 0, 0, 0, 0, 12))});
        QPointer<frmMenu> w = openActive("A.mnu");
        picButton(*w, 0)->setFocus();
        QPointer<QPushButton> shortcut = btnArray(*w, 1);
        bool clicked = false;
        QObject::connect(shortcut, &QPushButton::clicked, [&] { clicked = true; });
        // Alt+B's click comes once Enter has gone through.
        bool entered = false;
        const TimerEventsHeld held(shortcut, [&] { return entered; });
        input.keyStroke(Qt::Key_B, "b", Qt::AltModifier);
        input.advance(30);
        key(Qt::Key_Return, "\r");
        entered = true;
        EXPECT_TRUE(testkit::waitUntil([&] { return clicked; }));
        EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://a1"});
        EXPECT_EQ(ui.ui.messageTexts().size(), 0);
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}

// A key given while the menu is on screen but not ready, in the pass that lets events through
// as a button exits the menu or as a menu it chose is found missing: it comes to the button
// that is running, and runs nothing, nor does another button's digit or shortcut. The pass lasts
// until a shortcut's click would have come.
TEST_F(DeliveredInputTest, AKeyGivenWhileAButtonExitsOrFindsNoMenuRunsNothing) {
    struct Case {
        const char* name;
        QString command;  // of button 0, which Enter runs first
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        std::vector<QString> launched;
        qsizetype messages;
    };
    const Case cases[] = {
        {"Enter, as the button exits", "http://x", Qt::Key_Return, "\r", Qt::NoModifier, {"http://x"}, 0},
        {"a digit, as the button exits", "http://x", Qt::Key_2, "2", Qt::NoModifier, {"http://x"}, 0},
        {"a shortcut, as the button exits", "http://x", Qt::Key_B, "b", Qt::AltModifier, {"http://x"}, 0},
        {"Enter, as the menu is missing", "missing.mnu", Qt::Key_Return, "\r", Qt::NoModifier, {}, 1},
        {"a digit, as the menu is missing", "missing.mnu", Qt::Key_2, "2", Qt::NoModifier, {}, 1},
        {"a shortcut, as the menu is missing", "missing.mnu", Qt::Key_B, "b", Qt::AltModifier, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launches->launcher.launched.clear();
        ui.ui.calls.clear();
        // Button 1 has the shortcut Alt+B.
        folder.menu("A.mnu", Layout().line(),
                    {button(c.command, 0, buttonLine(0, 0, 0, 1)),
                     button("http://a1", 20, buttonLine(20, 0, 0, 0, 0, 12))});
        QPointer<frmMenu> w = openActive("A.mnu");
        picButton(*w, 0)->setFocus();
        QPointer<QPushButton> shortcut = btnArray(*w, 1);
        bool given = false, waiting = false;
        const testkit::WatchingPump hand(
            [&] {
                if (waiting) return;
                if (!given) {
                    if (!w || w->isReady() || !w->isVisible() || w->tag() != "A.mnu") return;
                    given = true;
                    input.advance(300);
                    input.keyStroke(c.key, c.text, c.modifiers);
                    testkit::DisplayInput::deliver();
                }
                // The pass goes on until the shortcut button's click has come.
                waiting = true;
                EXPECT_TRUE(testkit::waitUntil([&] { return !shortcut || !shortcut->isDown(); }));
                waiting = false;
            },
            testkit::WatchingPump::When::AfterPass);
        key(Qt::Key_Return, "\r");
        EXPECT_TRUE(given);
        EXPECT_EQ(launchedTargets(), c.launched);
        EXPECT_EQ(ui.ui.messageTexts().size(), c.messages);
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
        input.advance(5000);
    }
    EXPECT_EQ(qt.warnings, QStringList{});
}
