// The desktop launcher starts real processes: from an argument list, in their folder, with no
// descriptor of ours, in a session of their own, and reaps them once they have ended.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/launcher.h"
#include "platform/testing/launch_recorder.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

// Writes a /bin/sh script and adds execute bits for everyone so the launcher can start it
// directly.
QString script(const testkit::TempFolder& dir, const QString& name, const QByteArray& body) {
    const QString path = dir.write(name, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return path;
}

// Lets events run until the condition holds or ten seconds have passed.
bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(10'000);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        // Handling events lets the launcher's own timers run while the test waits.
        QCoreApplication::processEvents();
        // A short sleep between checks keeps the loop from spinning.
        QThread::msleep(20);
    }
    return true;
}

QStringList lines(const QString& path) {
    // SkipEmptyParts drops the empty piece after the final newline.
    return QString::fromLocal8Bit(testkit::TempFolder::read(path)).split('\n', Qt::SkipEmptyParts);
}

bool isZombieOrGone(long long pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // With no /proc entry the process has been reaped, which counts as gone.
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray s = stat.readAll();
    // The state letter follows the ") " after the command name; searching from the last ')' copes
    // with a command name that holds parentheses.
    const qsizetype close = s.lastIndexOf(')');
    // "Z" marks a zombie: ended but not yet reaped.
    return close >= 0 && s.mid(close + 2, 1) == "Z";
}

// Kills and reaps a process the test left running, so it does not outlive the test.
void endProcess(long long pid) {
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ::waitpid(static_cast<pid_t>(pid), nullptr, 0);
}

}  // namespace

TEST(DesktopLauncher, AProgramGetsItsParametersAsOneArgumentInItsFolderAndNoDescriptorOfOurs) {
    testkit::TempFolder dir, work;
    // The script records its working folder, its argument count and first argument, then lists its
    // own open descriptors.
    const QString prog = script(dir, "prog.sh",
                                "pwd > \"$0.out\"\necho $# >> \"$0.out\"\nprintf '%s\\n' \"$1\" >> \"$0.out\"\n"
                                "ls /proc/$$/fd > \"$0.fds\"\n");
    // A descriptor without close-on-exec, at a number the child would not open itself.
    const int leaked = ::fcntl(::open("/dev/null", O_RDONLY), F_DUPFD, 57);
    ASSERT_GE(leaked, 57);

    // The handler answers true for any file; prog is executable, so it starts directly.
    DesktopLauncher l(QStringLiteral("/bin/false"), [](const QString&) { return true; });
    // The parameter holds spaces, a semicolon and a command substitution; it must arrive verbatim
    // as a single argument with no shell evaluating it.
    const LaunchResult r = l.launch({prog, "two words; $(touch injected)", work.path(), false});
    ::close(leaked);
    // The descriptor was still open when the child started, so its absence in the child's list
    // means the launcher closed it there.
    ASSERT_EQ(r.status, LaunchStatus::Started);
    EXPECT_GT(r.pid, 0);
    ASSERT_TRUE(waitFor([&] { return !l.running(r.pid); }));
    EXPECT_EQ(lines(prog + ".out"), (QStringList{work.path(), "1", "two words; $(touch injected)"}));
    // No "injected" file means the substitution never ran.
    EXPECT_FALSE(QFileInfo::exists(work.file("injected")));
    const QStringList fds = lines(prog + ".fds");
    EXPECT_TRUE(fds.contains("0"));
    EXPECT_FALSE(fds.contains(QString::number(leaked))) << fds.join(' ').toStdString();
}

TEST(DesktopLauncher, AProgramWhoseFolderIsGoneFailsRatherThanGoesMissing) {
    testkit::TempFolder dir;
    const QString prog = script(dir, "prog.sh", "exit 0\n");
    DesktopLauncher l(QStringLiteral("/bin/false"), [](const QString&) { return true; });
    // A working folder that does not exist makes the launch fail with pid 0 instead of starting a
    // child that dies at once.
    const LaunchResult r = l.launch({prog, QString(), dir.file("gone"), false});
    EXPECT_EQ(r.status, LaunchStatus::Failed);
    EXPECT_EQ(r.pid, 0);
}

TEST(DesktopLauncher, EndedChildrenAreReapedWatchedOrNot) {
    testkit::TempFolder dir;
    const QString quick = script(dir, "quick.sh", "exit 3\n");
    // An empty handler function is passed; the scripts here are executable, so they start
    // directly.
    DesktopLauncher l(QStringLiteral("/bin/false"), {});

    const LaunchResult watched = l.launch({quick, {}, {}, false});
    ASSERT_EQ(watched.status, LaunchStatus::Started);
    ASSERT_TRUE(waitFor([&] { return !l.running(watched.pid); }));
    // running() reporting false has already reaped the child: waitpid finds no such child of ours
    // and returns -1.
    EXPECT_TRUE(isZombieOrGone(watched.pid));
    EXPECT_EQ(::waitpid(static_cast<pid_t>(watched.pid), nullptr, WNOHANG), -1);  // already reaped

    // Nobody asks after this one: the launcher's own timer reaps it.
    const LaunchResult unwatched = l.launch({quick, {}, {}, false});
    ASSERT_EQ(unwatched.status, LaunchStatus::Started);
    // The wait succeeds only once the timer has reaped the child, as no one else calls running()
    // for it.
    EXPECT_TRUE(waitFor([&] { return ::waitpid(static_cast<pid_t>(unwatched.pid), nullptr, WNOHANG) == -1; }));
}

