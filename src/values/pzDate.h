#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// A plain calendar date of the newer kernel, with the calendar rules of the retained
// date-time value. No range is checked; nothing is reported or thrown.
class pzDate {
public:
    pzDate() = default;
    pzDate(std::int32_t year, std::int32_t month, std::int32_t day);

    void set(const pzDate& other) { *this = other; }
    void set(std::int32_t year, std::int32_t month, std::int32_t day);
    bool operator==(const pzDate& other) const = default;

    std::int32_t getYear() const { return mYear; }
    std::int32_t getMonth() const { return mMonth; }
    std::int32_t getDay() const { return mDay; }

    bool isLeapYear() const;
    std::int32_t getWeekdayIndex() const;   // 0 Saturday, 1 Sunday ... 6 Friday
    std::int32_t getDayOfYear() const;
    // weekStart 1 Sunday ... 7 Saturday; 2 gives ISO 8601 weeks.
    std::int32_t getWeekOfYear(std::int32_t weekStart) const;

    static pzDate getCurrentDate();
    static std::int32_t getCurrentYear();
    static std::int32_t getCurrentMonth();
    static std::int32_t getCurrentDay();
    static std::int32_t getCurrentDayOfYear();
    static std::int32_t getCurrentWeekdayIndex();
    static std::int32_t getCurrentWeekOfYear(std::int32_t weekStart);

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mYear = 0;
    std::int32_t mMonth = 0;
    std::int32_t mDay = 0;
};

} // namespace Trelvin
