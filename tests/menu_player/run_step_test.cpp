// A button's run is one step: from the input that starts it until it has ended, input given in
// any of the player's windows starts nothing, in whichever event pass of the run it comes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <optional>
#include <ostream>

#include "button_window_fixture.h"
#include "support/display_input.h"
#include "support/qt_messages.h"
#include "support/waiting.h"
#include "support/watching_pump.h"

using namespace brisvan;
using playertest::Block;
using playertest::btnArray;
using playertest::button;
using playertest::buttonLine;
using playertest::Layout;
using playertest::stillLayout;
using playertest::picButton;

namespace {

// The run of the first window's button 0.
enum class Kind { Program, ProgramAndExit, PageInPlace, SubMenuWindow, Message, MissingMenu, Back };
// How the run starts, in the window it is in.
enum class Start {
    Digit,     // 1, wherever the keyboard is
    Enter,     // to button 0, which has the keyboard
    Shortcut,  // Alt+A, button 0's shortcut: the run starts with its key, and goes on with its click
    ShortcutKey,  // the same, the input given between its key and its click
    Click,     // on button 0: the run starts with its release
};
// The input given in one pass of the run (for a run started by its shortcut's key, between
// that key and its click), for button 1 of the window the run is in.
enum class Given {
    Enter,              // to the button with the keyboard: the running one
    Digit,              // 2
    Shortcut,           // Alt+B, its click coming when it comes
    Click,
    Press,              // its release once the run has ended
    ReleaseOfPressBefore,  // its press given just before the run
};

const char* nameOf(Kind r) {
    switch (r) {
    case Kind::Program: return "a program";
    case Kind::ProgramAndExit: return "a program and exit";
    case Kind::PageInPlace: return "a page in place";
    case Kind::SubMenuWindow: return "a sub-menu window";
    case Kind::Message: return "a message";
    case Kind::MissingMenu: return "a missing menu";
    case Kind::Back: return "Back";
    }
    return "";
}

const char* nameOf(Start s) {
    switch (s) {
    case Start::Digit: return "started by its digit";
    case Start::Enter: return "started by Enter";
    case Start::Shortcut: return "started by its shortcut";
    case Start::ShortcutKey: return "started by its shortcut's key, then another input before its click";
    case Start::Click: return "started by a click";
    }
    return "";
}

const char* nameOf(Given g) {
    switch (g) {
    case Given::Enter: return "Enter";
    case Given::Digit: return "a digit";
    case Given::Shortcut: return "another button's shortcut";
    case Given::Click: return "a click on another button";
    case Given::Press: return "a press on another button";
    case Given::ReleaseOfPressBefore: return "the release of a press on another button given before";
    }
    return "";
}

// What a run leaves: the programs launched, the messages shown, the windows open and whether the
// player ends.
struct Outcome {
    std::vector<QString> launched;
    QStringList messages;
    QStringList windows;  // each "tag shown|hidden enabled|disabled", sorted
    int ends = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "launched {";
    for (const QString& l : o.launched) *os << ' ' << l.toStdString();
    *os << " } messages {" << o.messages.join(QStringLiteral(" | ")).toStdString() << "} windows {"
        << o.windows.join(QStringLiteral(", ")).toStdString() << "} ends " << o.ends;
}

// Marks when an event of a kind first reaches the program (for a key's press, that key's), the
// filter being the application's: before any object's own filter or handler.
class FirstEvent final : public QObject {
public:
    FirstEvent(QEvent::Type type, int key, bool& seen) : type_(type), key_(key), seen_(seen) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_ && (type_ != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() == key_)) seen_ = true;
        return false;
    }

private:
    QEvent::Type type_;
    int key_;
    bool& seen_;
};

constexpr QPoint kRunSpot{1, 1};    // button 0
constexpr QPoint kOtherSpot{21, 1};  // button 1
using Passes = testkit::WatchingPump::Input;

class RunStepTest : public playertest::ButtonWindowTest {
protected:
    testkit::DisplayInput input;
    testkit::QtMessageRecorder qt;
    int ends = 0;

    RunStepTest() {
        screen.screen.size = {800, 600};  // the offscreen platform's screen
        for (const char* sound : {"click.wav", "change.wav", "exit.wav"}) folder.dir.write(sound, "RIFF");
    }

