#pragma once
// Letting pending events run in the middle of a long operation.

namespace platform {

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pump() = 0;
    // Pending events but the user's pointer and keyboard input, which stays queued.
    virtual void pumpExceptInput() { pump(); }
};

// Runs pending events through the installed pump. A pass deletes nothing: whatever asks to be
// deleted once the event loop comes back while any pass is open (a window closed with
// Qt::WA_DeleteOnClose, deleteLater) waits until the last pass has ended, because a handler
// that let the events through may still be delivering an event to it further up the stack.
void pumpEvents();
// Runs pending events but the user's input: what a change set off shows, and no press or key
// is handled in the middle of the event that set the change off.
void pumpEventsExceptInput();

// Installs a pump (nullptr restores the application's); returns the one it replaces.
EventPump* installEventPump(EventPump* pump);

}  // namespace platform
