/*
 * Colours the font swatch from fixed name lists and decides what a typed size does. fontSizeStep
 * turns the size box's text into a size to apply, a beep and a replacement text.
 */
#include "text_format_rules.h"

#include <QStringList>

#include "dialog_rules.h"
#include "platform/numeric.h"

namespace menuloom {

FontClass fontClass(const QString& name) {
    static const QStringList defaults{"Arial",        "Courier",  "Courier New", "Modern",          "MS Sans Serif",
                                      "MS Serif",     "Small Fonts", "Symbol",   "Times New Roman", "Wingdings"};
    static const QStringList popular{"Arial Narrow",   "Bookman Old Style", "Century Gothic", "Verdana",
                                     "Comic Sans MS",  "Garamond",          "Impact",         "Monotype Corsiva",
                                     "News Gothic",    "Rockwell",          "Tahoma"};
    if (defaults.contains(name, Qt::CaseSensitive)) return FontClass::WindowsDefault;
    if (popular.contains(name, Qt::CaseSensitive)) return FontClass::Popular;
    return FontClass::Unknown;
}

menufile::ColorValue fontClassColor(FontClass c) {
    switch (c) {
    case FontClass::WindowsDefault: return menufile::colorValue(0, 255, 0);
    case FontClass::Popular: return menufile::colorValue(255, 255, 0);
    case FontClass::Unknown: break;
    }
    return menufile::colorValue(255, 0, 0);
}

FontSizeStep fontSizeStep(const QString& text, double (*actualSize)(double)) {
    FontSizeStep step;
    const auto v = numberIn(text);
    // Text with no number, or a number not strictly between 0 and 73, applies nothing and resets
    // the box to "14".
    if (!v || !(*v > 0 && *v < 73)) {
        step.beep = true;
        step.newText = fontSizeList().at(kFallbackSizeEntry);
        return step;
    }
    step.apply = *v;
    const double taken = platform::roundHalfEven(actualSize ? actualSize(*v) : *v);
    // Example without actualSize: "12.5" rounds half to even to 12, so 12.5 is applied, the box
    // beeps and it shows "12". That new text then gives no beep, since 12 equals its own rounding.
    if (taken != *v) {
        step.beep = true;
        step.newText = QString::number(static_cast<int>(taken));
    }
    return step;
}

QStringList fontSizeList() {
    QStringList sizes;
    for (int k = 4; k <= 72; ++k) sizes << QString::number(k);
    return sizes;
}

}  // namespace menuloom
