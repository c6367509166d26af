#include "held_keys.h"

namespace brisvan {

bool HeldKeys::press(int key, unsigned long time, bool marked) {
    Key& k = keys_[key];
    const bool timed = time != 0;
    // Without time stamps a key still down is held; with them, down for a repeat's gap at most.
    const bool stillHeld = k.down && (!timed || time - k.lastPress <= kLongestRepeatGapMs);
    const bool pairedWithRelease = timed && k.released && k.lastRelease == time;
    k.down = true;
    k.lastPress = time;
    return !marked && !stillHeld && !pairedWithRelease;
}

void HeldKeys::release(int key, unsigned long time, bool marked) {
    Key& k = keys_[key];
    if (!marked) k.down = false;
    k.released = true;
    k.lastRelease = time;
}

}  // namespace brisvan
