#pragma once
// How a program a test started has ended.
#include <QProcess>
#include <QString>

namespace testkit {

// "0" for a normal exit with status 0; else how it ended (a signal, or another status, with the end
// of what it printed on standard error), or that it still ran after `limitMs` (a bound against a
// hang, no measure of speed), when it is killed.
inline QString howItEnded(QProcess& program, int limitMs = 60'000) {
    if (!program.waitForFinished(limitMs)) {
        program.kill();
        program.waitForFinished();
        return QStringLiteral("still running after %1 s").arg(limitMs / 1000);
    }
    if (program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0) return QStringLiteral("0");
    return (program.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed: ")
                                                        : QStringLiteral("status %1: ").arg(program.exitCode())) +
           QString::fromLocal8Bit(program.readAllStandardError()).right(2000);
}

}  // namespace testkit
