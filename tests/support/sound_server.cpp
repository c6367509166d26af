#include "sound_server.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>

#include <csignal>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testkit {
namespace {

// Longest the server may take to answer; a bound against a hang, no measure of speed.
constexpr int kStartLimitMs = 30'000;

// True when something listens on the Unix socket at `path`.
bool listening(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path) return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const bool connected = ::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return connected;
}

// Sets or, given nothing, removes the environment variable; returns what it held.
std::optional<QByteArray> swapEnv(const char* name, const std::optional<QByteArray>& value) {
    std::optional<QByteArray> old;
    if (qEnvironmentVariableIsSet(name)) old = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
    return old;
}

}  // namespace

SoundServer::SoundServer() { start(); }

void SoundServer::start() {
    failure_.clear();
    if (!dir_.isValid()) {
        failure_ = QStringLiteral("no scratch folder for the sound server");
        return;
    }
    const QString socket = dir_.filePath(QStringLiteral("native"));
    QFile script(dir_.filePath(QStringLiteral("server.pa")));
    if (!script.open(QIODevice::WriteOnly)) {
        failure_ = QStringLiteral("cannot write ") + script.fileName();
        return;
    }
    // Without rewinds the sink mixes a new sound in after what it has played ahead, as it
    // plays: what it plays is what its monitor records.
    script.write("load-module module-null-sink norewinds=1 sink_name=" + QByteArray(kSink) +
                 "\n"
                 "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                 QFile::encodeName(socket) + '\n');
    script.close();

    // Everything the server keeps lies in the folder; it looks for no session bus and no display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"PULSE_SERVER", "PULSE_COOKIE", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_CONFIG_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("state")));
    server_.setProcessEnvironment(env);
    server_.setWorkingDirectory(dir_.path());
    server_.setStandardInputFile(QProcess::nullDevice());
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(dir_.filePath(QStringLiteral("server.log")));
    // The server goes with the test process, also when that one crashes.
    const pid_t test = ::getpid();
    server_.setChildProcessModifier([test] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != test) ::_exit(1);
    });
    // As root it warns and runs all the same.
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
                   QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                   QStringLiteral("-F"), script.fileName()});
    if (!server_.waitForStarted()) {
        failure_ = QStringLiteral("pulseaudio does not start (scripts/install-deps.sh installs it): ") +
                   server_.errorString();
        return;
    }
    pid_ = server_.processId();
    const QDeadlineTimer limit(kStartLimitMs);
    while (!listening(socket)) {
        if (server_.waitForFinished(20) || server_.state() == QProcess::NotRunning || limit.hasExpired()) {
            failure_ = server_.state() == QProcess::NotRunning ? QStringLiteral("pulseaudio ended at start")
                                                               : QStringLiteral("pulseaudio does not answer");
            QFile log(dir_.filePath(QStringLiteral("server.log")));
            if (log.open(QIODevice::ReadOnly)) failure_ += QStringLiteral(":\n") + QString::fromLocal8Bit(log.readAll());
            return;
        }
    }
    if (environmentSet_) return;
    environmentSet_ = true;
    oldServer_ = swapEnv("PULSE_SERVER", address().toLocal8Bit());
    // The client keeps its cookie here, not in the user's home.
    oldCookie_ = swapEnv("PULSE_COOKIE", QFile::encodeName(dir_.filePath(QStringLiteral("client-cookie"))));
}

SoundServer::~SoundServer() {
    if (environmentSet_) {
        swapEnv("PULSE_SERVER", oldServer_);
        swapEnv("PULSE_COOKIE", oldCookie_);
    }
    stop();
}

void SoundServer::stop() {
    if (server_.state() == QProcess::NotRunning) return;
    resume();
    pid_ = 0;
    server_.terminate();
    if (!server_.waitForFinished(10'000)) {
        server_.kill();
        server_.waitForFinished();
    }
}

void SoundServer::kill() {
    if (server_.state() == QProcess::NotRunning) return;
    pid_ = 0;
    server_.kill();
    server_.waitForFinished();
}

bool SoundServer::startAgain() {
    stop();
    // A server killed leaves its socket behind; the new one makes it anew.
    QFile::remove(dir_.filePath(QStringLiteral("native")));
    start();
    return answers();
}

void SoundServer::pause() {
    if (const qint64 pid = pid_) ::kill(pid_t(pid), SIGSTOP);
}

void SoundServer::resume() {
    if (const qint64 pid = pid_) ::kill(pid_t(pid), SIGCONT);
}

QString SoundServer::address() const { return QStringLiteral("unix:") + dir_.filePath(QStringLiteral("native")); }

}  // namespace testkit
