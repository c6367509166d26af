#pragma once
// Waiting without the clock: timers ticked by hand, and events pumped until a real child process
// or thread has done its part.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace testkit {

// One tick of a running timer now, as when it times out (a single-shot timer stops). A timer
// that is not running fails the test that ticked it.
void fireTimer(QTimer& timer);
// One tick now of each timer an object runs for itself, as when it times out: a button's click,
// which comes a tenth of a second after its key, comes at once. An object's filters still see it.
void fireTimersOf(QObject& object);

// While it lives, the timer does not tick by itself: only fireTimer ticks it. Its start, stop,
// interval and isActive keep their meaning. Set it before the timer may first tick.
class HeldTimer {
public:
    explicit HeldTimer(QTimer& timer);
    ~HeldTimer();
    HeldTimer(const HeldTimer&) = delete;
    HeldTimer& operator=(const HeldTimer&) = delete;

private:
    std::unique_ptr<QObject> filter_;  // swallows the timer's own ticks
};

// While it lives, every timer of that object name ticks only when fireTimer ticks it, whichever
// object made it and when: the timers of a window the code makes and loads before the test can
// reach it.
class HeldTimersByName {
public:
    explicit HeldTimersByName(const QString& objectName);
    ~HeldTimersByName();
    HeldTimersByName(const HeldTimersByName&) = delete;
    HeldTimersByName& operator=(const HeldTimersByName&) = delete;

private:
    std::unique_ptr<QObject> filter_;  // on the application, swallows those timers' own ticks
};

// While it lives, holds back an object's timer events (a button's click, which comes a tenth of a
// second after its key) until `release` first holds, however slow the machine.
class TimerEventsHeld final : public QObject {
public:
    TimerEventsHeld(QObject* on, std::function<bool()> release);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> release_;
    bool released_ = false;
};

// Pumps events until `done` holds. Only for a real child process or thread; the bound (a
// minute) guards against a hang and is no measure of speed. False when it ran out.
bool waitUntil(const std::function<bool()>& done);

}  // namespace testkit
