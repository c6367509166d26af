#pragma once
// Waiting without the clock: timers ticked by hand, and events pumped until a real child process
// or thread has done its part.
#include <functional>

class QTimer;

namespace testkit {

// One tick of a running timer now, as when it times out (a single-shot timer stops). A timer
// that is not running fails the test that ticked it.
void fireTimer(QTimer& timer);

// Pumps events until `done` holds. Only for a real child process or thread; the bound (a
// minute) guards against a hang and is no measure of speed. False when it ran out.
bool waitUntil(const std::function<bool()>& done);

}  // namespace testkit
