#include "sound_wave.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QFile>
#include <QWaveDecoder>

namespace platform {
namespace {

std::optional<WaveSound::Sample> sampleOf(QAudioFormat::SampleFormat format) {
    switch (format) {
    case QAudioFormat::UInt8: return WaveSound::Sample::UInt8;
    case QAudioFormat::Int16: return WaveSound::Sample::Int16;
    case QAudioFormat::Int32: return WaveSound::Sample::Int32;
    case QAudioFormat::Float: return WaveSound::Sample::Float;
    default: return std::nullopt;
    }
}

}  // namespace

int WaveSound::bytesPerFrame() const {
    const int bytes = sample == Sample::UInt8 ? 1 : sample == Sample::Int16 ? 2 : 4;
    return bytes * channels;
}

std::chrono::microseconds WaveSound::length() const {
    if (rate <= 0 || bytesPerFrame() <= 0) return {};
    const qint64 frames = data.size() / bytesPerFrame();
    return std::chrono::microseconds(frames * 1'000'000 / rate);
}

std::optional<WaveSound> readWaveFile(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || in.size() > kLargestSoundFile) return std::nullopt;
    QBuffer bytes;
    bytes.setData(in.read(in.size()));
    bytes.open(QIODevice::ReadOnly);
    QWaveDecoder wave(&bytes);
    if (!wave.open(QIODevice::ReadOnly)) return std::nullopt;
    const QAudioFormat format = wave.audioFormat();
    const std::optional<WaveSound::Sample> sample = sampleOf(format.sampleFormat());
    if (!format.isValid() || !sample || format.sampleRate() <= 0 || format.channelCount() <= 0) return std::nullopt;
    WaveSound sound;
    sound.sample = *sample;
    sound.rate = format.sampleRate();
    sound.channels = format.channelCount();
    // What the file holds, whatever its header says it holds.
    sound.data = wave.readAll();
    sound.data.truncate(sound.data.size() - sound.data.size() % sound.bytesPerFrame());
    if (sound.data.isEmpty()) return std::nullopt;
    return sound;
}

}  // namespace platform
