// One running copy of the player: a lock file held while it runs.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/single_instance.h"
#include "support/temp_folder.h"

TEST(SingleInstanceLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
    testkit::TempFolder dir;
    auto first = std::make_unique<platform::SingleInstance>("brisvan", dir.path());
    EXPECT_TRUE(first->isFirst());
    EXPECT_FALSE(platform::SingleInstance("brisvan", dir.path()).isFirst());
    EXPECT_TRUE(platform::SingleInstance("other", dir.path()).isFirst());
    first.reset();
    EXPECT_TRUE(platform::SingleInstance("brisvan", dir.path()).isFirst());
}

TEST(SingleInstanceLock, ALockLeftByAnEndedProcessIsTakenOver) {
    testkit::TempFolder dir;
    // The lock file format: process id, application name, host name. Process ids never reach this value.
    dir.write("brisvan.lock", "2147483600\nBrisvan\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_TRUE(platform::SingleInstance("brisvan", dir.path()).isFirst());
}

// One copy per display: the lock is named by the window system and the display, so a copy on
// another display runs, and another name for the same display takes the same lock.
TEST(SingleInstanceLock, OneCopyPerDisplay) {
    struct Case {
        const char *platform, *display;
        const char* sameAs;  // another name of the same display
    };
    const Case cases[] = {
        {"xcb", ":0", ":0.0"},
        {"xcb", ":3.1", "unix:3"},
        {"xcb", ":14", ":14.0"},
        {"xcb", "localhost:10.0", "localhost:10"},
        {"wayland", "wayland-1", "wayland-1"},
        {"wayland", "/run/user/1000/wayland-0", "/run/user/1000/wayland-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.display);
        const QString name = platform::displayLockName("brisvan", c.platform, c.display);
        EXPECT_EQ(name, platform::displayLockName("brisvan", c.platform, c.sameAs));
        EXPECT_FALSE(name.contains('/'));
        for (const Case& other : cases) {
            if (std::string(other.display) == c.display) continue;
            EXPECT_NE(name, platform::displayLockName("brisvan", other.platform, other.display)) << other.display;
        }
        EXPECT_NE(name, platform::displayLockName("brisvan", "offscreen", ""));
    }

    testkit::TempFolder dir;
    const QString zero = platform::displayLockName("brisvan", "xcb", ":0");
    const QString one = platform::displayLockName("brisvan", "xcb", ":1");
    const platform::SingleInstance first(zero, dir.path());
    EXPECT_TRUE(first.isFirst());
    EXPECT_TRUE(platform::SingleInstance(one, dir.path()).isFirst());
    EXPECT_FALSE(platform::SingleInstance(platform::displayLockName("brisvan", "xcb", ":0.0"), dir.path()).isFirst());
}

// A program the player starts runs on after it: it must not keep the player's lock.
TEST(SingleInstanceLock, AProgramStartedWhileTheLockIsHeldDoesNotKeepIt) {
    testkit::TempFolder dir;
    auto first = std::make_unique<platform::SingleInstance>("brisvan", dir.path());
    ASSERT_TRUE(first->isFirst());
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
    first.reset();
    EXPECT_TRUE(platform::SingleInstance("brisvan", dir.path()).isFirst());
    child.kill();
    child.waitForFinished();
}

// A copy of the player in a child process that holds the lock "brisvan" in `folder` until it is
// killed.
class LockingChild {
public:
    explicit LockingChild(const QString& folder) {
        if (pipe(ready_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            const platform::SingleInstance held("brisvan", folder);
            const char c = held.isFirst() ? '1' : '0';
            if (write(ready_[1], &c, 1) != 1) _exit(1);
            for (;;) pause();
        }
        char c = 0;
        holds_ = pid_ > 0 && read(ready_[0], &c, 1) == 1 && c == '1';
    }
    ~LockingChild() {
        kill();
        close(ready_[0]);
        close(ready_[1]);
    }
    bool holdsTheLock() const { return holds_; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    int ready_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool holds_ = false;
};

// A copy that ends without letting go (killed) leaves the lock free.
TEST(SingleInstanceLock, ALockHeldByAKilledProcessIsFree) {
    testkit::TempFolder dir;
    LockingChild child(dir.path());
    ASSERT_TRUE(child.holdsTheLock());
    EXPECT_FALSE(platform::SingleInstance("brisvan", dir.path()).isFirst());
    child.kill();
    EXPECT_TRUE(platform::SingleInstance("brisvan", dir.path()).isFirst());
}

// Copies of the player built before read the lock file for the process that holds it: they run
// only once no copy holds it, and take over a file left by a copy that was killed.
TEST(SingleInstanceLock, CopiesThatReadTheLockFileSeeWhoHoldsIt) {
    testkit::TempFolder dir;
    const QString path = dir.file("brisvan.lock");
    auto earlierCopyRuns = [&] {
        QLockFile lock(path);
        lock.setStaleLockTime(0);
        return lock.tryLock(0);
    };
    {
        const platform::SingleInstance held("brisvan", dir.path());
        ASSERT_TRUE(held.isFirst());
        EXPECT_FALSE(earlierCopyRuns());
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(earlierCopyRuns());
    EXPECT_FALSE(QFileInfo::exists(path));

    // Killed while it held the lock: the file stays, naming a process that is gone.
    LockingChild child(dir.path());
    ASSERT_TRUE(child.holdsTheLock());
    EXPECT_FALSE(earlierCopyRuns());
    child.kill();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(earlierCopyRuns());
}
