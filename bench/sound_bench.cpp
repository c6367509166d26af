// Playing sounds through the desktop sound service: a missing file, a file that is no sound, an
// empty path and a 50 ms wave, each played to its end and started without waiting. The
// service never holds the player longer than the sound lasts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include "platform/sound.h"

namespace {

// A wave file of 50 ms of silence, 8 kHz, 8-bit mono.
QByteArray silentWave() {
    const quint32 samples = 400;
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + samples);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    s.writeRawData("data", 4);
    s << samples;
    out.append(QByteArray(samples, char(0x80)));
    return out;
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
    return f.fileName();
}

void BM_PlayEveryKindOfFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString paths[] = {dir.filePath(QStringLiteral("missing.wav")), write(dir, QStringLiteral("junk.wav"), "not a sound"),
                             write(dir, QStringLiteral("start.wav"), silentWave()), QString()};
    for (auto _ : state) {
        for (const QString& path : paths) {
            platform::sound().play(path, platform::SoundMode::Sync);
            platform::sound().play(path, platform::SoundMode::Async);
        }
    }
}
BENCHMARK(BM_PlayEveryKindOfFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
