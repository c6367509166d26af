// The sound service: the module that plays over the desktop's audio, found beside the program
// or in its runtime/lib folder, and silence without a sound server or without the module (how
// long it holds its caller is measured in bench/sound_bench.cpp).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/modules.h"
#include "platform/sound.h"
#include "support/temp_folder.h"
#include "support/wave_file.h"

namespace {

const QString kModule = QStringLiteral(SOUND_MODULE);
const QString kProbe = QStringLiteral(SOUND_CONSOLE_PROBE);

// A wave file of 50 ms of silence, 8 kHz, 8-bit mono.
QByteArray silentWave() { return testkit::waveFile(8000, QByteArray(400, char(0x80))); }

bool copyInto(const QString& file, const QString& folder) {
    return QDir().mkpath(folder) && QFile::copy(file, folder + QLatin1Char('/') + QFileInfo(file).fileName());
}

struct ProbeRun {
    int exitCode = -1;
    QString output;  // standard output and standard error
};

// Runs the probe at `probe` with no sound server to reach.
ProbeRun runProbe(const testkit::TempFolder& dir, const QString& probe, const QStringList& arguments) {
    const QString runtime = dir.file("xdg-runtime");
    EXPECT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("PULSE_SERVER", "unix:" + dir.file("no-server"));
    env.remove("QT_LOGGING_RULES");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(probe, arguments);
    EXPECT_TRUE(process.waitForFinished(60'000)) << process.errorString().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(),
            QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError())};
}

}  // namespace

// No sound server: silence, and nothing about it on the console, whether the service comes from
// the module named, from the module in the program's runtime/lib folder, or from no module.
TEST(SoundService, WithoutASoundServerOrModuleTheConsoleStaysClean) {
    enum class Module { Named, InRuntimeLib, Absent };
    for (const Module where : {Module::Named, Module::InRuntimeLib, Module::Absent}) {
        SCOPED_TRACE(int(where));
        testkit::TempFolder dir;
        const QString wave = dir.write("start.wav", silentWave());
        QString probe = kProbe;
        QStringList arguments{wave};
        if (where == Module::Named) {
            arguments << kModule;
        } else {
            // A copy of the probe in a folder of its own, as a program folder.
            ASSERT_TRUE(copyInto(kProbe, dir.file("program")));
            probe = dir.file("program/") + QFileInfo(kProbe).fileName();
            if (where == Module::InRuntimeLib) {
                ASSERT_TRUE(copyInto(kModule, dir.file("program/runtime/lib")));
            }
        }
        const ProbeRun run = runProbe(dir, probe, arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, QString());
    }
}

TEST(SoundService, OnlyALibraryWithTheServiceLoadsAsTheModule) {
    testkit::TempFolder dir;
    EXPECT_EQ(platform::loadSoundModule(QString()), nullptr);
    EXPECT_EQ(platform::loadSoundModule(dir.file("missing.so")), nullptr);
    EXPECT_EQ(platform::loadSoundModule(dir.write("junk.so", "not a library")), nullptr);
    // A file the loader takes that has no such service.
    EXPECT_EQ(platform::loadSoundModule(QFileInfo(kProbe).absoluteFilePath()), nullptr);
    const ProbeRun junk = runProbe(dir, kProbe, {dir.write("start.wav", silentWave()), dir.file("junk.so")});
    EXPECT_EQ(junk.exitCode, 3);
    EXPECT_NE(platform::loadSoundModule(kModule), nullptr);
}

TEST(SoundService, TheModuleIsFoundInRuntimeLibThenBesideTheProgram) {
    struct Case {
        bool inRuntimeLib, beside;
        const char* found;  // below the program folder; empty: none
    };
    const Case cases[] = {{false, false, ""},
                          {false, true, "libplatform_sound.so"},
                          {true, false, "runtime/lib/libplatform_sound.so"},
                          {true, true, "runtime/lib/libplatform_sound.so"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        testkit::TempFolder dir;
        ASSERT_TRUE(QDir().mkpath(dir.file("runtime/lib")));
        if (c.inRuntimeLib) dir.write("runtime/lib/libplatform_sound.so", "module");
        if (c.beside) dir.write("libplatform_sound.so", "module");
        // A folder of that name is no module.
        if (!c.beside) {
            ASSERT_TRUE(QDir().mkpath(dir.file("libplatform_sound.so")));
        }
        const QString expected = *c.found ? dir.file(QString::fromLatin1(c.found)) : QString();
        EXPECT_EQ(platform::findModule(dir.path(), QString::fromLatin1(platform::kSoundModuleName)), expected);
    }
}
