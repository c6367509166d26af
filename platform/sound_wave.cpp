/*
 * Decodes wave files through libsndfile's virtual I/O, with File passing the library's callbacks
 * to a QFile that is capped at its size at open. open checks the size and head itself, then lets
 * the library parse the header and rejects bad rates, channel counts or empty files. read decodes
 * frames into the sample type chosen from the subformat.
 */
#include "sound_wave.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>

namespace platform {

// The file as the sound file library reads it: no further than its size when opened, however it
// grows meanwhile.
struct WaveReader::File {
    QFile in;
    // Fixed at open; every callback measures against it, so bytes appended later are never seen.
    qint64 size = 0;
    SNDFILE* sound = nullptr;

    explicit File(const QString& path) : in(path) {}
    ~File() {
        if (sound) sf_close(sound);
    }

    static File& of(void* f) { return *static_cast<File*>(f); }
    static sf_count_t length(void* f) { return of(f).size; }
    static sf_count_t tell(void* f) { return of(f).in.pos(); }
    static sf_count_t seek(sf_count_t offset, int whence, void* f) {
        File& file = of(f);
        const qint64 from = whence == SEEK_CUR ? file.in.pos() : whence == SEEK_END ? file.size : 0;
        // Rejects targets before 0 or past size. For example, with size 100 and the position at
        // 40, SEEK_CUR -50 fails because -50 < -40.
        if (offset < -from || offset > file.size - from || !file.in.seek(from + offset)) return -1;
        return file.in.pos();
    }
    static sf_count_t read(void* to, sf_count_t count, void* f) {
        File& file = of(f);
        // Caps the request at the bytes left before size and treats a negative count as 0. For
        // example, with size 100 and the position at 90, a request for 32 reads 10.
        const qint64 n = std::clamp<qint64>(file.size - file.in.pos(), 0, std::max<sf_count_t>(count, 0));
        // A QFile error of -1 is reported to the library as 0 bytes read.
        return std::max<qint64>(file.in.read(static_cast<char*>(to), n), 0);
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
};

namespace {

WaveFormat::Sample sampleOf(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_24:
    // 24-bit samples are decoded widened into 32-bit ints.
    case SF_FORMAT_PCM_32: return WaveFormat::Sample::Int32;
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE: return WaveFormat::Sample::Float;
    default: return WaveFormat::Sample::Int16;
    }
}

// Whether the file's head says it is a wave: "RIFF" or "RIFX", its size, "WAVE".
bool saysWave(QFile& in) {
    char head[12];
    // Seeks back to 0 so the library parses the header from the start.
    if (in.read(head, sizeof head) != qint64(sizeof head) || !in.seek(0)) return false;
    return (std::equal(head, head + 4, "RIFF") || std::equal(head, head + 4, "RIFX")) &&
           std::equal(head + 8, head + 12, "WAVE");
}

}  // namespace

int WaveFormat::bytesPerFrame() const { return (sample == Sample::Int16 ? 2 : 4) * channels; }

std::chrono::microseconds lengthOf(qint64 frames, int rate) {
    if (rate <= 0 || frames <= 0) return {};
    return std::chrono::microseconds(frames * 1'000'000 / rate);
}

WaveReader::WaveReader(std::unique_ptr<File> file) : file_(std::move(file)) {}

WaveReader::~WaveReader() = default;

std::unique_ptr<WaveReader> WaveReader::open(const QString& path) {
    auto file = std::make_unique<File>(path);
    if (!file->in.open(QIODevice::ReadOnly) || file->in.size() > kLargestSoundFile || !saysWave(file->in))
        return nullptr;
    file->size = file->in.size();
    SF_VIRTUAL_IO io{&File::length, &File::seek, &File::read, &File::write, &File::tell};
    SF_INFO info{};
    // file.get() stays valid after the move into the reader, because moving a unique_ptr moves the
    // pointer, not the File.
    file->sound = sf_open_virtual(&io, SFM_READ, &info, file.get());
    // The library counts the frames in the bytes the file holds, whatever its head claims.
    if (!file->sound || info.samplerate < kLowestSoundRate || info.samplerate > kHighestSoundRate ||
        info.channels <= 0 || info.frames <= 0)
        return nullptr;
    std::unique_ptr<WaveReader> reader(new WaveReader(std::move(file)));
    reader->format_ = {sampleOf(info.format), info.samplerate, info.channels};
    reader->frames_ = info.frames;
    return reader;
}

std::chrono::microseconds WaveReader::length() const { return lengthOf(frames_, format_.rate); }

qint64 WaveReader::read(char* to, qint64 most) {
    // Never more than the frames left. For example, with frames_ 1000, read_ 900 and most 256, n
    // is 100.
    const sf_count_t n = std::clamp<qint64>(frames_ - read_, 0, most);
    if (n == 0) return 0;
    sf_count_t got = 0;
    switch (format_.sample) {
    case WaveFormat::Sample::Int16: got = sf_readf_short(file_->sound, reinterpret_cast<short*>(to), n); break;
    case WaveFormat::Sample::Int32: got = sf_readf_int(file_->sound, reinterpret_cast<int*>(to), n); break;
    case WaveFormat::Sample::Float: got = sf_readf_float(file_->sound, reinterpret_cast<float*>(to), n); break;
    }
    // The file gives no more than it has given.
    if (got <= 0) {
        // Shrinks the count to what was decoded, so frames() and length() report it and later
        // reads return 0.
        frames_ = read_;
        return 0;
    }
    read_ += got;
    return got;
}

}  // namespace platform
