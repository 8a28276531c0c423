#pragma once

#include <cstdint>

// The local calendar date and time of the current moment, as the platform's clock gives it
// (whole seconds). Each plug-in library links one body: the default one reads the Carbon
// date-time service, the Windows one the system's local time.
struct pzLocalClockReading {
    std::int16_t year = 0;     // four digits
    std::int16_t month = 0;    // 1 to 12
    std::int16_t day = 0;      // 1 to 31
    std::int16_t hour = 0;     // 0 to 23
    std::int16_t minute = 0;
    std::int16_t second = 0;
};

pzLocalClockReading pzReadLocalClock();
