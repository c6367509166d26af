// A sound file as the player's sound module reads it before it plays it. A sound read is whole
// frames at a rate sounds are written at, no larger than the bound on what is read, as long as
// its frames say, and the same when read again.
#include "fuzz_support.h"
#include "platform/sound_wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const QString path = fuzzsupport::writeInput("click.wav", data, size);
    const std::optional<platform::WaveSound> sound = platform::readWaveFile(path);
    if (!sound) return 0;
    FUZZ_CHECK(size <= std::size_t(platform::kLargestSoundFile), QString::number(size));
    FUZZ_CHECK(sound->rate >= platform::kLowestSoundRate && sound->rate <= platform::kHighestSoundRate,
               QString::number(sound->rate));
    FUZZ_CHECK(sound->channels > 0 && sound->bytesPerFrame() > 0, QString::number(sound->channels));
    FUZZ_CHECK(!sound->data.isEmpty() && sound->data.size() % sound->bytesPerFrame() == 0,
               QString::number(sound->data.size()));
    FUZZ_CHECK(sound->data.size() <= 4 * platform::kLargestSoundFile, QString::number(sound->data.size()));
    const qint64 frames = sound->data.size() / sound->bytesPerFrame();
    FUZZ_CHECK(sound->length().count() == frames * 1'000'000 / sound->rate, QString::number(sound->length().count()));
    const std::optional<platform::WaveSound> again = platform::readWaveFile(path);
    FUZZ_CHECK(again && again->data == sound->data && again->sample == sound->sample, {});
    return 0;
}
