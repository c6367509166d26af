/*
 * Supplies the desktop Screen: the primary screen's size, Qt's font families, and system colours
 * taken from the application palette. The Screen is reached through a ServiceSlot, and
 * installScreen can put another Screen in its place.
 */
#include "screen.h"

#include "service.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace platform {
namespace {

class DesktopScreen final : public Screen {
public:
    QSize sizePixels() const override {
        // Falls back to 1024 by 768 when Qt reports no primary screen.
        if (auto* s = QGuiApplication::primaryScreen()) return s->size();
        return {1024, 768};
    }
    QStringList fontFamilies() const override { return QFontDatabase::families(); }
    QColor systemColor(SystemColor which) const override {
        const QPalette pal = QGuiApplication::palette();
        switch (which) {
        case SystemColor::ButtonFace: return pal.color(QPalette::Button);
        case SystemColor::ButtonShadow: return pal.color(QPalette::Dark);
        case SystemColor::Highlight3D: return pal.color(QPalette::Light);
        case SystemColor::ActiveTitle: return pal.color(QPalette::Highlight);
        case SystemColor::TitleText: return pal.color(QPalette::HighlightedText);
        case SystemColor::AppWorkspace: return pal.color(QPalette::Mid);
        case SystemColor::WindowText: return pal.color(QPalette::WindowText);
        }
        // Reached only by a value outside the enumerators, such as one made by a cast; gives an
        // invalid QColor.
        return {};
    }
};

ServiceSlot<Screen, DesktopScreen>& slot() {
    // A function-local static, so it is built on the first call from any function here.
    static ServiceSlot<Screen, DesktopScreen> current;
    return current;
}

}  // namespace

Screen& screen() { return slot().get(); }

Screen* installScreen(Screen* s) { return slot().install(s); }

}  // namespace platform
