#include "pulse_output.h"

#include "sound_wave.h"

#include <pulse/pulseaudio.h>

#include <QSet>

#include <algorithm>
#include <deque>
#include <list>
#include <thread>
#include <utility>

#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

// ---- SoundPlay ----

SoundPlay::State SoundPlay::state() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

bool SoundPlay::over() const {
    const State s = state();
    return s == State::Played || s == State::Dropped;
}

std::optional<std::chrono::microseconds> SoundPlay::length() const {
    const std::lock_guard lock(mutex_);
    return length_;
}

void SoundPlay::setWake(std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void SoundPlay::waitForChange(SoundClock::time_point until) const {
    std::unique_lock lock(mutex_);
    const State was = state_;
    const bool knewLength = length_.has_value();
    changed_.wait_until(lock, until, [&] { return state_ != was || length_.has_value() != knewLength; });
}

void SoundPlay::abandon() {
    const std::lock_guard lock(mutex_);
    abandoned_ = true;
}

bool SoundPlay::abandoned() const {
    const std::lock_guard lock(mutex_);
    return abandoned_;
}

void SoundPlay::set(State state) {
    const std::lock_guard lock(mutex_);
    // Over is over.
    if (state_ == State::Played || state_ == State::Dropped || state_ == state) return;
    state_ = state;
    changed_.notify_all();
    if (wake_) wake_();
}

void SoundPlay::setLength(std::chrono::microseconds length) {
    const std::lock_guard lock(mutex_);
    length_ = length;
    changed_.notify_all();
    if (wake_) wake_();
}

// ---- the output's thread ----

namespace {

using namespace std::chrono_literals;

// The longest a connection to the server may take before it is given up; the next sound tries
// again. Once an attempt has taken longer than kLateLimit, no sound waits for it.
constexpr auto kConnectLimit = 5s;
// A sound in the background that the server has not started this long after it was asked for
// plays nothing.
constexpr auto kLateLimit = 1s;
// From the server's start of a sound played to its end until its last sample is heard and its end
// is known, beyond its length: what the sink holds, and the word of its end. A sound its caller
// waits for that the server has not started by kWaitBeyondASound less this plays nothing.
constexpr auto kHeardAfterItsLength = 150ms;
// How much sound the server holds ahead of what it plays: a thread held up that long (a loaded
// machine) leaves no gap. And how little it asks for at a time, which sets how late a sound
// starts: the sink plays that far ahead.
constexpr pa_usec_t kAheadUsec = 2'000'000;
constexpr pa_usec_t kRequestUsec = 10'000;
// The most a sound is decoded at a time: as much as the server asks for, in blocks of at most
// this, each sound in turn and the sounds asked for between two blocks, so that a long sound's
// decoding holds up no other.
constexpr qint64 kBlockBytes = 16 * 1024;
// The most sounds that play at once: a sink takes a few hundred streams from all its clients.
constexpr std::size_t kMostSoundsAtOnce = 32;
// Beyond its length, the longest a sound may take before it is given up: a server that takes it
// and never plays it.
constexpr auto kPlayMargin = 5s;

pa_sample_format_t sampleFormatOf(WaveFormat::Sample sample) {
    switch (sample) {
    case WaveFormat::Sample::Int16: return PA_SAMPLE_S16NE;
    case WaveFormat::Sample::Int32: return PA_SAMPLE_S32NE;
    case WaveFormat::Sample::Float: return PA_SAMPLE_FLOAT32NE;
    }
    return PA_SAMPLE_INVALID;
}

struct Request {
    QString file;
    std::shared_ptr<SoundPlay> play;
    SoundClock::time_point asked;
    bool held = false;
};

// A sound opened, waiting for the server.
struct Waiting {
    QString file;
    std::shared_ptr<SoundPlay> play;
    std::unique_ptr<WaveReader> sound;
    SoundClock::time_point startBy;
};

}  // namespace

class PulseWorker {
public:
    explicit PulseWorker(QByteArray client) : client_(std::move(client)) {
        wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    }
    ~PulseWorker() {
        if (wakeFd_ >= 0) ::close(wakeFd_);
    }

    // From any thread.
    void ask(Request request) {
        {
            const std::lock_guard lock(queueMutex_);
            if (!ended_ && !quitting_) {
                queue_.push_back(std::move(request));
                wake();
                return;
            }
        }
        request.play->set(SoundPlay::State::Dropped);
    }
    void quit() {
        {
            const std::lock_guard lock(queueMutex_);
            quitting_ = true;
        }
        wake();
    }
    // Waits for the thread's end; false when it has not ended by then.
    bool waitForEnd(SoundClock::duration limit) {
        std::unique_lock lock(queueMutex_);
        return endedChanged_.wait_for(lock, limit, [this] { return ended_; });
    }

    void run();

private:
    struct Stream;

    void wake() {
        const uint64_t one = 1;
        if (wakeFd_ >= 0) [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
    }
    static void onWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void*) {
        uint64_t count;
        while (::read(fd, &count, sizeof count) > 0) {
        }
    }

    bool takeRequests();
    void handle(Request request);
    void connect();
    void startWaiting();
    void start(Waiting waiting);
    void settle();
    void feed(Stream& stream);
    static bool wantsMore(const Stream& stream);
    SoundClock::time_point nextDeadline() const;
    void stopFile(const QString& file);
    void releaseContext();
    void remove(std::list<Stream>::iterator stream, SoundPlay::State end);
    void end();

    static void onStreamState(pa_stream* s, void* data);
    static void onStarted(pa_stream* s, void* data);
    static void onDrained(pa_stream* s, int success, void* data);
    static void onTiming(pa_stream* s, int success, void* data);

    const QByteArray client_;
    int wakeFd_ = -1;

    std::mutex queueMutex_;
    std::condition_variable endedChanged_;
    std::deque<Request> queue_;
    bool quitting_ = false;
    bool ended_ = false;

    // The thread's own.
    pa_mainloop* loop_ = nullptr;
    pa_io_event* wakeEvent_ = nullptr;
    pa_context* context_ = nullptr;
    SoundClock::time_point connectingSince_;
    std::list<Waiting> waiting_;
    std::list<Stream> streams_;
    QByteArray block_;  // a block decoded
};

// A sound the server has, or is taking.
struct PulseWorker::Stream {
    QString file;
    std::shared_ptr<SoundPlay> play;
    std::unique_ptr<WaveReader> sound;
    pa_stream* stream = nullptr;
    qint64 written = 0;  // frames
    pa_operation* pending = nullptr;  // the drain, then the timing update
    bool failed = false;
    SoundClock::time_point startBy;  // the server starts it by then, or it plays nothing
    bool started = false;
    std::optional<SoundClock::time_point> heardBy;  // drained: the last sample is heard then
    SoundClock::time_point giveUpAt;
};

void PulseWorker::run() {
    loop_ = pa_mainloop_new();
    if (loop_ && wakeFd_ >= 0) {
        pa_mainloop_api* api = pa_mainloop_get_api(loop_);
        wakeEvent_ = api->io_new(api, wakeFd_, PA_IO_EVENT_INPUT, &PulseWorker::onWake, this);
        while (takeRequests()) {
            settle();
            const auto wait = nextDeadline() - SoundClock::now();
            const auto usec = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
            const int timeout = nextDeadline() == SoundClock::time_point::max()
                                    ? -1
                                    : int(std::clamp<long long>(usec, 0, 60'000'000));
            if (pa_mainloop_prepare(loop_, timeout) < 0 || pa_mainloop_poll(loop_) < 0 ||
                pa_mainloop_dispatch(loop_) < 0)
                break;
            settle();
        }
    }
    end();
}

// Handles what was asked for; false once the output is to end.
bool PulseWorker::takeRequests() {
    std::deque<Request> taken;
    {
        const std::lock_guard lock(queueMutex_);
        if (quitting_) return false;
        taken.swap(queue_);
    }
    // Of a sound asked for more than once meanwhile, the last play counts: it would restart the
    // ones before.
    QSet<QString> later;
    std::vector<bool> askedAgain(taken.size());
    for (std::size_t i = taken.size(); i-- > 0;) {
        askedAgain[i] = later.contains(taken[i].file);
        later.insert(taken[i].file);
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (askedAgain[i])
            taken[i].play->set(SoundPlay::State::Dropped);
        else
            handle(std::move(taken[i]));
    }
    return true;
}

void PulseWorker::handle(Request request) {
    SoundPlay& play = *request.play;
    std::unique_ptr<WaveReader> sound = play.abandoned() ? nullptr : WaveReader::open(request.file);
    if (!sound) {
        play.set(SoundPlay::State::Dropped);
        return;
    }
    play.setLength(sound->length());
    const auto now = SoundClock::now();
    // One its caller waits for starts only while it can still be heard whole before the caller
    // goes on.
    const auto startBy = request.asked + (request.held ? kWaitBeyondASound - kHeardAfterItsLength : kLateLimit);
    if (now > startBy) {
        play.set(SoundPlay::State::Dropped);
        return;
    }
    // A sound asked for again starts again.
    stopFile(request.file);
    if (!context_) connect();
    // A server that has not answered for a while answers none of the sounds asked meanwhile.
    if (!context_ || (pa_context_get_state(context_) != PA_CONTEXT_READY && now - connectingSince_ > kLateLimit)) {
        play.set(SoundPlay::State::Dropped);
        return;
    }
    waiting_.push_back({request.file, std::move(request.play), std::move(sound), startBy});
    startWaiting();
}

void PulseWorker::connect() {
    pa_mainloop_api* api = pa_mainloop_get_api(loop_);
    context_ = pa_context_new(api, client_.constData());
    if (!context_) return;
    connectingSince_ = SoundClock::now();
    // The player starts no sound server of its own.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) releaseContext();
}

void PulseWorker::startWaiting() {
    if (!context_ || pa_context_get_state(context_) != PA_CONTEXT_READY) return;
    std::list<Waiting> ready;
    ready.swap(waiting_);
    for (Waiting& w : ready) start(std::move(w));
}

void PulseWorker::start(Waiting waiting) {
    if (waiting.play->abandoned()) {
        waiting.play->set(SoundPlay::State::Dropped);
        return;
    }
    const WaveFormat& sound = waiting.sound->format();
    pa_sample_spec format{sampleFormatOf(sound.sample), uint32_t(sound.rate), uint8_t(std::clamp(sound.channels, 0, 255))};
    pa_channel_map map;
    if (!pa_sample_spec_valid(&format) || !pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_WAVEEX)) {
        waiting.play->set(SoundPlay::State::Dropped);
        return;
    }
    pa_stream* s = pa_stream_new(context_, "sound", &format, &map);
    if (!s) {
        waiting.play->set(SoundPlay::State::Dropped);
        return;
    }
    const auto length = waiting.sound->length();
    // The oldest sound stops for a new one beyond the most the server is given at once.
    if (streams_.size() >= kMostSoundsAtOnce) remove(streams_.begin(), SoundPlay::State::Dropped);
    Stream& stream = streams_.emplace_back();
    stream.file = std::move(waiting.file);
    stream.play = std::move(waiting.play);
    stream.sound = std::move(waiting.sound);
    stream.stream = s;
    stream.startBy = waiting.startBy;
    stream.giveUpAt = SoundClock::now() + length + kPlayMargin;
    pa_stream_set_state_callback(s, &PulseWorker::onStreamState, &stream);
    pa_stream_set_started_callback(s, &PulseWorker::onStarted, &stream);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(kAheadUsec, &format));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(pa_usec_to_bytes(kRequestUsec, &format));
    attr.fragsize = uint32_t(-1);
    // Asked for more each time the sink has played kRequestUsec, the server holds kAheadUsec.
    if (pa_stream_connect_playback(s, nullptr, &attr, PA_STREAM_EARLY_REQUESTS, nullptr, nullptr) < 0)
        stream.failed = true;
}

