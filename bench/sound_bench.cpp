// How long the sound module's service holds its caller, to the end and in the background: a
// missing file, a file that is no sound, and 50 ms of silence (none of these should hold it long),
// without a sound server and with one of the bench's own; and how soon after it is asked a long
// compressed wave (GSM 6.10, MS ADPCM) is heard from that server's sink.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <memory>

#include "platform/sound.h"
#include "support/encoded_wave.h"
#include "support/sink_recording.h"
#include "support/sound_server.h"

namespace {

// 50 ms of silence, 8 kHz, 8-bit mono.
QByteArray silence() {
    const quint32 samples = 400;
    auto le32 = [](quint32 v) { v = qToLittleEndian(v); return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](quint16 v) { v = qToLittleEndian(v); return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(8000) +
           le16(1) + le16(8) + "data" + le32(samples) + QByteArray(samples, char(0x80));
}

bool write(benchmark::State& state, const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
    state.SkipWithError("no scratch file");
    return false;
}

// The bench's own sound server, made before the module first plays, for the benchmarks that
// name it; the others play with none.
testkit::SoundServer* server = nullptr;

void BM_Play(benchmark::State& state) {
    QTemporaryDir dir;
    const QString junk = dir.filePath("junk.wav"), wave = dir.filePath("start.wav");
    if (!write(state, junk, "not a sound") || !write(state, wave, silence())) return;
    const QString paths[] = {dir.filePath("missing.wav"), junk, wave};
    const QString& path = paths[state.range(0)];
    const auto mode = state.range(1) ? platform::SoundMode::Async : platform::SoundMode::Sync;
    const bool withServer = state.range(2);
    const QByteArray kept = qgetenv("PULSE_SERVER");
    if (withServer) qputenv("PULSE_SERVER", server->address().toLocal8Bit());
    else qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath("no-server")));
    {
        const std::unique_ptr<platform::Sound> sound = platform::loadSoundModule(QStringLiteral(SOUND_MODULE));
        if (!sound) state.SkipWithError("the sound module does not load");
        for (auto _ : state)
            if (sound) sound->play(path, mode);
    }
    qputenv("PULSE_SERVER", kept);
}
BENCHMARK(BM_Play)
    ->ArgNames({"file", "async", "server"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// From its asking in the background until its first sample is heard, or 1.5 s when it is not
// heard by then (the share heard is counted). Played to its end it starts the same way, or not at
// all beyond the start bound of such a sound.
void BM_LongCompressedStart(benchmark::State& state) {
    QTemporaryDir dir;
    const QString wave = dir.filePath("start.wav");
    const auto kind = state.range(0) ? testkit::SoundKind::MsAdpcmWave : testkit::SoundKind::Gsm610Wave;
    if (!write(state, wave, testkit::longEncodedTone(kind, state.range(1) * 1024 * 1024))) return;
    const QByteArray kept = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server->address().toLocal8Bit());
    double heard = 0;
    for (auto _ : state) {
        // A module of its own each time: its end stops the long sound.
        const std::unique_ptr<platform::Sound> sound = platform::loadSoundModule(QStringLiteral(SOUND_MODULE));
        testkit::SinkRecording recording(*server);
        QElapsedTimer since;
        since.start();
        QThread::msleep(100);
        const qint64 asked = since.elapsed();
        sound->play(wave, platform::SoundMode::Async);
        QThread::msleep(1500);
        const std::vector<testkit::HeardSound> sounds = testkit::soundsIn(recording.stop(0));
        const double startMs = sounds.empty() ? 1500 : sounds.front().startMs - asked;
        heard += !sounds.empty();
        state.SetIterationTime(std::max(0.0, startMs) / 1000);
    }
    state.counters["heard"] = benchmark::Counter(heard, benchmark::Counter::kAvgIterations);
    qputenv("PULSE_SERVER", kept);
}
BENCHMARK(BM_LongCompressedStart)
    ->ArgNames({"adpcm", "MiB"})
    ->ArgsProduct({{0, 1}, {2, 7}})
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    testkit::SoundServer own;
    server = &own;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
