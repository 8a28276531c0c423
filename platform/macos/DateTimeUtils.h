#pragma once

// Stand-in for the Carbon date and time service: the local calendar date and time of
// the current moment, read from the C library's clock and time zone (localtime_r).

struct DateTimeRec {
    short year;       // four digits
    short month;      // 1 to 12
    short day;        // 1 to 31
    short hour;       // 0 to 23
    short minute;
    short second;
    short dayOfWeek;  // 1 Sunday to 7 Saturday
};

// Fills the record with the current local date and time.
void GetTime(DateTimeRec* dateTime);

// Not a Carbon call: fixes the moment that GetTime answers, so that tests of rules
// that depend on "now" (two-digit years, the current week) are repeatable.
// A null pointer returns to the system clock.
void SetTimeForTesting(const DateTimeRec* fixedTime);
