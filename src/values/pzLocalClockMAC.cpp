/*
 * Copies the fields that GetTime fills into the portable clock reading.
 */
#include "values/pzLocalClock.h"

#include "macos/DateTimeUtils.h"

pzLocalClockReading pzReadLocalClock() {
    DateTimeRec now{};
    GetTime(&now);
    return pzLocalClockReading{now.year, now.month, now.day, now.hour, now.minute, now.second};
}
