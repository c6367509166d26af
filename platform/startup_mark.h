#pragma once
// A line on standard error when the program's first window is shown, for measuring start-up;
// written only when the environment variable TINTFORGE_STARTUP_MARK is set.
#include <QByteArray>
#include <QString>

class QObject;

namespace platform {

inline constexpr char kStartupMarkVariable[] = "TINTFORGE_STARTUP_MARK";
// The line written, without its line end.
inline constexpr char kStartupMarkLine[] = "first window shown";

// Watches the application for its first exposed window when the variable is set; call once,
// after the application object exists. Writes through `write` (standard error when empty).
void markFirstWindowShown(QObject* application, void (*write)(const QByteArray&) = nullptr);

}  // namespace platform
