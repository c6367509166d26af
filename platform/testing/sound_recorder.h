#pragma once
// A sound service that records what it was asked to play.
#include "platform/service.h"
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
    SoundRecorder sound;

private:
    ScopedService<Sound> installed_{installSound, &sound};
};

}  // namespace platform::fakes
