// The current moment of the Windows branch comes from the system's local time.
#include "values/pzDate.h"
#include "values/pzDateTime.h"
#include "values/pzTime.h"

#include "windows/time/SysInfoApi.h"

#include <gtest/gtest.h>

namespace {

// Holds a replacement local time for one scope; the destructor passes null even when a test
// returns early, so the fixed moment does not outlive its test.
struct FixedMoment {
    explicit FixedMoment(const SYSTEMTIME& moment) { wintime::host::SetLocalTimeForTesting(&moment); }
    ~FixedMoment() { wintime::host::SetLocalTimeForTesting(nullptr); }
};

} // namespace

TEST(LocalClockWIN, EveryCurrentMomentReadsTheSystemsLocalTime) {
    // Sunday 15 March 2009, 14:05:09.678.
    const FixedMoment moment(SYSTEMTIME{2009, 3, 0, 15, 14, 5, 9, 678});
    EXPECT_EQ(pzDateTime::getCurrentYear(), 2009);
    EXPECT_EQ(pzDateTime::getCurrentMonth(), 3);
    // SYSTEMTIME puts the weekday third, 0 for Sunday, and the day of the month fourth.
    EXPECT_EQ(pzDateTime::getCurrentDay(), 15);
    // 2009 is no leap year, so this is 74, counting 1 January as day 1.
    EXPECT_EQ(pzDateTime::getCurrentDayOfYear(), 31 + 28 + 15);
    EXPECT_EQ(Trelvin::pzDate::getCurrentYear(), 2009);
    EXPECT_EQ(Trelvin::pzTime::getCurrentHour(), 14);
    EXPECT_EQ(Trelvin::pzTime::getCurrentMinute(), 5);
    EXPECT_EQ(Trelvin::pzTime::getCurrentSecond(), 9);
    pzDateTime now;
    now.setNow();
    EXPECT_EQ(now.getHour(), 14);
    EXPECT_EQ(now.getSecond(), 9);
    // The fixed moment carries 678 milliseconds, so zero here shows that setNow drops them.
    EXPECT_EQ(now.getMilliSecond(), 0);   // none, as on the other branch
}
