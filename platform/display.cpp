#include "display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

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

}  // namespace platform
