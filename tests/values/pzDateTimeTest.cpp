/*
 * Tests pzDateTime in two groups: the static calendar arithmetic, and the objects that hold a
 * moment. Dates and weeks are compared row by row with numbers printed by a Python process, and
 * with fixed numbers at the edges. The object tests follow a moment between its two forms, eight
 * components or one number whose whole part is a Julian day, through adding time, comparing,
 * copying and formatting. Where an expected result depends on the present time, the test first
 * puts a FixedClock on the stack and then asks for "now".
 */
#include "values/pzDateTime.h"

#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"
#include "support/pzTestTools.h"
#include "values/pzFormatDateTime.h"

#include "macos/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Components = pzDateTime::Components;


// Fixes "now" for one test, so rules that depend on the current year are repeatable.
class FixedClock {
public:
    explicit FixedClock(short year) {
        const DateTimeRec moment{year, 6, 15, 12, 0, 0, 1};
        SetTimeForTesting(&moment);
    }
    // Making the null call in the destructor means it happens on each way out of the test body, an
    // early return included.
    ~FixedClock() { SetTimeForTesting(nullptr); }
    // A copy would bring a second destructor, whose null call could come while the first object's
    // test still relies on the fixed year.
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

// Returns by value what valueToComponents writes through its reference parameter, so a conversion
// can stand inside an EXPECT_EQ.
Components componentsOf(double value) {
    Components c;
    pzDateTime::valueToComponents(value, c);
    return c;
}

} // namespace

TEST(Calendar, JulianDaysOfKnownDates) {
    EXPECT_EQ(pzDateTime::getJulianDays(2000, 1, 1), 2451545);
    EXPECT_EQ(pzDateTime::getJulianDays(1970, 1, 1), 2440588);
    EXPECT_EQ(pzDateTime::getJulianDays(9999, 12, 31), 5373484);
    EXPECT_EQ(componentsOf(2451545.0), (Components{2000, 1, 1, 0, 0, 0, 0, 0}));
    // A day past the end of the month is carried over, not rejected: February 2009 has 28 days, so
    // day 31 lies three days beyond it, on 3 March.
    EXPECT_EQ(pzDateTime::getJulianDays(2009, 2, 31), pzDateTime::getJulianDays(2009, 3, 3));
}

// Every day from 1901 to 2150 against Python's calendar: the day number, the way back to
// the date, the weekday and the ISO week.
TEST(Calendar, AgreesWithPythonForEveryDayOf250Years) {
    // Adding 1721425 turns Python's ordinal into a Julian day: 1 January 2000 has ordinal 730120,
    // which gives 2451545. Each row prints six numbers in the order in which the loop below reads
    // them.
    const pztest::RunResult oracle = pztest::runPython(
        "import datetime\n"
        "d = datetime.date(1901, 1, 1)\n"
        "end = datetime.date(2150, 12, 31)\n"
        "out = []\n"
        "while d <= end:\n"
        "    iso = d.isocalendar()\n"
        "    out.append('%d %d %d %d %d %d' % (d.year, d.month, d.day, d.toordinal() + 1721425,\n"
        "               d.isoweekday(), iso[1]))\n"
        "    d += datetime.timedelta(days=1)\n"
        "print('\\n'.join(out))\n");
    // Stops here with Python's own output as the message; otherwise a failed run would show up
    // merely as a wrong row count.
    ASSERT_TRUE(oracle.ok()) << oracle.output;
    std::istringstream lines(oracle.output);
    int year = 0, month = 0, day = 0, julian = 0, isoWeekday = 0, isoWeek = 0, count = 0, failures = 0;
    while (lines >> year >> month >> day >> julian >> isoWeekday >> isoWeek) {
        ++count;
        const auto y = static_cast<std::int16_t>(year);
        const auto m = static_cast<std::int16_t>(month);
        const auto d = static_cast<std::int16_t>(day);
        // One row checks four functions together. The 2 given to getWeekOfYear starts the weeks on
        // Monday, which is what makes them comparable with ISO weeks.
        const bool same = pzDateTime::getJulianDays(y, m, d) == julian &&
                          componentsOf(julian) == (Components{y, m, d, 0, 0, 0, 0, 0}) &&
                          // ISO Monday 1 ... Sunday 7; the calendar's Saturday 0, Sunday 1 ... Friday 6
                          pzDateTime::getWeekdayIndex(y, m, d) == (isoWeekday + 1) % 7 &&
                          pzDateTime::getWeekOfYear(y, m, d, 2) == isoWeek;
        // Each differing day raises the total, but just the first five are named, so a systematic
        // error does not print thousands of lines.
        if (!same && ++failures <= 5)
            ADD_FAILURE() << year << "-" << month << "-" << day;
    }
    // The read loop ends quietly at the first row it cannot parse, so zero failures proves nothing
    // without this count: 250 years of 365 days plus 61 leap days, 2100 not being a leap year.
    EXPECT_EQ(count, 91311);
    EXPECT_EQ(failures, 0);
}

