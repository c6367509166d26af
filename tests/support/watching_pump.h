#pragma once
// An event pump that runs an action with every pass, for as long as it lives: a test's way of
// pressing Cancel, closing a window or looking at the state in the middle of a long command, or
// of giving input at the moment a pass lets it through.
#include <QCoreApplication>
#include <QEventLoop>
#include <functional>
#include <utility>

#include "platform/events.h"

namespace testkit {

class WatchingPump final : public platform::EventPump {
public:
    // After the pass: what the action does waits for the next one. Before it: the pass lets it
    // through.
    enum class When { AfterPass, BeforePass };
    // Whether a single pass lets the user's input through. The X11 platform's may leave it behind
    // other events for a later pass: then only a pass that lets every event through takes it in.
    enum class Input { EveryPass, OnlyWhenAllPass };

    explicit WatchingPump(std::function<void()> action, When when = When::AfterPass, Input input = Input::EveryPass)
        : action_(std::move(action)), when_(when), input_(input), previous_(platform::installEventPump(this)) {}
    ~WatchingPump() override { platform::installEventPump(previous_); }
    WatchingPump(const WatchingPump&) = delete;
    WatchingPump& operator=(const WatchingPump&) = delete;
    void pump() override {
        pass(input_ == Input::EveryPass ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    void pumpExceptInput() override { pass(QEventLoop::ExcludeUserInputEvents); }
    void pumpAll() override { pass(QEventLoop::AllEvents, true); }

private:
    // As the application's pump: one pass, or passes until none is left; a pass that leaves the
    // input waiting wakes the event loop for it.
    void pass(QEventLoop::ProcessEventsFlags flags, bool untilNoneLeft = false) {
        if (when_ == When::BeforePass) action_();
        if (untilNoneLeft)
            QCoreApplication::processEvents(flags, 1000);
        else
            QCoreApplication::processEvents(flags);
        if (flags & QEventLoop::ExcludeUserInputEvents) platform::wakeForWaitingInput();
        if (when_ == When::AfterPass) action_();
    }

    std::function<void()> action_;
    When when_;
    Input input_;
    platform::EventPump* previous_ = nullptr;
};

}  // namespace testkit
