#include "waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>
#include <utility>

namespace testkit {

namespace {

// The tick fireTimer is sending, which a held timer lets through.
const QTimerEvent* handTick = nullptr;

class TimerHold final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Timer && e != handTick; }
};

}  // namespace

void fireTimer(QTimer& timer) {
    if (!timer.isActive()) {
        ADD_FAILURE() << "ticked a timer that is not running";
        return;
    }
    QTimerEvent tick(timer.timerId());
    const QTimerEvent* outer = std::exchange(handTick, &tick);
    QCoreApplication::sendEvent(&timer, &tick);
    handTick = outer;
}

HeldTimer::HeldTimer(QTimer& timer) : filter_(std::make_unique<TimerHold>()) {
    timer.installEventFilter(filter_.get());
}

// Deleted, the filter leaves the timer, if the timer is still there.
HeldTimer::~HeldTimer() = default;

TimerEventsHeld::TimerEventsHeld(QObject* on, std::function<bool()> release) : release_(std::move(release)) {
    on->installEventFilter(this);
}

bool TimerEventsHeld::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::Timer || released_) return false;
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
        loop.exec();
    }
    return true;
}

}  // namespace testkit
