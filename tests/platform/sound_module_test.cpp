// The sound module against a sound server of the test's own (a null sink): the quick,
// overlapping sounds of a pointer swept over a menu's buttons and the clicks between the sweeps.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <random>

#include "platform/sound.h"
#include "support/sound_server.h"
#include "support/temp_folder.h"
#include "support/wave_file.h"

namespace {

using platform::SoundMode;

// A wave file of a tone `ms` milliseconds long, 11025 Hz, 8-bit mono, as the player's sounds are.
QByteArray tone(int ms, int period) {
    QByteArray samples(11025 * ms / 1000, char(0x70));
    for (int i = 0; i < samples.size(); ++i)
        if (i % period < period / 2) samples[i] = char(0x90);
    return testkit::waveFile(11025, samples);
}

// Lets the event loop run for `ms` milliseconds, as the player's runs between two sounds.
void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Well below the longest a synchronous sound may hold the program, 60 s, which a sound whose end
// is never reported runs into.
constexpr qint64 kEndedLongBeforeTheLimitMs = 20'000;

// How long a synchronous sound held its caller, in milliseconds.
qint64 playToTheEnd(platform::Sound& sound, const QString& path) {
    QElapsedTimer held;
    held.start();
    sound.play(path, SoundMode::Sync);
    return held.elapsed();
}

class SoundModule : public ::testing::Test {
protected:
    // One server for the program: the audio back end keeps the server it first reached.
    static void SetUpTestSuite() { server = new testkit::SoundServer; }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(server->answers()) << server->failure().toStdString();
        ASSERT_NE(sound, nullptr) << "the sound module does not load";
    }

    static testkit::SoundServer* server;
    testkit::TempFolder dir;
    const std::unique_ptr<platform::Sound> sound = platform::loadSoundModule(QStringLiteral(SOUND_MODULE));
};

testkit::SoundServer* SoundModule::server = nullptr;

}  // namespace

// A pointer swept over 20 buttons in a few milliseconds each, then a click, again and again: each
// hover asks for its button's sound (half of them one shared sound) while the ones before still
// play, and the click's sound, played to its end, holds the player until it is over. Nothing ends
// the program, and every click's sound ends.
TEST_F(SoundModule, QuickSweepsOverTheButtonsAndClicksEndNothing) {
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
            EXPECT_LT(playToTheEnd(*sound, click), kEndedLongBeforeTheLimitMs) << "sweep " << sweep;
        } else {
            sound->play(click, SoundMode::Async);
        }
    }
}

// A sound played to its end holds its caller while it plays, however often it played before and
// whatever else plays; asked for while it plays in the background, it starts again and holds its
// caller to its new end.
TEST_F(SoundModule, ASoundPlayedToItsEndHoldsItsCallerFromItsStartToItsEnd) {
    const QString wave = dir.write("start.wav", tone(1000, 24));
    const QString other = dir.write("change.wav", tone(1000, 16));
    struct Case {
        const char* name;
        const QString* before;  // played in the background first; none: nothing
    } cases[] = {{"first", nullptr}, {"again", nullptr}, {"while it plays", &wave}, {"while another plays", &other}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) {
            sound->play(*c.before, SoundMode::Async);
            runEventLoop(600);
        }
        const qint64 held = playToTheEnd(*sound, wave);
        // A whole second of sound, less what the output holds in its buffer.
        EXPECT_GE(held, 600);
        EXPECT_LT(held, kEndedLongBeforeTheLimitMs);
    }
}

// A file that is missing or no sound plays nothing and holds nobody, however often it is asked
// for, and the sounds after it play.
TEST_F(SoundModule, AMissingFileOrNoSoundPlaysNothingAndTheNextSoundPlays) {
    const QString junk = dir.write("junk.wav", "RIFF and nothing else");
    const QString missing = dir.file("missing.wav");
    const QString wave = dir.write("exit.wav", tone(1000, 24));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const QString& path : {junk, missing}) {
            sound->play(path, SoundMode::Async);
            EXPECT_LT(playToTheEnd(*sound, path), kEndedLongBeforeTheLimitMs);
        }
        EXPECT_GE(playToTheEnd(*sound, wave), 600);
    }
}
