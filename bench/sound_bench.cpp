// How long the sound module's service holds its caller, to the end and in the background: a
// missing file, a file that is no sound, and 50 ms of silence (none of these should hold it long).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/sound.h"

namespace {

// 50 ms of silence, 8 kHz, 8-bit mono.
QByteArray silence() {
    const quint32 samples = 400;
    auto le32 = [](quint32 v) { v = qToLittleEndian(v); return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](quint16 v) { v = qToLittleEndian(v); return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(8000) +
           le16(1) + le16(8) + "data" + le32(samples) + QByteArray(samples, char(0x80));
}

void BM_Play(benchmark::State& state) {
    QTemporaryDir dir;
    const QString junk = dir.filePath("junk.wav"), wave = dir.filePath("start.wav");
    for (const auto& [path, bytes] : {std::pair{junk, QByteArray("not a sound")}, std::pair{wave, silence()}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) state.SkipWithError("no scratch file");
    }
    const QString paths[] = {dir.filePath("missing.wav"), junk, wave};
    const QString& path = paths[state.range(0)];
    const auto mode = state.range(1) ? platform::SoundMode::Async : platform::SoundMode::Sync;
    const std::unique_ptr<platform::Sound> sound = platform::loadSoundModule(QStringLiteral(SOUND_MODULE));
    if (!sound) state.SkipWithError("the sound module does not load");
    for (auto _ : state)
        if (sound) sound->play(path, mode);
}
BENCHMARK(BM_Play)->ArgNames({"file", "async"})->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
