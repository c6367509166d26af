#pragma once
// Telling a key's own press from the presses its keyboard repeats while it is held.
#include <QObject>
#include <unordered_map>

namespace brisvan {

// The X server sends each repeat of a held key as a release and a press with one time stamp to
// the window that has the keyboard, and the toolkit marks a repeat only when it finds the press
// already queued behind the release, so the mark alone misses many. A press is a repeat when it
// is marked or comes at the moment of the key's last release. A press after a release that went
// to another program (while a load had the window hidden) is the key's own. Without time stamps
// (events the program makes itself) a press while the key is still down is a repeat.
class HeldKeys {
public:
    // A key going down at `time` (the event's time stamp in milliseconds, 0 when it has none);
    // `marked` when the toolkit marks it as a repeat. True when it is the key's own press.
    bool press(int key, unsigned long time, bool marked);
    // A key going up; a marked release has its repeated press queued right behind it.
    void release(int key, unsigned long time, bool marked);

private:
    struct Key {
        bool down = false;
        bool released = false;
        unsigned long lastRelease = 0;
    };
    std::unordered_map<int, Key> keys_;
};

// Tells the held keys of every key release the application receives, whichever window or widget
// it goes to: a window a load has hidden, an opener a sub-menu window has disabled (whose
// widgets never see their keys), a message box. Without it a key let go there would stay down,
// and its next press would be taken for a repeat.
class KeyReleases final : public QObject {
public:
    explicit KeyReleases(HeldKeys& keys);
    ~KeyReleases() override;
    KeyReleases(const KeyReleases&) = delete;
    KeyReleases& operator=(const KeyReleases&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HeldKeys& keys_;
};

}  // namespace brisvan
