#include "events.h"

#include "service.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <vector>

namespace platform {
namespace {

// Holds the deferred deletions that come due while a pass is open; once the last pass has ended
// they are asked for again, and the toolkit carries them out when the handlers that let the
// events through have returned.
class HeldDeletions final : public QObject {
public:
    void open() {
        if (openPasses_++ == 0) QCoreApplication::instance()->installEventFilter(this);
    }
    void close() {
        if (--openPasses_ > 0) return;
        QCoreApplication::instance()->removeEventFilter(this);
        const std::vector<QPointer<QObject>> held = std::move(held_);
        held_.clear();
        for (const QPointer<QObject>& object : held)
            if (object) object->deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete) return false;
        held_.emplace_back(watched);
        return true;
    }

private:
    int openPasses_ = 0;
    std::vector<QPointer<QObject>> held_;
};

class Pass {
public:
    Pass() : held_(QCoreApplication::instance() ? &heldDeletions() : nullptr) {
        if (held_) held_->open();
    }
    ~Pass() {
        if (held_) held_->close();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    static HeldDeletions& heldDeletions() {
        static HeldDeletions* held = new HeldDeletions;  // lives as long as the program
        return *held;
    }
    HeldDeletions* held_;
};

class ApplicationPump final : public EventPump {
public:
    void pump() override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
    void pumpExceptInput() override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

ServiceSlot<EventPump, ApplicationPump>& slot() {
    static ServiceSlot<EventPump, ApplicationPump> current;
    return current;
}

}  // namespace

void pumpEvents() {
    const Pass pass;
    slot().get().pump();
}

void pumpEventsExceptInput() {
    const Pass pass;
    slot().get().pumpExceptInput();
}

EventPump* installEventPump(EventPump* pump) { return slot().install(pump); }

}  // namespace platform
