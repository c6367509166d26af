/*
 * Tells a key's own press from a repeat by keeping, for each key code, whether it is down, whether
 * it has been released and the time of its last release. KeyReleases feeds every key release the
 * application receives into the same HeldKeys record that callers then ask through press.
 */
#include "held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace brisvan {

bool HeldKeys::press(int key, unsigned long time, bool marked) {
    // A key seen for the first time gets a default entry, so its first press counts as its own.
    Key& k = keys_[key];
    const bool timed = time != 0;
    const bool stillHeld = !timed && k.down;
    // Example: a release stamped 500 followed by a press stamped 500 pairs up, so the press
    // returns false as a repeat.
    const bool pairedWithRelease = timed && k.released && k.lastRelease == time;
    k.down = true;
    return !marked && !stillHeld && !pairedWithRelease;
}

void HeldKeys::release(int key, unsigned long time, bool marked) {
    Key& k = keys_[key];
    // A marked release leaves the key down, since its repeated press follows right behind it.
    if (!marked) k.down = false;
    k.released = true;
    k.lastRelease = time;
}

KeyReleases::KeyReleases(HeldKeys& keys) : keys_(keys) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

KeyReleases::~KeyReleases() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool KeyReleases::eventFilter(QObject* watched, QEvent* event) {
    // A release goes to a window first and then on to its widgets: seen twice, it counts once.
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        keys_.release(key->key(), key->timestamp(), key->isAutoRepeat());
    }
    // The base filter is returned, so the release still goes on to its target.
    return QObject::eventFilter(watched, event);
}

}  // namespace brisvan
