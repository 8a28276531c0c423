/*
 * Checks the clock call in both of its modes, the running system clock and a moment set for
 * testing. The set moment stays in force across calls until null is passed, so a test that sets
 * one must release it.
 */
#include "macos/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(DateTimeUtils, GetTimeAnswersTheLocalCalendarOfNow) {
    // Taken before the call, so the year in the record can be equal or later, never earlier,
    // unless the clock is set back.
    const std::time_t before = std::time(nullptr);
    DateTimeRec r{};
    GetTime(&r);
    std::tm expected{};
    localtime_r(&before, &expected);
    // A test that straddles midnight of New Year would see the next year; allow one.
    EXPECT_GE(r.year, expected.tm_year + 1900);
    EXPECT_LE(r.year, expected.tm_year + 1901);
    EXPECT_GE(r.month, 1);
    EXPECT_LE(r.month, 12);
    EXPECT_GE(r.day, 1);
    EXPECT_LE(r.day, 31);
    EXPECT_LE(r.hour, 23);
    EXPECT_GE(r.dayOfWeek, 1);
    EXPECT_LE(r.dayOfWeek, 7);
}

TEST(DateTimeUtils, AFixedMomentHoldsUntilReleased) {
    // The last field is the weekday counted from Sunday as 1, and 10 May 2009 was a Sunday.
    const DateTimeRec fixed{2009, 5, 10, 14, 30, 15, 1};
    SetTimeForTesting(&fixed);
    DateTimeRec r{};
    GetTime(&r);
    SetTimeForTesting(nullptr);
    EXPECT_EQ(r.year, 2009);
    EXPECT_EQ(r.month, 5);
    EXPECT_EQ(r.day, 10);
    EXPECT_EQ(r.hour, 14);
    EXPECT_EQ(r.minute, 30);
    EXPECT_EQ(r.second, 15);
    EXPECT_EQ(r.dayOfWeek, 1);

    GetTime(&r);
    EXPECT_GT(r.year, 2009);   // the system clock again
}

TEST(DateTimeUtils, NullRecordIsIgnored) {
    // There is no result to compare: the test passes if the call returns.
    GetTime(nullptr);
}
