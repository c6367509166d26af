#pragma once
// Playing a wave file. A missing file or no audio device plays nothing, silently.
#include <QString>

namespace platform {

enum class SoundMode {
    Async,  // returns at once
    Sync,   // returns when the sound has ended; user input waits meanwhile
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString& path, SoundMode mode) = 0;
};

Sound& sound();
// Installs a sound service (nullptr restores the desktop one); returns the one it replaces.
Sound* installSound(Sound* s);

}  // namespace platform
