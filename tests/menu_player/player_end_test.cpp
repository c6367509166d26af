// The player ends when its last window goes, however and whenever that window goes: the end is
// said once, after that window's exit sound, no menu window is left and the event loop main runs
// returns. Never a player without a window.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <memory>

#include "button_window_fixture.h"
#include "menu_player/player_start.h"
#include "support/display_input.h"
#include "support/qt_messages.h"
#include "support/watching_pump.h"

using namespace brisvan;
using playertest::Block;
using playertest::button;
using playertest::buttonLine;
using playertest::Layout;
using playertest::stillLayout;

namespace {

// How the player's last window goes, by the steps the user takes; the last step is the end.
enum class Way {
    ProgramAndExit,        // the first window's button runs a program and has the exit flag
    ExitWithoutCommand,    // its button has no command and the exit flag
    MissingMenuInPlace,    // its button loads a menu that is not there in place
    MissingMenuInDefault,  // the same, the first window showing the default menu
    CloseTheOnlyWindow,    // the window manager closes the first window
    // A document without a program opens the menu that stands in for it in a window of its own,
    // which leaves its opener answering; the window manager closes the opener; then in that window:
    ExitInStandIn,         // a button with no command and the exit flag
    MissingMenuInStandIn,  // a missing menu loaded in place
    CloseStandIn,          // the window manager closes it
    // The first window opens a sub-menu window, whose button goes back to it with the exit flag;
    // the window manager closes the first window once it answers again.
    Back,
    // The default menu's button opens a stand-in window; the window manager closes the default
    // menu's window, which ends the player.
    CloseDefaultBesideStandIn,
};

bool throughStandIn(Way w) {
    return w == Way::ExitInStandIn || w == Way::MissingMenuInStandIn || w == Way::CloseStandIn ||
           w == Way::CloseDefaultBesideStandIn;
}

const char* nameOf(Way w) {
    switch (w) {
    case Way::ProgramAndExit: return "a program and exit";
    case Way::ExitWithoutCommand: return "an exit without command";
    case Way::MissingMenuInPlace: return "a missing menu in place";
    case Way::MissingMenuInDefault: return "a missing menu in place in the default menu";
    case Way::CloseTheOnlyWindow: return "the window manager's close";
    case Way::ExitInStandIn: return "an exit in a stand-in window whose opener has gone";
    case Way::MissingMenuInStandIn: return "a missing menu in a stand-in window whose opener has gone";
    case Way::CloseStandIn: return "the window manager's close of a stand-in window whose opener has gone";
    case Way::Back: return "Back with the exit flag";
    case Way::CloseDefaultBesideStandIn: return "the window manager's close of the default menu beside a stand-in window";
    }
    return "";
}

// A step: the digit 1 given to the window showing `menu`, or the window manager's request to
// close it.
struct Step {
    enum Kind { Digit1, Close } kind;
    QString menu;
};

struct WayCase {
    Way way;
    QString first;  // the first menu, from the command line
    std::vector<Step> steps;
    int windows;         // the menu windows the player shows, each closing once
    QString opener;      // a window the window manager may close during the end; empty: none
};

// Something given in one pass of the end.
enum class Given {
    Nothing,
    CloseRequest,        // the window manager's request to close the window of the last step
    CloseOpenerRequest,  // the same for the window that opened it
    Digit2,              // the digit of its button 1, which runs a program
    // The window manager's close of the window `opener` names while it shows, given with the last
    // step (at once after it) or in a pass.
    CloseShownOpener,
    CloseShownOpenerWithTheStep,
    // The window manager's close of that window, sent by the server just before the window left
    // the screen: still on its way to the program as the program hides it.
    CloseOpenerOnItsWayAsItHides,
};

// Given with the last step, not in a pass of the end.
bool withTheStep(Given g) {
    return g == Given::CloseShownOpenerWithTheStep || g == Given::CloseOpenerOnItsWayAsItHides;
}

const char* nameOf(Given g) {
    switch (g) {
    case Given::Nothing: return "nothing";
    case Given::CloseRequest: return "the window manager's close";
    case Given::CloseOpenerRequest: return "the window manager's close of the opener";
    case Given::Digit2: return "the digit of another button";
    case Given::CloseShownOpener: return "the window manager's close of the other window";
    case Given::CloseShownOpenerWithTheStep: return "the window manager's close of the other window with the last step";
    case Given::CloseOpenerOnItsWayAsItHides: return "the window manager's close of the other window on its way as it hides";
    }
    return "";
}

// When the steps are given: the first while the start sound plays, before the event loop runs,
// or each once the event loop waits for the user.
enum class When { DuringTheStart, InTheLoop };

using Passes = testkit::WatchingPump::Input;

// Sends the window manager's request to close a window as the program hides it, on its way.
class CloseOnItsWayAsItHides final : public QObject {
public:
    CloseOnItsWayAsItHides(testkit::DisplayInput& input, QWidget* window) : input_(input), window_(window) {
        window->installEventFilter(this);
    }
    bool sent() const { return sent_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Hide && !sent_) {
            sent_ = true;
            input_.closeRequestOnItsWay(window_);
        }
        return false;
    }

private:
    testkit::DisplayInput& input_;
    QPointer<QWidget> window_;
    bool sent_ = false;
};

