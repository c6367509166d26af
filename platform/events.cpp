#include "events.h"

#include "service.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Doomed = std::vector<QPointer<QObject>>;

bool holds(const Doomed& doomed, const QObject* object) {
    return std::any_of(doomed.begin(), doomed.end(), [object](const QPointer<QObject>& o) { return o == object; });
}

// Deletes its objects when it is itself deleted. It is given to the toolkit's own deferred
// deletion, fresh each time, so the toolkit's rule decides when: once control is back in the
// event loop that was running when it was asked for, never inside a loop a handler opens later.
// The held objects cannot be given to that rule themselves: the toolkit drops a second request
// from an object that has other events queued, and newer versions ignore it outright.
class Reaper final : public QObject {
public:
    explicit Reaper(Doomed doomed);
    ~Reaper() override;
    bool holds(const QObject* object) const { return platform::holds(doomed_, object); }

private:
    Doomed doomed_;
};

// The open passes and what waits for deletion.
class Deletions final : public QObject {
public:
    static Deletions& instance() {
        static Deletions* deletions = new Deletions;  // lives as long as the program
        return *deletions;
    }

    void open() {
        if (openPasses_++ == 0 && QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }
    void close() {
        if (--openPasses_ > 0) return;
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
        reap(std::exchange(held_, {}));
    }

    void deleteWhenIdle(QObject* object) {
        if (!object || waiting(object)) return;
        if (openPasses_ > 0) {
            held_.emplace_back(object);
            return;
        }
        reap({QPointer<QObject>(object)});
    }

    bool waiting(const QObject* object) const {
        return holds(held_, object) ||
               std::any_of(reapers_.begin(), reapers_.end(), [object](const Reaper* r) { return r->holds(object); });
    }

    void forget(const Reaper* reaper) { std::erase(reapers_, reaper); }

protected:
    // While a pass is open, the toolkit's deferred deletions are held too.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete) return false;
        if (!holds(held_, watched)) held_.emplace_back(watched);
        return true;
    }

private:
    int openPasses_ = 0;
    Doomed held_;
    std::vector<const Reaper*> reapers_;

    void reap(Doomed doomed) {
        std::erase_if(doomed, [](const QPointer<QObject>& o) { return o.isNull(); });
        if (doomed.empty()) return;
        auto* reaper = new Reaper(std::move(doomed));
        reapers_.push_back(reaper);
        reaper->deleteLater();
    }
};

Reaper::Reaper(Doomed doomed) : doomed_(std::move(doomed)) {}

Reaper::~Reaper() {
    Deletions::instance().forget(this);
    // A parent goes before its child and takes it along: every pointer is looked at anew.
    for (const QPointer<QObject>& o : std::exchange(doomed_, {})) delete o.data();
}

// Longest a pass that lets every event through runs while events keep coming.
constexpr int kLongestPassMs = 250;

class ApplicationPump final : public EventPump {
public:
    void pump() override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
    void pumpAll() override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, kLongestPassMs);
    }
    void pumpExceptInput() override {
        if (!QCoreApplication::instance()) return;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        wakeForWaitingInput();
    }
};

ServiceSlot<EventPump, ApplicationPump>& slot() {
    static ServiceSlot<EventPump, ApplicationPump> current;
    return current;
}

}  // namespace

EventPass::EventPass() { Deletions::instance().open(); }

EventPass::~EventPass() { Deletions::instance().close(); }

void pumpEvents() {
    const EventPass pass;
    slot().get().pump();
}

void pumpEventsExceptInput() {
    const EventPass pass;
    slot().get().pumpExceptInput();
}

void pumpAllEvents() {
    const EventPass pass;
    slot().get().pumpAll();
}

void wakeForWaitingInput() {
    // The loop took the wake-up the input came with and left the input queued.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void deleteWhenIdle(QObject* object) { Deletions::instance().deleteWhenIdle(object); }

bool waitingForDeletion(const QObject* object) { return Deletions::instance().waiting(object); }

EventPump* installEventPump(EventPump* pump) { return slot().install(pump); }

InputHoldingPump::InputHoldingPump() : outer_(installEventPump(this)) {}

InputHoldingPump::~InputHoldingPump() { installEventPump(outer_); }

void InputHoldingPump::pump() { outer_->pumpExceptInput(); }

void InputHoldingPump::pumpExceptInput() { outer_->pumpExceptInput(); }

}  // namespace platform
