#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// A plain time of day of the newer kernel. No range is checked; nothing is reported.
class pzTime {
public:
    pzTime() = default;
    pzTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t milliSecond);

    void set(const pzTime& other) { *this = other; }
    void set(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t milliSecond);
    bool operator==(const pzTime& other) const = default;

    std::int32_t getHour() const { return mHour; }
    std::int32_t getMinute() const { return mMinute; }
    std::int32_t getSecond() const { return mSecond; }
    std::int32_t getMilliSecond() const { return mMilliSecond; }

    // The current local time, with millisecond 0.
    static pzTime getCurrentTime();
    static std::int32_t getCurrentHour();
    static std::int32_t getCurrentMinute();
    static std::int32_t getCurrentSecond();

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mHour = 0;
    std::int32_t mMinute = 0;
    std::int32_t mSecond = 0;
    std::int32_t mMilliSecond = 0;
};

} // namespace Trelvin
