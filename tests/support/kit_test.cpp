#include <QCoreApplication>
#include <QTimerEvent>
#include <QTimer>
#include <QtGlobal>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <optional>

#include "support/folder_listings.h"
#include "support/qt_messages.h"
#include "support/sound_server.h"
#include "support/temp_folder.h"
#include "support/waiting.h"

TEST(TestKit, AFiredTimerRunsItsTickAtOnceAndASingleShotStops) {
    for (const bool singleShot : {false, true}) {
        QTimer timer;
        timer.setSingleShot(singleShot);
        int ticks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(3'600'000);
        testkit::fireTimer(timer);
        EXPECT_EQ(ticks, 1) << singleShot;
        EXPECT_EQ(timer.isActive(), !singleShot);
    }
}

TEST(TestKit, FiringAStoppedTimerFailsTheTest) {
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    EXPECT_NONFATAL_FAILURE(testkit::fireTimer(timer), "not running");
    EXPECT_EQ(ticks, 0);
}

// A held timer ticks only by hand, however long events are let through after its interval; once
// the hold ends it ticks by itself again.
TEST(TestKit, AHeldTimerTicksOnlyByHand) {
    for (const bool singleShot : {false, true}) {
        QTimer timer;
        timer.setSingleShot(singleShot);
        int ticks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        std::optional<testkit::HeldTimer> held;
        held.emplace(timer);
        timer.start(1);
        // Its interval has passed many times over once a later timer ticks.
        bool later = false;
        QTimer::singleShot(50, [&later] { later = true; });
        ASSERT_TRUE(testkit::waitUntil([&later] { return later; }));
        EXPECT_EQ(ticks, 0) << singleShot;
        EXPECT_TRUE(timer.isActive()) << singleShot;
        EXPECT_EQ(timer.interval(), 1);
        testkit::fireTimer(timer);
        EXPECT_EQ(ticks, 1) << singleShot;
        EXPECT_EQ(timer.isActive(), !singleShot) << singleShot;

        held.reset();
        timer.start();
        EXPECT_TRUE(testkit::waitUntil([&ticks] { return ticks >= 2; })) << singleShot;
    }
}

// A timer of the name held ticks only by hand, in an object made once the hold began; a timer of
// another name ticks by itself.
TEST(TestKit, TimersHeldByNameTickOnlyByHand) {
    std::optional<testkit::HeldTimersByName> held;
    held.emplace(QStringLiteral("Timer4"));
    QObject owner;
    auto* timer = new QTimer(&owner);
    timer->setObjectName(QStringLiteral("Timer4"));
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer->start(1);
    bool later = false;
    QTimer other;
    other.setObjectName(QStringLiteral("Timer1"));
    other.setSingleShot(true);
    QObject::connect(&other, &QTimer::timeout, [&later] { later = true; });
    other.start(50);
    ASSERT_TRUE(testkit::waitUntil([&later] { return later; }));
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer->isActive());
    testkit::fireTimer(*timer);
    EXPECT_EQ(ticks, 1);

    held.reset();
    EXPECT_TRUE(testkit::waitUntil([&ticks] { return ticks >= 2; }));
}

// The timers an object runs for itself tick at once by hand; its filters see the tick.
TEST(TestKit, AnObjectsOwnTimersFireAtOnce) {
    struct Ticking : QObject {
        QList<int> ticked;
        void timerEvent(QTimerEvent* e) override { ticked.append(e->timerId()); }
    } object;
    const int hour = object.startTimer(3'600'000), day = object.startTimer(86'400'000);
    testkit::fireTimersOf(object);
    EXPECT_THAT(object.ticked, testing::UnorderedElementsAre(hour, day));

    object.ticked.clear();
    bool mayCome = false;
    const testkit::TimerEventsHeld heldBack(&object, [&mayCome] { return mayCome; });
    testkit::fireTimersOf(object);
    EXPECT_TRUE(object.ticked.isEmpty());
    mayCome = true;
    object.killTimer(day);
    testkit::fireTimersOf(object);
    EXPECT_EQ(object.ticked, QList<int>{hour});
}

TEST(TestKit, WaitUntilPumpsEventsUntilTheConditionHolds) {
    bool done = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&done] { done = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(testkit::waitUntil([&done] { return done; }));
    EXPECT_TRUE(done);
}

TEST(TestKit, TheMessageRecorderSortsOutTheWarnings) {
    testkit::QtMessageRecorder recorder;
    qDebug("a note");
    qWarning("a warning");
    qCritical("a critical message");
    qWarning("This plugin does not support raise()");
    EXPECT_EQ(recorder.messages, QStringList({"a note", "a warning", "a critical message"}));
    EXPECT_EQ(recorder.warnings, QStringList({"a warning", "a critical message"}));
}

// A listing of the folder counts, once each; a name looked up in it and a listing of a folder
// inside it do not.
TEST(TestKit, FolderListingsCountTheListingsOfTheFolderItself) {
    testkit::TempFolder dir;
    dir.write("a.txt", "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Sub"));
    testkit::FolderListings listings(dir.path());
    EXPECT_TRUE(QFileInfo::exists(dir.file("a.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.file("A.TXT")));
    EXPECT_EQ(QDir(dir.file("Sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
    EXPECT_EQ(listings.take(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(listings.take(), 3);
    EXPECT_EQ(listings.take(), 0);
    EXPECT_NONFATAL_FAILURE(testkit::FolderListings(dir.file("none")), "cannot watch");
}

// Servers started side by side each answer on a socket of their own; while one lives the process
// reaches the one started last, and afterwards the server it reached before.
TEST(TestKit, SoundServersRunSideBySideAndLeaveTheEnvironmentAsTheyFoundIt) {
    qputenv("PULSE_SERVER", "unix:/nowhere");
    QString first;
    {
        const testkit::SoundServer a;
        const testkit::SoundServer b;
        ASSERT_TRUE(a.answers()) << a.failure().toStdString();
        ASSERT_TRUE(b.answers()) << b.failure().toStdString();
        first = a.address();
        EXPECT_NE(a.address(), b.address());
        EXPECT_EQ(qEnvironmentVariable("PULSE_SERVER"), b.address());
        EXPECT_TRUE(QFileInfo::exists(first.mid(int(qstrlen("unix:")))));
    }
    EXPECT_EQ(qgetenv("PULSE_SERVER"), "unix:/nowhere");
    EXPECT_FALSE(QFileInfo::exists(first.mid(int(qstrlen("unix:")))));
    qunsetenv("PULSE_SERVER");
    {
        const testkit::SoundServer alone;
        EXPECT_TRUE(alone.answers());
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("PULSE_SERVER"));
}

// Without the server's program the test learns why at once, and the environment stays as it was.
TEST(TestKit, ASoundServerThatCannotStartSaysWhy) {
    const QByteArray path = qgetenv("PATH");
    testkit::TempFolder empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    {
        const testkit::SoundServer server;
        EXPECT_FALSE(server.answers());
        EXPECT_THAT(server.failure().toStdString(), ::testing::HasSubstr("pulseaudio does not start"));
        EXPECT_FALSE(qEnvironmentVariableIsSet("PULSE_SERVER"));
    }
    qputenv("PATH", path);
}
