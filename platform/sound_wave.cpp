#include "sound_wave.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// The file's bytes, as the sound file library reads them.
struct Bytes {
    const QByteArray& data;
    sf_count_t at = 0;
};

sf_count_t bytesLength(void* b) { return static_cast<Bytes*>(b)->data.size(); }

sf_count_t bytesSeek(sf_count_t offset, int whence, void* b) {
    auto& bytes = *static_cast<Bytes*>(b);
    const sf_count_t from = whence == SEEK_CUR ? bytes.at : whence == SEEK_END ? bytes.data.size() : 0;
    if (offset < -from || offset > bytes.data.size() - from) return -1;
    bytes.at = from + offset;
    return bytes.at;
}

sf_count_t bytesRead(void* to, sf_count_t count, void* b) {
    auto& bytes = *static_cast<Bytes*>(b);
    const sf_count_t n = std::clamp<sf_count_t>(bytes.data.size() - bytes.at, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(to, bytes.data.constData() + bytes.at, size_t(n));
    bytes.at += n;
    return n;
}

sf_count_t bytesWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t bytesTell(void* b) { return static_cast<Bytes*>(b)->at; }

// How the samples of the file's encoding are kept: those of more than 16 bits as they are, the
// rest (8-bit, A-law, mu-law, the compressed kinds) in 16 bits.
WaveSound::Sample sampleOf(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32: return WaveSound::Sample::Int32;
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE: return WaveSound::Sample::Float;
    default: return WaveSound::Sample::Int16;
    }
}

// The most a sound read may take: twice the largest file of 8-bit or companded samples, and what
// a compressed file of a menu's length gives.
constexpr qint64 kLargestSoundRead = 4 * kLargestSoundFile;
// How much is decoded at a time.
constexpr int kBlockBytes = 256 * 1024;

// Decodes up to `frames` frames into `to`, kept as `sample`; how many it decoded.
sf_count_t readFrames(SNDFILE* file, WaveSound::Sample sample, char* to, sf_count_t frames) {
    switch (sample) {
    case WaveSound::Sample::Int16: return sf_readf_short(file, reinterpret_cast<short*>(to), frames);
    case WaveSound::Sample::Int32: return sf_readf_int(file, reinterpret_cast<int*>(to), frames);
    case WaveSound::Sample::Float: return sf_readf_float(file, reinterpret_cast<float*>(to), frames);
    }
    return 0;
}

bool isWave(int format) {
    const int kind = format & SF_FORMAT_TYPEMASK;
    return kind == SF_FORMAT_WAV || kind == SF_FORMAT_WAVEX;
}

}  // namespace

int WaveSound::bytesPerFrame() const { return (sample == Sample::Int16 ? 2 : 4) * channels; }

std::chrono::microseconds WaveSound::length() const {
    if (rate <= 0 || bytesPerFrame() <= 0) return {};
    const qint64 frames = data.size() / bytesPerFrame();
    return std::chrono::microseconds(frames * 1'000'000 / rate);
}

std::optional<WaveSound> readWaveFile(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || in.size() > kLargestSoundFile) return std::nullopt;
    // Read as large as it is (a buffer of the bound would cost its size), and no larger than
    // that however it grows meanwhile.
    const QByteArray data = in.read(in.size());
    Bytes bytes{data};
    SF_VIRTUAL_IO io{&bytesLength, &bytesSeek, &bytesRead, &bytesWrite, &bytesTell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_READ, &info, &bytes), &sf_close);
    if (!file || !isWave(info.format) || info.samplerate < kLowestSoundRate || info.samplerate > kHighestSoundRate ||
        info.channels <= 0)
        return std::nullopt;
    WaveSound sound;
    sound.sample = sampleOf(info.format);
    sound.rate = info.samplerate;
    sound.channels = info.channels;
    // What the file holds, whatever its head says it holds, a block at a time: the frames a head
    // claims take no memory the file's bytes do not fill.
    const int frameBytes = sound.bytesPerFrame();
    const qint64 mostFrames = kLargestSoundRead / frameBytes;
    sound.data.reserve(qsizetype(
        std::min<qint64>({std::max<sf_count_t>(info.frames, 0), mostFrames, 2 * data.size() / frameBytes}) * frameBytes));
    QByteArray block(qsizetype(std::max(1, kBlockBytes / frameBytes) * frameBytes), Qt::Uninitialized);
    for (;;) {
        const sf_count_t read = readFrames(file.get(), sound.sample, block.data(), block.size() / frameBytes);
        if (read <= 0) break;
        if (sound.data.size() / frameBytes + read > mostFrames) return std::nullopt;
        sound.data.append(block.constData(), qsizetype(read * frameBytes));
    }
    if (sound.data.isEmpty()) return std::nullopt;
    return sound;
}

}  // namespace platform