TEST(DesktopLauncher, AProgramOutlivesItsLauncherInASessionOfItsOwn) {
    testkit::TempFolder dir;
    // exec makes the pid the sleep process itself, not a shell waiting on it.
    const QString sleeper = script(dir, "sleeper.sh", "exec sleep 30\n");
    long long pid = 0;
    {
        DesktopLauncher l(QStringLiteral("/bin/false"), {});
        const LaunchResult r = l.launch({sleeper, {}, {}, false});
        ASSERT_EQ(r.status, LaunchStatus::Started);
        pid = r.pid;
        EXPECT_TRUE(l.running(pid));
        // Its session id equals its own pid, so it leads a new session.
        EXPECT_EQ(::getsid(static_cast<pid_t>(pid)), static_cast<pid_t>(pid));
    }
    // Signal 0 only checks that the process exists: it survives the launcher's destruction.
    EXPECT_EQ(::kill(static_cast<pid_t>(pid), 0), 0);
    EXPECT_FALSE(isZombieOrGone(pid));
    endProcess(pid);
}

TEST(DesktopLauncher, DocumentsFoldersAndAddressesGoToTheOpener) {
    testkit::TempFolder dir;
    const QString record = dir.file("opened");
    // The opener appends its argument count and first argument, separated by "|", to the record
    // file.
    const QString opener = script(dir, "opener.sh", "printf '%s|%s\\n' \"$#\" \"$1\" >> \"" + record.toLocal8Bit() + "\"\n");
    const QString doc = dir.write("Manual.txt", "text");
    // The upper-case .EXE name marks a program of another system, whatever its contents.
    const QString foreign = dir.write("SETUP.EXE", "MZ");
    // The handler returns this flag, so it can be flipped after the table runs.
    bool handled = true;
    DesktopLauncher l(opener, [&](const QString&) { return handled; });

    struct Case {
        const char* name;
        LaunchRequest request;
        LaunchStatus status;
        QString opened;  // what the opener got, empty for nothing
    };
    const Case cases[] = {
        {"document", {doc, "ignored", dir.path(), false}, LaunchStatus::Started, "1|" + doc},
        {"folder", {dir.path() + "/", {}, dir.path() + "/", true}, LaunchStatus::Started, "1|" + dir.path() + "/"},
        {"web address", {"http://example.com/a/b", {}, {}, false}, LaunchStatus::Started, "1|http://example.com/a/b"},
        {"www address", {"www.example.com/a", {}, {}, false}, LaunchStatus::Started, "1|http://www.example.com/a"},
        {"mail address", {"mailto:a@example.com", {}, {}, false}, LaunchStatus::Started, "1|mailto:a@example.com"},
        {"missing file", {dir.file("nope.txt"), {}, {}, false}, LaunchStatus::NotFound, ""},
        {"file address", {"file://" + doc, {}, {}, false}, LaunchStatus::NotFound, ""},
        {"address of some handler", {"foo://bar", {}, {}, false}, LaunchStatus::NotFound, ""},
        // A path is resolved by its caller: one relative to whatever folder we run in names nothing.
        {"relative path", {QDir::current().relativeFilePath(doc), {}, {}, false}, LaunchStatus::NotFound, ""},
        {"program of another system", {foreign, {}, {}, false}, LaunchStatus::NoProgram, ""},
    };
    for (const Case& c : cases) {
        // Removing the record first leaves only this case's line in it.
        QFile::remove(record);
        const LaunchResult r = l.launch(c.request);
        EXPECT_EQ(r.status, c.status) << c.name;
        // Where nothing should open, no process exists: pid must be 0 and there is nothing to wait
        // for.
        if (c.opened.isEmpty()) {
            EXPECT_EQ(r.pid, 0) << c.name;
            continue;
        }
        ASSERT_TRUE(waitFor([&] { return !l.running(r.pid); })) << c.name;
        EXPECT_EQ(lines(record), QStringList{c.opened}) << c.name;
    }

    handled = false;
    // With the handler answering false an existing document has no program.
    EXPECT_EQ(l.launch({doc, {}, {}, false}).status, LaunchStatus::NoProgram);
    // Without an opener, nothing opens what exists: no program, not a missing file.
    DesktopLauncher noOpener(dir.file("no-opener"), {});
    // The opener path names no file, so documents, folders and addresses all report NoProgram.
    EXPECT_EQ(noOpener.launch({doc, {}, {}, false}).status, LaunchStatus::NoProgram);
    EXPECT_EQ(noOpener.launch({dir.path() + "/", {}, {}, true}).status, LaunchStatus::NoProgram);
    EXPECT_EQ(noOpener.launch({"http://example.com", {}, {}, false}).status, LaunchStatus::NoProgram);
}

