#pragma once
// An event pump that runs an action after every pass, for as long as it lives: a test's way of
// pressing Cancel, closing a window or looking at the state in the middle of a long command.
#include <QCoreApplication>
#include <functional>
#include <utility>

#include "platform/events.h"

namespace testkit {

class WatchingPump final : public platform::EventPump {
public:
    explicit WatchingPump(std::function<void()> action)
        : action_(std::move(action)), previous_(platform::installEventPump(this)) {}
    ~WatchingPump() override { platform::installEventPump(previous_); }
    WatchingPump(const WatchingPump&) = delete;
    WatchingPump& operator=(const WatchingPump&) = delete;
    void pump() override {
        QCoreApplication::processEvents();
        action_();
    }

private:
    std::function<void()> action_;
    platform::EventPump* previous_ = nullptr;
};

}  // namespace testkit
