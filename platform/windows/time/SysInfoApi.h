#pragma once

// Stand-in for the system's local time query the Windows back end makes: the calendar date
// and time of day of the current moment in the local time zone, from the C library's clock.

#include <cstdint>

using WORD = std::uint16_t;

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;          // 1 to 12
    WORD wDayOfWeek;      // 0 Sunday to 6 Saturday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

void GetLocalTime(SYSTEMTIME* time);

namespace wintime::host {
// Fixes the moment GetLocalTime answers, for repeatable tests; null goes back to the clock.
void SetLocalTimeForTesting(const SYSTEMTIME* fixed);
} // namespace wintime::host
