/*
 * Gives the local date and time, from a fixed moment if one is set and otherwise from the system
 * clock.
 */
#include "windows/time/SysInfoApi.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace {

// Empty means the clock is used. The fixed moment is returned as given, without checking its
// fields.
std::optional<SYSTEMTIME>& fixedMoment() {
    static std::optional<SYSTEMTIME> moment;
    return moment;
}

WORD word(int value) { return static_cast<WORD>(value); }

} // namespace

void GetLocalTime(SYSTEMTIME* time) {
    if (time == nullptr)
        return;
    if (fixedMoment()) {
        *time = *fixedMoment();
        return;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1;
    // weekdays already start at Sunday as 0.
    std::tm broken{};
    localtime_r(&seconds, &broken);
    *time = SYSTEMTIME{word(broken.tm_year + 1900), word(broken.tm_mon + 1), word(broken.tm_wday),
                       word(broken.tm_mday),        word(broken.tm_hour),    word(broken.tm_min),
                       word(broken.tm_sec),         word(static_cast<int>(millis < 0 ? 0 : millis))};
}

namespace wintime::host {

void SetLocalTimeForTesting(const SYSTEMTIME* fixed) {
    if (fixed)
        fixedMoment() = *fixed;
    else
        fixedMoment().reset();
}

} // namespace wintime::host
