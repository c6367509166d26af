#pragma once
// A wave file opened to be decoded as it plays: its format, its length, and its samples a block at
// a time. What it takes is a block's worth of memory, whatever the sound's length.
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <memory>

namespace platform {

// The samples as they are played: those of more than 16 bits as they are, the rest (8-bit, A-law,
// mu-law, the compressed kinds) in 16 bits, in the machine's byte order.
struct WaveFormat {
    enum class Sample { Int16, Int32, Float };
    Sample sample = Sample::Int16;
    int rate = 0;  // frames a second
    int channels = 0;

    int bytesPerFrame() const;
};

// The most a sound file may hold: a menu's sounds are short, and a larger file is none of them.
inline constexpr qint64 kLargestSoundFile = 16 * 1024 * 1024;
// The rates sounds are written at; a head that gives another lies.
inline constexpr int kLowestSoundRate = 8'000;
inline constexpr int kHighestSoundRate = 192'000;

class WaveReader {
public:
    // A wave (a plain or an extensible head, RIFF or RIFX) of PCM samples of 8 to 32 bits, float
    // samples, A-law, mu-law or a compressed kind the desktop plays; a file cut short gives what
    // it holds. Nothing when the file is missing, larger than kLargestSoundFile, no wave (only a
    // file whose head says so reaches the sound file library), of an encoding unknown, at a rate no
    // sound is written at, or holds no frame.
    static std::unique_ptr<WaveReader> open(const QString& path);
    ~WaveReader();
    WaveReader(const WaveReader&) = delete;
    WaveReader& operator=(const WaveReader&) = delete;

    const WaveFormat& format() const { return format_; }
    // The frames the file's bytes hold, as counted before decoding (never what its head claims
    // beyond them), and how long they last; no more is ever decoded. Once the file has given less,
    // what it gave.
    qint64 frames() const { return frames_; }
    std::chrono::microseconds length() const;
    // Decodes the next frames, at most `most`, into `to` (room for `most` frames); how many. None
    // once the file has given all it holds.
    qint64 read(char* to, qint64 most);

private:
    struct File;
    explicit WaveReader(std::unique_ptr<File> file);

    std::unique_ptr<File> file_;
    WaveFormat format_;
    qint64 frames_ = 0;
    qint64 read_ = 0;
};

// The length of `frames` frames at `rate`.
std::chrono::microseconds lengthOf(qint64 frames, int rate);

}  // namespace platform