    // P's button 0 runs `run`, by the digit 1, Enter, a click or Alt+A, as Q's does; button 1 of
    // every menu runs a program of its own, by the digit 2, a click or Alt+B. Windows of their own
    // lie apart from P. No timer lets events through.
    void writeMenus(Kind run) {
        const Layout corner = stillLayout("01"), farCorner = stillLayout("04");
        const auto other = [](const QString& command) { return button(command, 20, buttonLine(20, 0, 0, 0, 0, 12)); };
        const QString runs = buttonLine(0, 0, 0, 0, 0, 11), exits = buttonLine(0, 0, 0, 1, 0, 11);
        Block first;
        switch (run) {
        case Kind::Program: first = button("http://p0", 0, runs); break;
        case Kind::ProgramAndExit: first = button("http://x", 0, exits); break;
        case Kind::PageInPlace: first = button("S.mnu", 0, exits); break;
        case Kind::SubMenuWindow: first = button("S.mnu", 0, runs); break;
        case Kind::Message: first = button("$Hello", 0, runs); break;
        case Kind::MissingMenu: first = button("missing.mnu", 0, exits); break;
        case Kind::Back: first = button("Q.mnu", 0, runs); break;
        }
        folder.menu("P.mnu", corner.line(), {first, other("http://p1")});
        folder.menu("S.mnu", farCorner.line(), {button("http://s0"), other("http://s1")});
        folder.menu("Q.mnu", farCorner.line(), {button("P.mnu", 0, runs), other("http://q1")});
    }

    static std::vector<frmMenu*> openWindows() {
        std::vector<frmMenu*> out;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<frmMenu*>(t); m && m->isOpen()) out.push_back(m);
        return out;
    }
    static void closeAll() {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(t)) delete t;
    }

    Outcome outcome() const {
        Outcome o;
        o.launched = launchedTargets();
        o.messages = ui.ui.messageTexts();
        for (const frmMenu* m : openWindows())
            o.windows << QStringLiteral("%1 %2 %3")
                             .arg(m->tag(), m->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                  m->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        o.windows.sort();
        o.ends = ends;
        return o;
    }

    // The window the run starts in: P, or for Back the window Q that P's button opened.
    frmMenu* openRunWindow(Kind run) {
        frmMenu* p = openActive("P.mnu");
        QObject::connect(p, &frmMenu::playerEnds, [this] { ++ends; });
        if (run != Kind::Back) return p;
        input.click(p, kRunSpot);
        testkit::DisplayInput::deliver();
        input.advance(1000);
        return playertest::windowShowing("Q.mnu");
    }

    // Every shortcut button of the windows still there has clicked.
    static bool shortcutsUp() {
        for (QWidget* t : QApplication::topLevelWidgets())
            for (const QPushButton* b : t->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^btnArray"))))
                if (b->isDown()) return false;
        return true;
    }

    struct Result {
        int passes = 0;
        bool given = false;
        Outcome outcome;
    };

    // Runs button 0 of the run's window as `start` says and gives `given` in pass `at` of the run,
    // or between its shortcut's key and its click (none when `at` is negative); then lets the rest
    // of the input through. `passes` tells whether each
    // pass lets the user's input through or only one that lets every event through.
    Result run(Kind run, Start start, Given given, int at, Passes passes = Passes::EveryPass) {
        closeAll();
        launches->launcher.launched.clear();
        ui.ui.calls.clear();
        ends = 0;
        input.advance(5000);
        writeMenus(run);
        const QPointer<frmMenu> w = openRunWindow(run);
        EXPECT_TRUE(w);
        if (!w) return {};
        if (start == Start::Enter) {
            EXPECT_EQ(w->focusWidget(), picButton(*w, 0));
        }
        const QPointer<QPushButton> runKey = btnArray(*w, 0);
        std::optional<testkit::TimerEventsHeld> runClickHeld;
        if (given == Given::ReleaseOfPressBefore && at >= 0) {
            input.press(w, kOtherSpot);
            input.advance(20);
            // The press gave button 1 the keyboard: an arrow gives it back to button 0.
            if (start == Start::Enter) input.keyStroke(Qt::Key_Left, QString());
        }
        Result r;
        // The passes from the moment the input that starts the run reaches the player: its key's
        // press, its click's release (the press has a pass of its own before) or its shortcut's
        // click.
        bool started = false;
        std::optional<FirstEvent> startSeen;
        const auto give = [&] {
            r.given = true;
            input.advance(30);
            switch (given) {
            case Given::Enter: input.keyStroke(Qt::Key_Return, QStringLiteral("\r")); break;
            case Given::Digit: input.keyStroke(Qt::Key_2, QStringLiteral("2")); break;
            case Given::Shortcut: input.keyStroke(Qt::Key_B, QStringLiteral("b"), Qt::AltModifier); break;
            case Given::Click:
                if (w) input.click(w, kOtherSpot);
                break;
            case Given::Press:
                if (w) input.press(w, kOtherSpot);
                break;
            case Given::ReleaseOfPressBefore:
                if (w) input.release(w, kOtherSpot);
                break;
            }
        };
        const int inPass = start == Start::ShortcutKey ? -1 : at;
        const testkit::WatchingPump hand(
            [&] {
                if (!started || r.passes++ != inPass) return;
                give();
            },
            testkit::WatchingPump::When::BeforePass, passes);
        switch (start) {
        case Start::Digit:
            startSeen.emplace(QEvent::KeyPress, Qt::Key_1, started);
            input.keyStroke(Qt::Key_1, QStringLiteral("1"));
            break;
        case Start::Enter:
            startSeen.emplace(QEvent::KeyPress, Qt::Key_Return, started);
            input.keyStroke(Qt::Key_Return, QStringLiteral("\r"));
            break;
        case Start::Shortcut:
        case Start::ShortcutKey:
            // The click comes once the key has gone through, as when its tenth of a second is up.
            runClickHeld.emplace(runKey, [&] { return started; });
            input.keyStroke(Qt::Key_A, QStringLiteral("a"), Qt::AltModifier);
            testkit::DisplayInput::deliver();
            EXPECT_TRUE(runKey && runKey->isDown());
            if (start == Start::ShortcutKey && at >= 0) {
                give();
                testkit::DisplayInput::deliver();
            }
            started = true;
            if (runKey) testkit::fireTimersOf(*runKey);
            break;
        case Start::Click:
            startSeen.emplace(QEvent::MouseButtonRelease, 0, started);
            input.click(w, kRunSpot);
            break;
        }
        testkit::DisplayInput::deliver();
        startSeen.reset();
        if (given == Given::Press && r.given && w) {
            input.advance(300);
            input.release(w, kOtherSpot);
        }
        testkit::DisplayInput::deliver();
        EXPECT_TRUE(testkit::waitUntil(shortcutsUp));
        testkit::DisplayInput::deliver();
        r.outcome = outcome();
        return r;
    }
};

}  // namespace

