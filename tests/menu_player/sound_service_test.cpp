// The desktop sound service never holds the player: a missing file, a file that is no sound, or
// no audio device all return at once, and a short sound returns when it has ended.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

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
    testkit::TempFolder dir;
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

// No sound server: silence, and nothing about it on the console.
TEST(SoundService, WithoutASoundServerTheConsoleStaysClean) {
    testkit::TempFolder dir;
    const QString wave = dir.write("start.wav", silentWave());
    const QString runtime = dir.file("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("PULSE_SERVER", "unix:" + dir.file("no-server"));
    env.remove("QT_LOGGING_RULES");
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(SOUND_CONSOLE_PROBE), {wave});
    ASSERT_TRUE(probe.waitForFinished(60'000)) << probe.errorString().toStdString();
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(probe.readAllStandardError()), QString());
    EXPECT_EQ(QString::fromLocal8Bit(probe.readAllStandardOutput()), QString());
}
