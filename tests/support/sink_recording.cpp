/*
 * Records what the test sound server's null sink plays through a PulseAudio simple record stream
 * on its monitor. A reader thread drains the stream into a mutex-guarded vector until stop().
 * soundsIn finds runs above a loudness threshold in such samples. sinkLatencyUs asks the server
 * once, through a private main loop, for the sink's configured latency. A recording that cannot
 * connect keeps a failure text and starts no thread.
 */
#include "sink_recording.h"

#include <pulse/error.h>
#include <pulse/pulseaudio.h>
#include <pulse/simple.h>

#include <QDeadlineTimer>

#include <cstdlib>

namespace testkit {
namespace {

// Quieter than this is silence: well below the test tones, well above the resampler's noise.
constexpr int kThreshold = 300;
// Louder than this is a loud tone (8-bit 0x70 either side: 28672), never quiet ones (0x10: 4096)
// two or three together.
constexpr int kLoudThreshold = 16'000;
// A read's worth: 10 ms.
constexpr int kChunk = SinkRecording::kRate / 100;

}  // namespace

SinkRecording::SinkRecording(const SoundServer& server) {
    if (!server.answers()) {
        failure_ = QStringLiteral("no server: ") + server.failure();
        return;
    }
    // Mono signed 16-bit samples in the machine's byte order at kRate, matching the qint16 vector
    // the reader fills.
    const pa_sample_spec format{PA_SAMPLE_S16NE, kRate, 1};
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    // uint32_t(-1) leaves these sizes to the server; fragsize asks for 10 ms pieces: 480 samples,
    // or 960 bytes, at 48 kHz.
    attr.tlength = attr.prebuf = attr.minreq = uint32_t(-1);
    attr.fragsize = kChunk * sizeof(qint16);
    int error = 0;
    const QByteArray address = server.address().toLocal8Bit();
    const QByteArray monitor = QByteArray(SoundServer::kSink) + ".monitor";
    stream_ = pa_simple_new(address.constData(), "test kit", PA_STREAM_RECORD, monitor.constData(), "recording", &format,
                            nullptr, &attr, &error);
    if (!stream_) {
        failure_ = QStringLiteral("cannot record the sink: ") + QString::fromUtf8(pa_strerror(error));
        return;
    }
    reader_ = std::thread([this] { read(); });
}

SinkRecording::~SinkRecording() { stop(0); }

void SinkRecording::read() {
    std::vector<qint16> chunk(kChunk);
    while (!stopping_) {
        int error = 0;
        // Blocks until a full chunk arrives; on a read error the thread ends, and what it stored
        // so far stays.
        if (pa_simple_read(stream_, chunk.data(), chunk.size() * sizeof(qint16), &error) < 0) return;
        const std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), chunk.begin(), chunk.end());
    }
}

std::vector<qint16> SinkRecording::stop(int ms) {
    if (reader_.joinable()) {
        // The sleep comes before stopping_ is raised, so the monitor's late audio still arrives;
        // the loop sees the flag only once its current read returns.
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        stopping_ = true;
        reader_.join();
    }
    // The stream is freed only after the reader has joined; exchange makes a later stop, such as
    // the destructor's, skip it.
    if (stream_) pa_simple_free(std::exchange(stream_, nullptr));
    const std::lock_guard lock(mutex_);
    return samples_;
}

std::vector<HeardSound> soundsIn(const std::vector<qint16>& samples, Heard which) {
    constexpr int rate = SinkRecording::kRate;
    const int threshold = which == Heard::LoudSounds ? kLoudThreshold : kThreshold;
    std::vector<HeardSound> heard;
    // Quiet gaps of up to 48 samples (1 ms at 48 kHz) stay inside one sound.
    const std::size_t joined = std::size_t(rate / 1000);
    std::size_t start = 0, last = 0;
    bool in = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(int(samples[i])) < threshold) continue;
        // With loud samples at 0–99 and 200–299, at i = 200 the gap 200 - 99 = 101 exceeds 48,
        // closing a sound at 0 ms lasting 100 / 48 ≈ 2.08 ms.
        if (in && i - last > joined) {
            heard.push_back({start * 1000.0 / rate, (last + 1 - start) * 1000.0 / rate});
            in = false;
        }
        if (!in) start = i;
        in = true;
        last = i;
    }
    if (in) heard.push_back({start * 1000.0 / rate, (last + 1 - start) * 1000.0 / rate});
    return heard;
}

std::vector<double> lengthsHeard(const std::vector<qint16>& samples, Heard which) {
    std::vector<double> out;
    for (const HeardSound& h : soundsIn(samples, which)) out.push_back(h.lengthMs);
    return out;
}

std::optional<long long> sinkLatencyUs(const SoundServer& server) {
    struct Asked {
        bool done = false;
        std::optional<long long> latency;
    } asked;
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "test kit");
    const QByteArray address = server.address().toLocal8Bit();
    pa_operation* operation = nullptr;
    // A bound against a hang, no measure of speed.
    const QDeadlineTimer limit(10'000);
    if (pa_context_connect(context, address.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        while (!asked.done && !limit.hasExpired()) {
            // Does not block; when nothing was dispatched it sleeps 1 ms rather than spin.
            const int dispatched = pa_mainloop_iterate(loop, 0, nullptr);
            if (dispatched < 0) break;
            if (dispatched == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state)) break;
            // The sink query is sent once, after the context is ready; its callback sets done when
            // it gets the end-of-list mark.
            if (state == PA_CONTEXT_READY && !operation)
                operation = pa_context_get_sink_info_by_name(
                    context, SoundServer::kSink,
                    [](pa_context*, const pa_sink_info* info, int eol, void* data) {
                        auto& a = *static_cast<Asked*>(data);
                        if (info) a.latency = (long long)info->configured_latency;
                        if (eol) a.done = true;
                    },
                    &asked);
        }
    }
    // An operation still pending when the limit ran out is cancelled before the context goes.
    if (operation) {
        pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return asked.latency;
}

}  // namespace testkit