// Weeks that start on any day: a week belongs to the year that holds at least four of its
// days, counted by an independent Python version of that rule (which, for weeks from
// Monday, is Python's own ISO week).
TEST(Calendar, WeeksOfEveryStartDayAgreeWithAnIndependentCount) {
    // Here s runs from 1 for Sunday to 7 for Saturday, while Python's weekday() puts Monday at 0,
    // so (s + 5) % 7 maps 1 to 6 and 2 to 0. The day three after a week's start is its fourth, and
    // the year of that day is the one that holds at least four days of the week.
    const pztest::RunResult oracle = pztest::runPython(
        "import datetime\n"
        "one = datetime.timedelta(days=1)\n"
        "def week(d, s):\n"
        "    first = (s + 5) % 7\n"
        "    start = lambda x: x - datetime.timedelta(days=(x.weekday() - first) % 7)\n"
        "    ws = start(d)\n"
        "    year = (ws + 3 * one).year\n"
        "    first_ws = start(datetime.date(year, 1, 1))\n"
        "    if (first_ws + 3 * one).year != year:\n"
        "        first_ws += 7 * one\n"
        "    return (ws - first_ws).days // 7 + 1\n"
        "d = datetime.date(1990, 1, 1)\n"
        "out = []\n"
        "while d <= datetime.date(2030, 12, 31):\n"
        "    out.append(' '.join(str(v) for v in [d.year, d.month, d.day] + [week(d, s) for s in range(1, 8)]))\n"
        "    d += one\n"
        "print('\\n'.join(out))\n");
    ASSERT_TRUE(oracle.ok()) << oracle.output;
    std::istringstream lines(oracle.output);
    int year = 0, month = 0, day = 0, count = 0, failures = 0;
    while (lines >> year >> month >> day) {
        ++count;
        for (std::int16_t start = 1; start <= 7; ++start) {
            int expected = 0;
            // Read before anything is compared, so that all seven numbers are consumed and the
            // next row starts at its year even after a mismatch.
            lines >> expected;
            const std::int16_t got = pzDateTime::getWeekOfYear(static_cast<std::int16_t>(year),
                                                               static_cast<std::int16_t>(month),
                                                               static_cast<std::int16_t>(day), start);
            if (got != expected && ++failures <= 5)
                ADD_FAILURE() << year << "-" << month << "-" << day << " from day " << start << ": " << got
                              << " instead of " << expected;
        }
    }
    // 41 years of 365 days plus 10 leap days. The failures below count single week numbers, seven
    // to a day, not days.
    EXPECT_EQ(count, 14975);
    EXPECT_EQ(failures, 0);
}

TEST(Calendar, WeeksFromSundayAndAtTheTurnOfTheYear) {
    EXPECT_EQ(pzDateTime::getWeekOfYear(2009, 12, 31, 2), 53);
    EXPECT_EQ(pzDateTime::getWeekOfYear(2010, 1, 3, 2), 53);
    EXPECT_EQ(pzDateTime::getWeekOfYear(2010, 1, 4, 2), 1);
    EXPECT_EQ(pzDateTime::getWeekOfYear(2012, 12, 31, 2), 1);
    // 1 January 2009 was a Thursday. Its week from Sunday has four days in 2008 and three in 2009,
    // so it is still week 53 of the old year, and week 1 starts on 4 January.
    EXPECT_EQ(pzDateTime::getWeekOfYear(2009, 1, 1, 1), 53);
    EXPECT_EQ(pzDateTime::getWeekOfYear(2009, 1, 4, 1), 1);
    EXPECT_EQ(pzDateTime::getWeekdayIndex(2000, 1, 1), 0);   // Saturday
    EXPECT_EQ(pzDateTime::getWeekdayIndex(2000, 1, 3), 2);   // Monday
}

