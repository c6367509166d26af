/*
 * Chooses X11 before the application object exists, reads the display server's clock, and makes
 * restored windows paint at once. The clock sits in a function-local slot that installDisplayClock
 * can replace. paintWhenShown first asks the clock, which makes a round trip to the server, and
 * handles what has arrived. It then runs a local event loop that ExposureWait ends once every
 * watched window is exposed, or that a timer ends after limitMs.
 */
#include "display.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>
#include <qpa/qplatformnativeinterface.h>
#include <vector>

#include "events.h"
#include "service.h"

namespace platform {

bool preferX11ForShapedWindows() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
    // XWayland is taken to be present only when both a Wayland and an X display are set.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

QString currentDisplayName() {
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("xcb")) return qEnvironmentVariable("DISPLAY");
    if (platformName.startsWith(QLatin1String("wayland")))
        return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return {};
}

namespace {

class ServerClock final : public DisplayClock {
public:
    unsigned long now() override {
        // Only the xcb platform answers the timestamp request; everywhere else, 0 means there is
        // no server.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return 0;
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!native || !screen) return 0;
        // The native interface carries the timestamp in the pointer value itself, so the pointer
        // is cast back to a number and never dereferenced.
        return static_cast<unsigned long>(
            reinterpret_cast<quintptr>(native->nativeResourceForScreen(QByteArrayLiteral("gettimestamp"), screen)));
    }
};

ServiceSlot<DisplayClock, ServerClock>& clockSlot() {
    static ServiceSlot<DisplayClock, ServerClock> current;
    return current;
}

}  // namespace

DisplayClock& displayClock() { return clockSlot().get(); }

DisplayClock* installDisplayClock(DisplayClock* clock) { return clockSlot().install(clock); }

namespace {

// Ends its loop once every window it watches is exposed; each exposure is painted on its way.
class ExposureWait final : public QObject {
public:
    ExposureWait(const QList<QWindow*>& windows, QEventLoop& loop) : loop_(loop) {
        for (QWindow* w : windows)
            if (w) {
                // Null windows are skipped, and QPointer turns a window deleted during the wait
                // into null.
                windows_.emplace_back(w);
                w->installEventFilter(this);
            }
    }
    bool allExposed() const {
        return std::all_of(windows_.begin(), windows_.end(),
                           [](const QPointer<QWindow>& w) { return !w || !w->isVisible() || w->isExposed(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The window handles its exposure (and paints) before the loop looks again.
        if (event->type() == QEvent::Expose) QMetaObject::invokeMethod(this, [this] {
            if (allExposed()) loop_.quit();
        }, Qt::QueuedConnection);
        // Returning false leaves the expose event for the window itself to handle.
        return false;
    }

private:
    QEventLoop& loop_;
    std::vector<QPointer<QWindow>> windows_;
};

}  // namespace

void paintWhenShown(const QList<QWindow*>& windows, int limitMs) {
    if (!QCoreApplication::instance()) return;
    // What the server has sent by now (a window hidden with the one restored) is read first.
    displayClock().now();
    const EventPass pass;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QEventLoop loop;
    ExposureWait wait(windows, loop);
    // When every window is already exposed, neither the loop nor the timer is started.
    if (wait.allExposed()) return;
    // The loop is the timer's context, so the timer cannot fire once the loop is destroyed on
    // return.
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    wakeForWaitingInput();
}

}  // namespace platform
