// Brisvan, the menu player.
#include <QApplication>
#include <QPointer>

#include "frm_menu.h"
#include "platform/single_instance.h"
#include "player_start.h"

namespace {

// Shaped, self-placed windows need X11: under Wayland the player runs through XWayland.
void preferX11() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
    qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

int main(int argc, char** argv) {
    preferX11();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Brisvan"));
    const platform::SingleInstance instance(QStringLiteral("brisvan"));
    QPointer<brisvan::frmMenu> window = brisvan::startPlayer(app.arguments(), instance.isFirst());
    if (!window) return 0;
    QObject::connect(window, &brisvan::frmMenu::playerEnds, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    const int rc = app.exec();
    delete window.data();
    return rc;
}
