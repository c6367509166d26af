// The sound module against a sound server of the test's own (a null sink), judged by what the
// server played: its sink recorded. Each sound is heard whole; a sound played to its end holds its
// caller until it has been heard, and never much longer, whatever the server does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <random>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/sound.h"
#include "support/process_end.h"
#include "support/sink_recording.h"
#include "support/sound_server.h"
#include "support/temp_folder.h"
#include "support/wave_file.h"

namespace {

using platform::SoundMode;

using testkit::Lasting;
using testkit::lengthsHeard;
QByteArray tone(int ms, int period = 24) { return testkit::toneWave(ms, period); }
double toneMs(int ms) { return testkit::toneLengthMs(ms); }

// Lets the event loop run for `ms` milliseconds, as the player's runs between two sounds.
void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// How long a synchronous sound held its caller, in milliseconds.
qint64 playToTheEnd(platform::Sound& sound, const QString& path) {
    QElapsedTimer held;
    held.start();
    sound.play(path, SoundMode::Sync);
    return held.elapsed();
}

// What a sound played to its end may hold its caller beyond its length: a moment (half a
// second) and what a loaded machine adds to it. Far below what a server that does not answer
// held it before (30 s), or a sound whose end never comes (60 s).
constexpr qint64 kMomentAndSlackMs = 1500;

class SoundModule : public ::testing::Test {
protected:
    // One server for the program's tests but those that bring their own.
    static void SetUpTestSuite() { server = new testkit::SoundServer; }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server->answers()) << server->failure().toStdString(); }

    static std::unique_ptr<platform::Sound> loadModule() {
        auto sound = platform::loadSoundModule(QStringLiteral(SOUND_MODULE));
        EXPECT_NE(sound, nullptr) << "the sound module does not load";
        return sound;
    }

    static testkit::SoundServer* server;
    testkit::TempFolder dir;
};

testkit::SoundServer* SoundModule::server = nullptr;

}  // namespace

// Sounds of the lengths a menu's sounds have, from a hover's tick to a start sound of a second,
// each played in the background and to its end: the server plays each from its first sample to
// its last, and one played to its end holds its caller until then.
TEST_F(SoundModule, EachSoundIsHeardWholeAndOnePlayedToItsEndHoldsItsCallerUntilThen) {
    const auto sound = loadModule();
    ASSERT_TRUE(sound);
    for (const SoundMode mode : {SoundMode::Async, SoundMode::Sync}) {
        for (const int ms : {25, 40, 90, 180, 400, 1000}) {
            SCOPED_TRACE(testing::Message() << ms << " ms " << (mode == SoundMode::Sync ? "to its end" : "in the background"));
            const QString wave = dir.write(QStringLiteral("tone%1.wav").arg(ms), tone(ms));
            testkit::SinkRecording recording(*server);
            ASSERT_EQ(recording.failure(), QString());
            QElapsedTimer held;
            held.start();
            sound->play(wave, mode);
            if (mode == SoundMode::Sync) {
                EXPECT_GE(held.elapsed(), ms);
                EXPECT_LT(held.elapsed(), ms + kMomentAndSlackMs);
            } else {
                runEventLoop(ms);
            }
            EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(ms))));
        }
    }
}

// A pointer swept over 20 buttons in a few milliseconds each, then a click, again and again: each
// hover asks for its button's sound (half of them one shared sound) while the ones before still
// play, and the click's sound, played to its end, holds the player until it is over. Nothing ends
// the program, and every click's sound ends and is heard whole.
TEST_F(SoundModule, QuickSweepsOverTheButtonsAndClicksEndNothing) {
    const auto sound = loadModule();
    ASSERT_TRUE(sound);
    const QString shared = dir.write("select.wav", tone(30, 20));
    const QString click = dir.write("click.wav", tone(60, 30));
    QStringList hovers;
    for (int b = 0; b < 20; ++b)
        hovers << (b % 2 ? dir.write(QStringLiteral("button%1.wav").arg(b), tone(20 + 10 * (b % 5), 10 + b)) : shared);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> gap(0, 6);
    for (int sweep = 0; sweep < 60; ++sweep) {
        for (int i = 0; i < 20; ++i) {
            // Back and forth, as a hand sweeps.
            sound->play(hovers[sweep % 2 ? 19 - i : i], SoundMode::Async);
            runEventLoop(gap(random));
        }
        if (sweep % 3 == 0) {
            EXPECT_LT(playToTheEnd(*sound, click), 60 + kMomentAndSlackMs) << "sweep " << sweep;
        } else {
            sound->play(click, SoundMode::Async);
        }
    }
    // The click after all that, alone, is heard whole.
    runEventLoop(300);
    testkit::SinkRecording recording(*server);
    ASSERT_EQ(recording.failure(), QString());
    EXPECT_GE(playToTheEnd(*sound, click), 60);
    EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(60))));
}

// A file that is missing, no sound, or too large for a menu's sound (a wave of half an hour) plays
// nothing and holds nobody, however often it is asked for, and the sounds after it play.
TEST_F(SoundModule, AMissingFileNoSoundOrAFileTooLargePlaysNothingAndTheNextSoundPlays) {
    const auto sound = loadModule();
    ASSERT_TRUE(sound);
    const QString junk = dir.write("junk.wav", "RIFF and nothing else");
    const QString missing = dir.file("missing.wav");
    const QString large = dir.write("large.wav", testkit::waveFile(11025, QByteArray(17 * 1024 * 1024, char(0x90))));
    const QString wave = dir.write("exit.wav", tone(200));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        testkit::SinkRecording recording(*server);
        ASSERT_EQ(recording.failure(), QString());
        for (const QString& path : {junk, missing, large}) {
            sound->play(path, SoundMode::Async);
            EXPECT_LT(playToTheEnd(*sound, path), kMomentAndSlackMs) << path.toStdString();
        }
        EXPECT_GE(playToTheEnd(*sound, wave), 200);
        EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(200))));
    }
}

