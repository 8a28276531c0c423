/*
 * Checks date-time axis scalings: the calendar unit chosen, the day numbers the axis values fall
 * on, and the error that ends an impossible set-up. Expected dates come from a Python process run
 * by julianDays, so the calendar arithmetic is compared with an independent one. dateTimeScaling
 * sends a script call and a data range through the setters and then setUp, and the tests read
 * limits, values or the error from the finished object. Some cases call single steps on a bare
 * scaling instead, and there the order of calls is up to the test.
 */
#include "pzAxisScalingFixture.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using pzaxistest::ScalingCall;
using pzaxistest::assignCall;
using pzaxistest::errorLocation;

namespace {
constexpr std::int16_t kDateTimeData = 3;

// Julian day numbers of ISO dates, computed by Python's datetime (ordinal + 1721425).
std::map<std::string, double> julianDays(const std::vector<std::string>& dates) {
    std::ostringstream code;
    code << "import datetime\nfor d in [";
    for (const std::string& d : dates)
        code << "'" << d << "',";
    code << "]:\n    print(d, datetime.date.fromisoformat(d).toordinal() + 1721425)\n";
    const pztest::RunResult r = pztest::runPython(code.str());
    // EXPECT is used because gtest's ASSERT macros need a function returning void. After a failed
    // run the map lacks dates, and the callers' at() then throws, which also fails the test.
    EXPECT_TRUE(r.ok()) << r.output;
    std::map<std::string, double> days;
    std::istringstream lines(r.output);
    std::string date;
    double day = 0;
    // A line pairs the ISO date with its number, such as 2009-05-10 with 733537 + 1721425 =
    // 2454962.
    while (lines >> date >> day)
        days[date] = day;
    return days;
}

std::unique_ptr<pzAxisScaling> dateTimeScaling(const ScalingCall& call, double minData, double maxData,
                                               bool hasTime = false, std::int32_t maxIntervals = 12) {
    // The cast selects the constructor taking user settings; a bare nullptr would fit the one
    // taking another scaling as well.
    auto s = std::make_unique<pzAxisScaling>(static_cast<const pzUserSettings*>(nullptr));
    assignCall(*s, call);
    s->setMaxNumOfMajorIntervals(maxIntervals);
    s->setHasDateComponents(true);
    s->setHasTimeComponents(hasTime);
    s->setMinDataUC(minData);
    s->setMaxDataUC(maxData);
    s->setMaxDC(500.0f);
    // Runs last, since it works from the counts, flags and data range set above.
    s->setUp(0, kDateTimeData);
    return s;
}

// Axis values count days, so an hour is a fraction of 1 and a minute is 1/1440.
constexpr double kHour = 1.0 / 24.0;
constexpr double kMinute = kHour / 60.0;
} // namespace

TEST(AxisScalingDateTime, AutomaticMajorUnits) {
    const auto d = julianDays({"2009-05-01", "2009-05-10", "1969-03-01", "2009-03-01"});
    auto days = dateTimeScaling({}, d.at("2009-05-01"), d.at("2009-05-10"));
    ASSERT_FALSE(days->isError());
    EXPECT_EQ(days->getMajorScalingBase(), pzAxisScaling::kDay);
    EXPECT_EQ(days->getMajorValueUC().front(), d.at("2009-05-01"));

    // Whole day numbers stand for midnight here, so adding 0.5 gives noon. Three hours in quarters
    // make exactly 12 intervals, the most that dateTimeScaling allows by default.
    const double noon = d.at("2009-05-10") + 0.5;
    auto quarterHours = dateTimeScaling({}, noon, noon + 3 * kHour, true);
    ASSERT_FALSE(quarterHours->isError());
    EXPECT_EQ(quarterHours->getMajorScalingBase(), pzAxisScaling::kMinute15);
    EXPECT_EQ(quarterHours->getNumOfMajorIntervals(), 12);

    // The data span 40 years. Steps of two would need at least 20 intervals, above the limit of
    // 12, while steps of five fit.
    auto years = dateTimeScaling({}, d.at("1969-03-01"), d.at("2009-03-01"));
    ASSERT_FALSE(years->isError());
    EXPECT_EQ(years->getMajorScalingBase(), pzAxisScaling::kYear);
    EXPECT_EQ(years->getYearIncrement(), 5);
}

