/*
 * Holds the program's title and its three version numbers, which versionText joins with dots, each
 * in plain decimal without padding.
 */
#pragma once
#include <QString>

namespace tintforge {

inline const QString kProgramTitle = QStringLiteral("Tintforge");
inline constexpr int kVersionMajor = 4;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// "4.0.0"
inline QString versionText() {
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

}  // namespace tintforge
