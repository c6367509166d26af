/*
 * Runs Xvfb as a child of the test process on a display the server picks, learns the display
 * number from its output, and stops it with the object. The constructor records a failure instead
 * of throwing, so callers check answers() before using name(). environment() points a child
 * program, and xdotool, at that display.
 */
#include "x_display.h"

#include <QDeadlineTimer>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace testkit {
namespace {

// Longest the server may take to answer; a bound against a hang, no measure of speed.
constexpr int kStartLimitMs = 30'000;

}  // namespace

XDisplay::XDisplay() {
    // The server goes with the test process, also when that one crashes.
    const pid_t test = ::getpid();
    // Runs in the child before Xvfb: it gets SIGTERM when its parent dies, and exits at once if
    // the parent was already gone, since getppid then no longer names the test.
    server_.setChildProcessModifier([test] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != test) ::_exit(1);
    });
    server_.setStandardInputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(QProcess::nullDevice());
    // It picks a free display and writes its number once it answers.
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    if (!server_.waitForStarted()) {
        failure_ = QStringLiteral("Xvfb does not start (scripts/install-deps.sh installs it): ") + server_.errorString();
        return;
    }
    const QDeadlineTimer limit(kStartLimitMs);
    QByteArray said;
    // With -displayfd 1 the server writes the number and a newline on standard output once ready.
    // Reads wait 100 ms at most, so the deadline and an exited server are checked often.
    while (!said.contains('\n')) {
        if (limit.hasExpired() || server_.state() == QProcess::NotRunning) {
            failure_ = QStringLiteral("Xvfb does not answer");
            return;
        }
        server_.waitForReadyRead(100);
        said += server_.readAllStandardOutput();
    }
    name_ = QLatin1Char(':') + QString::fromLatin1(said.trimmed());
}

XDisplay::~XDisplay() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    // Asked to end first; killed only after ten seconds without exiting.
    if (!server_.waitForFinished(10'000)) {
        server_.kill();
        server_.waitForFinished();
    }
}

QProcessEnvironment XDisplay::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

std::optional<QString> XDisplay::xdotool(const QStringList& arguments, int limitMs) const {
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(limitMs)) {
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return std::nullopt;
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

}  // namespace testkit