struct Result {
    int passes = 0;  // the passes from the last step on
    bool given = false;  // what was to be given in them was given
    int rc = -1;
    bool hung = false;
    int ends = 0;
    int exitSounds = 0;
    int exitSoundsAtTheEnd = -1;  // played when the end was said
    QStringList windowsLeft;
    std::vector<QString> launched;
};

class PlayerEndTest : public playertest::ButtonWindowTest {
protected:
    testkit::DisplayInput input;
    testkit::QtMessageRecorder qt;
    std::unique_ptr<CloseOnItsWayAsItHides> closeAsItHides;

    PlayerEndTest() {
        screen.screen.size = {800, 600};  // the offscreen platform's screen
        for (const char* sound : {"start.wav", "click.wav", "change.wav", "exit.wav"}) folder.dir.write(sound, "RIFF");
    }

    static std::vector<WayCase> cases() {
        using S = Step;
        const QString p = "P.mnu", standIn = "pdf.mnu", q = "Q.mnu";
        return {
            {Way::ProgramAndExit, p, {{S::Digit1, p}}, 1, {}},
            {Way::ExitWithoutCommand, p, {{S::Digit1, p}}, 1, {}},
            {Way::MissingMenuInPlace, p, {{S::Digit1, p}}, 1, {}},
            {Way::MissingMenuInDefault, "brisvan.mnu", {{S::Digit1, "brisvan.mnu"}}, 1, {}},
            {Way::CloseTheOnlyWindow, p, {{S::Close, p}}, 1, {}},
            {Way::ExitInStandIn, p, {{S::Digit1, p}, {S::Close, p}, {S::Digit1, standIn}}, 2, {}},
            {Way::MissingMenuInStandIn, p, {{S::Digit1, p}, {S::Close, p}, {S::Digit1, standIn}}, 2, {}},
            {Way::CloseStandIn, p, {{S::Digit1, p}, {S::Close, p}, {S::Close, standIn}}, 2, {}},
            {Way::Back, p, {{S::Digit1, p}, {S::Digit1, q}}, 2, p},
        };
    }

    // The first menu's button 0 starts the way; button 1 of every menu runs a program of its own.
    void writeMenus(const WayCase& c) {
        const Layout corner = stillLayout("01"), farCorner = stillLayout("04");
        const auto other = [](const QString& command) { return button(command, 20); };
        const QString exits = buttonLine(0, 0, 0, 1);
        Block first = button("http://p0"), inStandIn = button("http://s0");
        switch (c.way) {
        case Way::ProgramAndExit: first = button("http://x", 0, exits); break;
        case Way::ExitWithoutCommand: first = button("", 0, exits); break;
        case Way::MissingMenuInPlace:
        case Way::MissingMenuInDefault: first = button("missing.mnu", 0, exits); break;
        case Way::CloseTheOnlyWindow: break;
        case Way::ExitInStandIn: inStandIn = button("", 0, exits); break;
        case Way::MissingMenuInStandIn: inStandIn = button("missing.mnu", 0, exits); break;
        case Way::CloseStandIn:
        case Way::CloseDefaultBesideStandIn: break;
        case Way::Back: first = button("Q.mnu"); break;
        }
        if (throughStandIn(c.way)) first = button("http://doc.pdf");
        folder.menu(c.first, corner.line(), {first, other("http://p1")});
        folder.menu("pdf.mnu", farCorner.line(), {inStandIn, other("http://s1")});
        folder.menu("Q.mnu", farCorner.line(), {button("P.mnu", 0, exits), other("http://q1")});
    }