// Every kind of run, started each way, with each input given in every event pass the run lets
// through: the run ends as it does alone. Nothing else runs: no program launched twice, no window
// left disabled without its sub-menu, no player alive without a window.
TEST_F(RunStepTest, InputGivenInAnyPassOfARunStartsNothing) {
    const Kind runs[] = {Kind::Program, Kind::ProgramAndExit, Kind::PageInPlace, Kind::SubMenuWindow,
                        Kind::Message, Kind::MissingMenu,    Kind::Back};
    const Start starts[] = {Start::Digit, Start::Enter, Start::Shortcut, Start::ShortcutKey, Start::Click};
    const Given inputs[] = {Given::Enter, Given::Digit,         Given::Shortcut,
                            Given::Click, Given::Press, Given::ReleaseOfPressBefore};
    for (const Passes passes : {Passes::EveryPass, Passes::OnlyWhenAllPass})
    for (const Kind kind : runs) {
        SCOPED_TRACE(passes == Passes::EveryPass ? "input in every pass" : "input only when all events pass");
        SCOPED_TRACE(nameOf(kind));
        std::optional<Outcome> byDigit;
        for (const Start start : starts) {
            SCOPED_TRACE(nameOf(start));
            const Result alone = run(kind, start, Given::Enter, -1, passes);
            EXPECT_GT(alone.passes, 0);
            // The run alone shows what it is, however it starts: nothing of button 1's.
            for (const QString& l : alone.outcome.launched) EXPECT_FALSE(l.endsWith('1')) << l.toStdString();
            if (!byDigit) byDigit = alone.outcome;
            EXPECT_EQ(alone.outcome, *byDigit);
            for (const Given given : inputs) {
                // One pointer: a press held from before the run leaves none for the click that starts it.
                if (start == Start::Click && given == Given::ReleaseOfPressBefore) continue;
                SCOPED_TRACE(nameOf(given));
                // Between a shortcut's key and its click the run lets no events through.
                const int tries = start == Start::ShortcutKey ? 1 : alone.passes;
                for (int at = 0; at < tries; ++at) {
                    SCOPED_TRACE(testing::Message() << "pass " << at + 1 << " of " << alone.passes);
                    const Result r = run(kind, start, given, at, passes);
                    EXPECT_TRUE(r.given);
                    EXPECT_EQ(r.outcome, alone.outcome);
                }
            }
        }
    }
    closeAll();
    EXPECT_EQ(qt.warnings, QStringList{});
}

// Once the run has ended, the same input runs as usual.
TEST_F(RunStepTest, InputGivenOnceARunHasEndedRuns) {
    struct Case {
        Kind run;
        std::vector<QString> launched;  // the run's, then button 1's
    };
    const Case cases[] = {
        {Kind::Program, {"http://p0", "http://p1"}},
        {Kind::PageInPlace, {"http://s1"}},
        {Kind::SubMenuWindow, {"http://s1"}},
        {Kind::Message, {"http://p1"}},
        {Kind::Back, {"http://p1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.run));
        for (const Given given : {Given::Digit, Given::Shortcut}) {
            SCOPED_TRACE(nameOf(given));
            run(c.run, Start::Digit, given, -1);
            input.advance(500);
            input.keyStroke(given == Given::Digit ? Qt::Key_2 : Qt::Key_B, given == Given::Digit ? "2" : "b",
                     given == Given::Digit ? Qt::KeyboardModifiers() : Qt::AltModifier);
            testkit::DisplayInput::deliver();
            EXPECT_TRUE(testkit::waitUntil(shortcutsUp));
            EXPECT_EQ(launchedTargets(), c.launched);
        }
    }
    closeAll();
    EXPECT_EQ(qt.warnings, QStringList{});
}
