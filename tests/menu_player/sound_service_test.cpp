// The desktop sound service never holds the player: a missing file, a file that is no sound, or
// no audio device all return at once, and a short sound returns when it has ended.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QElapsedTimer>

#include "platform/sound.h"
#include "support/temp_folder.h"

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

}  // namespace

TEST(SoundService, SynchronousPlayReturnsWhateverTheFileOrDevice) {
    testsupport::TempFolder dir;
    const QString wave = dir.write("start.wav", silentWave());
    const QString junk = dir.write("junk.wav", "not a sound");
    QElapsedTimer clock;
    clock.start();
    for (const QString& path : {dir.file("missing.wav"), junk, wave, QString()}) {
        platform::sound().play(path, platform::SoundMode::Sync);
        platform::sound().play(path, platform::SoundMode::Async);
    }
    EXPECT_LT(clock.elapsed(), 20'000);
}
