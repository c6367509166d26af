// The clock and date labels' texts.
#include <gtest/gtest.h>

#include "menufile/clock_text.h"
#include "support/qt_printers.h"

using namespace menufile;

// Medium time: twelve-hour hours and minutes, two digits each, and the AM/PM designator.
TEST(ClockText, MediumTimeIsTwelveHourHoursAndMinutesWithTheDesignator) {
    // Each case must give the same text under the C locale and US English, so the time format is
    // fixed rather than taken from the locale: 0:30 gives 12 AM, noon gives 12 PM, and 11:59:59
    // stays 11:59 because seconds are dropped, not rounded.
    struct Case {
        QTime time;
        const char* text;
    };
    const Case cases[] = {
        {QTime(17, 4, 23), "05:04 PM"}, {QTime(0, 30), "12:30 AM"}, {QTime(12, 0), "12:00 PM"},
        {QTime(9, 5, 59), "09:05 AM"},  {QTime(23, 59), "11:59 PM"}, {QTime(11, 59, 59), "11:59 AM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timeText(c.time, QLocale::c()), QString(c.text));
        EXPECT_EQ(timeText(c.time, QLocale(QLocale::English, QLocale::UnitedStates)), QString(c.text));
    }
}

// Unlike the time, the date follows the locale passed in: 7 March 2024 is unpadded and month first
// in US English, but zero-padded and day first in German.
TEST(ClockText, ShortDateIsTheLocalesShortDate) {
    EXPECT_EQ(dateText(QDate(2024, 3, 7), QLocale(QLocale::English, QLocale::UnitedStates)), QString("3/7/24"));
    EXPECT_EQ(dateText(QDate(2024, 3, 7), QLocale(QLocale::German, QLocale::Germany)), QString("07.03.24"));
}
