#include "sound_recorder.h"

#include "platform/events.h"

namespace platform::fakes {

void SoundRecorder::play(const QString& path, SoundMode mode) {
    played.push_back({path, mode});
    if (mode != SoundMode::Sync) return;
    if (whilePlaying) whilePlaying(PlayedSound{path, mode});
    // Until it ends, a synchronous sound lets events through, as the desktop's does.
    pumpEvents();
}

}  // namespace platform::fakes
