#pragma once
// Letting pending events run in the middle of a long operation.

namespace platform {

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pump() = 0;
};

// Runs pending events through the installed pump.
void pumpEvents();

// Installs a pump (nullptr restores the application's); returns the one it replaces.
EventPump* installEventPump(EventPump* pump);

}  // namespace platform
