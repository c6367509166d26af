// A sound file as the player's sound module decodes it as it plays. A sound opened is of a rate
// sounds are written at, decodes in whole frames no more than the frames it was opened with, lasts
// as long as the frames it gave, and gives the same when opened again.
#include "fuzz_support.h"
#include "platform/sound_wave.h"

namespace {

// The whole sound, decoded a block at a time as it plays; nothing when the file is refused.
std::optional<QByteArray> decodeAll(const QString& path, size_t size) {
    const std::unique_ptr<platform::WaveReader> reader = platform::WaveReader::open(path);
    if (!reader) return std::nullopt;
    const platform::WaveFormat& format = reader->format();
    FUZZ_CHECK(size <= std::size_t(platform::kLargestSoundFile), QString::number(size));
    FUZZ_CHECK(format.rate >= platform::kLowestSoundRate && format.rate <= platform::kHighestSoundRate,
               QString::number(format.rate));
    FUZZ_CHECK(format.channels > 0 && format.bytesPerFrame() > 0, QString::number(format.channels));
    const qint64 opened = reader->frames();
    FUZZ_CHECK(opened > 0, QString::number(opened));
    constexpr qint64 kBlock = 997;
    QByteArray block(qsizetype(kBlock * format.bytesPerFrame()), Qt::Uninitialized);
    QByteArray all;
    while (const qint64 n = reader->read(block.data(), kBlock)) {
        FUZZ_CHECK(n > 0 && n <= kBlock, QString::number(n));
        all.append(block.constData(), qsizetype(n * format.bytesPerFrame()));
    }
    const qint64 frames = all.size() / format.bytesPerFrame();
    FUZZ_CHECK(frames == reader->frames() && frames <= opened, QString::number(frames));
    FUZZ_CHECK(reader->length() == platform::lengthOf(frames, format.rate), QString::number(reader->length().count()));
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const QString path = fuzzsupport::writeInput("click.wav", data, size);
    const std::optional<QByteArray> sound = decodeAll(path, size);
    if (!sound) return 0;
    FUZZ_CHECK(decodeAll(path, size) == sound, {});
    return 0;
}