TEST(Calendar, TablesAndValidity) {
    EXPECT_FALSE(pzDateTime::isValidDate(1900, 2, 29));
    EXPECT_TRUE(pzDateTime::isValidDate(2000, 2, 29));
    EXPECT_FALSE(pzDateTime::isValidDate(-1, 1, 1));
    EXPECT_FALSE(pzDateTime::isValidDate(10000, 1, 1));
    EXPECT_EQ(pzDateTime::getDaysOfMonth(2000, 2), 29);
    EXPECT_EQ(pzDateTime::getDaysOfMonth(1900, 2), 28);
    EXPECT_EQ(pzDateTime::getDaysOfMonth(2000, 13), 0);   // outside the table: 0, no stray read
    EXPECT_EQ(pzDateTime::getDaysOfMonth(2000, 0), 0);
    // 31 + 29 + 31 days; in 2001 February gives one less. A quarter outside 1 to 4 gives 0, like a
    // month outside the table.
    EXPECT_EQ(pzDateTime::getDaysOfQuarter(2000, 1), 91);
    EXPECT_EQ(pzDateTime::getDaysOfQuarter(2001, 1), 90);
    EXPECT_EQ(pzDateTime::getDaysOfQuarter(2001, 5), 0);
    EXPECT_EQ(pzDateTime::getDayOfYear(2000, 12, 31), 366);
    EXPECT_TRUE(pzDateTime::isValidTime(23, 59, 59));
    EXPECT_FALSE(pzDateTime::isValidTime(24, 0, 0));
    // The last field accepts -1439 but not 1440, the number of minutes in a full day.
    EXPECT_TRUE(pzDateTime::isValid(Components{2009, 5, 10, 14, 30, 0, 999, -1439}));
    EXPECT_FALSE(pzDateTime::isValid(Components{2009, 5, 10, 14, 30, 0, 0, 1440}));
    // A time without a date is not valid as a whole, although valueToComponents produces just such
    // components for values below 1.
    EXPECT_FALSE(pzDateTime::isValid(Components{0, 0, 0, 14, 30, 0, 0, 0}));
}

TEST(Calendar, StoredAndDecimalForms) {
    // The fraction of a stored value is seconds divided by 100000, so noon, 43200 seconds, is .432
    // and a full day would be .864. The decimal form uses fractions of a day instead: .432 / .864
    // = .5.
    EXPECT_DOUBLE_EQ(pzDateTime::componentsToValue(Components{2000, 1, 1, 12, 0, 0, 0, 0}), 2451545.432);
    EXPECT_DOUBLE_EQ(pzDateTime::toDecimal(2451545.432), 2451545.5);
    EXPECT_NEAR(pzDateTime::fromDecimal(2451545.5), 2451545.432, 1e-9);
    // 0.5 stands for 50000 seconds, which is 13:53:20, and not for noon. The value 1.0 still
    // counts as a time without a date and reads as 24:00:00.
    EXPECT_EQ(componentsOf(0.5), (Components{0, 0, 0, 13, 53, 20, 0, 0}));
    EXPECT_EQ(componentsOf(1.0), (Components{0, 0, 0, 24, 0, 0, 0, 0}));
    EXPECT_EQ(componentsOf(2451545.018), (Components{2000, 1, 1, 0, 30, 0, 0, 0}));
    EXPECT_TRUE(pzDateTime::hasTimeComponent(0.0));
    EXPECT_FALSE(pzDateTime::hasDateComponent(1.0));
    EXPECT_TRUE(pzDateTime::hasDateComponent(2451545.0));
    EXPECT_FALSE(pzDateTime::hasTimeComponent(2451545.0));
}

TEST(Calendar, ClockAndDurations) {
    EXPECT_EQ(pzDateTime::toAMPM(0), 12);
    EXPECT_EQ(pzDateTime::toAMPM(13), 1);
    EXPECT_EQ(pzDateTime::toAMPM(24), 12);
    EXPECT_EQ(pzDateTime::toAMPM(12), 12);
    EXPECT_EQ(pzDateTime::fromAMPM(12, pzDateTime::kAMFlag), 0);
    EXPECT_EQ(pzDateTime::fromAMPM(12, pzDateTime::kPMFlag), 12);
    EXPECT_EQ(pzDateTime::fromAMPM(2, pzDateTime::kPMFlag), 14);
    // A flag that is neither of the two constants leaves the hour as it is.
    EXPECT_EQ(pzDateTime::fromAMPM(2, 7), 2);
    // The fractions differ by 0.6, or 60000 seconds, which is less than a day, and the result is
    // still 1.
    EXPECT_EQ(pzDateTime::getNumOfDays(2451545.1, 2451545.7), 1);
    EXPECT_DOUBLE_EQ(pzDateTime::getNumOfSeconds(2451545.1, 2451546.1), 86400.0);
    EXPECT_DOUBLE_EQ(pzDateTime::getNumOfSeconds(2451545.0, 2451545.036), 3600.0);
    // A later first value: the whole days count backwards too.
    EXPECT_DOUBLE_EQ(pzDateTime::getNumOfSeconds(2451546.1, 2451545.1), -86400.0);
    EXPECT_EQ(pzDateTime::getMilliSeconds(1, 2, 3, 4), 3723004);
    EXPECT_EQ(pzDateTime::getSeconds(1, 2, 3), 3723);
    EXPECT_EQ(pzDateTime::longToShortYear(2009), 9);
}

