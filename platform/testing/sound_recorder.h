#pragma once
// A sound service that records what it was asked to play. A synchronous sound lets the pending
// events through, the user's input included, before it returns.
#include "platform/service.h"
#include <QString>
#include <functional>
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
    // Runs while a synchronous sound plays: what the user does meanwhile (input queued for the
    // events the sound lets through).
    std::function<void(const PlayedSound&)> whilePlaying;
    void play(const QString& path, SoundMode mode) override;
};

class ScopedSoundRecorder {
public:
    SoundRecorder sound;

private:
    ScopedService<Sound> installed_{installSound, &sound};
};

}  // namespace platform::fakes
