// Telling a key's own presses from its keyboard's repeats, by the events' marks and time stamps.
#include <gtest/gtest.h>

#include <Qt>
#include <vector>

#include "menu_player/held_keys.h"

using brisvan::HeldKeys;

namespace {

// One scripted key event; for a press, `own` is what HeldKeys::press must answer, while a release
// only feeds the state and has no answer to check.
struct KeyEvent {
    bool press;
    int key;
    unsigned long time;
    bool marked = false;
    bool own = false;  // for a press: its expected answer, the key's own press
};

// `down` takes `own` before `marked`, the reverse of the field order, so the braces list them in
// field order; `marked` defaults to false, as for events that carry no repeat mark.
KeyEvent down(int key, unsigned long time, bool own, bool marked = false) { return {true, key, time, marked, own}; }
KeyEvent up(int key, unsigned long time, bool marked = false) { return {false, key, time, marked, false}; }

}  // namespace

TEST(HeldKeys, APressIsTheKeysOwnUnlessItRepeatsAKeyStillHeld) {
    constexpr int enter = Qt::Key_Return, two = Qt::Key_2;
    struct Case {
        const char* name;
        std::vector<KeyEvent> events;
    };
    // Each case starts from nothing held. In the first, the release at 1500 and the press at 1500
    // share one time stamp, so that press is a repeat (false). The press at 1900 comes 320 after
    // the release at 1580, so it is the key's own. A time of 0 stands for an event without a
    // stamp.
    const Case cases[] = {
        {"repeats as the server sends them, unmarked: a release and a press at one moment",
         {down(enter, 1000, true), up(enter, 1500), down(enter, 1500, false), up(enter, 1540), down(enter, 1540, false),
          up(enter, 1580), down(enter, 1900, true)}},
        {"repeats the toolkit marks",
         {down(enter, 1000, true), up(enter, 1500, true), down(enter, 1500, false, true), up(enter, 1540)}},
        {"a quick second press of its own", {down(enter, 1000, true), up(enter, 1080), down(enter, 1160, true)}},
        {"presses whose releases went to another program",
         {down(enter, 1000, true), down(enter, 1400, true), down(enter, 1700, true)}},
        {"a press long after a release that went elsewhere", {down(enter, 1000, true), down(enter, 4000, true)}},
        {"other keys apart: a press at the moment another key comes up",
         {down(enter, 1000, true), up(enter, 1020), down(two, 1030, true), up(two, 1050), down(enter, 1050, true)}},
        {"events without time stamps: a click, then another",
         {down(enter, 0, true), up(enter, 0), down(enter, 0, true), up(enter, 0)}},
        {"events without time stamps: a press while down", {down(enter, 0, true), down(enter, 0, false)}},
    };
    for (const Case& c : cases) {
        // A new HeldKeys for each case, so no key stays held from an earlier case.
        HeldKeys keys;
        int step = 0;
        for (const KeyEvent& e : c.events) {
            // Releases are counted too, so `event N` in a failure names the event's place in the
            // whole list, not among the presses.
            ++step;
            if (!e.press) {
                keys.release(e.key, e.time, e.marked);
                continue;
            }
            EXPECT_EQ(keys.press(e.key, e.time, e.marked), e.own) << c.name << ", event " << step;
        }
    }
}
