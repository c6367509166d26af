#pragma once
// Sounds played through the PulseAudio server by a thread of their own, which opens the files,
// keeps the connection and plays them, each decoded as the server asks for it: the thread that
// asks for a sound never waits on the server, however the server behaves (missing, hung, killed,
// started again).
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

class PulseWorker;

using SoundClock = std::chrono::steady_clock;

// Beyond its length, the longest a sound played to its end holds its caller; a sound that cannot
// start in time to end by then plays nothing.
inline constexpr std::chrono::milliseconds kWaitBeyondASound{500};

// One sound asked for, as the one who asked follows it.
class SoundPlay {
public:
    enum class State {
        Asked,    // its file is being opened, or it waits for the server
        Playing,  // the server has taken it
        Played,   // the server has played it to its last sample
        Dropped,  // nothing (more) of it plays: no sound in the file, no server, too late, restarted
    };

    State state() const;
    bool over() const;
    // The sound's length, once its file has been opened: what its bytes hold, or what they gave
    // once they gave less.
    std::optional<std::chrono::microseconds> length() const;
    // Called on the output's thread whenever the play changes, until it is set to nothing.
    void setWake(std::function<void()> wake);
    // Blocks until the play changes or the time comes.
    void waitForChange(SoundClock::time_point until) const;
    // Nobody waits for it any longer: if the server has not taken it yet, it plays nothing.
    void abandon();

private:
    friend class PulseWorker;
    void set(State state);
    void setLength(std::chrono::microseconds length);
    bool abandoned() const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    State state_ = State::Asked;
    std::optional<std::chrono::microseconds> length_;
    std::function<void()> wake_;
    bool abandoned_ = false;
};

class PulseOutput {
public:
    // `client` names the program to the server.
    explicit PulseOutput(const QString& client);
    // Stops what plays, leaves the server and ends the thread.
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Plays the wave file from its start; a play of the same file that still sounds stops. Sounds
    // of different files play together. A sound its caller waits for (`held`) plays only if the
    // server starts it while it can still be heard whole before kWaitBeyondASound has passed beyond
    // its length; one in the background only if the server starts it within a second.
    std::shared_ptr<SoundPlay> play(const QString& file, bool held);

private:
    std::shared_ptr<PulseWorker> worker_;
    std::thread thread_;
};

}  // namespace platform
