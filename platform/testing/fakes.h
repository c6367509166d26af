#pragma once
// Small stand-ins for the platform services under test.
#include "platform/events.h"
#include "platform/screen.h"

namespace platform::fakes {

// Counts the pumps and runs no events unless told to.
class CountingEventPump final : public EventPump {
public:
    int count = 0;
    bool runEvents = false;
    void pump() override;
};

class ScopedEventPump {
public:
    ScopedEventPump() : previous_(installEventPump(&pump)) {}
    ~ScopedEventPump() { installEventPump(previous_); }
    ScopedEventPump(const ScopedEventPump&) = delete;
    ScopedEventPump& operator=(const ScopedEventPump&) = delete;
    CountingEventPump pump;

private:
    EventPump* previous_;
};

// A screen of fixed size, fonts and colours.
class FixedScreen final : public Screen {
public:
    QSize size{1280, 1024};
    QStringList fonts{QStringLiteral("Courier New"), QStringLiteral("Arial"), QStringLiteral("Verdana")};
    QSize sizePixels() const override { return size; }
    QStringList fontFamilies() const override { return fonts; }
    QColor systemColor(SystemColor which) const override;
};

class ScopedFixedScreen {
public:
    ScopedFixedScreen() : previous_(installScreen(&screen)) {}
    ~ScopedFixedScreen() { installScreen(previous_); }
    ScopedFixedScreen(const ScopedFixedScreen&) = delete;
    ScopedFixedScreen& operator=(const ScopedFixedScreen&) = delete;
    FixedScreen screen;

private:
    Screen* previous_;
};

}  // namespace platform::fakes
