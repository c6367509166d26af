#include "waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

namespace testkit {

void fireTimer(QTimer& timer) {
    if (!timer.isActive()) {
        ADD_FAILURE() << "ticked a timer that is not running";
        return;
    }
    QTimerEvent tick(timer.timerId());
    QCoreApplication::sendEvent(&timer, &tick);
}

bool waitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer hangGuard(60'000);
    QEventLoop loop;
    QTimer poll;  // wakes the loop to look again at what no event announces (files, processes)
    QObject::connect(&poll, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(10);
    while (!done()) {
        if (hangGuard.hasExpired()) return false;
        loop.exec();
    }
    return true;
}

}  // namespace testkit