// A server that takes the connection and never says a word (hung, or a proxy that no longer
// forwards): no sound holds its caller longer than its length and a moment, time after time.
TEST_F(SoundModule, AServerThatNeverAnswersHoldsNoSoundLongerThanItsLengthAndAMoment) {
    const QString socketPath = dir.file("hung");
    const int hung = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(hung, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(hung, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // It listens, and so takes connections, but accepts none and answers nothing.
    ASSERT_EQ(::listen(hung, 16), 0);
    const QByteArray kept = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + name);
    {
        const auto sound = loadModule();
        ASSERT_TRUE(sound);
        const QString wave = dir.write("click.wav", tone(200));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            QElapsedTimer held;
            held.start();
            sound->play(wave, SoundMode::Async);
            EXPECT_LT(held.elapsed(), kMomentAndSlackMs);
            EXPECT_LT(playToTheEnd(*sound, wave), 200 + kMomentAndSlackMs);
        }
    }
    qputenv("PULSE_SERVER", kept);
    ::close(hung);
}

// The server killed while the program runs: no sound holds its caller beyond its length and a
// moment while it is gone, and once a server answers there again, the next sounds play whole.
TEST_F(SoundModule, OnceTheServerIsBackAfterACrashTheNextSoundsPlay) {
    testkit::SoundServer own;
    ASSERT_TRUE(own.answers()) << own.failure().toStdString();
    const auto sound = loadModule();
    ASSERT_TRUE(sound);
    const QString wave = dir.write("change.wav", tone(200));
    {
        testkit::SinkRecording recording(own);
        EXPECT_GE(playToTheEnd(*sound, wave), 200);
        EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(200))));
    }
    // Killed while a sound plays.
    sound->play(wave, SoundMode::Async);
    runEventLoop(50);
    own.kill();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        sound->play(wave, SoundMode::Async);
        EXPECT_LT(playToTheEnd(*sound, wave), 200 + kMomentAndSlackMs);
    }
    ASSERT_TRUE(own.startAgain()) << own.failure().toStdString();
    testkit::SinkRecording recording(own);
    ASSERT_EQ(recording.failure(), QString());
    EXPECT_GE(playToTheEnd(*sound, wave), 200);
    sound->play(wave, SoundMode::Async);
    runEventLoop(250);
    EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(200)), Lasting(toneMs(200))));
}

namespace {

// A copy of the exit probe with the module beside it, as the player has it.
QString probeProgram(const testkit::TempFolder& dir) {
    const QString folder = dir.file("program");
    EXPECT_TRUE(QDir().mkpath(folder));
    for (const QString& file : {QStringLiteral(SOUND_EXIT_PROBE), QStringLiteral(SOUND_MODULE)})
        EXPECT_TRUE(QFile::copy(file, folder + '/' + QFileInfo(file).fileName())) << file.toStdString();
    return folder + '/' + QFileInfo(QStringLiteral(SOUND_EXIT_PROBE)).fileName();
}

}  // namespace

// Programs that play as the player does and end while sounds play, some hundreds of times, a few
// at once: each ends with status 0 and no signal, and the exit sound of one that ends is heard
// whole before it has gone.
TEST_F(SoundModule, ProgramsThatEndWhileTheirSoundsPlayEndWellAndTheExitSoundIsHeardWhole) {
    const QString probe = probeProgram(dir);
    const QString sounds = dir.file("sounds");
    ASSERT_TRUE(QDir().mkpath(sounds));
    for (int h = 0; h < 10; ++h) dir.write(QStringLiteral("sounds/hover%1.wav").arg(h), tone(20 + 5 * h, 10 + h));
    dir.write("sounds/long.wav", tone(2000));
    dir.write("sounds/exit.wav", tone(150));
    const QStringList ends{QStringLiteral("exit"), QStringLiteral("long"), QStringLiteral("at-once")};
    constexpr int kRuns = 300;
    const int together = std::max(2, QThread::idealThreadCount());
    QStringList failures;
    for (int first = 0; first < kRuns; first += together) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (int run = first; run < std::min(kRuns, first + together); ++run) {
            auto& p = running.emplace_back(std::make_unique<QProcess>());
            p->setProgram(probe);
            p->setArguments({sounds, ends[run % ends.size()], QString::number(run)});
            p->start();
        }
        for (int i = 0; i < int(running.size()); ++i) {
            const QString how = testkit::howItEnded(*running[std::size_t(i)]);
            if (how != QLatin1String("0")) failures << QStringLiteral("run %1 (%2): %3").arg(first + i).arg(ends[(first + i) % ends.size()], how);
        }
    }
    EXPECT_EQ(failures, QStringList{});

    // The exit sound alone, at the program's end.
    const QString exitOnly = dir.file("exit-only");
    ASSERT_TRUE(QDir().mkpath(exitOnly));
    dir.write("exit-only/exit.wav", tone(150));
    testkit::SinkRecording recording(*server);
    ASSERT_EQ(recording.failure(), QString());
    QProcess p;
    p.start(probe, {exitOnly, QStringLiteral("exit"), QStringLiteral("1")});
    EXPECT_EQ(testkit::howItEnded(p), QStringLiteral("0"));
    EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(150))));
}
