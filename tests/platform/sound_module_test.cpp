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
#include <QtEndian>
#include <memory>
#include <random>
#include <thread>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/sound.h"
#include "support/encoded_wave.h"
#include "support/process_end.h"
#include "support/sink_recording.h"
#include "support/sound_server.h"
#include "support/temp_folder.h"
#include "support/time_limit.h"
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

// What a sound played to its end may hold its caller beyond its length: the module's moment (half
// a second) and what a loaded machine and the sanitizers add to the caller's wake at its end (a
// sixth of a second at most, measured with every processor busy).
constexpr qint64 kMomentAndSlackMs = 500 + 200;

// A copy of a probe program with the module beside it, as the player has it.
QString probeProgram(const testkit::TempFolder& dir, const QString& probe) {
    const QString folder = dir.file("program");
    EXPECT_TRUE(QDir().mkpath(folder));
    for (const QString& file : {probe, QStringLiteral(SOUND_MODULE)}) {
        const QString copy = folder + '/' + QFileInfo(file).fileName();
        EXPECT_TRUE(QFile::exists(copy) || QFile::copy(file, copy)) << file.toStdString();
    }
    return folder + '/' + QFileInfo(probe).fileName();
}

// The play probe, started with its steps (sound_play_probe.cpp).
class PlayProbe {
public:
    PlayProbe(const testkit::TempFolder& dir, const QStringList& steps) {
        program_.start(probeProgram(dir, QStringLiteral(SOUND_PLAY_PROBE)), steps);
    }
    ~PlayProbe() {
        if (program_.state() == QProcess::NotRunning) return;
        program_.kill();
        program_.waitForFinished();
    }
    // Waits until it has asked for its next sound; false when it ends first.
    bool asks() {
        while (!program_.canReadLine())
            if (!program_.waitForReadyRead(60'000)) return false;
        return program_.readLine() == "asked\n";
    }
    QProcess& program() { return program_; }
    // Holds it still (no thread of it runs), and lets it go on.
    void stop() { ::kill(pid_t(program_.processId()), SIGSTOP); }
    void goOn() { ::kill(pid_t(program_.processId()), SIGCONT); }

private:
    QProcess program_;
};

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

// A hover's sound asked for while another sound plays starts when the sink comes to it, which is as
// far ahead of what is heard as the sink plays: while the module's sounds play, no further than
// the server asks the module for more (10 ms, and what the server rounds it to), never as far as a
// sink plays ahead of a stream given two seconds otherwise (this test's sink 50 ms, a sound card's
// up to seconds). No recording is made meanwhile: the sink would play no further ahead than the
// recorder asks.
TEST_F(SoundModule, WhileASoundPlaysTheSinkPlaysNoMoreThanAHundredthOfASecondAhead) {
    const auto sound = loadModule();
    ASSERT_TRUE(sound);
    const QString wave = dir.write("start.wav", tone(1500));
    const QString hover = dir.write("select.wav", tone(600, 20));
    sound->play(wave, SoundMode::Async);
    runEventLoop(500);
    sound->play(hover, SoundMode::Async);
    runEventLoop(300);
    const std::optional<long long> ahead = testkit::sinkLatencyUs(*server);
    ASSERT_TRUE(ahead);
    EXPECT_LE(*ahead, 20'000);
    runEventLoop(1000);
}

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

// A file that is missing, no sound, too large for a menu's sound (a wave of half an hour), or
// whose head gives a rate no sound is written at (a click of 64 KB that would last hours at 8
// samples a second) plays nothing and holds nobody, however often it is asked for, and the sounds
// after it play.
TEST_F(SoundModule, AMissingFileNoSoundAFileTooLargeOrOneWhoseHeadLiesPlaysNothingAndTheNextSoundPlays) {
    const testkit::TimeLimit limit(std::chrono::seconds(60), "a file that is no menu's sound held its caller");
    const auto sound = loadModule();
    ASSERT_TRUE(sound);
    const QString junk = dir.write("junk.wav", "RIFF and nothing else");
    const QString missing = dir.file("missing.wav");
    const QString large = dir.write("large.wav", testkit::waveFile(11025, QByteArray(17 * 1024 * 1024, char(0x90))));
    const QString slow = dir.write("click.wav", testkit::waveFile(8, QByteArray(64 * 1024, char(0x90))));
    const QString slower = dir.write("start.wav", testkit::waveFile(1, QByteArray(4 * 1024 * 1024, char(0x90))));
    const QString wave = dir.write("exit.wav", tone(200));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        testkit::SinkRecording recording(*server);
        ASSERT_EQ(recording.failure(), QString());
        for (const QString& path : {junk, missing, large, slow, slower}) {
            sound->play(path, SoundMode::Async);
            EXPECT_LT(playToTheEnd(*sound, path), kMomentAndSlackMs) << path.toStdString();
        }
        EXPECT_GE(playToTheEnd(*sound, wave), 200);
        EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(200))));
    }
}

