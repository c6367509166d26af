#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/events.h"
#include "platform/screen.h"
#include "platform/service.h"
#include "platform/sound.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"
#include "platform/ui.h"
#include "support/display_input.h"
#include "support/temp_folder.h"
#include "support/waiting.h"
#include "support/watching_pump.h"

using namespace platform;

TEST(UiService, ScriptedAnswersAndRecordsThenRestores) {
    Ui* before = &ui();
    {
        fakes::ScopedScriptedUi scripted;
        scripted.ui.messageAnswers = {MsgResult::No};
        scripted.ui.fileAnswers = {"/tmp/a.tpl"};
        EXPECT_EQ(ui().message(nullptr, "Save?", MsgButtons::YesNoCancel, MsgIcon::Exclamation, "T"),
                  MsgResult::No);
        EXPECT_EQ(ui().message(nullptr, "Again?", MsgButtons::YesNoCancel, MsgIcon::Question, "T"),
                  MsgResult::Cancel);
        EXPECT_EQ(ui().openFile(nullptr, {"Open", "/", "", "", true}), "/tmp/a.tpl");
        EXPECT_EQ(ui().saveFile(nullptr, {"Save", "/", "", "", true}), QString());
        ASSERT_EQ(scripted.ui.messages().size(), 2u);
        EXPECT_EQ(scripted.ui.messages()[0].text, "Save?");
        EXPECT_EQ(scripted.ui.messages()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(scripted.ui.calls.size(), 4u);

        // The colour dialog: the scripted colour, then Cancel (an invalid colour); each call
        // records the colour it started from.
        scripted.ui.colourAnswers = {QColor(1, 2, 3)};
        EXPECT_EQ(ui().colour(nullptr, QColor(10, 20, 30)), QColor(1, 2, 3));
        EXPECT_FALSE(ui().colour(nullptr, QColor(40, 50, 60)).isValid());
        ASSERT_EQ(scripted.ui.calls.size(), 6u);
        EXPECT_EQ(scripted.ui.calls[4].kind, fakes::UiCall::Colour);
        EXPECT_EQ(scripted.ui.calls[4].colour, QColor(10, 20, 30));
        EXPECT_EQ(scripted.ui.calls[5].colour, QColor(40, 50, 60));
    }
    EXPECT_EQ(&ui(), before);
}

TEST(UiService, PipeFiltersBecomeQtFilters) {
    EXPECT_EQ(qtNameFilters("Effects Files (*.efx)|*.efx"), "Effects Files (*.efx)");
    EXPECT_EQ(qtNameFilters("Pictures|*.bmp;*.jpg|All Files (*.*)|*.*"), "Pictures (*.bmp *.jpg);;All Files (*.*)");
    EXPECT_EQ(qtNameFilters(""), "");
}

TEST(EventPump, PumpsGoThroughTheInstalledPump) {
    fakes::ScopedEventPump counting;
    pumpEvents();
    pumpEvents();
    EXPECT_EQ(counting.pump.count, 2);
}

namespace {

// A widget that closes itself, and is deleted on closing, when it is sent a user event.
class ClosesOnAsking final : public QWidget {
public:
    ClosesOnAsking() { setAttribute(Qt::WA_DeleteOnClose); }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QWidget::event(e);
        close();
        return true;
    }
};

}  // namespace

// A handler closes its widget through an event it sends it, as a menu closes itself when an
// entry is clicked, then lets events through: the widget outlives the pass and is deleted once
// the handler has returned.
TEST(EventPump, APassDeletesNothingAHandlerMayStillUse) {
    QPointer<QWidget> widget = new ClosesOnAsking;
    widget->show();
    struct Seen {
        bool ran = false, aliveAfterPass = false, aliveAfterSecondPass = false;
    } seen;
    QTimer::singleShot(0, widget, [&] {
        QEvent ask(QEvent::User);
        QCoreApplication::sendEvent(widget, &ask);
        pumpEvents();
        seen.aliveAfterPass = !widget.isNull();
        pumpEventsExceptInput();
        seen.aliveAfterSecondPass = !widget.isNull();
        seen.ran = true;
    });
    EXPECT_TRUE(testkit::waitUntil([&] { return seen.ran && widget.isNull(); }));
    EXPECT_TRUE(seen.aliveAfterPass);
    EXPECT_TRUE(seen.aliveAfterSecondPass);
    // Out of any pass, deleteLater goes as the toolkit has it.
    QPointer<QObject> plain = new QObject;
    plain->deleteLater();
    EXPECT_TRUE(testkit::waitUntil([&] { return plain.isNull(); }));
}

