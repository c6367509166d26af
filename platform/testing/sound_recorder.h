#pragma once
// A sound service that records what it was asked to play.
#include <QString>
#include <vector>

#include "platform/sound.h"

namespace platform::fakes {

struct PlayedSound {
    QString path;
    SoundMode mode;
    bool operator==(const PlayedSound&) const = default;
};

class SoundRecorder final : public Sound {
public:
    std::vector<PlayedSound> played;
    void play(const QString& path, SoundMode mode) override;
};

class ScopedSoundRecorder {
public:
    ScopedSoundRecorder() : previous_(installSound(&sound)) {}
    ~ScopedSoundRecorder() { installSound(previous_); }
    ScopedSoundRecorder(const ScopedSoundRecorder&) = delete;
    ScopedSoundRecorder& operator=(const ScopedSoundRecorder&) = delete;
    SoundRecorder sound;

private:
    Sound* previous_;
};

}  // namespace platform::fakes