    static frmMenu* openWindow(const QString& menu) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<frmMenu*>(t); m && m->isOpen() && m->tag() == menu) return m;
        return nullptr;
    }
    static QStringList openWindows() {
        QStringList out;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<frmMenu*>(t); m && m->isOpen()) out << m->tag();
        return out;
    }
    static void closeAll() {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
    }
    int exitSounds() const {
        int n = 0;
        for (const platform::fakes::PlayedSound& s : sound.sound.played) n += s.path.endsWith("exit.wav");
        return n;
    }

    void give(const Step& s) {
        input.advance(1000);
        frmMenu* w = openWindow(s.menu);
        EXPECT_TRUE(w) << "no window shows " << s.menu.toStdString();
        if (!w) return;
        if (s.kind == Step::Close) {
            input.closeRequest(w);
            return;
        }
        input.keysTo(w);
        input.keyStroke(Qt::Key_1, QStringLiteral("1"));
    }

    // A window that has gone by then gets no close request; whether anything was given.
    bool give(Given g, const WayCase& c) {
        if (g != Given::CloseShownOpenerWithTheStep && g != Given::CloseOpenerOnItsWayAsItHides) input.advance(30);
        const QString last = c.steps.back().menu;
        switch (g) {
        case Given::Nothing: return false;
        case Given::CloseRequest:
        case Given::CloseOpenerRequest:
            if (frmMenu* w = openWindow(g == Given::CloseRequest ? last : c.opener)) input.closeRequest(w);
            return true;
        case Given::Digit2:
            input.keysTo(openWindow(last));
            input.keyStroke(Qt::Key_2, QStringLiteral("2"));
            return true;
        case Given::CloseShownOpener:
        case Given::CloseShownOpenerWithTheStep: {
            frmMenu* w = openWindow(c.opener);
            if (!w || !w->isVisible()) return false;
            input.closeRequest(w);
            return true;
        }
        case Given::CloseOpenerOnItsWayAsItHides:
            // Sent when the program hides the window.
            if (frmMenu* w = openWindow(c.opener)) closeAsItHides = std::make_unique<CloseOnItsWayAsItHides>(input, w);
            return false;
        }
        return false;
    }

    // The player's run as main runs it, on the first menu of the case. The steps are given one by
    // one, each once the event loop waits for the user (the first while the start sound plays,
    // `when` so); `given` comes in pass `at` from the last step on. When the steps are done and
    // the player has not ended, the window manager closes its windows one by one, as the user
    // would.
    Result play(const WayCase& c, When when, Given given, int at, Passes passes = Passes::EveryPass) {
        closeAll();
        launches->launcher.launched.clear();
        launches->launcher.answers = {throughStandIn(c.way) ? platform::LaunchStatus::NoProgram
                                                            : platform::LaunchStatus::Started};
        ui.ui.calls.clear();
        sound.sound.played.clear();
        input.keysTo(nullptr);
        writeMenus(c);

        Result r;
        const auto player = std::make_unique<PlayerState>();
        QObject::connect(&player->end, &PlayerEnd::ended, [&] {
            ++r.ends;
            r.exitSoundsAtTheEnd = exitSounds();
        });
        std::deque<Step> steps(c.steps.begin(), c.steps.end());
        bool counting = false;
        const auto next = [&] {
            const Step s = steps.front();
            steps.pop_front();
            give(s);
            counting = steps.empty();
            if (counting && withTheStep(given)) r.given = give(given, c);
        };
        sound.sound.whilePlaying = [&](const platform::fakes::PlayedSound& s) {
            if (when == When::DuringTheStart && s.path.endsWith("start.wav") && !steps.empty()) next();
        };
        const testkit::WatchingPump hand(
            [&] {
                if (counting && r.passes++ == at) r.given = give(given, c);
            },
            testkit::WatchingPump::When::BeforePass, passes);
        if (withTheStep(given)) at = -1;

        // The event loop waits for the user: the next step, or the windows left closed.
        int closings = 0;
        bool due = false;
        const auto idle = [&] {
            due = false;
            if (player->end.said()) return;
            if (!steps.empty()) {
                next();
                return;
            }
            counting = false;
            for (QWidget* t : QApplication::topLevelWidgets()) {
                auto* m = qobject_cast<frmMenu*>(t);
                if (m && m->isOpen() && m->isEnabled() && closings++ < 4) {
                    input.advance(1000);
                    input.closeRequest(m);
                    return;
                }
            }
            ADD_FAILURE() << "the player waits with no window to close: " << openWindows().join(' ').toStdString();
            r.hung = true;
            QCoreApplication::exit(1);
        };
        const QObject scope;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &scope, [&] {
            if (!due) QTimer::singleShot(0, &scope, idle);
            due = true;
        });
        // A bound against a hang, no measure of speed.
        QTimer::singleShot(60'000, &scope, [&] {
            r.hung = true;
            QCoreApplication::exit(1);
        });

        r.rc = runPlayer(*player, {"Brisvan", c.first}, true);
        if (closeAsItHides) r.given = closeAsItHides->sent();
        closeAsItHides.reset();
        sound.sound.whilePlaying = nullptr;
        r.exitSounds = exitSounds();
        r.windowsLeft = openWindows();
        r.launched = launchedTargets();
        return r;
    }
};

}  // namespace

