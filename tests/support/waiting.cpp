/*
 * Ticks timers by hand and holds back their own ticks through event filters. Each filter swallows
 * timer events except the one sendTick is delivering, which handTick marks. fireTimer and
 * fireTimersOf send such a tick straight to the object. HeldTimer filters one timer, and
 * HeldTimersByName filters every QTimer of one name from the application. TimerEventsHeld swallows
 * timer events until its condition first holds, and waitUntil pumps events until its condition
 * holds.
 */
#include "waiting.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>
#include <algorithm>
#include <utility>

namespace testkit {

namespace {

// The tick fireTimer is sending, which a held timer lets through.
const QTimerEvent* handTick = nullptr;

class TimerHold final : public QObject {
public:
    // True swallows the event: every timer event but the hand tick.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Timer && e != handTick; }
};

class NamedTimerHold final : public QObject {
public:
    explicit NamedTimerHold(const QString& name) : name_(name) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        return e->type() == QEvent::Timer && e != handTick && qobject_cast<QTimer*>(watched) &&
               watched->objectName() == name_;
    }

private:
    QString name_;
};

void sendTick(QObject& to, int timerId) {
    QTimerEvent tick(timerId);
    // Saved and restored rather than cleared, so a tick sent from inside another tick's handler
    // leaves the outer tick still let through when it resumes.
    const QTimerEvent* outer = std::exchange(handTick, &tick);
    QCoreApplication::sendEvent(&to, &tick);
    handTick = outer;
}

}  // namespace

void fireTimer(QTimer& timer) {
    if (!timer.isActive()) {
        ADD_FAILURE() << "ticked a timer that is not running";
        return;
    }
    sendTick(timer, timer.timerId());
}

void fireTimersOf(QObject& object) {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(object.thread());
    // Without a dispatcher for the object's thread there is nothing to tick.
    if (!dispatcher) return;
    QList<int> ids;
    for (const QAbstractEventDispatcher::TimerInfo& t : dispatcher->registeredTimers(&object)) ids.append(t.timerId);
    const QPointer<QObject> alive(&object);
    for (const int id : std::as_const(ids)) {
        // A tick may stop the object's other timers, or delete it.
        if (!alive) return;
        const auto running = dispatcher->registeredTimers(&object);
        if (std::any_of(running.begin(), running.end(), [id](const auto& t) { return t.timerId == id; }))
            sendTick(object, id);
    }
}

HeldTimer::HeldTimer(QTimer& timer) : filter_(std::make_unique<TimerHold>()) {
    timer.installEventFilter(filter_.get());
}

// Deleted, the filter leaves the timer, if the timer is still there.
HeldTimer::~HeldTimer() = default;

HeldTimersByName::HeldTimersByName(const QString& objectName)
    : filter_(std::make_unique<NamedTimerHold>(objectName)) {
    // On the application, it sees the named timers of objects made after it as well as before.
    QCoreApplication::instance()->installEventFilter(filter_.get());
}

// Deleted, the filter leaves the application.
HeldTimersByName::~HeldTimersByName() = default;

TimerEventsHeld::TimerEventsHeld(QObject* on, std::function<bool()> release) : release_(std::move(release)) {
    on->installEventFilter(this);
}

bool TimerEventsHeld::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::Timer || released_) return false;
    // Asked only on a timer event; once it holds it is never asked again, and every later event
    // passes.
    released_ = release_();
    return !released_;
}

bool waitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer hangGuard(60'000);
    QEventLoop loop;
    QTimer poll;  // wakes the loop to look again at what no event announces (files, processes)
    QObject::connect(&poll, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(10);
    while (!done()) {
        if (hangGuard.hasExpired()) return false;
        // exec returns when poll quits it, so done and the deadline are looked at again about
        // every 10 ms.
        loop.exec();
    }
    return true;
}

}  // namespace testkit
