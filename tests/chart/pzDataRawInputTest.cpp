/*
 * Checks how raw series texts become numbers, missing values, dates and times, and how the layouts
 * divide them into series. The Raw fixture puts texts straight into the input, past script and
 * files, and runs setUp in its constructor. extract then converts one series, and this is where
 * bad elements are reported and the date order is found. A test therefore asks for errors or the
 * date order after it has extracted.
 */
#include "chart/data/pzDataRawInput.h"

#include "chart/data/pzDataConstants.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "settings/pzUserSettings.h"
#include "values/pzStringOLD.h"

#include <gtest/gtest.h>

#include <cmath>

using Trelvin::pzDataConstants;

namespace {

struct Raw {
    explicit Raw(const std::vector<std::wstring>& texts, std::int16_t scan = pzDataRawInput::kScanDirectionXXYY,
                 std::int32_t perChart = 1)
        : input(&settings) {
        // The input keeps its series as UTF-8, so the wide text is converted into a newly added
        // entry.
        for (const std::wstring& text : texts)
            pzStringOLD::appendAsUTF8(text, input.getRawDataSeries().emplace_back());
        // An assign call is made only for the XYXY layout; otherwise the input keeps the layout it
        // starts with.
        if (scan == pzDataRawInput::kScanDirectionXYXY) {
            pzAssign call(&settings, 70);
            call.addShort(scan);
            input.assign(&call);
        }
        params.setMinNumOfDataSeries(perChart);
        input.setUp(&params);
    }
    std::vector<double> extract(std::int32_t n) {
        std::vector<double> values;
        input.extractNthSeries(values, n);
        return values;
    }
    // Must stay above input, which is constructed with the address of the settings.
    pzUserSettings settings;
    pzBaseChartParameters params;
    pzDataRawInput input;
};

} // namespace

TEST(DataRawInput, ElementsBecomeNumbersOrMissingValues) {
    // A comma is read as a decimal point, and null is recognised in any mix of upper and lower
    // case.
    Raw raw({L"1,5 -3e2 NULL Null null 7"});
    EXPECT_EQ(raw.extract(0), (std::vector<double>{1.5, -300, pzDataConstants::kMissingValue,
                                                   pzDataConstants::kMissingValue, pzDataConstants::kMissingValue, 7}));
    struct Bad { const wchar_t* text; const wchar_t* part; };
    // Since the comma becomes a point, "1,234.5" turns into "1.234.5", which is no number; the
    // message shows that changed text. "nan" is refused as well, although C's own number parsing
    // would accept it.
    const Bad bad[] = {
        {L"1 2 3 NA", L"Series 1, Element 4: na"},
        {L"1 1,234.5", L"Series 1, Element 2: 1.234.5"},
        {L"1 nan", L"Series 1, Element 2: nan"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(std::wstring(b.text).size());
        Raw r({b.text});
        r.extract(0);
        ASSERT_TRUE(r.input.isError());
        EXPECT_EQ(r.input.getError()->getErrorCode(), pzError::kInvalidChartData);
        EXPECT_EQ(r.input.getError()->getLocation(), L"pzDataRawInput/toValue/1");
        EXPECT_EQ(r.input.getError()->getParsingError()->getErrScriptPart(), b.part);
    }
    // Each element is valid here, but a series of nothing except missing values is an error of its
    // own, reported from another location.
    Raw allMissing({L"null NULL"});
    allMissing.extract(0);
    EXPECT_EQ(allMissing.input.getError()->getLocation(), L"pzDataRawInput/extractNthSeries/1");
}

TEST(DataRawInput, LayoutsCountTheirSeries) {
    // Five value series at two for each chart series make two chart series; the fifth is left
    // over.
    Raw xxyy({L"1", L"2", L"3", L"4", L"5"}, pzDataRawInput::kScanDirectionXXYY, 2);
    EXPECT_EQ(xxyy.input.getNumOfValueSeries(), 5);
    EXPECT_EQ(xxyy.input.getNumOfChartSeries(), 2);
    // In this layout the columns are the series, so the longest row decides: three columns, and
    // the empty row adds none.
    Raw rows({L"1 2 3", L"4 5", L""}, pzDataRawInput::kScanDirectionXYXY);
    EXPECT_EQ(rows.input.getNumOfValueSeries(), 3);
    // The null rows at the start and the end go, while the one between data rows stays as a
    // missing value. It has a single cell, yet the second column gets its gap too and keeps three
    // items, so x and y stay paired.
    Raw nulls({L"null", L"1 2", L"null", L"3 4", L"null"}, pzDataRawInput::kScanDirectionXYXY);
    const std::vector<double> first = nulls.extract(0);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_DOUBLE_EQ(first[0], 1.0);
    EXPECT_DOUBLE_EQ(first[1], pzDataConstants::kMissingValue);
    EXPECT_DOUBLE_EQ(first[2], 3.0);
    EXPECT_EQ(nulls.extract(1).size(), 3u);
    EXPECT_EQ(xxyy.input.getNthRawDataSeries(-1), L"");
    EXPECT_EQ(xxyy.input.getNthNumOfItems(7), 0);
}

TEST(DataRawInput, DateOrderIsFoundFromTheDates) {
    struct Case { std::wstring text; std::int16_t id; };
    const Case cases[] = {
        {L"13/1/2010 2/5/2010", 3},     // a first number above 12: day first
        {L"1/2/2010 3/4/2010", 2},      // never decided: month first
        {L"10:30 11:45", -1},           // times only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Raw raw({c.text});
        const std::vector<double> values = raw.extract(0);
        ASSERT_FALSE(raw.input.isError());
        EXPECT_EQ(values.size(), 2u);
        EXPECT_EQ(raw.input.getDateOrderID(), c.id);
    }
    // The & joins the date and the time into a single element, so one value comes out and not two.
    Raw both({L"1/2/2010&10:30"});
    const std::vector<double> v = both.extract(0);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_LT(v[0], 0.0);   // date and time travel negated
}

// As the script's own date-times are: the day number, and the time of day as the part of the
// day gone (noon is .5), not the formatter's stored form, in which a day is 0.864.
TEST(DataRawInput, TimesOfDayArePartsOfTheDay) {
    struct Case { const wchar_t* text; std::vector<double> values; };
    // 10:30 is 10.5 / 24 = 0.4375 and 12:45 is 12.75 / 24 = 0.53125. A date alone is its positive
    // day number, with 1/2/2020 read month first as 2458851. With 18:00 added it becomes
    // 2458851.75 and is then negated as a whole.
    const Case cases[] = {
        {L"12:00", {0.5}},
        {L"10:30 12:45", {0.4375, 0.53125}},
        {L"06:00:36", {0.25 + 36.0 / 86400}},
        {L"1/2/2020&12:00 1/2/2020&18:00", {-2458851.5, -2458851.75}},
        {L"1/2/2020 1/3/2020", {2458851, 2458852}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pzStringOLD::wstringToString(c.text));
        Raw raw({c.text});
        const std::vector<double> values = raw.extract(0);
        ASSERT_FALSE(raw.input.isError());
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-9);
    }
}