// Every wave a desktop's players play is heard whole: PCM of 8 to 32 bits, float, extensible
// heads of two and six channels, A-law and mu-law; a file cut short plays what it holds.
TEST_F(SoundModule, EveryKindOfWaveIsHeardWhole) {
    const auto sound = loadModule();
    ASSERT_TRUE(sound);
    using testkit::WaveHead;
    struct Kind {
        const char* name;
        WaveHead head;
    };
    using testkit::waveHead;
    const Kind kinds[] = {
        {"16-bit stereo", waveHead(1, 2, 44100, 16)},
        {"24-bit", waveHead(1, 1, 48000, 24)},
        {"32-bit", waveHead(1, 1, 22050, 32)},
        {"float", waveHead(3, 1, 44100, 32)},
        {"A-law", waveHead(6, 1, 8000, 8)},
        {"mu-law", waveHead(7, 1, 8000, 8)},
        {"extensible 16-bit stereo", waveHead(1, 2, 44100, 16, true)},
        {"extensible float stereo", waveHead(3, 2, 48000, 32, true)},
        {"extensible six channels", waveHead(1, 6, 48000, 16, true)},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString wave = dir.write("kind.wav", testkit::toneWave(300, kind.head));
        testkit::SinkRecording recording(*server);
        ASSERT_EQ(recording.failure(), QString());
        EXPECT_GE(playToTheEnd(*sound, wave), 300);
        EXPECT_THAT(lengthsHeard(recording.stop()),
                    testing::ElementsAre(Lasting(testkit::toneLengthMs(300, kind.head.rate))));
    }
    // Cut short: its data chunk claims the whole tone, the file holds 180 ms of it.
    const QByteArray whole = tone(400);
    const qsizetype dataStart = whole.indexOf("data") + 8;
    const QString cut = dir.write("cut.wav", whole.left(dataStart + 11025 * 180 / 1000));
    testkit::SinkRecording recording(*server);
    ASSERT_EQ(recording.failure(), QString());
    EXPECT_GE(playToTheEnd(*sound, cut), 180);
    EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(180))));
}

// A long sound while the program that plays it is held still (stopped, as a machine too busy to
// run it): its sound thread gets no processor for 800 ms, twice, well into the sound. The server
// has enough of it to play on, and it is heard without a gap; a hover's sound played after it
// still plays whole.
TEST_F(SoundModule, ALongSoundPlaysWithoutAGapWhileItsThreadIsHeldUp) {
    const QString wave = dir.write("start.wav", tone(4000));
    const QString hover = dir.write("select.wav", tone(40));
    testkit::SinkRecording recording(*server);
    ASSERT_EQ(recording.failure(), QString());
    // The hover comes well after the long sound's end, also when the stops delayed its start.
    PlayProbe probe(dir, {"async:" + wave, QStringLiteral("wait:5500"), "sync:" + hover});
    ASSERT_TRUE(probe.asks());
    QElapsedTimer since;
    since.start();
    for (const int heldAt : {300, 2300}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max<qint64>(0, heldAt - since.elapsed())));
        probe.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        probe.goOn();
    }
    ASSERT_TRUE(probe.asks());
    EXPECT_EQ(testkit::howItEnded(probe.program()), QStringLiteral("0"));
    EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(4000)), Lasting(toneMs(40))));
}

