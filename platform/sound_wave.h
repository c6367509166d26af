#pragma once
// A wave file read into memory: its samples as they are to be played, and their format.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace platform {

struct WaveSound {
    enum class Sample { Int16, Int32, Float };
    Sample sample = Sample::Int16;
    int rate = 0;      // frames a second
    int channels = 0;
    QByteArray data;   // whole frames, in the machine's byte order

    int bytesPerFrame() const;
    std::chrono::microseconds length() const;
};

// The most a sound file may hold: a menu's sounds are short, and a larger file is none of them.
inline constexpr qint64 kLargestSoundFile = 16 * 1024 * 1024;
// The rates sounds are written at; a head that gives another lies.
inline constexpr int kLowestSoundRate = 8'000;
inline constexpr int kHighestSoundRate = 192'000;

// The sound of a wave file (a plain or an extensible head) of PCM samples of 8 to 32 bits, float
// samples, A-law, mu-law or a compressed kind the desktop plays; a file cut short gives what it
// holds. Nothing when the file is missing, larger than kLargestSoundFile, no wave, of an encoding
// unknown, at a rate no sound is written at, or holds no whole frame.
std::optional<WaveSound> readWaveFile(const QString& path);

}  // namespace platform
