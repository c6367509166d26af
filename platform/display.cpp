#include "display.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

bool preferX11ForShapedWindows() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

}  // namespace platform
