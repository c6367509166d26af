#pragma once
// Facts about the screen: size, twips per pixel, fonts, system colours.
#include <QColor>
#include <QSize>
#include <QStringList>

#include "platform/twips.h"

namespace platform {

enum class SystemColor { ButtonFace, ButtonShadow, Highlight3D, ActiveTitle, TitleText, AppWorkspace, WindowText };

class Screen {
public:
    virtual ~Screen() = default;
    virtual int twipsPerPixelX() const { return kTwipsPerPixel; }
    virtual int twipsPerPixelY() const { return kTwipsPerPixel; }
    // Size of the primary screen in pixels.
    virtual QSize sizePixels() const = 0;
    // Every screen font family, in any order.
    virtual QStringList fontFamilies() const = 0;
    virtual QColor systemColor(SystemColor which) const = 0;
};

Screen& screen();
// Installs a screen (nullptr restores the real one); returns the one it replaces.
Screen* installScreen(Screen* s);

}  // namespace platform
