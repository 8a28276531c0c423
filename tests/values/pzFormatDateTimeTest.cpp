/*
 * Tests pzFormatDateTime, which turns a stored moment into text by a pattern of tokens, and which
 * also works in reverse by finding a pattern that suits given values. A format text has a literal
 * prefix, a specifier between two bars and a literal postfix; a badly formed one sets an error on
 * the formatter and the text is made with the default patterns. Those defaults come from a
 * settings object that the formatter reads again at each call. The remaining tests cover
 * durations, axis labels and what a copy takes over.
 */
#include "values/pzFormatDateTime.h"

#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"
#include "values/pzDateTime.h"
#include "values/pzScalingUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Cuts each wide character down to a char, which is enough for the ASCII patterns it puts into
// trace messages but not for other text.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Builds a stored value with the eighth component at 0. Zeros for year, month and day give a value
// with a time alone, such as 0.5082925 for 14:07:09.250.
double moment(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour, std::int16_t minute,
              std::int16_t second, std::int16_t millisecond) {
    return pzDateTime::componentsToValue({year, month, day, hour, minute, second, millisecond, 0});
}

// 2024-03-05 14:07:09.250, a Tuesday and the 65th day of a leap year.
const double kSample = moment(2024, 3, 5, 14, 7, 9, 250);

class FormatDateTime : public testing::Test {
protected:
    // Adds the bars, so the tables can list bare specifiers. Without bars the whole text would
    // count as a literal prefix, as "Date" does further down.
    std::wstring render(double value, const std::wstring& specifier) {
        return formatter.toString(value, pzFormat::attachSeparators(specifier));
    }

    // Must stay above the formatter, which is given its address: members are built in the order of
    // declaration and destroyed in reverse, so the settings exist for as long as the formatter
    // does.
    pzFormatSettings settings;
    pzFormatDateTime formatter{&settings};
};

} // namespace