// Long compressed waves, as large as a menu's sound may be or near it (GSM 6.10 and ADPCM: from
// forty minutes to more than an hour): played to its end, one is heard at once, as a short one is,
// without a gap until its program is killed; played in the background, a hover's sound played to
// its end right after it is heard whole, the long one going on.
TEST_F(SoundModule, ALongCompressedWaveStartsAtOnceAndHoldsUpNoOtherSound) {
    const QString hover = dir.write("select.wav", testkit::toneWave(40, 24, testkit::kLoudTone));
    struct Long {
        const char* name;
        testkit::SoundKind kind;
        qint64 bytes;
    };
    const Long waves[] = {{"gsm 6.10", testkit::SoundKind::Gsm610Wave, 4 * 1024 * 1024},
                          {"ms adpcm", testkit::SoundKind::MsAdpcmWave, 16 * 1024 * 1024},
                          {"ima adpcm", testkit::SoundKind::ImaAdpcmWave, 16 * 1024 * 1024}};
    for (const Long& l : waves) {
        SCOPED_TRACE(l.name);
        const QString wave = dir.write("start.wav", testkit::longEncodedTone(l.kind, l.bytes));
        {
            testkit::SinkRecording recording(*server);
            ASSERT_EQ(recording.failure(), QString());
            PlayProbe probe(dir, {"sync:" + wave});
            ASSERT_TRUE(probe.asks());
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            probe.program().kill();
            probe.program().waitForFinished();
            // It starts within the bound of a sound played to its end (350 ms), or never.
            EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(testing::Gt(1000.0)));
        }
        testkit::SinkRecording recording(*server);
        ASSERT_EQ(recording.failure(), QString());
        PlayProbe probe(dir, {"async:" + wave, "sync:" + hover, QStringLiteral("wait:500")});
        EXPECT_EQ(testkit::howItEnded(probe.program()), QStringLiteral("0"));
        const std::vector<qint16> heard = recording.stop();
        EXPECT_THAT(lengthsHeard(heard, testkit::Heard::LoudSounds), testing::ElementsAre(Lasting(toneMs(40))));
        EXPECT_THAT(lengthsHeard(heard), testing::ElementsAre(testing::Gt(500.0)));
    }
}

// A server that hangs (stopped) just before a sound its caller waits for, and goes on after the
// sound's length and more: the sound is heard whole or not at all, never in part, and holds its
// caller no longer than its length and a moment. The caller ends the program at once after it,
// as the player does after its exit sound.
TEST_F(SoundModule, ASoundItsCallerWaitsForIsHeardWholeOrNotAtAllAfterTheServerHangs) {
    testkit::SoundServer own;
    ASSERT_TRUE(own.answers()) << own.failure().toStdString();
    const QString wave = dir.write("exit.wav", tone(1000));
    const QString hover = dir.write("select.wav", tone(40));
    for (const int hungMs : {1200, 1500, 1800}) {
        SCOPED_TRACE(hungMs);
        auto sound = loadModule();
        ASSERT_TRUE(sound);
        // Connected, and a sound heard.
        testkit::SinkRecording recording(own);
        ASSERT_EQ(recording.failure(), QString());
        EXPECT_GE(playToTheEnd(*sound, hover), 40);
        runEventLoop(100);
        own.pause();
        std::thread goesOn([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(hungMs));
            own.resume();
        });
        EXPECT_LT(playToTheEnd(*sound, wave), 1000 + kMomentAndSlackMs);
        sound.reset();
        goesOn.join();
        const std::vector<double> heard = lengthsHeard(recording.stop(1500));
        EXPECT_THAT(heard, testing::AnyOf(testing::ElementsAre(Lasting(toneMs(40))),
                                          testing::ElementsAre(Lasting(toneMs(40)), Lasting(toneMs(1000)))));
    }
}

