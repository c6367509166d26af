#include "display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <qpa/qplatformnativeinterface.h>

#include "service.h"

namespace platform {

bool preferX11ForShapedWindows() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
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
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return 0;
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!native || !screen) return 0;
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

}  // namespace platform