// The same, with an event posted to the widget during the pass and still queued as the pass
// ends: the toolkit drops a second deletion request from an object with events queued, so the
// deletion must not depend on asking it again.
TEST(EventPump, AWidgetClosedUnderAPassIsDeletedWithAnEventPostedMeanwhile) {
    QPointer<QWidget> widget = new ClosesOnAsking;
    widget->show();
    const testkit::WatchingPump posting([&] {
        if (widget) QCoreApplication::postEvent(widget, new QEvent(QEvent::UpdateRequest));
    });
    bool ran = false;
    QTimer::singleShot(0, widget, [&] {
        QEvent ask(QEvent::User);
        QCoreApplication::sendEvent(widget, &ask);
        pumpEvents();
        ran = true;
    });
    EXPECT_TRUE(testkit::waitUntil([&] { return ran; }));
    EXPECT_TRUE(testkit::waitUntil([&] { return widget.isNull(); }));
}

// What a pass held back waits until the handler that opened the pass has returned: a loop the
// handler runs afterwards, as a modal dialog does, deletes nothing.
TEST(EventPump, WhatAPassHeldWaitsThroughALoopTheHandlerRunsAfterIt) {
    QPointer<QWidget> widget = new ClosesOnAsking;
    widget->show();
    struct Seen {
        bool ran = false, aliveInLoop = false;
    } seen;
    QTimer::singleShot(0, widget, [&] {
        QEvent ask(QEvent::User);
        QCoreApplication::sendEvent(widget, &ask);
        pumpEvents();
        QEventLoop dialog;
        QTimer::singleShot(50, &dialog, &QEventLoop::quit);
        dialog.exec();
        seen.aliveInLoop = !widget.isNull();
        seen.ran = true;
    });
    EXPECT_TRUE(testkit::waitUntil([&] { return seen.ran && widget.isNull(); }));
    EXPECT_TRUE(seen.aliveInLoop);
}

namespace {

// Counts the presses a widget receives and ends a loop at the first.
class PressWatch final : public QObject {
public:
    explicit PressWatch(QEventLoop& loop) : loop_(loop) {}
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            ++presses;
            loop_.quit();
        }
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

namespace {

// A click queued on a shown window just before a handler runs from the event loop: the presses
// the window had when the handler returned, and once the loop was woken by the click or, on a
// hang, by a bound of 10 s.
struct QueuedClick {
    int pressesInHandler = -1;
    int presses = 0;
    bool wokenByBound = false;
};

QueuedClick clickQueuedBefore(const std::function<void()>& handler) {
    QWidget window;
    window.resize(100, 100);
    window.show();
    QueuedClick outcome;
    if (!testkit::waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }))
        return outcome;
    QEventLoop loop;
    PressWatch watch(loop);
    window.installEventFilter(&watch);
    testkit::DisplayInput input;
    // Each click long after the one before, which would else be taken for its second.
    static unsigned long later = 0;
    input.advance(later += 60'000);
    QTimer::singleShot(0, &window, [&] {
        input.click(&window, {50, 50});
        handler();
        outcome.pressesInHandler = watch.presses;
    });
    // Nothing else wakes the loop before this bound.
    QTimer::singleShot(10'000, &loop, [&] {
        outcome.wokenByBound = true;
        loop.quit();
    });
    loop.exec();
    outcome.presses = watch.presses;
    return outcome;
}

}  // namespace

// A click that arrives while a handler shows its changes waits through that pass, and is handled
// as soon as the handler has returned: the event loop does not sleep on it until something else
// wakes it.
TEST(EventPump, InputAPassKeptWaitingIsHandledOnceTheHandlerHasReturned) {
    const QueuedClick click = clickQueuedBefore([] { pumpEventsExceptInput(); });
    EXPECT_EQ(click.pressesInHandler, 0);
    EXPECT_EQ(click.presses, 1);
    EXPECT_FALSE(click.wokenByBound) << "the click waited for another event to wake the loop";
}

