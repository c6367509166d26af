#pragma once
// Letting pending events run in the middle of a long operation, and deleting what those events
// close only once no handler lets events through.

class QObject;

namespace platform {

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pump() = 0;
    // Pending events but the user's pointer and keyboard input, which stays queued.
    virtual void pumpExceptInput() { pump(); }
    // Pending events until none is left, the user's input included: a single pass may leave input
    // that the display has sent waiting behind other events for a later pass.
    virtual void pumpAll() { pump(); }
};

// Open while a handler lets events through: a pass over pending events, a message box, a
// synchronous sound. Whatever asks to be deleted while any pass is open (a window closed with
// Qt::WA_DeleteOnClose, deleteLater, deleteWhenIdle) is held, because a handler that let the
// events through may still be delivering an event to it further up the stack.
class EventPass {
public:
    EventPass();
    ~EventPass();
    EventPass(const EventPass&) = delete;
    EventPass& operator=(const EventPass&) = delete;
};

// Runs pending events through the installed pump, inside a pass.
void pumpEvents();
// Runs pending events but the user's input, inside a pass: what a change set off shows, and no
// press or key is handled in the middle of the event that set the change off.
void pumpEventsExceptInput();
// After a loop that kept the user's input waiting: wakes the event loop, which would else sleep
// on that input until some other event arrives.
void wakeForWaitingInput();
// Runs pending events until none is left, inside a pass: every input the display has sent so far
// is handled by the time it returns.
void pumpAllEvents();

// Deletes the object once no pass is open and the event loop that was running when it was asked
// for (or when the last pass closed) has control back; never at once, since the caller may be
// inside an event to it. An object deleted meanwhile is skipped.
void deleteWhenIdle(QObject* object);
// Asked for and not deleted yet.
bool waitingForDeletion(const QObject* object);

// Installs a pump (nullptr restores the application's); returns the one it replaces.
EventPump* installEventPump(EventPump* pump);

// While it lives, every pass over pending events goes through the pump it replaced but lets none
// of the user's input through: the input waits for the event being handled, which may not have
// reached its widget yet.
class InputHoldingPump final : public EventPump {
public:
    InputHoldingPump();
    ~InputHoldingPump() override;
    InputHoldingPump(const InputHoldingPump&) = delete;
    InputHoldingPump& operator=(const InputHoldingPump&) = delete;
    void pump() override;
    void pumpExceptInput() override;

private:
    EventPump* outer_;
};

}  // namespace platform
