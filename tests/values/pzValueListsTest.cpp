/*
 * Checks that point lists and date-time lists keep their own data when their sources change or
 * disappear, and that dates and times follow the calendar and a replaceable clock. The ownership
 * tests build a list, copy or set it from another, then clear or destroy the source before reading
 * the result. The clock test fixes one moment, reads date, time and week from it, and takes the
 * moment away again before comparing.
 */
#include "values/pzDate.h"
#include "values/pzDateTimeArray.h"
#include "values/pzPointArray2DOLD.h"
#include "values/pzTime.h"

#include "settings/pzFormatSettings.h"

#include "macos/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The point list leaves its kind to a derived class; this one gives it a minimal one.
class PointList : public pzPointArray2DOLD {
public:
    using pzPointArray2DOLD::pzPointArray2DOLD;
    // These overrides only make the class complete enough to create objects. Apart from the item
    // count, which passes on the real number of points, they return fixed values, and the tests
    // below use the inherited point handling.
    std::int16_t getID() const override { return pzPrimitive::kUnknown; }
    std::int32_t getNumOfItems() const override { return getNumOfPoints(); }
    std::wstring toString() const override { return {}; }
    std::int16_t toShort() const override { return 0; }
    std::int32_t toLong() const override { return 0; }
    float toFloat() const override { return 0; }
    double toDouble() const override { return 0; }
    std::wstring toStringNth(std::int32_t) const override { return {}; }
    std::int16_t toShortNth(std::int32_t) const override { return 0; }
    std::int32_t toLongNth(std::int32_t) const override { return 0; }
    float toFloatNth(std::int32_t) const override { return 0; }
    double toDoubleNth(std::int32_t) const override { return 0; }
};

using Floats = std::vector<float>;

} // namespace

TEST(PointArray, ParallelSequences) {
    PointList points;
    EXPECT_EQ(points.getNumOfPoints(), 0);
    points.addPoint(1, 2);
    points.addPoint(3, 4);
    EXPECT_EQ(points.getNumOfPoints(), 2);
    EXPECT_EQ(points.getX(), (Floats{1, 3}));
    EXPECT_EQ(points.getY(), (Floats{2, 4}));

    PointList copy(&points);
    EXPECT_EQ(copy.getX(), (Floats{1, 3}));
    copy.set(Floats{5, 6, 7}, Floats{8, 9, 10});
    EXPECT_EQ(copy.getNumOfPoints(), 3);
    copy.set(Floats{}, Floats{});
    EXPECT_EQ(copy.getNumOfPoints(), 0);
    copy.set(&points);
    EXPECT_EQ(copy.getY(), (Floats{2, 4}));
    // A null source empties the list instead of leaving its old points.
    copy.set(static_cast<const pzPointArray2DOLD*>(nullptr));
    EXPECT_EQ(copy.getNumOfPoints(), 0);
    points.setDefaults();   // the base defaults leave the points in place
    EXPECT_EQ(points.getNumOfPoints(), 2);
    points.clear();
    EXPECT_EQ(points.getNumOfPoints(), 0);
}

TEST(DateTimeArray, OwnsCopiesOfItsElements) {
    pzDateTimeArray empty;
    EXPECT_EQ(empty.getNumOfItems(), 0);
    EXPECT_EQ(empty.toString(), L"");
    EXPECT_EQ(empty.toDouble(), 0.0);
    EXPECT_EQ(empty.getNthValue(0), nullptr);
    EXPECT_EQ(empty.toStringNth(0), L"");

    pzDateTimeArray a;
    a.addItem(pzDateTime::Components{2009, 5, 10, 0, 0, 0, 0, 0});
    a.addItem(2454963.0);
    // An element made from components prints its eight fields, while one made from a number prints
    // that number with six significant digits. 2454963 therefore becomes 2.45496e+06, the same
    // text that 2454962 would give.
    EXPECT_EQ(a.toString(), L"2009 5 10 0 0 0 0 0 2.45496e+06");
    EXPECT_EQ(a.getNthValue(-1), nullptr);
    EXPECT_EQ(a.getNthValue(2), nullptr);
    EXPECT_EQ(a.getID(), pzPrimitive::kDateTimeArray);

    auto item = std::make_unique<pzDateTime>(2000, 1, 1);
    a.addItem(item.get());
    // The item is destroyed before the list is read, so the list must hold a copy and not the
    // pointer it was given.
    item.reset();
    EXPECT_EQ(a.toStringNth(2), L"2000 1 1 0 0 0 0 0");

    // The copy must survive both the end of its direct source and the clearing of the list that
    // source was made from. Sharing the elements by plain pointers would fail here.
    auto source = std::make_unique<pzDateTimeArray>(a);
    const pzDateTimeArray copy(*source);
    source.reset();
    EXPECT_EQ(copy.getNumOfValues(), 3);
    a.clear();
    EXPECT_EQ(copy.getNumOfValues(), 3);
}

