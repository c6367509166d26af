#pragma once
// The clock and date labels' texts in the system's medium time and short date formats.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace menufile {

// Medium time: hours of the twelve-hour clock and minutes, two digits each, then the locale's
// AM or PM designator ("05:04 PM").
QString timeText(const QTime& time, const QLocale& locale = QLocale::system());
QString dateText(const QDate& date, const QLocale& locale = QLocale::system());

}  // namespace menufile
