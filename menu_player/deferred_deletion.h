#pragma once
// Deleting the player's windows and buttons only when no event is being delivered to them.
#include <QObject>
#include <QPointer>
#include <vector>

namespace brisvan {

// The player lets pending events through in the middle of its handlers, so an event let through
// may close a window or replace the buttons while the toolkit is still delivering an event to
// them further up the stack. They are deleted here instead, from the event loop, once no handler
// is letting events through.
class DeferredDeletion final : public QObject {
public:
    // Open while a handler lets events through: a pass over pending events, a message box, a
    // synchronous sound.
    class Pass {
    public:
        explicit Pass(DeferredDeletion& owner);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        DeferredDeletion& owner_;
    };

    DeferredDeletion() = default;
    // What is still waiting goes now: no handler runs any more.
    ~DeferredDeletion() override;

    // Deletes the object once the event loop comes back with no pass open.
    void deleteWhenIdle(QObject* object);
    bool waiting(const QObject* object) const;

private:
    int openPasses_ = 0;
    bool sweepPosted_ = false;
    std::vector<QPointer<QObject>> doomed_;
    void postSweep();
    void sweep();
};

}  // namespace brisvan
