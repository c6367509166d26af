/*
 * Maps the whole text of the command box to one of seven fixed words by comparing it in lower case
 * against a table, and phrases the box's answer to the dome swap word.
 */
#include "command_box.h"

#include <array>
#include <utility>

namespace tintforge {

BoxWord boxWord(const QString& text) {
    static const std::array<std::pair<const char*, BoxWord>, 7> words{{
        {"sfson", BoxWord::FontSmoothingKept},
        {"sfsoff", BoxWord::FontSmoothingOff},
        {"sfsnow", BoxWord::FontSmoothingOn},
        {"edgemap", BoxWord::EdgeMap},
        {"plumbvectors", BoxWord::SaveAsOriginal},
        {"zephyrquokkawax", BoxWord::SaveAsCopy},
        {"swapdome", BoxWord::SwapDome},
    }};
    // "SFSon" matches like "sfson", but spaces are not trimmed, so " sfson" gives None.
    const QString lower = text.toLower();
    for (const auto& [word, meaning] : words)
        if (lower == QLatin1String(word)) return meaning;
    return BoxWord::None;
}

QString swapDomeAnswer(bool domeDownDefault) {
    return (domeDownDefault ? QStringLiteral("Default") : QStringLiteral("Alternative")) +
           QStringLiteral(" Dome Down Buttons");
}

}  // namespace tintforge
