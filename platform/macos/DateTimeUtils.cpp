/*
 * Answers the local calendar time, either from the system clock or from a moment a test has fixed.
 * The fixed moment is looked at first on each call and stays in force until it is reset.
 */
#include "macos/DateTimeUtils.h"

#include <ctime>
#include <optional>

namespace {

// The moment fixed by a test, if any. One request runs at a time, so a plain
// variable is enough.
std::optional<DateTimeRec>& fixedMoment() {
    static std::optional<DateTimeRec> moment;
    return moment;
}

DateTimeRec fromBrokenDown(const std::tm& t) {
    DateTimeRec r{};
    // The C library counts years from 1900, months from 0 and weekdays from Sunday as 0: 124, 0
    // and 0 become 2024, 1 and 1.
    r.year = static_cast<short>(t.tm_year + 1900);
    r.month = static_cast<short>(t.tm_mon + 1);
    r.day = static_cast<short>(t.tm_mday);
    r.hour = static_cast<short>(t.tm_hour);
    r.minute = static_cast<short>(t.tm_min);
    r.second = static_cast<short>(t.tm_sec);
    r.dayOfWeek = static_cast<short>(t.tm_wday + 1);
    return r;
}

} // namespace

void GetTime(DateTimeRec* dateTime) {
    if (dateTime == nullptr)
        return;
    if (fixedMoment()) {
        *dateTime = *fixedMoment();
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm broken{};
    localtime_r(&now, &broken);
    *dateTime = fromBrokenDown(broken);
}

void SetTimeForTesting(const DateTimeRec* fixedTime) {
    if (fixedTime == nullptr)
        fixedMoment().reset();
    else
        fixedMoment() = *fixedTime;
}