TEST_F(FormatDateTime, RendersTokensAndLiterals) {
    struct Case { double value; const wchar_t* specifier; const wchar_t* text; };
    // Milliseconds are rounded to the digits asked for: 250 with z1 is 2.5 and gives 3, and 960 is
    // 9.6 and gives 10, with no carry into the seconds. W is the weekday index that counts from
    // Saturday as 0, hence 3 for a Tuesday. Date tokens of a value without a date come out empty
    // while the literals around them stay, so "D.M.YYYY h:mm" leaves two dots before the time.
    const Case cases[] = {
        {kSample, L"D.M.YYYY", L"5.3.2024"},
        {kSample, L"DD.MM.YY", L"05.03.24"},
        {kSample, L"Weekday, Month Dx, YYYY", L"Tuesday, March 5th, 2024"},
        {kSample, L"WEEKDAY MONTH MON Wd3 WD3", L"TUESDAY MARCH MAR Tue TUE"},
        {kSample, L"hh:mm:ss.z3", L"14:07:09.250"},
        {kSample, L"h12:mm AMPM", L"2:07 PM"},
        {kSample, L"hh12 ampm", L"02 pm"},
        {kSample, L"z1", L"3"},
        {kSample, L"z2", L"25"},
        {moment(2024, 3, 5, 14, 7, 9, 960), L"z1", L"10"},
        {kSample, L"QX Qx Q", L"1ST 1st 1"},
        {kSample, L"WD1", L"T"},
        {kSample, L"WD2 Wd2", L"TU Tu"},
        {kSample, L"W", L"3"},
        {kSample, L"DDY DY", L"065 65"},
        {kSample, L"Mo", L"M"},
        {moment(2024, 3, 22, 0, 0, 0, 0), L"DX Dx", L"22ND 22nd"},
        {kSample, L"Week W", L"3eek 3"},   // every letter sequence that forms a token is one
        {moment(7, 3, 5, 0, 0, 0, 0), L"YY", L"7"},
        {moment(2007, 3, 5, 0, 0, 0, 0), L"YY", L"07"},
        {moment(2024, 1, 1, 0, 0, 0, 0), L"WWY WY", L"01 1"},
        {moment(0, 0, 0, 14, 7, 9, 250), L"D.M.YYYY", L""},   // no date and no time token
        {moment(0, 0, 0, 14, 7, 9, 250), L"D.M.YYYY h:mm", L".. 14:07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.specifier));
        EXPECT_EQ(render(c.value, c.specifier), c.text);
        // One formatter serves all rows, so the error state is looked at after each to tie an
        // error to the row that caused it.
        EXPECT_FALSE(formatter.isError());
    }
}

TEST_F(FormatDateTime, PrefixPostfixAndBadTexts) {
    EXPECT_EQ(formatter.toString(kSample, L"Date"), L"Date");
    EXPECT_EQ(formatter.toString(-kSample, L"on |D.M.YYYY|!"), L"on 5.3.2024!");   // the magnitude
    EXPECT_EQ(formatter.toString(kSample, L"|D.M"), L"3-5-2024 14:07");            // the default patterns
    // A fatal check, since the next lines dereference the pointer from getError().
    ASSERT_TRUE(formatter.isError());
    EXPECT_EQ(formatter.getError()->getErrorCode(), pzError::kInvalidNumberFormat);
    EXPECT_EQ(formatter.getError()->getLocation(), L"pzFormat/setFormat/1");
    EXPECT_EQ(formatter.verifySyntax(L"|D.M"), pzError::kInvalidNumberFormat);
    // Any text between two bars passes, because letters that form no token are literals; a single
    // bar is what fails.
    EXPECT_EQ(formatter.verifySyntax(L"|anything at all|"), pzError::kNoError);
}

TEST_F(FormatDateTime, DefaultPatternsFollowTheSettingsAtEachCall) {
    EXPECT_EQ(formatter.getDateFormat(), L"M-D-YYYY");
    EXPECT_EQ(formatter.getTimeFormat(), L"h:mm");
    // The formatter is not touched between these setters and the calls below, so the new patterns
    // can only come from the settings it refers to.
    settings.setDateOrderID(pzFormatDateTime::kDMY);
    settings.setDateSeparatorID(pzFormatDateTime::kDateSeparatorDot);
    settings.setSecondFormatID(pzFormatDateTime::kss);
    EXPECT_EQ(formatter.getDateFormat(), L"D.M.YYYY");
    EXPECT_EQ(formatter.getTimeFormat(), L"h:mm:ss");
    EXPECT_EQ(formatter.formatDefault(kSample), L"5.3.2024 14:07:09");
}

TEST(FormatDateTimeWithoutSettings, UsesTheDefaultSettings) {
    pzFormatDateTime formatter;
    EXPECT_EQ(formatter.toString(kSample, L"|Month|"), L"March");
    EXPECT_EQ(formatter.find(kSample), L"M-D-YYYY h:mm:ss.z2");
}

TEST_F(FormatDateTime, Durations) {
    const double start = moment(2024, 3, 5, 10, 0, 0, 0);
    // Two values without a time give a number of days. Once a time is involved the result is in
    // hours, which run past 24: one day plus 2:05 is 26:05. The order of the two values does not
    // matter.
    EXPECT_EQ(formatter.diffToString(moment(2024, 3, 5, 0, 0, 0, 0), moment(2024, 3, 8, 0, 0, 0, 0)), L"3");
    EXPECT_EQ(formatter.diffToString(start, moment(2024, 3, 6, 12, 5, 0, 0)), L"26:05");
    EXPECT_EQ(formatter.diffToString(moment(2024, 3, 6, 12, 5, 30, 0), start), L"26:05:30");
    // With a day token in the pattern the hours are what remains after the whole days, so the same
    // span reads 1 2:05. A pattern with one bar falls back to the form in hours.
    EXPECT_EQ(formatter.diffToString(start, moment(2024, 3, 6, 12, 5, 0, 0), L"|D h:mm|"), L"1 2:05");
    EXPECT_EQ(formatter.diffToString(start, moment(2024, 3, 5, 12, 5, 0, 0), L"|D.M|"), L"");   // under a day
    EXPECT_EQ(formatter.diffToString(start, moment(2024, 3, 6, 12, 5, 0, 0), L"|D"), L"26:05");
}

TEST(FormatDateTimeHelpers, OrdersAndSeparators) {
    EXPECT_EQ(pzFormatDateTime::toDateOrderID(L"DMY"), pzFormatDateTime::kDMY);
    // Names are matched with their case. Looking up an ID gives -1 for an unknown text, while
    // looking up a separator by an unknown ID gives the usual dash or colon.
    EXPECT_EQ(pzFormatDateTime::toDateOrderID(L"ymd"), -1);
    EXPECT_EQ(pzFormatDateTime::toDateOrder(0), L"???");
    EXPECT_EQ(pzFormatDateTime::toDateSeparatorID(L'/'), pzFormatDateTime::kDateSeparatorSlash);
    EXPECT_EQ(pzFormatDateTime::toDateSeparatorID(L'x'), -1);
    EXPECT_EQ(pzFormatDateTime::toTimeSeparatorID(L'\''), pzFormatDateTime::kTimeSeparatorQuote);
    EXPECT_EQ(pzFormatDateTime::toDateSeparator(7), L'-');
    EXPECT_EQ(pzFormatDateTime::toTimeSeparator(7), L':');
    const pzFormatDateTime f;
    EXPECT_EQ(f.getSpecifier(pzFormatDateTime::kWWY), L"WWY");
    EXPECT_EQ(f.getSpecifier(41), L"");
    EXPECT_TRUE(f.hasTimeSpecifier(L"Month"));   // its final "h" reads as an hour
    EXPECT_FALSE(f.hasTimeSpecifier(L"D.M.YYYY"));
    EXPECT_TRUE(f.hasDateSpecifier(L"x D"));
    EXPECT_FALSE(f.hasDateSpecifier(L"hh:mm ampm"));
    EXPECT_TRUE(f.hasDateSpecifier(L"hh:mm AMPM"));   // the "M" inside "AMPM" reads as a month
}

TEST_F(FormatDateTime, CopiesShareSettingsButNotErrors) {
    formatter.setFormat(L"<|D.M.|>");
    pzFormatDateTime copy(formatter);
    pzFormatDateTime viaPointer(&formatter);
    EXPECT_EQ(copy.toString(kSample), L"<5.3.>");
    EXPECT_EQ(viaPointer.toString(kSample), L"<5.3.>");
    formatter.setFormat(L"|x");
    pzFormatDateTime target(&settings, L"|Q|");
    // Unlike ordinary copying of a format, taking over from a formatter in error hands on the
    // error and leaves the target's own specifier in place. Setting from null then clears both.
    target.set(&formatter);
    EXPECT_TRUE(target.isError());
    EXPECT_EQ(target.getFormatSpecifier(), L"Q");   // a formatter in error passes on nothing else
    target.set(nullptr);
    EXPECT_FALSE(target.isError());
    EXPECT_FALSE(target.hasFormatSpecifier());
}

TEST_F(FormatDateTime, FindsPatternsThatFitValues) {
    struct Case { std::vector<double> values; const wchar_t* pattern; };
    // The pattern has to show all values in full, so the most demanding one decides for each part.
    // Trailing zeros of the milliseconds are dropped: 250 needs z2, 200 needs z1, and 7, being
    // 007, needs z3.
    const Case cases[] = {
        {{moment(2024, 3, 5, 0, 0, 0, 0)}, L"M-D-YYYY"},
        {{moment(2024, 3, 5, 14, 0, 0, 0)}, L"M-D-YYYY h:mm"},
        {{moment(2024, 3, 5, 14, 7, 9, 0)}, L"M-D-YYYY h:mm:ss"},
        {{moment(2024, 3, 5, 14, 7, 9, 250)}, L"M-D-YYYY h:mm:ss.z2"},
        {{moment(2024, 3, 5, 14, 7, 9, 200)}, L"M-D-YYYY h:mm:ss.z1"},
        {{moment(2024, 3, 5, 14, 7, 9, 253)}, L"M-D-YYYY h:mm:ss.z3"},
        {{-moment(2024, 3, 5, 0, 0, 0, 0)}, L"M-D-YYYY "},   // negative: both parts, no time field set
        {{0.0}, L""},
        {{moment(0, 0, 0, 14, 7, 0, 0)}, L"h:mm"},
        {{moment(2024, 3, 5, 0, 0, 0, 0), moment(2024, 3, 6, 1, 2, 3, 0)}, L"M-D-YYYY h:mm:ss"},
        {{moment(2024, 3, 5, 1, 0, 0, 500), moment(2024, 3, 6, 1, 2, 3, 7)}, L"M-D-YYYY h:mm:ss.z3"},
        {{}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(formatter.find(c.values), c.pattern);
        if (c.values.size() == 1) {
            EXPECT_EQ(formatter.find(c.values.front()), c.pattern);
        }
    }
    // Changed after the loop, because the patterns in the table expect a point before the
    // milliseconds.
    settings.setDecimalPointCharacter(L',');
    EXPECT_EQ(formatter.prepareTimeFormat(true, false, false, 1), L"h:mm:ss,z1");
    EXPECT_EQ(formatter.prepareTimeFormat(true, false, false, 0), L"h:mm");
    EXPECT_EQ(formatter.prepareTimeFormat(false, false, false, 0), L"");
}

TEST_F(FormatDateTime, FindsAxisLabelPatterns) {
    using U = pzScalingUnits;
    const std::vector<double> ticks{moment(2024, 3, 5, 14, 7, 0, 0)};
    struct Case { std::int16_t order, unit, minor; const wchar_t* pattern; };
    // Major labels name the unit together with its year. Minor labels depend on the pair of units,
    // and a pair without a pattern, or an order that is neither major nor minor, gives an empty
    // text.
    const Case cases[] = {
        {U::kMajor, U::kYear, U::kMonth, L"YYYY"},
        {U::kMajor, U::kQuarter, U::kMonth, L"Q/YYYY"},
        {U::kMajor, U::kMonth, U::kDay, L"M/YYYY"},
        {U::kMajor, U::kWeek, U::kDay, L"WY/YYYY"},
        {U::kMajor, U::kDay, U::kHour, L"M-D-YYYY h:mm"},   // the pattern of the values
        {U::kMinor, U::kYear, U::kQuarter, L"Q"},
        {U::kMinor, U::kYear, U::kMonth, L"Mo"},
        {U::kMinor, U::kMonth, U::kDay, L"D"},
        {U::kMinor, U::kWeek, U::kDay, L"WD1"},
        {U::kMinor, U::kDay, U::kHour, L"h:mm"},
        {U::kMinor, U::kMonth, U::kWeek, L""},
        {7, U::kYear, U::kMonth, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // The arguments are not in the order of the struct's fields: the order comes last in the
        // call. All three are 16-bit integers, so a swap would compile.
        EXPECT_EQ(formatter.find(ticks, c.unit, c.minor, c.order), c.pattern);
    }
}

TEST(FormatDateTimeShift, OnlyTokensAsCoarseAsTheStepShift) {
    using U = pzScalingUnits;
    struct Case { std::int16_t unit; const wchar_t* specifier; bool shift; };
    // One finer token is enough to prevent the shift: D.M.YYYY has a day and so fails for a step
    // of a month. In these rows hour and second steps do not shift whatever the tokens, and an
    // undefined unit shifts when there is no token.
    const Case cases[] = {
        {U::kMonth, L"Month YYYY", true}, {U::kMonth, L"MM/YY", true}, {U::kMonth, L"D.M.YYYY", false},
        {U::kMonth, L"Month h:mm", false}, {U::kYear, L"Mon YYYY", false}, {U::kHour, L"YYYY", false},
        {U::kSecond, L"-", false}, {U::kDay, L"Weekday D.M.", true}, {U::kYear, L"-", true},
        {U::kQuarter, L"Qx YY", true}, {U::kWeek, L"WWY", true}, {U::kWeek, L"D", false},
        {U::kUndefined, L"YYYY", false}, {U::kUndefined, L"-", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << narrow(c.specifier));
        EXPECT_EQ(pzFormatDateTime::doShiftLabels(c.unit, c.specifier), c.shift);
    }
}
