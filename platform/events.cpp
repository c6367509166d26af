#include "events.h"

#include "service.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {
namespace {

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

void pumpEvents() { slot().get().pump(); }

void pumpEventsExceptInput() { slot().get().pumpExceptInput(); }

EventPump* installEventPump(EventPump* pump) { return slot().install(pump); }

}  // namespace platform