// Every way the player's last window goes, with the window manager's close or a key given in every
// pass of that end, and with the end coming while the start sound plays, before the event loop
// runs: the end is said once, after every window's exit sound, no window is left and the loop
// main runs returns with status 0.
TEST_F(PlayerEndTest, ThePlayerEndsOnceWhenItsLastWindowGoesInAnyPassOfThatEnd) {
    const Given givens[] = {Given::CloseRequest, Given::CloseOpenerRequest, Given::Digit2};
    for (const Passes passes : {Passes::EveryPass, Passes::OnlyWhenAllPass})
        for (const When when : {When::InTheLoop, When::DuringTheStart})
            for (const WayCase& c : cases()) {
                if (when == When::DuringTheStart && c.steps.size() > 1) continue;
                SCOPED_TRACE(passes == Passes::EveryPass ? "input in every pass" : "input only when all events pass");
                SCOPED_TRACE(when == When::InTheLoop ? "in the event loop" : "during the start sound");
                SCOPED_TRACE(nameOf(c.way));
                const auto expectEnded = [&c](const Result& r) {
                    EXPECT_FALSE(r.hung);
                    EXPECT_EQ(r.rc, 0);
                    EXPECT_EQ(r.ends, 1);
                    EXPECT_EQ(r.windowsLeft, QStringList{});
                    EXPECT_EQ(r.exitSounds, c.windows);
                    EXPECT_EQ(r.exitSoundsAtTheEnd, c.windows);
                    // Nothing of the other buttons' ran.
                    for (const QString& l : r.launched) EXPECT_FALSE(l.endsWith('1')) << l.toStdString();
                };
                const Result alone = play(c, when, Given::Nothing, -1, passes);
                EXPECT_GT(alone.passes, 0);
                expectEnded(alone);
                if (alone.hung) continue;
                for (const Given given : givens) {
                    if (given == Given::CloseOpenerRequest && c.opener.isEmpty()) continue;
                    SCOPED_TRACE(nameOf(given));
                    for (int at = 0; at < alone.passes; ++at) {
                        SCOPED_TRACE(testing::Message() << "pass " << at + 1 << " of " << alone.passes);
                        const Result r = play(c, when, given, at, passes);
                        expectEnded(r);
                        if (r.hung) break;
                    }
                }
            }
    closeAll();
    EXPECT_EQ(qt.warnings, QStringList{});
}

// The default menu's window closed by the window manager, and another window closed right after
// it, while it still shows: with it, in any pass of the first one's end (its exit sound among
// them), or at the last moment, the request still on its way as the end hides the window. Each
// window closed plays its exit sound once, and the player ends after the last of them. Alone, the
// default menu's window ends the player, the other window going with it.
TEST_F(PlayerEndTest, AWindowClosedRightAfterTheDefaultMenusIsHeardBeforeTheEnd) {
    const WayCase c{Way::CloseDefaultBesideStandIn,
                    "brisvan.mnu",
                    {{Step::Digit1, "brisvan.mnu"}, {Step::Close, "brisvan.mnu"}},
                    2,
                    "pdf.mnu"};
    for (const Passes passes : {Passes::EveryPass, Passes::OnlyWhenAllPass}) {
        SCOPED_TRACE(passes == Passes::EveryPass ? "input in every pass" : "input only when all events pass");
        const auto expectEnded = [](const Result& r, int exitSounds) {
            EXPECT_FALSE(r.hung);
            EXPECT_EQ(r.rc, 0);
            EXPECT_EQ(r.ends, 1);
            EXPECT_EQ(r.windowsLeft, QStringList{});
            EXPECT_EQ(r.exitSounds, exitSounds);
            EXPECT_EQ(r.exitSoundsAtTheEnd, exitSounds);
        };
        const Result alone = play(c, When::InTheLoop, Given::Nothing, -1, passes);
        EXPECT_GT(alone.passes, 0);
        expectEnded(alone, 1);
        if (alone.hung) continue;
        for (const Given given : {Given::CloseShownOpenerWithTheStep, Given::CloseOpenerOnItsWayAsItHides}) {
            SCOPED_TRACE(nameOf(given));
            const Result r = play(c, When::InTheLoop, given, 0, passes);
            EXPECT_TRUE(r.given);
            expectEnded(r, 2);
        }
        // A close given once the end has hidden the other window finds no window to close.
        for (int at = 0; at < alone.passes; ++at) {
            SCOPED_TRACE(testing::Message() << "pass " << at + 1 << " of " << alone.passes);
            const Result r = play(c, When::InTheLoop, Given::CloseShownOpener, at, passes);
            expectEnded(r, r.given ? 2 : 1);
            if (r.hung) break;
        }
    }
    closeAll();
    EXPECT_EQ(qt.warnings, QStringList{});
}
