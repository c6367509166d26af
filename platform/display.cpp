#include "display.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void preferX11ForShapedWindows() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
    qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace platform