TEST(DateTimeArray, FormattersBelongToTheElements) {
    pzFormatSettings settings;
    pzDateTime formatted(2009, 5, 10);
    // The format is set before the element is added, so the list's copy takes the formatter along
    // and prints 10.05.2009.
    formatted.setDateTimeFormat(settings, L"|DD.MM.YYYY|");
    pzDateTimeArray a;
    a.addItem(&formatted);
    a.setNumberFormat(settings, L"|f2|");   // the array's own formatter takes no part
    EXPECT_EQ(a.toString(), L"10.05.2009");

    pzDateTimeArray b;
    b.setNumberFormat(settings, L"|f1|");
    pzDateTimeArray plain;
    plain.addItem(1.0);
    b.set(&plain);
    EXPECT_TRUE(b.hasFormat());   // a source without a formatter leaves this one's
    EXPECT_EQ(b.getNumOfValues(), 1);
    // Null is stronger than an empty or unformatted source: it removes the formatter as well as
    // the values.
    b.set(nullptr);
    EXPECT_FALSE(b.hasFormat());
    EXPECT_EQ(b.getNumOfValues(), 0);
}

TEST(NewerDateAndTime, CalendarRules) {
    // 1 January 2000 was a Saturday, so the weekday index counts from Saturday as 0.
    EXPECT_EQ(Trelvin::pzDate(2000, 1, 1).getWeekdayIndex(), 0);
    // Both results agree with ISO weeks, which belong to the year holding most of their days. The
    // week of Thursday, 31 December 2009 has four days in 2009 and is its week 53; Monday, 31
    // December 2012 opens week 1 of 2013.
    EXPECT_EQ(Trelvin::pzDate(2009, 12, 31).getWeekOfYear(2), 53);
    EXPECT_EQ(Trelvin::pzDate(2012, 12, 31).getWeekOfYear(2), 1);
    // A century year is a leap year only if 400 divides it, so 2000 has 366 days and 1900 has 365.
    EXPECT_EQ(Trelvin::pzDate(2000, 12, 31).getDayOfYear(), 366);
    EXPECT_EQ(Trelvin::pzDate(1900, 12, 31).getDayOfYear(), 365);
    EXPECT_FALSE(Trelvin::pzDate(1900, 2, 29).isLeapYear());
    EXPECT_TRUE(Trelvin::pzDate(2000, 1, 1).isLeapYear());
    Trelvin::pzDate d;
    d.set(2009, 5, 10);
    EXPECT_EQ(d, Trelvin::pzDate(2009, 5, 10));
    // The two times differ by one millisecond, so the comparison must reach down to the last
    // field.
    EXPECT_TRUE(Trelvin::pzTime(1, 2, 3, 4) != Trelvin::pzTime(1, 2, 3, 5));
    Trelvin::pzTime t;
    t.set(Trelvin::pzTime(1, 2, 3, 4));
    EXPECT_EQ(t.getMilliSecond(), 4);
}

TEST(NewerDateAndTime, NowComesFromTheSharedClock) {
    // The last field is the day of the week, counted from 1 for Sunday; 15 June 2009 was a Monday,
    // hence 2.
    const DateTimeRec moment{2009, 6, 15, 12, 34, 56, 2};
    SetTimeForTesting(&moment);
    const Trelvin::pzDate today = Trelvin::pzDate::getCurrentDate();
    const Trelvin::pzTime now = Trelvin::pzTime::getCurrentTime();
    const std::int32_t week = Trelvin::pzDate::getCurrentWeekOfYear(2);
    // The pointer is withdrawn before the checks and before the local moment ends, so neither a
    // failed check nor a later test meets it.
    SetTimeForTesting(nullptr);
    EXPECT_EQ(today, Trelvin::pzDate(2009, 6, 15));
    // The fixed moment has no field below the second, so the milliseconds come out as 0.
    EXPECT_EQ(now, Trelvin::pzTime(12, 34, 56, 0));
    EXPECT_EQ(week, 25);
}

TEST(NewerDateAndTime, SerializeWritesTheFieldsAndNothingAtDepthZero) {
    const Trelvin::pzDate date(2009, 5, 10);
    const Trelvin::pzTime time(14, 30, 15, 500);
    // The calls that give no text pass 0 as the third argument; those below pass 1 and get the
    // fields.
    EXPECT_TRUE(date.serialize(2, 3, 0, 0, L"").isEmpty());
    EXPECT_TRUE(time.serialize(2, 3, 0, 0, L"").isEmpty());
    const std::wstring dateText = date.serialize(2, 1, 1, 0, L"").getWString();
    const std::wstring timeText = time.serialize(2, 1, 1, 0, L"").getWString();
    // The pieces are searched anywhere in the text, so their order and layout may change without
    // failing this test.
    for (const wchar_t* piece : {L"pzDate", L"mYear", L"2009", L"mMonth", L"mDay"})
        EXPECT_NE(dateText.find(piece), std::wstring::npos) << std::string(dateText.begin(), dateText.end());
    for (const wchar_t* piece : {L"pzTime", L"mHour", L"14", L"mMilliSecond", L"500"})
        EXPECT_NE(timeText.find(piece), std::wstring::npos) << std::string(timeText.begin(), timeText.end());
}
