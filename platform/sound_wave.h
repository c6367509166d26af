#pragma once
// A wave file read into memory: its samples as they are to be played, and their format.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace platform {

struct WaveSound {
    enum class Sample { UInt8, Int16, Int32, Float };
    Sample sample = Sample::UInt8;
    int rate = 0;      // frames a second
    int channels = 0;
    QByteArray data;   // whole frames, in the machine's byte order

    int bytesPerFrame() const;
    std::chrono::microseconds length() const;
};

// The most a sound file may hold: a menu's sounds are short, and a larger file is none of them.
inline constexpr qint64 kLargestSoundFile = 16 * 1024 * 1024;

// The sound of a wave file of PCM or float samples; nothing when the file is missing, larger
// than kLargestSoundFile, no wave file, or holds no whole frame.
std::optional<WaveSound> readWaveFile(const QString& path);

}  // namespace platform
