#pragma once
#include <QString>

namespace tintforge {

// True when the file's first line is an effects settings header: an optional "Original "
// (any letter case), then the program title and " Effects Setting File - ".
bool isEffectsSettingsHeader(const QString& path);

}  // namespace tintforge
