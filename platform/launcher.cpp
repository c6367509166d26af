/*
 * Carries out launch requests through the installed Launcher, by default a DesktopLauncher.
 * launch() sorts a target into address, folder, foreign program, program with a known start, or
 * document. Whatever it starts goes through spawn(), either directly or via open() and the desktop
 * opener. spawn() uses posix_spawn to start the child in a new session and records it in
 * children_. reap() removes ended children from children_ at each launch, at each running() call,
 * and on a timer while any child is left.
 */
#include "launcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/program_file.h"
#include "platform/service.h"

// The environment every child is given as is.
extern char** environ;

namespace platform {
namespace {

// Milliseconds between passes of the reaper timer.
constexpr int kReapMs = 500;
// Milliseconds desktopHasHandler waits on one xdg-mime query.
constexpr int kProbeMs = 3000;

ServiceSlot<Launcher, DesktopLauncher>& slot() {
    static ServiceSlot<Launcher, DesktopLauncher> current;
    return current;
}

}  // namespace

Launcher& launcher() { return slot().get(); }

Launcher* installLauncher(Launcher* l) { return slot().install(l); }

bool isAddress(const QString& target) {
    const QString lower = target.toLower();
    return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")) ||
           lower.startsWith(QLatin1String("www.")) || lower.startsWith(QLatin1String("mailto:"));
}

QString openerAddress(const QString& target) {
    if (target.startsWith(QLatin1String("www"), Qt::CaseInsensitive)) return QStringLiteral("http://") + target;
    return target;
}

QString browserFailureText(const QString& address) {
    return QStringLiteral("Could not launch Web Browser. Please start you web browser and point it to:\r\r") + address;
}

bool isForeignProgram(const QString& path) {
    // Only the last suffix counts: "a.exe" is foreign, "a.exe.sh" is not.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("exe") || suffix == QLatin1String("bat") || suffix == QLatin1String("com");
}

bool desktopHasHandler(const QString& path) {
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // With no xdg-mime to ask, true leaves the opener to decide.
    if (query.isEmpty()) return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QStringList types{type.name()};
    types += type.allAncestors();
    for (const QString& t : types) {
        QProcess p;
        p.start(query, {QStringLiteral("query"), QStringLiteral("default"), t});
        // A hung query is killed and waited for, so no process is left, and it answers true as if
        // nothing could be asked.
        if (!p.waitForFinished(kProbeMs)) {
            p.kill();
            p.waitForFinished();
            return true;
        }
        if (!p.readAllStandardOutput().trimmed().isEmpty()) return true;
    }
    return false;
}

DesktopLauncher::DesktopLauncher() : DesktopLauncher(QStringLiteral("xdg-open"), desktopHasHandler) {}

DesktopLauncher::DesktopLauncher(QString opener, HandlerProbe probe)
    : opener_(std::move(opener)), probe_(std::move(probe)) {}

// The timer belongs to the application and would outlive this object; deleting it first keeps its
// lambda from calling reap() afterwards. Children still running are left running.
DesktopLauncher::~DesktopLauncher() {
    delete reaper_.data();
    reap();
}

LaunchResult DesktopLauncher::launch(const LaunchRequest& r) {
    // Reaped here too, since without a QCoreApplication no timer does it.
    reap();
    if (r.target.isEmpty()) return {LaunchStatus::NotFound, 0};
    if (isAddress(r.target)) return open(openerAddress(r.target), QString());

    const QFileInfo fi(r.target);
    if (fi.isRelative() || !fi.exists()) return {LaunchStatus::NotFound, 0};
    if (fi.isDir()) return open(fi.absoluteFilePath(), QString());
    // Checked after existence, so a missing "a.exe" is NotFound, not NoProgram.
    if (isForeignProgram(r.target)) return {LaunchStatus::NoProgram, 0};
    // A program that has lost its execute bit starts through the loader or interpreter it names.
    if (const std::optional<QStringList> start = programStart(fi.absoluteFilePath(), runningLoader())) {
        QStringList args = start->mid(1);
        // The parameters stay one argument however many spaces they hold, and come after the start
        // list's own arguments.
        if (!r.parameters.isEmpty()) args << r.parameters;
        return spawn(start->front(), args, r.workingFolder);
    }
    // A null probe_ skips the check and leaves the opener to decide.
    if (probe_ && !probe_(fi.absoluteFilePath())) return {LaunchStatus::NoProgram, 0};
    return open(fi.absoluteFilePath(), r.workingFolder);
}

LaunchResult DesktopLauncher::open(const QString& what, const QString& folder) {
    const LaunchResult opened = spawn(opener_, {what}, folder);
    // Without the opener nothing here opens what is there.
    if (opened.status == LaunchStatus::NotFound) return {LaunchStatus::NoProgram, 0};
    return opened;
}

LaunchResult DesktopLauncher::spawn(const QString& program, const QStringList& arguments, const QString& folder) {
    QString path = program;
    // A bare name is looked up on PATH; one holding '/' is used as given.
    if (!program.contains(QLatin1Char('/'))) path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return {LaunchStatus::NotFound, 0};
    // The program is there: a folder to start in that is not is a failure, not a missing target.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) return {LaunchStatus::Failed, 0};

    // storage owns the bytes that argv points into and must outlive posix_spawn; argv ends with
    // nullptr.
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(path));
    for (const QString& a : arguments) storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the standard streams reach the child: no descriptor of ours leaks into it.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const QByteArray dir = QFile::encodeName(folder);
    if (!folder.isEmpty()) posix_spawn_file_actions_addchdir_np(&actions, dir.constData());

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts with no signal blocked and with SIGPIPE and SIGCHLD at their defaults,
    // whatever this process set; an ignored signal would otherwise carry over through exec.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // A session of its own: the child outlives us and our terminal.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, storage.front().constData(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // ENOENT is reported as NotFound, which open() turns into NoProgram.
    if (rc == ENOENT) return {LaunchStatus::NotFound, 0};
    if (rc != 0) return {LaunchStatus::Failed, 0};
    children_.insert(pid);
    keepReaping();
    return {LaunchStatus::Started, pid};
}

bool DesktopLauncher::running(long long pid) {
    reap();
    return children_.count(pid) > 0;
}

int DesktopLauncher::reap() {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        // WNOHANG never blocks. A result of 0 means still running, and EINTR is tried again on the
        // next pass. An exit or any other error, such as ECHILD, drops the pid, so it is never
        // waited for again.
        const pid_t r = ::waitpid(static_cast<pid_t>(*it), &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR))
            ++it;
        else
            it = children_.erase(it);
    }
    return static_cast<int>(children_.size());
}

// Children nobody watches are reaped on a timer while any is left.
void DesktopLauncher::keepReaping() {
    // Without an application there is no event loop for a timer, so reaping happens only on calls.
    if (!QCoreApplication::instance()) return;
    if (!reaper_) {
        reaper_ = new QTimer(QCoreApplication::instance());
        reaper_->setInterval(kReapMs);
        QObject::connect(reaper_, &QTimer::timeout, reaper_, [this] {
            // The timer stops once no child is left; the next spawn starts it again.
            if (reap() == 0) reaper_->stop();
        });
    }
    reaper_->start();
}

}  // namespace platform
