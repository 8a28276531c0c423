#include "values/pzTime.h"

#include "macos/DateTimeUtils.h"

namespace Trelvin {

pzTime::pzTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t milliSecond)
    : mHour(hour), mMinute(minute), mSecond(second), mMilliSecond(milliSecond) {}

void pzTime::set(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t milliSecond) {
    mHour = hour;
    mMinute = minute;
    mSecond = second;
    mMilliSecond = milliSecond;
}

pzTime pzTime::getCurrentTime() {
    DateTimeRec now{};
    GetTime(&now);
    return pzTime(now.hour, now.minute, now.second, 0);
}

std::int32_t pzTime::getCurrentHour() { return getCurrentTime().getHour(); }
std::int32_t pzTime::getCurrentMinute() { return getCurrentTime().getMinute(); }
std::int32_t pzTime::getCurrentSecond() { return getCurrentTime().getSecond(); }

} // namespace Trelvin
