#pragma once
// The hidden command box: words typed into the unlocked read-out box that switch settings
// without a menu item.
#include <QString>

namespace tintforge {

enum class BoxWord {
    None,
    FontSmoothingKept,   // "sfson"
    FontSmoothingOff,    // "sfsoff"
    FontSmoothingOn,     // "sfsnow"
    EdgeMap,             // "edgemap"
    SaveAsOriginal,      // "plumbvectors"
    SaveAsCopy,          // "zephyrquokkawax"
    SwapDome,            // "swapdome"
};

// The word the box's whole text is, in any case; None for anything else, spaces included.
BoxWord boxWord(const QString& text);

// What the box answers after "swapdome": "Default Dome Down Buttons" or "Alternative Dome Down Buttons".
QString swapDomeAnswer(bool domeDownDefault);

}  // namespace tintforge
