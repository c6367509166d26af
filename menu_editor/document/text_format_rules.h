#pragma once
// The rules of the text format row: how widely a font is available and what the size box does.
#include <QString>
#include <optional>

#include "menufile/menu_model.h"

namespace menuloom {

enum class FontClass { WindowsDefault, Popular, Unknown };
// Names compared exactly, letter case included.
FontClass fontClass(const QString& name);
// The swatch: green, yellow or red.
menufile::ColorValue fontClassColor(FontClass c);

// What a change of the size box does.
struct FontSizeStep {
    std::optional<double> apply;  // the size to give the accessory text (with an undo step)
    bool beep = false;
    std::optional<QString> newText;  // what the box then shows (which is a change again)
};
// actualSize: the size the font takes when asked for a size.
FontSizeStep fontSizeStep(const QString& text, double (*actualSize)(double) = nullptr);

// The size box's list, "4" to "72"; its eleventh entry ("14") is the one it falls back to.
QStringList fontSizeList();
inline constexpr int kFallbackSizeEntry = 10;

}  // namespace menuloom
