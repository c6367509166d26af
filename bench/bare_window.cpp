// The start-up yardstick: a bare Qt Widgets program that shows one empty window. With the
// argument "text" the window is a label of one line, which needs the font system as every
// window with text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "platform/startup_mark.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::markFirstWindowShown(&app);
    const bool text = app.arguments().value(1) == QLatin1String("text");
    QLabel label(QStringLiteral("Start"));
    QWidget bare;
    QWidget& window = text ? label : bare;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