TEST(Calendar, TwoDigitYearsFollowTheCurrentCentury) {
    const FixedClock clock(2009);
    EXPECT_EQ(pzDateTime::shortToLongYear(0), 2000);
    // With the clock in 2009 the change of century lies between 39 and 40; another fixed year may
    // move it.
    EXPECT_EQ(pzDateTime::shortToLongYear(39), 2039);
    EXPECT_EQ(pzDateTime::shortToLongYear(40), 1940);
    EXPECT_EQ(pzDateTime::shortToLongYear(99), 1999);
    EXPECT_EQ(pzDateTime::getCurrentYear(), 2009);
    EXPECT_EQ(pzDateTime::getCurrentDayOfYear(), 166);
    EXPECT_EQ(pzDateTime::getCurrentWeekdayIndex(), 2);   // 15 June 2009 was a Monday
}

TEST(DateTimeValue, OneRepresentationIsComputedFromTheOther) {
    pzDateTime date;
    date.setDate(2009, 5, 10);
    EXPECT_EQ(date.toString(), L"2009 5 10 0 0 0 0 0");
    EXPECT_DOUBLE_EQ(date.getValue(), 2454962.0);

    pzDateTime value;
    value.setValue(2454962.0);
    // An object set from a number prints that number, here with six significant digits, while one
    // set from a date prints its eight components.
    EXPECT_EQ(value.toString(), L"2.45496e+06");
    EXPECT_EQ(value.getMonth(), 5);
    // The components have indexes 0 to 7; an index on either side gives 0 and raises no error.
    EXPECT_EQ(value.getNthComponent(8), 0);
    EXPECT_EQ(value.getNthComponent(-1), 0);

    pzDateTime time;
    time.setValue(1.0);
    EXPECT_TRUE(time.hasDateComponent());   // a held 1.0 counts as a date
    EXPECT_EQ(pzDateTime().toString(), L"");
}

TEST(DateTimeValue, AddTimeCarriesAcrossDays) {
    pzDateTime t(Components{2000, 1, 1, 0, 30, 0, 0, 0});
    t.addTime(-1, 0, 0, 0);
    Components c(8);
    t.getComponents(c);
    EXPECT_EQ(c, (Components{1999, 12, 31, 23, 30, 0, 0, 0}));

    pzDateTime u(2000, 1, 2);
    u.addTime(-24, 0, 0);
    EXPECT_EQ(u.getYear(), 2000);
    EXPECT_EQ(u.getDay(), 1);
    EXPECT_EQ(u.getHour(), 0);

    pzDateTime v(2000, 1, 1);
    // About 1388 days in total. The years 2000 to 2002 take 1096 of them, and the other 292 lead
    // into October 2003.
    v.addTime(32767, 32767, 32767, 32767);   // far beyond 32 bits of milliseconds
    EXPECT_EQ(v.getYear(), 2003);
    EXPECT_EQ(v.getMonth(), 10);
}

TEST(DateTimeValue, EqualityOfStateAndOfMoment) {
    pzDateTime a(2009, 5, 10);
    pzDateTime b(2454962.0);
    // The operator compares what is held, and one object holds components while the other holds a
    // number. isEqual compares the moment, whichever form it is in.
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.isEqual(b));
    EXPECT_TRUE(a.isEqual(2454962.0));
    pzDateTime c;
    c = a;
    EXPECT_TRUE(c == a);
    EXPECT_TRUE(c != b);
}

TEST(DateTimeValue, CopiesAndFormats) {
    pzFormatSettings settings;
    pzDateTime source(2009, 5, 10, 14, 30, 0);
    source.setDateTimeFormat(settings, L"|YYYY-MM-DD hh:mm|");
    EXPECT_EQ(source.toString(), L"2009-05-10 14:30");
    // The copy has a format of its own: the source changes to another one below, and the copy goes
    // on printing the first.
    pzDateTime copy(&source);
    EXPECT_EQ(copy.toString(), L"2009-05-10 14:30");
    source.setDateTimeFormat(settings, L"|Month|");
    EXPECT_EQ(source.toString(), L"May");
    EXPECT_EQ(copy.toString(), L"2009-05-10 14:30");
    copy.set(nullptr);
    EXPECT_FALSE(copy.hasFormat());
    EXPECT_EQ(copy.toString(), L"");

    const pzDateTime fromSettings(&settings);
    EXPECT_FALSE(fromSettings.hasFormat());
    EXPECT_FALSE(fromSettings.isError());
    EXPECT_EQ(pzDateTime(pzDateTime::kNow).getID(), pzPrimitive::kDateTime);
}

TEST(DateTimeValue, NowReadsTheClock) {
    const FixedClock clock(2009);
    // The clock has to be fixed before this line, because the constructor is what takes the time.
    pzDateTime now(pzDateTime::kNow);
    EXPECT_EQ(now.toString(), L"2009 6 15 12 0 0 0 0");
}
