#pragma once
// What a test's sound server played: its sink's monitor recorded, and the sounds found in it.
#include <QString>
#include <gmock/gmock.h>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "sound_server.h"

struct pa_simple;

namespace testkit {

// Records the server's sink from its making until stop(), as 16-bit mono samples.
class SinkRecording {
public:
    static constexpr int kRate = 48'000;

    explicit SinkRecording(const SoundServer& server);
    ~SinkRecording();
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

    // Why it does not record; empty when it does.
    QString failure() const { return failure_; }
    // Records on for `ms` milliseconds more (what the sink plays reaches its monitor a little
    // later), then stops; what it recorded.
    std::vector<qint16> stop(int ms = 300);

private:
    void read();

    QString failure_;
    ::pa_simple* stream_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<qint16> samples_;
    std::thread reader_;
};

// A stretch of a recording louder than silence: gaps of silence shorter than a millisecond
// (a tone's zero crossings) belong to it.
struct HeardSound {
    double startMs = 0;
    double lengthMs = 0;
};
// How loud a sample is to count: louder than silence, or louder than any quiet tones
// (wave_file.h) playing together, so that only the loud ones count.
enum class Heard { AnySound, LoudSounds };
std::vector<HeardSound> soundsIn(const std::vector<qint16>& samples, Heard which = Heard::AnySound);
// The lengths of the sounds in a recording, in milliseconds.
std::vector<double> lengthsHeard(const std::vector<qint16>& samples, Heard which = Heard::AnySound);

// How far ahead of what is heard the server's sink plays now (its latency, as the server set it
// for the streams that play on it, in microseconds), which is how late a sound asked for then
// starts; nothing when the server does not say.
std::optional<long long> sinkLatencyUs(const SoundServer& server);

// A length heard as the sound's own: within 2 ms (the resampler's edges).
MATCHER_P(Lasting, ms, "") { return std::abs(arg - ms) <= 2.0; }

}  // namespace testkit
