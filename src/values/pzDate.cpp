/*
 * Answers calendar questions about a year, month and day by handing them, cut to 16 bits, to the
 * static rules of pzDateTime. No result is cached, so a query after set works from the new fields
 * at once. The getCurrent functions put the same queries to a temporary date built from the local
 * clock, while serialize writes the stored fields at full width.
 */
#include "values/pzDate.h"

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "values/pzDateTime.h"

#include "values/pzLocalClock.h"

namespace Trelvin {
namespace {

// Values outside -32768 to 32767 wrap modulo 65536: year 67560 is computed as 2024, though mYear
// keeps 67560.
std::int16_t narrow(std::int32_t value) { return static_cast<std::int16_t>(value); }

} // namespace

pzDate::pzDate(std::int32_t year, std::int32_t month, std::int32_t day) : mYear(year), mMonth(month), mDay(day) {}

void pzDate::set(std::int32_t year, std::int32_t month, std::int32_t day) {
    mYear = year;
    mMonth = month;
    mDay = day;
}

bool pzDate::isLeapYear() const {
    return pzDateTime::isLeapYear(narrow(mYear));
}

std::int32_t pzDate::getWeekdayIndex() const {
    return pzDateTime::getWeekdayIndex(narrow(mYear), narrow(mMonth), narrow(mDay));
}

std::int32_t pzDate::getDayOfYear() const {
    return pzDateTime::getDayOfYear(narrow(mYear), narrow(mMonth), narrow(mDay));
}

std::int32_t pzDate::getWeekOfYear(std::int32_t weekStart) const {
    return pzDateTime::getWeekOfYear(narrow(mYear), narrow(mMonth), narrow(mDay), narrow(weekStart));
}

// The local calendar date of the clock that the retained model reads too, so that a
// moment fixed for tests holds for both generations.
pzDate pzDate::getCurrentDate() {
    // A single reading supplies all three fields, so they belong to the same moment.
    const pzLocalClockReading now = pzReadLocalClock();
    return pzDate(now.year, now.month, now.day);
}

// Each of these calls reads the clock anew; around midnight, parts fetched separately can come
// from different days, so take one getCurrentDate when they must agree.
std::int32_t pzDate::getCurrentYear() { return getCurrentDate().getYear(); }
std::int32_t pzDate::getCurrentMonth() { return getCurrentDate().getMonth(); }
std::int32_t pzDate::getCurrentDay() { return getCurrentDate().getDay(); }
std::int32_t pzDate::getCurrentDayOfYear() { return getCurrentDate().getDayOfYear(); }
std::int32_t pzDate::getCurrentWeekdayIndex() { return getCurrentDate().getWeekdayIndex(); }
std::int32_t pzDate::getCurrentWeekOfYear(std::int32_t weekStart) { return getCurrentDate().getWeekOfYear(weekStart); }

pzString pzDate::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                           const pzString& path) const {
    // Only a depth of exactly 0 yields the empty string; negative depths serialize in full.
    if (depth == 0)
        return pzString();
    const pzSerialize serializer(target, flags, indentLevel);
    pzStreamStringOut stream;
    serializer.addOpenClass(stream, path, "Source/Kernel/Essentials/Primitives/Sources/pzDate");
    if (serializer.doAddVariables()) {
        // The names are padded to six characters so that they line up in the output.
        serializer.addVariable(stream, L"tSInt", L"mYear ", mYear);
        serializer.addVariable(stream, L"tSInt", L"mMonth", mMonth);
        serializer.addVariable(stream, L"tSInt", L"mDay  ", mDay);
    }
    serializer.addCloseClass(stream);
    return stream.getString();
}

} // namespace Trelvin
