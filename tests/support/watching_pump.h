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

    explicit WatchingPump(std::function<void()> action, When when = When::AfterPass)
        : action_(std::move(action)), when_(when), previous_(platform::installEventPump(this)) {}
    ~WatchingPump() override { platform::installEventPump(previous_); }
    WatchingPump(const WatchingPump&) = delete;
    WatchingPump& operator=(const WatchingPump&) = delete;
    void pump() override { pass(QEventLoop::AllEvents); }
    void pumpExceptInput() override { pass(QEventLoop::ExcludeUserInputEvents); }

private:
    void pass(QEventLoop::ProcessEventsFlags flags) {
        if (when_ == When::BeforePass) action_();
        QCoreApplication::processEvents(flags);
        if (when_ == When::AfterPass) action_();
    }

    std::function<void()> action_;
    When when_;
    platform::EventPump* previous_ = nullptr;
};

}  // namespace testkit
