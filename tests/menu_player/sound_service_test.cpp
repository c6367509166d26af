// The desktop sound service on a machine without a sound server (how long it holds its caller
// is measured in bench/sound_bench.cpp).
#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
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