// A server that hangs in the middle of a sound its caller waits for, for longer than the sound:
// the caller goes on once the sound's length and a moment have passed, and the sounds after the
// server goes on again play. A head that claims a minute where the file holds seconds (its data
// chunk, and a compressed wave's frame count too), more than the server is given ahead, holds it
// no longer than those seconds.
TEST_F(SoundModule, AServerThatHangsDuringASoundHoldsItsCallerNoLongerThanItsLengthAndAMoment) {
    testkit::SoundServer own;
    ASSERT_TRUE(own.answers()) << own.failure().toStdString();
    const auto sound = loadModule();
    ASSERT_TRUE(sound);
    QByteArray lyingPcm = tone(3000);
    qToLittleEndian(quint32(11025 * 60), lyingPcm.data() + lyingPcm.indexOf("data") + 4);
    QByteArray lyingGsm = testkit::encodedTone(testkit::SoundKind::Gsm610Wave, 4000);
    for (const char* chunk : {"data", "fact"})
        qToLittleEndian(quint32(8000 * 60), lyingGsm.data() + lyingGsm.indexOf(chunk) + (qstrcmp(chunk, "data") ? 8 : 4));
    struct Case {
        const char* name;
        QByteArray bytes;
        int ms;  // what it holds
    };
    for (const Case& c : {Case{"honest", tone(1000), 1000}, Case{"lying", lyingPcm, 3000}, Case{"lying gsm", lyingGsm, 4000}}) {
        SCOPED_TRACE(c.name);
        const QString wave = dir.write("click.wav", c.bytes);
        EXPECT_GE(playToTheEnd(*sound, wave), c.ms);
        std::thread hangs([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            own.pause();
            std::this_thread::sleep_for(std::chrono::milliseconds(4000));
            own.resume();
        });
        EXPECT_LT(playToTheEnd(*sound, wave), c.ms + kMomentAndSlackMs);
        hangs.join();
        // What the server held of it plays on once it goes on, to its end.
        runEventLoop(c.ms + 1000);
        testkit::SinkRecording recording(own);
        ASSERT_EQ(recording.failure(), QString());
        EXPECT_GE(playToTheEnd(*sound, wave), c.ms);
        EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(testing::DoubleNear(c.ms, 10)));
    }
}

namespace {

// A socket that listens, and so takes connections, but accepts none and answers nothing.
class HungSocket {
public:
    explicit HungSocket(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path) return;
        std::copy(name.begin(), name.end(), address.sun_path);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                         ::listen(fd_, 16) != 0)) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~HungSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    HungSocket(const HungSocket&) = delete;
    HungSocket& operator=(const HungSocket&) = delete;
    bool listens() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace

// A server that takes the connection and never says a word (hung, or a proxy that no longer
// forwards): no sound holds its caller longer than its length and a moment, time after time.
TEST_F(SoundModule, AServerThatNeverAnswersHoldsNoSoundLongerThanItsLengthAndAMoment) {
    const HungSocket hung(dir.file("hung"));
    ASSERT_TRUE(hung.listens());
    const QByteArray kept = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.file("hung")));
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
}

// A connection that hangs for good while a server answers at the same address again (the hung
// one's socket replaced): a new connection is tried before long, and sounds play again.
TEST_F(SoundModule, AConnectionThatNeverAnswersIsGivenUpAndTheServerAtItsAddressIsReached) {
    testkit::SoundServer own;
    ASSERT_TRUE(own.answers()) << own.failure().toStdString();
    const QString hungPath = dir.file("hung");
    const HungSocket hung(hungPath);
    ASSERT_TRUE(hung.listens());
    // The clients' address leads to the hung socket, then to the server.
    const QString link = dir.file("server");
    ASSERT_TRUE(QFile::link(hungPath, link));
    const QByteArray kept = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(link));
    {
        const auto sound = loadModule();
        ASSERT_TRUE(sound);
        const QString wave = dir.write("click.wav", tone(200));
        EXPECT_LT(playToTheEnd(*sound, wave), 200 + kMomentAndSlackMs);
        ASSERT_TRUE(QFile::remove(link));
        ASSERT_TRUE(QFile::link(own.address().mid(int(qstrlen("unix:"))), link));
        QElapsedTimer since;
        since.start();
        bool heard = false;
        while (!heard && since.elapsed() < 15'000) {
            testkit::SinkRecording recording(own);
            ASSERT_EQ(recording.failure(), QString());
            EXPECT_LT(playToTheEnd(*sound, wave), 200 + kMomentAndSlackMs);
            heard = !lengthsHeard(recording.stop()).empty();
        }
        EXPECT_TRUE(heard) << "no sound heard " << since.elapsed() << " ms after the server answered";
    }
    qputenv("PULSE_SERVER", kept);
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

// Programs that play as the player does and end while sounds play, some hundreds of times, a few
// at once: each ends with status 0 and no signal, and the exit sound of one that ends is heard
// whole before it has gone.
TEST_F(SoundModule, ProgramsThatEndWhileTheirSoundsPlayEndWellAndTheExitSoundIsHeardWhole) {
    const QString probe = probeProgram(dir, QStringLiteral(SOUND_EXIT_PROBE));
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