void PulseWorker::onStreamState(pa_stream* s, void* data) {
    auto& stream = *static_cast<Stream*>(data);
    switch (pa_stream_get_state(s)) {
    case PA_STREAM_READY: stream.play->set(SoundPlay::State::Playing); break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED: stream.failed = true; break;
    default: break;
    }
}

bool PulseWorker::wantsMore(const Stream& stream) {
    if (stream.failed || stream.pending || stream.heardBy || pa_stream_get_state(stream.stream) != PA_STREAM_READY)
        return false;
    const size_t asked = pa_stream_writable_size(stream.stream);
    return asked != size_t(-1) && asked >= size_t(stream.sound->format().bytesPerFrame());
}

// Decodes a block of what the server asks for and hands it over; once the whole sound has been
// handed over, the server says when it has played it.
void PulseWorker::feed(Stream& stream) {
    if (!wantsMore(stream)) return;
    WaveReader& sound = *stream.sound;
    const qint64 frameBytes = sound.format().bytesPerFrame();
    const qint64 most = std::max<qint64>(1, std::min<qint64>(pa_stream_writable_size(stream.stream), kBlockBytes) / frameBytes);
    if (block_.size() < most * frameBytes) block_.resize(qsizetype(most * frameBytes));
    const qint64 n = sound.read(block_.data(), most);
    if (n > 0) {
        if (pa_stream_write(stream.stream, block_.constData(), size_t(n * frameBytes), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            stream.failed = true;
            return;
        }
        stream.written += n;
    }
    if (stream.written < sound.frames()) return;
    // A file that gave less than it seemed to hold lasts what it gave.
    if (n == 0) stream.play->setLength(sound.length());
    stream.pending = pa_stream_drain(stream.stream, &PulseWorker::onDrained, &stream);
    if (!stream.pending) stream.failed = true;
}

void PulseWorker::onStarted(pa_stream*, void* data) { static_cast<Stream*>(data)->started = true; }

void PulseWorker::onDrained(pa_stream* s, int success, void* data) {
    auto& stream = *static_cast<Stream*>(data);
    pa_operation_unref(std::exchange(stream.pending, nullptr));
    if (!success) {
        stream.failed = true;
        return;
    }
    // What the sink holds of it is still to be heard.
    stream.pending = pa_stream_update_timing_info(s, &PulseWorker::onTiming, data);
    if (!stream.pending) stream.heardBy = SoundClock::now();
}

void PulseWorker::onTiming(pa_stream* s, int success, void* data) {
    auto& stream = *static_cast<Stream*>(data);
    pa_operation_unref(std::exchange(stream.pending, nullptr));
    pa_usec_t latency = 0;
    int negative = 0;
    if (!success || pa_stream_get_latency(s, &latency, &negative) < 0 || negative) latency = 0;
    stream.heardBy = SoundClock::now() + std::chrono::microseconds(std::min<pa_usec_t>(latency, 2'000'000));
}

// Acts on what the server's callbacks found.
void PulseWorker::settle() {
    const auto now = SoundClock::now();
    if (context_) {
        const pa_context_state_t state = pa_context_get_state(context_);
        const bool lost = !PA_CONTEXT_IS_GOOD(state);
        const bool hung = state != PA_CONTEXT_READY && now - connectingSince_ > kConnectLimit;
        if (lost || hung) releaseContext();
    }
    startWaiting();
    for (auto w = waiting_.begin(); w != waiting_.end();) {
        if (now <= w->startBy && !w->play->abandoned()) {
            ++w;
            continue;
        }
        w->play->set(SoundPlay::State::Dropped);
        w = waiting_.erase(w);
    }
    for (auto s = streams_.begin(); s != streams_.end();) {
        const auto next = std::next(s);
        if (s->heardBy && now >= *s->heardBy)
            remove(s, SoundPlay::State::Played);
        else if (s->failed || now >= s->giveUpAt || (!s->started && now > s->startBy))
            remove(s, SoundPlay::State::Dropped);
        else
            feed(*s);
        s = next;
    }
}

SoundClock::time_point PulseWorker::nextDeadline() const {
    auto next = SoundClock::time_point::max();
    if (context_ && pa_context_get_state(context_) != PA_CONTEXT_READY) next = connectingSince_ + kConnectLimit;
    for (const Waiting& w : waiting_) next = std::min(next, w.startBy);
    for (const Stream& s : streams_) {
        // More to decode at once: the other sounds' turns and the requests come between.
        if (wantsMore(s)) return SoundClock::now();
        next = std::min(next, s.heardBy.value_or(s.giveUpAt));
        if (!s.started) next = std::min(next, s.startBy);
    }
    return next;
}

void PulseWorker::stopFile(const QString& file) {
    for (auto s = streams_.begin(); s != streams_.end();) {
        const auto next = std::next(s);
        if (s->file == file) remove(s, SoundPlay::State::Dropped);
        s = next;
    }
    for (auto w = waiting_.begin(); w != waiting_.end();) {
        if (w->file != file) {
            ++w;
            continue;
        }
        w->play->set(SoundPlay::State::Dropped);
        w = waiting_.erase(w);
    }
}

void PulseWorker::remove(std::list<Stream>::iterator stream, SoundPlay::State end) {
    pa_stream* s = stream->stream;
    pa_stream_set_state_callback(s, nullptr, nullptr);
    pa_stream_set_started_callback(s, nullptr, nullptr);
    if (stream->pending) {
        pa_operation_cancel(stream->pending);
        pa_operation_unref(stream->pending);
    }
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(s))) pa_stream_disconnect(s);
    pa_stream_unref(s);
    stream->play->set(end);
    streams_.erase(stream);
}