TEST(AxisScalingDateTime, SingleInstantWidens) {
    const double day = julianDays({"2009-05-10"}).at("2009-05-10");
    struct Case { double at; bool barOrArea; double lo, hi; };
    // An instant between full hours gets the enclosing hours (14:37 gives 14:00 to 15:00). One on
    // a full hour gets an hour on both sides, or just the hour after it for a bar or area chart.
    // Midnight is taken as a plain date and gets a day on both sides.
    const Case cases[] = {
        {day + 14 * kHour + 37 * kMinute, false, day + 14 * kHour, day + 15 * kHour},
        {day + 14 * kHour, false, day + 13 * kHour, day + 15 * kHour},
        {day + 14 * kHour, true, day + 14 * kHour, day + 15 * kHour},
        {day, false, day - 1, day + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        pzAxisScaling s(static_cast<const pzUserSettings*>(nullptr));
        s.setIsBarOrAreaDateTimeChart(c.barOrArea);
        s.setMinDataUC(c.at);
        s.setMaxDataUC(c.at);
        s.findDefaultDateTimeScalingLimits();
        // 1e-7 of a day is about 9 milliseconds, ample for rounding in day numbers near 2.45
        // million.
        EXPECT_NEAR(s.getMinUC(), c.lo, 1e-7);
        EXPECT_NEAR(s.getMaxUC(), c.hi, 1e-7);
        EXPECT_TRUE(s.getHasPredefinedMinUC() && s.getHasPredefinedMaxUC());
        // The test never sets this flag, so the call itself has to find out whether the instant
        // has a time of day.
        EXPECT_EQ(s.getHasTimeComponents(), c.at != day);
    }
}

// A negative count in the script call selects a calendar unit: in these cases -1 gives years, -2
// quarters, -3 months and -5 days.
TEST(AxisScalingDateTime, CalendarSteps) {
    const auto d = julianDays({"2009-01-01", "2009-01-15", "2009-02-01", "2009-03-01", "2009-04-01", "2009-04-10",
                               "2009-04-30", "2009-05-01", "2008-01-01", "2008-04-01", "2008-12-31", "1970-01-01",
                               "1971-06-01", "1975-01-01", "2009-06-01"});
    // Months, with day minors: 1 Jan .. 1 May, the upper limit pulled back to 30 April.
    auto months = dateTimeScaling({pzAxisScaling::kLinear, {}, {}, -3, 0}, d.at("2009-01-15"), d.at("2009-04-10"));
    ASSERT_FALSE(months->isError());
    const std::vector<double> firsts{d.at("2009-01-01"), d.at("2009-02-01"), d.at("2009-03-01"), d.at("2009-04-01"),
                                     d.at("2009-05-01")};
    // The month starts enclose the data: 15 January goes back to 1 January, and 10 April goes on
    // to 1 May.
    EXPECT_EQ(months->getMajorValueUC(), firsts);
    EXPECT_EQ(months->getMaxUC(), d.at("2009-05-01"));
    auto monthsWithDays = dateTimeScaling({pzAxisScaling::kLinear, {}, {}, -3, -5}, d.at("2009-01-15"), d.at("2009-04-10"));
    ASSERT_FALSE(monthsWithDays->isError());
    EXPECT_EQ(monthsWithDays->getMaxUC(), d.at("2009-04-30"));

    // Day minors in January: 32 values from 1 January to 1 February, count 31.
    pzAxisScaling january(static_cast<const pzUserSettings*>(nullptr));
    assignCall(january, {pzAxisScaling::kLinear, {}, {}, -3, -5});
    january.setMinDataUC(d.at("2009-01-15"));
    january.setMaxDataUC(d.at("2009-04-10"));
    january.setMaxDC(100);
    // Units are found before values are filled, and majors before minors, because the runs of day
    // values lie between month starts.
    january.findMajorDateTimeScale();
    january.findMinorDateTimeScale();
    january.setUpMajorDateTimeScalingValues();
    january.setUpMinorDateTimeScalingValues();
    ASSERT_FALSE(january.isError());
    ASSERT_GE(january.getNumOfMinorDateTimeIntervals().size(), 1u);
    EXPECT_EQ(january.getNumOfMinorDateTimeIntervals()[0], 31);
    EXPECT_EQ(january.getMinorValueUC(0), d.at("2009-01-01"));
    EXPECT_EQ(january.getMinorValueUC(31), d.at("2009-02-01"));
    // January's run stores both of its ends, so 1 February stands at index 31 as its close and at
    // index 32 as the next opening. Code walking the minor values must step by the count plus one.
    EXPECT_EQ(january.getMinorValueUC(32), d.at("2009-02-01"));   // February starts again
    EXPECT_TRUE(january.doShiftMinorDateTimeLabels());

    // Quarters: after 2008-01-01 (a leap year) comes 2008-04-01.
    auto quarters = dateTimeScaling({pzAxisScaling::kLinear, {}, {}, -2, 0}, d.at("2008-01-01"), d.at("2008-12-31"));
    ASSERT_FALSE(quarters->isError());
    // This quarter has 31 + 29 + 31 = 91 days, so a step of fixed length would miss the date in
    // other years.
    EXPECT_EQ(quarters->getMajorValueUC(1), d.at("2008-04-01"));

    // Years 1971-2009 in fives from 1970.
    auto years = dateTimeScaling({pzAxisScaling::kLinear, {}, {}, -1, 0}, d.at("1971-06-01"), d.at("2009-06-01"));
    ASSERT_FALSE(years->isError());
    EXPECT_EQ(years->getYearIncrement(), 5);
    EXPECT_EQ(years->getMajorValueUC(0), d.at("1970-01-01"));
    EXPECT_EQ(years->getMajorValueUC(1), d.at("1975-01-01"));
}

TEST(AxisScalingDateTime, UnitChecksAndBounds) {
    const auto d = julianDays({"2009-05-01", "2009-05-10", "2007-01-01", "2009-01-01"});
    // "day" over "second" is no pair an axis can show.
    auto bad = dateTimeScaling({pzAxisScaling::kLinear, {}, {}, -5, -18}, d.at("2009-05-01"), d.at("2009-05-10"));
    EXPECT_EQ(errorLocation(*bad), L"pzAxisScaling/verifyDateTimeScales/3");
    auto good = dateTimeScaling({pzAxisScaling::kLinear, {}, {}, -5, -6}, d.at("2009-05-01"), d.at("2009-05-10"));
    EXPECT_FALSE(good->isError());
    EXPECT_TRUE(good->hasMixedDateTimeScaling());
    // Second minors over two years stop at the bound of minor values.
    auto seconds = dateTimeScaling({pzAxisScaling::kLinear, {}, {}, 0, -18}, d.at("2007-01-01"), d.at("2009-01-01"), true);
    // The two years hold 731 * 86400 = 63158400 seconds, so filling breaks off with an error. The
    // values made up to then remain and are counted.
    EXPECT_EQ(errorLocation(*seconds), L"pzAxisScaling/setUpMinorDateTimeScalingValues/18");
    EXPECT_EQ(seconds->getNumOfMinorValues(), 4999);

    // Searches end: an even division with a negative count, a year search without room.
    pzAxisScaling even(static_cast<const pzUserSettings*>(nullptr));
    even.setMinDataUC(10);
    even.setMaxDataUC(20);
    even.setNumOfMajorIntervals(-3);
    even.setUpMajorDateTimeScalingValues();
    EXPECT_EQ(errorLocation(even), L"pzAxisScaling/setUpMajorDateTimeScalingValues/18");
    pzAxisScaling noRoom(static_cast<const pzUserSettings*>(nullptr));
    // With no interval allowed, no increment can fit 1970 to 2009, so the search has to stop by
    // itself.
    noRoom.setMaxNumOfMajorIntervals(0);
    noRoom.findYearIncrement(1970, 2009);
    EXPECT_EQ(errorLocation(noRoom), L"pzAxisScaling/findYearIncrement/1");
}

TEST(AxisScalingDateTime, RandomUnitsEndInValuesOrTheirError) {
    // The fixed seed repeats the same cases on each run with a given standard library, so the
    // traced index is enough to find a failing one again.
    std::mt19937 random(2009);
    std::uniform_real_distribution<double> day(2400000.0, 2500000.0), span(0.0, 4000.0);
    std::uniform_int_distribution<int> unit(-20, 6), maxIntervals(-2, 40);
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        const double lo = day(random);
        // Every fifth case is a single instant. Of the rest, those with i divisible by three span
        // at most 4 days and the others up to 4000, so both clock and calendar units come into
        // play.
        const double hi = lo + (i % 5 == 0 ? 0.0 : span(random) / (i % 3 == 0 ? 1000.0 : 1.0));
        ScalingCall call{pzAxisScaling::kLinear, {}, {}, static_cast<std::int16_t>(unit(random)),
                         static_cast<std::int16_t>(unit(random))};
        auto s = dateTimeScaling(call, lo, hi, i % 2 == 0, maxIntervals(random));
        // An error is an accepted end, as many random unit pairs cannot be shown. What may not
        // happen is a success without values or with an unusable factor.
        if (s->isError())
            continue;
        EXPECT_GE(s->getNumOfMajorValues(), 1);
        EXPECT_TRUE(std::isfinite(s->getFactor()));
    }
}
