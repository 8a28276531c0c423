// The static calendar toolkit of pzDateTime: Julian day numbers, the two forms of a
// moment, leap years, month and quarter lengths, weekdays, weeks of the year, validity,
// 12-hour clock, two-digit years and the current local date.
#include "values/pzDateTime.h"

#include "base/pzMath.h"
#include "values/pzValueConversions.h"

#include "values/pzLocalClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using Components = pzDateTime::Components;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();   // 2^-52
constexpr double kStoredUnit = 1e-8;          // one millisecond in the stored form
constexpr double kStoredDay = 0.864;          // a whole day in the stored form

// Indexed from 1; entry 0 is 0.
constexpr std::array<std::int16_t, 13> kDaysBeforeMonthLeap = {0,   0,   31,  60,  91,  121, 152,
                                                               182, 213, 244, 274, 305, 335};
constexpr std::array<std::int16_t, 13> kDaysBeforeMonth = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr std::array<std::int16_t, 13> kDaysOfMonthLeap = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::int16_t, 13> kDaysOfMonth = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::int16_t, 5> kDaysOfQuarterLeap = {0, 91, 91, 92, 92};
constexpr std::array<std::int16_t, 5> kDaysOfQuarter = {0, 90, 91, 92, 92};

// A lookup outside the table answers 0 instead of reading beside it.
template <std::size_t N>
std::int16_t lookup(const std::array<std::int16_t, N>& table, std::int16_t index) {
    return (index >= 1 && static_cast<std::size_t>(index) < N) ? table[static_cast<std::size_t>(index)] : 0;
}

// Floor division, for the calendar formulas that round toward negative infinity.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Built-in division truncates, so -1 / 400 is 0, but the century terms of getJulianDays need
    // -1 there, which happens for January of year 0.
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

double integerPart(double value) { return Trelvin::pzMath::integ(value); }
double fractionPart(double value) { return Trelvin::pzMath::frac(value); }

std::int64_t componentMilliseconds(std::int64_t hour, std::int64_t minute, std::int64_t second,
                                   std::int64_t millisecond) {
    return hour * 3600000 + minute * 60000 + second * 1000 + millisecond;
}

// Offset of 1 January within its week (0: the first day of the week).
std::int32_t newYearOffset(std::int16_t year, std::int16_t weekStart) {
    const std::int32_t weekday = pzDateTime::getWeekdayIndex(year, 1, 1);
    // Renumbers the index to 1 Sunday through 7 Saturday, to match weekStart, then takes the
    // distance from the week start. 1 January 2024 is a Monday, index 2: with weekStart 2 the
    // offset is 0, with weekStart 1 it is 1.
    return ((weekday + 6) % 7 + 1 - weekStart + 7) % 7;
}

pzLocalClockReading now() { return pzReadLocalClock(); }

