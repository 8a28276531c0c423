/*
 * Checks the retained model's format settings: date and time format ids with their fallbacks,
 * month and weekday names by index, and number formatting. An id that is not set still answers a
 * usable default, and a separate query tells whether it was chosen. The last test changes values,
 * copies them through the pointer constructor and then resets the source with a null pointer.
 */
#include "settings/pzFormatSettings.h"

#include <gtest/gtest.h>

TEST(FormatSettings, UndefinedIdsAnswerTheirFallbacks) {
    pzFormatSettings s;
    EXPECT_EQ(s.getDateOrderID(), 2);
    EXPECT_FALSE(s.isDateOrderDefined());
    s.setDateOrderID(3);
    EXPECT_EQ(s.getDateOrderID(), 3);
    EXPECT_TRUE(s.isDateOrderDefined());
    // -1 makes the id undefined again, so the getter returns to its fallback of 2 instead of
    // answering -1.
    s.setDateOrderID(-1);
    EXPECT_EQ(s.getDateOrderID(), 2);
    EXPECT_FALSE(s.isDateOrderDefined());

    EXPECT_EQ(s.getDateSeparatorID(), 0);
    EXPECT_EQ(s.getTimeSeparatorID(), 0);
    EXPECT_EQ(s.getYearFormatID(), 5);
    EXPECT_EQ(s.getMonthFormatID(), 35);
    EXPECT_EQ(s.getDayFormatID(), 34);
    EXPECT_EQ(s.getHourFormatID(), 38);
    EXPECT_EQ(s.getMinuteFormatID(), 29);
    EXPECT_EQ(s.getSecondFormatID(), 30);
    EXPECT_FALSE(s.isSecondFormatDefined());
    // Each format keeps its own defined state: choosing a second format leaves the minute format
    // undefined.
    s.setSecondFormatID(31);
    EXPECT_TRUE(s.isSecondFormatDefined());
    EXPECT_FALSE(s.isMinuteFormatDefined());
}

TEST(FormatSettings, NamesByIndex) {
    pzFormatSettings s;
    EXPECT_EQ(s.getMonthName(11), L"December");
    EXPECT_EQ(s.getMonthName(12), L"");
    EXPECT_EQ(s.getMonthName(-1), L"");
    EXPECT_EQ(s.getWeekdayName(6), L"Saturday");
    EXPECT_EQ(s.getWeekdayName(7), L"");
    EXPECT_EQ(s.getShortMonthName(4), L"May");
    EXPECT_EQ(s.getShortWeekdayName(0), L"Sun");
    s.setShortMonthNames({L"a", L"b"});   // a short list is never read past its end
    EXPECT_EQ(s.getShortMonthName(1), L"b");
    EXPECT_EQ(s.getShortMonthName(5), L"");
}

TEST(FormatSettings, NumberDefaultsCopiesAndReset) {
    pzFormatSettings s;
    EXPECT_EQ(s.getDefaultNumberFormat(), L"u");
    EXPECT_EQ(s.getFieldWidth(), -1);
    EXPECT_EQ(s.getFillCharacter(), L' ');
    EXPECT_EQ(s.getDecimalPointCharacter(), L'.');
    // 0 stands for no separator at all, unlike the fill character, whose default is a real space.
    EXPECT_EQ(s.getThousandsSeparator(), 0);
    EXPECT_EQ(s.getThousandsGroupSize(), 3);
    EXPECT_EQ(s.getWeekStartIndex(), 1);

    // The values differ from the defaults, so the copy cannot pass by merely being freshly built,
    // and the reset below has something to undo.
    s.setFieldWidth(8);
    s.setFillCharacter(L'*');
    s.setThousandsSeparator(L',');
    s.setYearFormatID(6);
    s.setWeekStartIndex(2);
    s.setMonthNames({L"Januar", L"Februar", L"Maerz", L"April", L"Mai", L"Juni", L"Juli", L"August", L"September",
                     L"Oktober", L"November", L"Dezember"});
    const pzFormatSettings copy(&s);
    EXPECT_EQ(copy.getFieldWidth(), 8);
    EXPECT_EQ(copy.getFillCharacter(), L'*');
    EXPECT_EQ(copy.getThousandsSeparator(), L',');
    EXPECT_EQ(copy.getYearFormatID(), 6);
    EXPECT_EQ(copy.getWeekStartIndex(), 2);
    EXPECT_EQ(copy.getMonthName(2), L"Maerz");

    // A null source restores the defaults: index 2 turns from Maerz back to March, and the year
    // format is undefined again.
    s.set(nullptr);
    EXPECT_EQ(s.getMonthName(2), L"March");
    EXPECT_EQ(s.getFieldWidth(), -1);
    EXPECT_FALSE(s.isYearFormatDefined());
}
