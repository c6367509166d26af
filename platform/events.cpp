#include "events.h"

#include "service.h"

#include <QCoreApplication>

namespace platform {
namespace {

class ApplicationPump final : public EventPump {
public:
    void pump() override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
};

ServiceSlot<EventPump, ApplicationPump>& slot() {
    static ServiceSlot<EventPump, ApplicationPump> current;
    return current;
}

}  // namespace

void pumpEvents() { slot().get().pump(); }

EventPump* installEventPump(EventPump* pump) { return slot().install(pump); }

}  // namespace platform
