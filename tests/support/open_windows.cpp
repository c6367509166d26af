/*
 * Names the application's top-level widgets by class and object name, and deletes them all at
 * once.
 */
#include "open_windows.h"

#include <QApplication>
#include <QWidget>

namespace testkit {

void closeAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
    // Delivers the queued deletions now instead of waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList openWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        names << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    return names;
}

}  // namespace testkit
