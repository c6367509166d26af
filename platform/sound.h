#pragma once
// Playing a wave file. A missing file or no audio device plays nothing, silently.
//
// The desktop service plays through a module loaded on the first sound (the audio back end is
// large, and a program's first window needs none of it). The module is looked for beside the
// program and in its runtime/lib folder; without it every sound is silent.
#include <QString>
#include <memory>

namespace platform {

enum class SoundMode {
    Async,  // returns at once
    Sync,   // returns when the sound has ended; user input waits meanwhile, in a pass (events.h)
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString& path, SoundMode mode) = 0;
};

Sound& sound();
// A desktop service of its own that has played nothing yet: its first sound loads the module.
std::unique_ptr<Sound> newDesktopSound();
// Installs a sound service (nullptr restores the desktop one); returns the one it replaces.
Sound* installSound(Sound* s);

// The file name of the sound module (found by findModule in modules.h).
inline constexpr char kSoundModuleName[] = "libplatform_sound.so";
// The sound service of the module file; nullptr when it cannot be loaded.
std::unique_ptr<Sound> loadSoundModule(const QString& file);

}  // namespace platform
