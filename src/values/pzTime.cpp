/*
 * Holds a time of day as four separate numbers, stored just as given, and writes them out as text.
 * The current time comes from one local clock reading, from which the single-part getters pick
 * their number.
 */
#include "values/pzTime.h"

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"

#include "values/pzLocalClock.h"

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
    const pzLocalClockReading now = pzReadLocalClock();
    // The milliseconds are set to 0, so current times are exact to the second only.
    return pzTime(now.hour, now.minute, now.second, 0);
}

// These three getters each read the clock anew. Across 10:59:59 an hour of 10 could meet a minute
// of 0; take one getCurrentTime() when the parts must match.
std::int32_t pzTime::getCurrentHour() { return getCurrentTime().getHour(); }
std::int32_t pzTime::getCurrentMinute() { return getCurrentTime().getMinute(); }
std::int32_t pzTime::getCurrentSecond() { return getCurrentTime().getSecond(); }

pzString pzTime::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                           const pzString& path) const {
    // Depth 0 means no output at all, not even the enclosing class element.
    if (depth == 0)
        return pzString();
    const pzSerialize serializer(target, flags, indentLevel);
    pzStreamStringOut stream;
    serializer.addOpenClass(stream, path, "Source/Kernel/Essentials/Primitives/Sources/pzTime");
    if (serializer.doAddVariables()) {
        serializer.addVariable(stream, L"tSInt", L"mHour       ", mHour);
        serializer.addVariable(stream, L"tSInt", L"mMinute     ", mMinute);
        serializer.addVariable(stream, L"tSInt", L"mSecond     ", mSecond);
        serializer.addVariable(stream, L"tSInt", L"mMilliSecond", mMilliSecond);
    }
    serializer.addCloseClass(stream);
    return stream.getString();
}

} // namespace Trelvin
