/*
 * Reads and writes truth values as text. The words are matched first, and then the C locale parses
 * a number, so a comma decimal separator is rejected and "-1" reads as true.
 */
#include "truth_text.h"

#include <QLocale>
#include <cmath>

namespace platform {

std::optional<bool> readTruth(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // NaN and infinity parse but are rejected; " 0.0 " gives false and "2" gives true.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v != 0;
}

QString truthWord(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString truthNumber(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }

}  // namespace platform
