/*
 * Formats a time as "hh:mm AP" and a date in short format, both in the given locale.
 */
#include "clock_text.h"

namespace menufile {

QString timeText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, QStringLiteral("hh:mm AP"));
}

QString dateText(const QDate& date, const QLocale& locale) { return locale.toString(date, QLocale::ShortFormat); }

}  // namespace menufile
