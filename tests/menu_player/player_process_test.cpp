// The real player, in a folder of its own, on an X server of the test's own with no window manager
// and with a sound server of the test's own: keys and the pointer given as a person gives them,
// judged by what the sound server played and by how the process ended.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <memory>

#include "player_fixture.h"
#include "support/process_end.h"
#include "support/sink_recording.h"
#include "support/sound_server.h"
#include "support/wave_file.h"
#include "support/x_display.h"

namespace {

using playertest::Block;
using playertest::Layout;

using testkit::Lasting;
using testkit::lengthsHeard;
QByteArray tone(int ms, int period) { return testkit::toneWave(ms, period); }
double toneMs(int ms) { return testkit::toneLengthMs(ms); }

// The player's sounds, each of its own length. The tests that hear them one by one light no
// button: a digit lights its button, whose sound would play with the click's.
constexpr int kStartMs = 180, kClickMs = 40, kExitMs = 300, kSelectMs = 25;

// A button at (x, 10) with the exit flag or not.
Block button(int x, const QString& command, bool exits) {
    Block b;
    b.layout = QStringLiteral("%1%2%3%4000000").arg(x, 4, 10, QChar('0')).arg(10, 4, 10, QChar('0')).arg(0).arg(exits ? 1 : 0);
    b.command = command;
    return b;
}

class PlayerProcess : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sounds = new testkit::SoundServer;
        display = new testkit::XDisplay;
    }
    static void TearDownTestSuite() {
        delete display;
        delete sounds;
    }

    void SetUp() override {
        ASSERT_TRUE(sounds->answers()) << sounds->failure().toStdString();
        ASSERT_TRUE(display->answers()) << display->failure().toStdString();
        for (const QString& file : {QStringLiteral(BRISVAN_PROGRAM), QStringLiteral(SOUND_MODULE)})
            ASSERT_TRUE(QFile::copy(file, folder.file(QFileInfo(file).fileName()))) << file.toStdString();
        folder.dir.write("start.wav", tone(kStartMs, 20));
        folder.dir.write("click.wav", tone(kClickMs, 16));
        folder.dir.write("exit.wav", tone(kExitMs, 30));
        // Button 1 exits, 2 loads a menu that is not there in its place, 3 ends nothing.
        const std::vector<Block> buttons{button(10, "", true), button(60, "missing.mnu", true), button(110, "", false)};
        Layout layout;
        layout.clocks = "00";
        layout.aniRate = "0000";
        folder.menu("brisvan.mnu", layout.line(), buttons);
        folder.menu("other.mnu", layout.line(), buttons);
        folder.picture("back.bmp", QSize(200, 60), Qt::white);
        folder.picture("up.bmp", QSize(40, 30), Qt::red);
    }

    // Starts the player on `menu` (none: its default menu) and waits for its window; its id.
    // Without a sound server, it finds none where it looks.
    QString start(const QString& menu, bool withSoundServer = true) {
        QProcessEnvironment env = display->environment();
        if (!withSoundServer) env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + folder.file("none"));
        player.setProcessEnvironment(env);
        player.setWorkingDirectory(folder.path());
        player.start(folder.file("Brisvan"), menu.isEmpty() ? QStringList{} : QStringList{menu});
        const std::optional<QString> found =
            display->xdotool({"search", "--sync", "--onlyvisible", "--name", "^Caption$"});
        EXPECT_TRUE(found) << "no player window";
        return found ? found->split('\n').value(0) : QString();
    }

    static testkit::SoundServer* sounds;
    static testkit::XDisplay* display;
    playertest::PlayerFolder folder;
    QProcess player;
};

testkit::SoundServer* PlayerProcess::sounds = nullptr;
testkit::XDisplay* PlayerProcess::display = nullptr;

}  // namespace