// The first sound of a run lets a window just shown paint before the sound back end loads, and
// keeps the user's input waiting meanwhile: a click that came is handled as soon as the handler
// that played the sound has returned.
TEST(EventPump, InputTheFirstSoundKeptWaitingIsHandledOnceTheHandlerHasReturned) {
    testkit::TempFolder dir;
    const QString wave = dir.write("select.wav", "RIFF");
    // A service of the test's own, whose sound is its first however many sounds the run played.
    const std::unique_ptr<Sound> desktop = newDesktopSound();
    const ScopedService<Sound> installed(installSound, desktop.get());
    const QueuedClick click = clickQueuedBefore([&] { sound().play(wave, SoundMode::Async); });
    EXPECT_EQ(click.pressesInHandler, 0);
    EXPECT_EQ(click.presses, 1);
    EXPECT_FALSE(click.wokenByBound) << "the click waited for another event to wake the loop";
}

// While an input hold lives, every pass a handler opens keeps the user's input waiting, also one
// that lets every event through: a click that came is handled once the handler has returned.
TEST(EventPump, InputAHoldKeptWaitingIsHandledOnceTheHandlerHasReturned) {
    const struct {
        const char* name;
        void (*pass)();
    } passes[] = {{"a pass", pumpEvents}, {"a pass until none is left", pumpAllEvents}};
    for (const auto& p : passes) {
        SCOPED_TRACE(p.name);
        const QueuedClick click = clickQueuedBefore([&] {
            const InputHoldingPump hold;
            p.pass();
        });
        EXPECT_EQ(click.pressesInHandler, 0);
        EXPECT_EQ(click.presses, 1);
        EXPECT_FALSE(click.wokenByBound) << "the click waited for another event to wake the loop";
    }
}

TEST(DeleteWhenIdle, WaitsForTheEventLoopAndForEveryPassToClose) {
    QPointer<QObject> doomed = new QObject;
    deleteWhenIdle(doomed);
    EXPECT_TRUE(doomed);  // never at once: the caller may be inside an event to it
    EXPECT_TRUE(waitingForDeletion(doomed));
    EXPECT_TRUE(testkit::waitUntil([&] { return doomed.isNull(); }));

    bool ran = false;
    struct Alive {
        bool inInnerPass = false, inOuterPass = false, afterPasses = false;
    } alive;
    doomed = new QObject;
    QTimer::singleShot(0, [&] {
        {
            const EventPass outer;
            deleteWhenIdle(doomed);
            pumpEvents();
            alive.inInnerPass = !doomed.isNull();
            QCoreApplication::processEvents();
            alive.inOuterPass = !doomed.isNull();
        }
        alive.afterPasses = !doomed.isNull();
        ran = true;
    });
    EXPECT_TRUE(testkit::waitUntil([&] { return ran && doomed.isNull(); }));
    EXPECT_TRUE(alive.inInnerPass);
    EXPECT_TRUE(alive.inOuterPass);
    EXPECT_TRUE(alive.afterPasses);
}

TEST(DeleteWhenIdle, AnObjectDeletedMeanwhileOrAskedForTwiceIsDeletedOnce) {
    QPointer<QObject> parent = new QObject;
    QPointer<QObject> child = new QObject(parent);
    QPointer<QObject> gone = new QObject;
    // The parent goes first and takes its child with it.
    deleteWhenIdle(parent);
    deleteWhenIdle(child);
    deleteWhenIdle(child);
    deleteWhenIdle(gone);
    delete gone.data();
    EXPECT_TRUE(waitingForDeletion(child));
    EXPECT_TRUE(testkit::waitUntil([&] { return parent.isNull(); }));
    EXPECT_FALSE(child);
    EXPECT_FALSE(waitingForDeletion(child));
}

TEST(ScreenFacts, FifteenTwipsPerPixelAndAReplaceableScreen) {
    EXPECT_EQ(screen().twipsPerPixelX(), 15);
    EXPECT_EQ(screen().twipsPerPixelY(), 15);
    fakes::ScopedFixedScreen fixed;
    fixed.screen.size = {800, 600};
    EXPECT_EQ(screen().sizePixels(), QSize(800, 600));
    EXPECT_TRUE(screen().fontFamilies().contains("Arial"));
}
