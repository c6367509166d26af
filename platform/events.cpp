#include "events.h"

#include <QCoreApplication>

namespace platform {
namespace {

class ApplicationPump final : public EventPump {
public:
    void pump() override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
};

ApplicationPump& applicationPump() {
    static ApplicationPump pump;
    return pump;
}

EventPump*& currentPump() {
    static EventPump* pump = &applicationPump();
    return pump;
}

}  // namespace

void pumpEvents() { currentPump()->pump(); }

EventPump* installEventPump(EventPump* pump) {
    EventPump* old = currentPump();
    currentPump() = pump ? pump : &applicationPump();
    return old;
}

}  // namespace platform