void PulseWorker::releaseContext() {
    while (!streams_.empty()) remove(streams_.begin(), SoundPlay::State::Dropped);
    for (Waiting& w : waiting_) w.play->set(SoundPlay::State::Dropped);
    waiting_.clear();
    if (!context_) return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) pa_context_disconnect(context_);
    pa_context_unref(std::exchange(context_, nullptr));
}

void PulseWorker::end() {
    if (loop_) {
        releaseContext();
        if (wakeEvent_) pa_mainloop_get_api(loop_)->io_free(wakeEvent_);
        pa_mainloop_free(std::exchange(loop_, nullptr));
    }
    std::deque<Request> left;
    {
        const std::lock_guard lock(queueMutex_);
        ended_ = true;
        left.swap(queue_);
        endedChanged_.notify_all();
    }
    for (Request& r : left) r.play->set(SoundPlay::State::Dropped);
}

// ---- PulseOutput ----

namespace {
// The longest the output's end waits for its thread; beyond, the thread is left to end alone.
constexpr auto kEndLimit = 2s;
}  // namespace

PulseOutput::PulseOutput(const QString& client)
    : worker_(std::make_shared<PulseWorker>(client.toUtf8())), thread_([worker = worker_] { worker->run(); }) {}

PulseOutput::~PulseOutput() {
    worker_->quit();
    // A thread held up in the system (a server's name being looked up) is left to end alone; what
    // it works on is its own.
    if (worker_->waitForEnd(kEndLimit))
        thread_.join();
    else
        thread_.detach();
}

std::shared_ptr<SoundPlay> PulseOutput::play(const QString& file, bool held) {
    auto play = std::make_shared<SoundPlay>();
    worker_->ask({file, play, SoundClock::now(), held});
    return play;
}

}  // namespace platform
