/*
 * Gives two fakes their behaviour: a pump that counts every call but runs the application's
 * pending events only when runEvents is set and an application object exists, and a screen that
 * answers each system colour kind with a fixed colour.
 */
#include "fakes.h"

#include <QCoreApplication>

namespace platform::fakes {

void CountingEventPump::pump() {
    ++count;
    // The instance check lets a test count pumps without having created an application.
    if (runEvents && QCoreApplication::instance()) QCoreApplication::processEvents();
}

QColor FixedScreen::systemColor(SystemColor which) const {
    switch (which) {
    case SystemColor::ButtonFace: return QColor(0xC0, 0xC0, 0xC0);
    case SystemColor::ButtonShadow: return QColor(0x80, 0x80, 0x80);
    case SystemColor::Highlight3D: return QColor(0xFF, 0xFF, 0xFF);
    case SystemColor::ActiveTitle: return QColor(0x00, 0x00, 0x80);
    case SystemColor::TitleText: return QColor(0xFF, 0xFF, 0xFF);
    case SystemColor::AppWorkspace: return QColor(0x80, 0x80, 0x80);
    case SystemColor::WindowText: return QColor(0x00, 0x00, 0x00);
    }
    // A kind outside the listed cases gets an invalid QColor.
    return {};
}

}  // namespace platform::fakes