TEST(Launcher, AddressesAndForeignProgramsAreToldApart) {
    // The scheme is matched in any letter case.
    for (const char* a : {"http://x", "HTTPS://x", "www.x.org", "mailto:a@b"}) EXPECT_TRUE(isAddress(a)) << a;
    // Only web and mail addresses: other schemes name files, shares or handlers of the desktop.
    for (const char* p : {"/media/cd/x.pdf", "docs/x", "mail.txt", "ftp://x", "file:///etc/passwd", "smb://host/share",
                          "foo://bar", "httpdocs/index.htm", "wwwroot/a", "mailtoo.txt"})
        EXPECT_FALSE(isAddress(p)) << p;
    // The extension is matched in any case; "exe" with no dot and ".comx" do not count.
    for (const char* p : {"/x/SETUP.EXE", "run.bat", "a.Com"}) EXPECT_TRUE(isForeignProgram(p)) << p;
    for (const char* p : {"/x/setup.sh", "/x/exe", "a.comx"}) EXPECT_FALSE(isForeignProgram(p)) << p;
}

TEST(Launcher, TheBrowserFailureTextEndsWithTheAddress) {
    // Two carriage returns separate the message from the address at its end.
    EXPECT_TRUE(browserFailureText("http://x/y").endsWith(":\r\rhttp://x/y"));
}

TEST(Launcher, TheRecorderStandsInAndRestores) {
    Launcher* before = &launcher();
    {
        fakes::ScopedLaunchRecorder rec;
        // Answers are used in order; once they run out, launches report Started.
        rec.launcher.answers = {LaunchStatus::NotFound};
        EXPECT_EQ(launcher().launch({"/a", {}, {}, false}).status, LaunchStatus::NotFound);
        const LaunchResult r = launcher().launch({"/b", "p", "/", false});
        EXPECT_EQ(r.status, LaunchStatus::Started);
        EXPECT_TRUE(launcher().running(r.pid));
        // running() answers from the recorder's runningPids set.
        rec.launcher.runningPids.erase(r.pid);
        EXPECT_FALSE(launcher().running(r.pid));
        // Every request is recorded, failed ones included.
        ASSERT_EQ(rec.launcher.launched.size(), 2u);
        EXPECT_EQ(rec.launcher.launched[1], (LaunchRequest{"/b", "p", "/", false}));
    }
    EXPECT_EQ(&launcher(), before);
}

// A medium that has lost its execute bits: a binary starts through the dynamic loader, a script
// through the interpreter its first line names, each with its parameter and in its folder; a
// file that is neither goes to the opener as a document.
TEST(DesktopLauncher, AProgramThatLostItsExecuteBitStillStarts) {
    testkit::TempFolder dir, work;
    const QString record = dir.file("opened");
    const QString opener = script(dir, "opener.sh", "printf '%s\\n' \"$1\" >> \"" + record.toLocal8Bit() + "\"\n");
    const auto withoutExecute = [](const QString& path) {
        // ExeUser is cleared as well, so no execute bit remains.
        QFile::setPermissions(path, QFile::permissions(path) & ~(QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther));
        return path;
    };
    // A real binary is copied so the loader has something to run.
    QFile::copy("/usr/bin/touch", dir.file("touch"));
    const QString binary = withoutExecute(dir.file("touch"));
    const QByteArray body = "pwd > \"$0.out\"\necho $# >> \"$0.out\"\nprintf '%s\\n' \"$1\" >> \"$0.out\"\n";
    const QString sh = withoutExecute(dir.write("plain.sh", "#!/bin/sh\n" + body));
    const QString env = withoutExecute(dir.write("env.sh", "#!/usr/bin/env sh\n" + body));
    // With no "#!" line the file is no script, so it is opened as a document.
    const QString document = withoutExecute(dir.write("readme.sh", "echo not a program\n"));
    DesktopLauncher l(opener, [](const QString&) { return true; });

    LaunchResult r = l.launch({binary, "made by touch", work.path(), false});
    ASSERT_EQ(r.status, LaunchStatus::Started);
    ASSERT_TRUE(waitFor([&] { return !l.running(r.pid); }));
    // touch made a file named by the parameter in the work folder, proving both reached it.
    EXPECT_TRUE(QFileInfo::exists(work.file("made by touch")));
    for (const QString& s : {sh, env}) {
        r = l.launch({s, "two words", work.path(), false});
        ASSERT_EQ(r.status, LaunchStatus::Started) << s.toStdString();
        ASSERT_TRUE(waitFor([&] { return !l.running(r.pid); }));
        EXPECT_EQ(lines(s + ".out"), (QStringList{work.path(), "1", "two words"})) << s.toStdString();
    }
    r = l.launch({document, "ignored", work.path(), false});
    ASSERT_EQ(r.status, LaunchStatus::Started);
    ASSERT_TRUE(waitFor([&] { return !l.running(r.pid); }));
    // The opener received the document's path; its parameter was ignored.
    EXPECT_EQ(lines(record), QStringList{document});
}
