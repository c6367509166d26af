#include "sound_recorder.h"

namespace platform::fakes {

void SoundRecorder::play(const QString& path, SoundMode mode) {
    played.push_back({path, mode});
    if (mode == SoundMode::Sync && whilePlaying) whilePlaying(PlayedSound{path, mode});
}

}  // namespace platform::fakes