// However the player ends, its sounds are heard whole, the exit sound last, and it ends well: by
// its exit button, or by a menu that is not there loaded in place of its first window's (one not
// its default menu), the message about it closed with Return.
TEST_F(PlayerProcess, ThePlayersSoundsAreHeardWholeTheExitSoundLastAndItEndsWell) {
    struct Case {
        const char* name;
        QString menu;  // on the command line
        QStringList keys;
    } cases[] = {
        {"the exit button", QString(), {"1"}},
        {"a missing menu in place of another menu", QStringLiteral("other.mnu"), {"2", "Return"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::SinkRecording recording(*sounds);
        ASSERT_EQ(recording.failure(), QString());
        const QString window = start(c.menu);
        ASSERT_FALSE(window.isEmpty());
        // The pointer on the window's background, where it lights no button.
        ASSERT_TRUE(display->xdotool({"mousemove", "--window", window, "190", "50"}));
        for (const QString& key : c.keys) {
            ASSERT_TRUE(display->xdotool({"key", key}));
            // A message box takes the keyboard once it shows.
            if (key != c.keys.back()) {
                ASSERT_TRUE(display->xdotool({"search", "--sync", "--onlyvisible", "--name", "Brisvan"}));
            }
        }
        EXPECT_EQ(testkit::howItEnded(player), QStringLiteral("0"));
        EXPECT_THAT(lengthsHeard(recording.stop()),
                    testing::ElementsAre(Lasting(toneMs(kStartMs)), Lasting(toneMs(kClickMs)), Lasting(toneMs(kExitMs))));
    }
}

// Sound files whose heads lie about their rate (a click.wav of 64 KB at 8 samples a second, hours
// long by its head; a start.wav of a few hundred bytes at 20): they play nothing and hold the
// player no longer than a moment. Its exit button ends it, the exit sound heard whole.
TEST_F(PlayerProcess, SoundsWhoseHeadsLieAboutTheirRateHoldThePlayerNoLongerThanAMoment) {
    folder.dir.write("click.wav", testkit::waveFile(8, QByteArray(64 * 1024, char(0x90))));
    folder.dir.write("start.wav", testkit::waveFile(20, QByteArray(600, char(0x90))));
    testkit::SinkRecording recording(*sounds);
    ASSERT_EQ(recording.failure(), QString());
    const QString window = start(QString());
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(display->xdotool({"mousemove", "--window", window, "190", "50"}));
    ASSERT_TRUE(display->xdotool({"key", "1"}));
    EXPECT_EQ(testkit::howItEnded(player, 10'000), QStringLiteral("0"));
    EXPECT_THAT(lengthsHeard(recording.stop()), testing::ElementsAre(Lasting(toneMs(kExitMs))));
}

// The pointer swept over the buttons, their sounds still playing, then the exit button, time after
// time: the player ends well each time, the exit sound heard whole last.
TEST_F(PlayerProcess, AnExitRightAfterASweepOverTheButtonsEndsWell) {
    // A button lit by the pointer plays its sound; the exit sound is the loud one, heard apart.
    folder.dir.write("select.wav", tone(kSelectMs, 12));
    folder.dir.write("exit.wav", testkit::toneWave(kExitMs, 30, testkit::kLoudTone));
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        testkit::SinkRecording recording(*sounds);
        ASSERT_EQ(recording.failure(), QString());
        const QString window = start(QString());
        ASSERT_FALSE(window.isEmpty());
        QStringList sweep;
        for (int i = 0; i < 4; ++i)
            for (const char* x : {"20", "70", "120", "190"}) sweep << "mousemove" << "--window" << window << x << "20";
        ASSERT_TRUE(display->xdotool(sweep));
        ASSERT_TRUE(display->xdotool({"key", "1"}));
        EXPECT_EQ(testkit::howItEnded(player), QStringLiteral("0"));
        EXPECT_THAT(lengthsHeard(recording.stop(), testkit::Heard::LoudSounds),
                    testing::ElementsAre(Lasting(toneMs(kExitMs))));
    }
}

// The digit of a button that loads a menu that is not there in place of the first window's (not
// the default menu), given as soon as the window shows, while a long start sound plays, and the
// message closed with Return: the window closes, the player's last, and the player ends, with a
// sound server (which holds the digit back until the start sound has played) and without one.
TEST_F(PlayerProcess, ItsLastWindowClosedByAMissingMenuDuringTheStartSoundEndsThePlayer) {
    constexpr int kLongStartMs = 2000;
    folder.dir.write("start.wav", tone(kLongStartMs, 20));
    for (const bool withServer : {true, false}) {
        SCOPED_TRACE(withServer ? "a sound server" : "no sound server");
        testkit::SinkRecording recording(*sounds);
        ASSERT_EQ(recording.failure(), QString());
        const QString window = start(QStringLiteral("other.mnu"), withServer);
        ASSERT_FALSE(window.isEmpty());
        EXPECT_TRUE(display->xdotool({"windowfocus", "--sync", window, "key", "2"}));
        const std::optional<QString> message =
            display->xdotool({"search", "--sync", "--onlyvisible", "--name", "^Dozudar Brisvan$"});
        ASSERT_TRUE(message) << "no message";
        EXPECT_TRUE(display->xdotool({"windowfocus", "--sync", message->split('\n').value(0), "key", "Return"}));
        EXPECT_EQ(testkit::howItEnded(player), QStringLiteral("0")) << "the player stays without a window";
        const std::vector<double> heard = lengthsHeard(recording.stop());
        if (withServer) {
            EXPECT_THAT(heard, testing::ElementsAre(Lasting(toneMs(kLongStartMs)), Lasting(toneMs(kClickMs)),
                                                    Lasting(toneMs(kExitMs))));
        } else {
            EXPECT_THAT(heard, testing::IsEmpty());
        }
    }
}

// A button that runs a program on Alt+A: its shortcut, then at once (a twentieth of a second
// later, before the shortcut's click) the same button's digit, Enter or a click on it. The user
// chose the button once: the program starts once, as for the shortcut alone.
TEST_F(PlayerProcess, AShortcutFollowedAtOnceByItsButtonsKeyOrClickStartsItsProgramOnce) {
    const QString launches = folder.file("launches");
    folder.dir.write("launch.sh", QByteArray("#!/bin/sh\necho started >> '") + QFile::encodeName(launches) + "'\n");
    ASSERT_TRUE(QFile::setPermissions(folder.file("launch.sh"), QFile::permissions(folder.file("launch.sh")) |
                                                                    QFile::ExeOwner | QFile::ExeUser));
    // Button 1 runs the program on Alt+A (shortcut 11), button 2 exits.
    Block program = button(10, QStringLiteral("launch.sh"), false);
    program.layout.replace(11, 2, QStringLiteral("11"));
    Layout layout;
    layout.clocks = "00";
    layout.aniRate = "0000";
    folder.menu("brisvan.mnu", layout.line(), {program, button(60, "", true)});
    const struct {
        const char* name;
        QStringList then;  // after Alt+A, a twentieth of a second later
    } cases[] = {
        {"the shortcut alone", {}},
        {"the digit", {"key", "1"}},
        {"Enter", {"key", "Return"}},
        {"a click on the button", {"mousemove", "--window", "%1", "30", "25", "click", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(launches);
        const QString window = start(QString());
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(display->xdotool({"mousemove", "--window", window, "190", "50"}));
        QStringList input{"key", "alt+a"};
        if (!c.then.isEmpty()) input << "sleep" << "0.05";
        for (const QString& word : c.then) input << (word == "%1" ? window : word);
        ASSERT_TRUE(display->xdotool(input));
        // Long past the shortcut's click and the program's start.
        ASSERT_TRUE(display->xdotool({"sleep", "1.5"}));
        EXPECT_EQ(testkit::TempFolder::read(launches).count("started"), 1) << "starts of the program";
        ASSERT_TRUE(display->xdotool({"mousemove", "--window", window, "190", "50", "key", "2"}));
        EXPECT_EQ(testkit::howItEnded(player), QStringLiteral("0"));
    }
}
