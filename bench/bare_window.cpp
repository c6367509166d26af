// The start-up yardstick: a bare Qt Widgets program that shows one empty window.
#include <QApplication>
#include <QWidget>

#include "platform/startup_mark.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::markFirstWindowShown(&app);
    QWidget window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