std::int16_t narrowShort(std::int64_t value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

// The Julian day number of the proleptic Gregorian calendar; a day or month out of range
// gives what the formula gives (31 February is early March).
std::int32_t pzDateTime::getJulianDays(std::int16_t year, std::int16_t month, std::int16_t day) {
    // January and February count as months of the year before, which puts the leap day at the end
    // of the shifted year. For 1 January 2000 the month is 14 and the year 1999, so a is 730134, b
    // is 428 and c is -13, and the result is 2451545.
    const std::int64_t shiftedMonth = (month > 2) ? month + 1 : month + 13;
    const std::int64_t shiftedYear = (month > 2) ? year : year - 1;
    const auto a = static_cast<std::int64_t>(std::floor(365.25 * static_cast<double>(shiftedYear)));
    // The excess over 30.6 keeps products meant to be whole, such as 153 for April, from being cut
    // to one less by rounding error.
    const auto b = static_cast<std::int64_t>(30.6001 * static_cast<double>(shiftedMonth));
    const std::int64_t c = floorDiv(shiftedYear, 400) - floorDiv(shiftedYear, 100) + 2;
    return static_cast<std::int32_t>(a + b + c + day + 1720995);
}

double pzDateTime::componentsToValue(const Components& components) {
    if (components.size() < static_cast<std::size_t>(kMaxNumOfComponents))
        return 0.0;
    // Month and day both 0 mean no date, whatever the year says; without this test a plain time
    // would get a day number from around year 0.
    const double date = (components[1] == 0 && components[2] == 0)
                            ? 0.0
                            : static_cast<double>(getJulianDays(components[0], components[1], components[2]));
    // Component 7, the time zone, does not enter the number. {2000, 1, 1, 12, 0, 0, 0, 0} gives
    // 2451545 + 0.432.
    const std::int64_t milliseconds = componentMilliseconds(components[3], components[4], components[5], components[6]);
    if (milliseconds == 0)
        return date;
    return date + static_cast<double>(milliseconds) * kStoredUnit;
}

void pzDateTime::valueToComponents(double value, Components& components) {
    if (components.size() < static_cast<std::size_t>(kMaxNumOfComponents))
        components.resize(static_cast<std::size_t>(kMaxNumOfComponents));
    std::fill(components.begin(), components.end(), std::int16_t{0});
    if (value > 1.0 + kEpsilon) {
        // Inverse of getJulianDays in whole numbers: 146097 is the number of days in 400 years,
        // 1461 in four. For 2451545, n is 68 and i is 99, the remaining l is 337 and k is 11,
        // which leads to 1 January 2000.
        std::int64_t l = static_cast<std::int64_t>(integerPart(value)) + 68569;
        const std::int64_t n = 4 * l / 146097;
        l = l - (146097 * n + 3) / 4;
        const std::int64_t i = 4000 * (l + 1) / 1461001;
        l = l - 1461 * i / 4 + 31;
        const std::int64_t k = 80 * l / 2447;
        components[2] = narrowShort(l - 2447 * k / 80);
        // k counts months from March as 1, so 11 and 12 are January and February; l then becomes 1
        // and moves the year on by one.
        l = k / 11;
        components[1] = narrowShort(k + 2 - 12 * l);
        components[0] = narrowShort(100 * (n - 49) + i + l);
    }
    if (fractionPart(value) <= kEpsilon && value >= 1.0 + kEpsilon)
        return;   // a date without a time
    std::int64_t seconds = 0;
    std::int64_t millisecond = 0;
    if (std::abs(value - 1.0) < kEpsilon) {
        seconds = 86400;   // the value 1.0 stands for 24:00:00
    } else {
        // At present-day day numbers the double is off by up to about 0.02 milliseconds; without
        // rounding, 12:00:00.000 could come out as 11:59:59.999.
        const std::int64_t total = Trelvin::pzMath::roundToLong(fractionPart(value) / kStoredUnit);
        seconds = total / 1000;
        millisecond = total % 1000;
    }
    const std::int64_t hour = seconds / 3600;
    const std::int64_t minute = (seconds - 3600 * hour) / 60;
    components[3] = narrowShort(hour);
    components[4] = narrowShort(minute);
    components[5] = narrowShort(seconds - 3600 * hour - 60 * minute);
    components[6] = narrowShort(millisecond);
}

double pzDateTime::toDecimal(double value) {
    // The day number is the same in both forms; noon is 0.432 as stored and 0.432 / 0.864 = 0.5 as
    // a decimal.
    return integerPart(value) + fractionPart(value) / kStoredDay;
}

double pzDateTime::fromDecimal(double decimal) {
    return integerPart(decimal) + fractionPart(decimal) * kStoredDay;
}

bool pzDateTime::hasDateComponent(double value) {
    return value > 1.0 + kEpsilon;
}

bool pzDateTime::hasTimeComponent(double value) {
    // Values up to 1.0 are times without a date, so 0.0 counts as midnight, while a whole day
    // number above that has no time.
    return fractionPart(value) > kEpsilon || value < 1.0 + kEpsilon;
}

bool pzDateTime::hasDateComponent(const Components& components) {
    return components.size() >= 3 && (components[1] != 0 || components[2] != 0);
}

bool pzDateTime::hasTimeComponent(const Components& components) {
    return components.size() >= 7 &&
           (components[3] != 0 || components[4] != 0 || components[5] != 0 || components[6] != 0);
}

bool pzDateTime::isEqual(const Components& a, const Components& b) {
    const auto count = static_cast<std::size_t>(kMaxNumOfComponents);
    // A short vector equals nothing, not even itself.
    if (a.size() < count || b.size() < count)
        return false;
    return std::equal(a.begin(), a.begin() + kMaxNumOfComponents, b.begin());
}

bool pzDateTime::isLeapYear(std::int16_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int16_t pzDateTime::getDaysOfMonth(std::int16_t year, std::int16_t month) {
    return lookup(isLeapYear(year) ? kDaysOfMonthLeap : kDaysOfMonth, month);
}

std::int16_t pzDateTime::getDaysOfQuarter(std::int16_t year, std::int16_t quarter) {
    return lookup(isLeapYear(year) ? kDaysOfQuarterLeap : kDaysOfQuarter, quarter);
}

std::int16_t pzDateTime::getDayOfYear(std::int16_t year, std::int16_t month, std::int16_t day) {
    // 1 March 2024 is 60 + 1 = 61. A month outside 1 to 12 adds nothing, so the day comes back
    // unchanged.
    return narrowShort(lookup(isLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth, month) + day);
}

// 0 Saturday, 1 Sunday ... 6 Friday.
std::int16_t pzDateTime::getWeekdayIndex(std::int16_t year, std::int16_t month, std::int16_t day) {
    std::int32_t y = year;
    std::int32_t m = month;
    // As in getJulianDays, January and February belong to the year before. 1 January 2000 gives 1
    // + 26 + 8 + 1999 + 499 - 19 + 4 + 2 = 2520, a multiple of 7, so the index is 0, a Saturday.
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    const std::int32_t sum = day + 2 * m + (3 * m + 3) / 5 + y + y / 4 - y / 100 + y / 400 + 2;
    return narrowShort(((sum % 7) + 7) % 7);
}

// A week belongs to the year that holds at least four of its days.
std::int16_t pzDateTime::getWeekOfYear(std::int16_t year, std::int16_t month, std::int16_t day,
                                       std::int16_t weekStart) {
    const std::int32_t dayOfYear = getDayOfYear(year, month, day);
    const std::int32_t offset = newYearOffset(year, weekStart);
    // With an offset below 4 the week of 1 January has at least four days in this year and becomes
    // week 1; otherwise it stays 0.
    std::int32_t week = (offset + dayOfYear - 1) / 7;
    if (offset < 4)
        ++week;
    // These days belong to the last week of the year before, and 32 - offset is the December day
    // on which that week starts. For 1 January 2021 with weekStart 2 the offset is 4, so the call
    // asks for 28 December 2020 and gets 53. A late December day does not yield 0, so the
    // recursion ends after one step.
    if (week == 0)
        return getWeekOfYear(narrowShort(year - 1), 12, narrowShort(32 - offset), weekStart);
    // 30 December 2024 with weekStart 2 counts as week 53, but 1 January 2025 has offset 2, so the
    // week belongs to the new year.
    if (week == 53 && newYearOffset(narrowShort(year + 1), weekStart) < 4)
        return 1;
    return narrowShort(week);
}

bool pzDateTime::isValidDate(std::int16_t year, std::int16_t month, std::int16_t day) {
    return year >= 0 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= getDaysOfMonth(year, month);
}

bool pzDateTime::isValidTime(std::int16_t hour, std::int16_t minute, std::int16_t second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

bool pzDateTime::isValid(const Components& components) {
    if (components.size() < static_cast<std::size_t>(kMaxNumOfComponents))
        return false;
    // A date is required, so a time alone is not valid. The time zone must lie within -1439 to
    // 1439 minutes.
    return isValidDate(components[0], components[1], components[2]) &&
           isValidTime(components[3], components[4], components[5]) && components[6] >= 0 &&
           components[6] <= 999 && components[7] > -1440 && components[7] < 1440;
}

std::int32_t pzDateTime::getSeconds(std::int16_t hour, std::int16_t minute, std::int16_t second) {
    return static_cast<std::int32_t>(std::int64_t{hour} * 3600 + minute * 60 + second);
}

std::int32_t pzDateTime::getMilliSeconds(std::int16_t hour, std::int16_t minute, std::int16_t second) {
    // The 32-bit result has room for about 596 hours.
    return static_cast<std::int32_t>(componentMilliseconds(hour, minute, second, 0));
}

std::int32_t pzDateTime::getMilliSeconds(std::int16_t hour, std::int16_t minute, std::int16_t second,
                                         std::int16_t millisecond) {
    return static_cast<std::int32_t>(componentMilliseconds(hour, minute, second, millisecond));
}

// Both days counted: two values on one day are 1 day apart.
std::int32_t pzDateTime::getNumOfDays(double value1, double value2) {
    return pzValueConversions::towardZero(integerPart(value2) + 1.0 - integerPart(value1));
}

// The whole days between the two days count in either direction, so a value2 on an
// earlier day than value1 gives a negative number of seconds.
double pzDateTime::getNumOfSeconds(double value1, double value2) {
    const std::int32_t days = getNumOfDays(value1, value2);
    // A stored fraction times 100000 is seconds, as 0.864 gives 86400. From 23:00 to 01:00 the
    // next day this is 3600 - 82800 = -79200; days is 2, so days - 1 adds 86400, which leaves
    // 7200.
    const double seconds = Trelvin::pzMath::round(fractionPart(value2) * 100000.0 - fractionPart(value1) * 100000.0);
    return seconds + static_cast<double>(days - 1) * 86400.0;
}

std::int16_t pzDateTime::toAMPM(std::int16_t hour) {
    // Hours outside 0 to 23 are wrapped first, so 24 becomes 12 and -1 becomes 11.
    const std::int32_t h = ((hour % 24) + 24) % 24;
    if (h == 0)
        return 12;
    return narrowShort(h > 12 ? h - 12 : h);
}

std::int16_t pzDateTime::fromAMPM(std::int16_t hour, std::int16_t flag) {
    if (flag == kAMFlag)
        return hour == 12 ? std::int16_t{0} : hour;
    // 12 PM stays 12, and hours already above 12 are not shifted again.
    if (flag == kPMFlag && hour < 12)
        return narrowShort(hour + 12);
    return hour;
}

std::int16_t pzDateTime::longToShortYear(std::int16_t year) {
    return narrowShort(year % 100);
}

// Two-digit years fall into the hundred years that end 30 years after the current one:
// in 2009, 0 to 39 are 2000 to 2039 and 40 to 99 are 1940 to 1999.
std::int16_t pzDateTime::shortToLongYear(std::int16_t year) {
    const std::int32_t current = getCurrentYear();
    const std::int32_t century = (current / 100) * 100;
    const std::int32_t inCentury = current % 100;
    // The result moves with the clock: 40 means 1940 in 2009 and 2040 in 2010.
    return narrowShort(year > inCentury + 30 ? century + year - 100 : century + year);
}

std::int16_t pzDateTime::getCurrentYear() { return now().year; }
std::int16_t pzDateTime::getCurrentMonth() { return now().month; }
std::int16_t pzDateTime::getCurrentDay() { return now().day; }

std::int16_t pzDateTime::getCurrentDayOfYear() {
    // One reading supplies all three numbers; separate calls of getCurrentYear, getCurrentMonth
    // and getCurrentDay could straddle midnight and mix two days.
    const pzLocalClockReading today = now();
    return getDayOfYear(today.year, today.month, today.day);
}

std::int16_t pzDateTime::getCurrentWeekdayIndex() {
    const pzLocalClockReading today = now();
    return getWeekdayIndex(today.year, today.month, today.day);
}

std::int16_t pzDateTime::getCurrentWeekOfYear() {
    const pzLocalClockReading today = now();
    // weekStart 1 counts weeks from Sunday, so the number can differ from the ISO week.
    return getWeekOfYear(today.year, today.month, today.day, 1);
}
