/*
 * Exercises how pzDateTime reads date and time texts. verifySyntax checks a text and writes back
 * the order of year, month and day together with the separators and the year form, and
 * toComponents then reads the text with an order. An order may hold "?" for places not yet known;
 * the text itself or the order from the settings fills them in. Fixed examples cover each rule,
 * and a final randomized test checks that accepted texts read as valid moments. The fixture holds
 * the current time still, because two-digit years are resolved against it.
 */
#include "values/pzDateTime.h"

#include "errors/pzError.h"
#include "values/pzDateTimeConstants.h"

#include "macos/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using Components = pzDateTime::Components;
using Constants = Trelvin::pzDateTimeConstants;

// Copies character by character for trace messages, which is enough for the plain ASCII texts used
// here.
std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Date-time texts are read with "now" fixed, since two-digit years depend on it.
class DateTimeParse : public testing::Test {
protected:
    void SetUp() override {
        const DateTimeRec moment{2009, 6, 15, 12, 0, 0, 1};
        SetTimeForTesting(&moment);
    }
    // Clears the fixed time so that it does not carry over into tests that run later in the same
    // process.
    void TearDown() override { SetTimeForTesting(nullptr); }

    // What verifySyntax returns and writes back. The ids are the date separator, the time
    // separator and the year form, in that order.
    struct Checked {
        std::int16_t code;
        std::wstring order;
        std::int16_t ids[3];
    };
    static Checked check(const std::wstring& text, const std::wstring& order) {
        // The order goes in as given and may come back filled in. The ids start as undefined, so a
        // part missing from the text shows as such.
        Checked c{0, order, {Constants::kUndefined, Constants::kUndefined, Constants::kUndefined}};
        c.code = pzDateTime::verifySyntax(text, c.order, c.ids);
        return c;
    }
    static Components read(const std::wstring& text, const std::wstring& order) {
        Components c;
        pzDateTime::toComponents(text, order, c);
        return c;
    }
};

} // namespace

TEST_F(DateTimeParse, MalformedTextsAreRefused) {
    // Covers, among others, mixed date separators, a fraction without seconds, numbers of more
    // than four digits, a marker in front of the time, blanks inside a time and values out of
    // range. A lone number is refused as well, since it could not be told apart as date or time.
    const wchar_t* texts[] = {
        L"", L"2009", L"10/05", L" 10:30", L"10 :30", L"2009/05-10", L"10/05/2009/1", L"10:30:15:1",
        L"10:30.5", L"12345-1-1", L"10:30 +", L"am 10:30", L"10:30 m", L"10:", L"10/05/", L"10:30:15.",
        // shapes a looser scan would let through
        L"2009-05-1:30", L"12/05:30", L"2009-05-10  10:30", L"10: 30", L"10:3 0", L"10:30 pm 5",
        L"10:30 a m m", L"25:00", L"10:60", L"10:30:60", L"1/2/3x",
    };
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(narrow(text));
        EXPECT_EQ(check(text, L"???").code, pzError::kInvalidDateTimeFormat);
    }
}

TEST_F(DateTimeParse, TimeOnly) {
    const Checked c = check(L"10:30", L"???");
    EXPECT_EQ(c.code, pzError::kNoError);
    EXPECT_EQ(c.order, L"???");
    EXPECT_EQ(c.ids[0], Constants::kUndefined);
    EXPECT_EQ(c.ids[1], Constants::kTimeSeparatorColon);
    EXPECT_EQ(c.ids[2], Constants::kUndefined);
    // The fraction of a value counts seconds in units of 1/100000 and not parts of a day: 10:30 is
    // 37800 seconds, hence 0.378. toDecimal converts that to a true fraction of the day, 37800 /
    // 86400 = 0.4375.
    EXPECT_NEAR(pzDateTime::toValue(L"10:30", L"???"), 0.378, 1e-12);
    EXPECT_NEAR(pzDateTime::toDecimal(pzDateTime::toValue(L"10:30", L"???")), 0.4375, 1e-12);

    const Checked quote = check(L"10'30", L"???");
    EXPECT_EQ(quote.code, pzError::kNoError);
    EXPECT_EQ(quote.ids[1], Constants::kTimeSeparatorQuote);
    EXPECT_EQ(read(L"10'30", L"???"), (Components{0, 0, 0, 10, 30, 0, 0, 0}));
}

TEST_F(DateTimeParse, FullDateTimeWithFraction) {
    const Checked c = check(L"2009-05-10 14:30:15.5", L"YMD");
    EXPECT_EQ(c.code, pzError::kNoError);
    EXPECT_EQ(c.ids[0], Constants::kDateSeparatorHyphen);
    EXPECT_EQ(c.ids[1], Constants::kTimeSeparatorColon);
    EXPECT_EQ(c.ids[2], Constants::kYYYY);
    EXPECT_EQ(read(L"2009-05-10 14:30:15.5", L"YMD"), (Components{2009, 5, 10, 14, 30, 15, 500, 0}));
    // An ampersand may stand between date and time in place of the blank.
    EXPECT_EQ(read(L"10.05.2009&14:30", L"DMY"), (Components{2009, 5, 10, 14, 30, 0, 0, 0}));
    EXPECT_EQ(check(L"2009-05-10  ", L"YMD").code, pzError::kNoError);   // trailing gaps after a date
}

TEST_F(DateTimeParse, OrderDetection) {
    struct Case { const wchar_t* text; std::int16_t code; const wchar_t* order; };
    // A number above 12 cannot be a month, which settles 13/05 and 05/13. With 05/06/2009 only the
    // place of the year is certain, and with 05/06/07 nothing is. For 31/02/2009 the order is
    // found and written back although the date does not exist.
    const Case cases[] = {
        {L"13/05/2009", 0, L"DMY"},    {L"05/13/2009", 0, L"MDY"},    {L"2009/05/13", 0, L"YMD"},
        {L"05/06/2009", 0, L"??Y"},    {L"05/06/07", 0, L"???"},      {L"31/02/2009", 2002, L"DMY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.text));
        const Checked result = check(c.text, L"???");
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.order, c.order);
    }
    const Checked partial = check(L"13/05/2009", L"??Y");
    EXPECT_EQ(partial.order, L"DMY");
}

TEST_F(DateTimeParse, GivenOrdersAreChecked) {
    EXPECT_EQ(check(L"31.02.09", L"DMY").code, pzError::kInvalidDateTimeFormat);
    // 2000 is a leap year but 1900 is not, since full centuries need to be divisible by 400.
    EXPECT_EQ(check(L"29.02.2000", L"DMY").code, pzError::kNoError);
    EXPECT_EQ(check(L"29.02.1900", L"DMY").code, pzError::kInvalidDateTimeFormat);
    // With a given order the text is not reinterpreted: MDY makes 31 the month, so it fails even
    // though DMY would fit.
    EXPECT_EQ(check(L"31/12/07", L"MDY").code, pzError::kInvalidDateTimeFormat);
}

TEST_F(DateTimeParse, AnUnsettledOrderIsSettledByTheSettingsAndChecked) {
    std::wstring order = L"???";
    std::int16_t ids[3] = {-1, -1, -1};
    // 31/12/07 could start with a day or a year, so the text alone settles nothing and the last
    // argument decides. The result is checked again afterwards, which is why 31 as a month is
    // refused.
    EXPECT_EQ(pzDateTime::verifySyntax(L"31/12/07", order, ids, L"MDY"), pzError::kInvalidDateTimeFormat);
    // verifySyntax writes to the order, so it has to be reset before each call.
    order = L"???";
    EXPECT_EQ(pzDateTime::verifySyntax(L"31/12/07", order, ids, L"DMY"), pzError::kNoError);
    EXPECT_EQ(order, L"DMY");
    order = L"???";
    EXPECT_EQ(pzDateTime::verifySyntax(L"05/06/2009", order, ids, L"YMD"), pzError::kNoError);
    EXPECT_EQ(order, L"MDY");   // year last: month-day-year rather than the settings' year first
    // An order without open places is kept, whatever the settings say.
    EXPECT_EQ(pzDateTime::settleOrder(L"DMY", L"MDY"), L"DMY");
}

TEST_F(DateTimeParse, AmAndPm) {
    EXPECT_EQ(check(L"5/10/09 12:30 am", L"MDY").code, pzError::kNoError);
    // 12 am is midnight, so the hour becomes 0.
    EXPECT_EQ(read(L"5/10/09 12:30 am", L"MDY"), (Components{2009, 5, 10, 0, 30, 0, 0, 0}));
    EXPECT_EQ(read(L"5/10/09 2:30pm", L"MDY")[3], 14);
    EXPECT_EQ(check(L"13:00 pm", L"???").code, pzError::kNoError);
    // Adding 12 applies only to hours below 12; 13 stays 13 and does not become 25.
    EXPECT_EQ(read(L"13:00 pm", L"???")[3], 13);
    EXPECT_EQ(check(L"2:30 P  M ", L"???").code, pzError::kNoError);
}

TEST_F(DateTimeParse, FractionsOfASecond) {
    EXPECT_EQ(check(L"10:30:15.12345", L"???").code, pzError::kNoError);
    // Digits beyond milliseconds are rounded away: 123.45 becomes 123, while .9996 gives 999.6 and
    // so 1000. Seconds are not raised in the components, so callers must accept 1000 here.
    EXPECT_EQ(read(L"10:30:15.12345", L"???")[6], 123);
    EXPECT_EQ(read(L"10:30:15.9996", L"???")[6], 1000);   // carried into the next second by the value
    EXPECT_EQ(read(L"10:30:15.05", L"???")[6], 50);
}

TEST_F(DateTimeParse, TwoDigitYearsByOneRule) {
    // With the time fixed in 2009, 45 falls in the past century and 39 in the current one.
    EXPECT_EQ(read(L"1/2/45", L"MDY")[0], 1945);
    EXPECT_EQ(read(L"1/2/39", L"MDY")[0], 2039);
    const Checked shortYear = check(L"1/2/45", L"MDY");
    EXPECT_EQ(shortYear.ids[2], Constants::kYY);
    // Three digits are a year as written, in the check and in the reading alike.
    const Checked written = check(L"1/2/045", L"MDY");
    EXPECT_EQ(written.code, pzError::kNoError);
    EXPECT_EQ(written.ids[2], Constants::kYYYY);
    EXPECT_EQ(read(L"1/2/045", L"MDY")[0], 45);
    // The number of digits written decides, not the value: 0009 is the year 9 and not 2009.
    EXPECT_EQ(read(L"0009-05-10", L"YMD")[0], 9);
}

TEST_F(DateTimeParse, TextClassification) {
    // A date counts only at the start of the text, so one that follows the time is not seen.
    EXPECT_FALSE(pzDateTime::hasDateComponent(std::wstring(L"10:30 5/6/7")));
    EXPECT_TRUE(pzDateTime::hasDateComponent(std::wstring(L"5/6/7 10:30")));
    EXPECT_FALSE(pzDateTime::hasTimeComponent(std::wstring(L"5/6/7")));
    EXPECT_TRUE(pzDateTime::hasTimeComponent(std::wstring(L"10'30")));
    // Only the characters are looked at, so the empty text passes here although verifySyntax
    // refuses it.
    EXPECT_TRUE(pzDateTime::verifyCharacters(L""));
    EXPECT_TRUE(pzDateTime::verifyCharacters(L"5/6/7 10:30 pm"));
    EXPECT_FALSE(pzDateTime::verifyCharacters(L"5/6/7x"));
}

TEST_F(DateTimeParse, SettersFromText) {
    pzDateTime value;
    value.setValue(std::wstring(L"2009-05-10 12:00"), std::wstring(L"YMD"));
    // The whole part is the Julian day number of 10 May 2009, and noon adds 43200 seconds as
    // 0.432.
    EXPECT_DOUBLE_EQ(value.getValue(), 2454962.432);
    pzDateTime parts;
    parts.setComponents(std::wstring(L"10.05.2009"), std::wstring(L"DMY"));
    EXPECT_EQ(parts.toString(), L"2009 5 10 0 0 0 0 0");
}

namespace {

// Texts near the well-formed shapes: numbers of one to five digits, separators of both
// kinds (sometimes mixed), gaps, markers and now and then a stray character.
std::wstring nearlyDateTime(std::mt19937& random) {
    // Draws one character from the set, which must not be empty because size() - 1 would wrap
    // around.
    auto pick = [&](const wchar_t* choices) {
        const std::wstring set(choices);
        return set[std::uniform_int_distribution<std::size_t>(0, set.size() - 1)(random)];
    };
    auto number = [&] {
        const int digits = std::uniform_int_distribution<int>(1, 5)(random);
        std::wstring n;
        for (int i = 0; i < digits; ++i)
            n += static_cast<wchar_t>(L'0' + std::uniform_int_distribution<int>(0, 9)(random));
        // Two out of three numbers with more than two digits lose their first one. Some five-digit
        // numbers remain, so the length limit is still tried.
        if (digits > 2 && random() % 3 != 0)
            n.erase(0, 1);   // keep most numbers short enough to pass
        return n;
    };
    std::wstring text;
    const bool date = random() % 3 != 0;
    // A text without a date gets a time in any case, so at least one part is present.
    const bool time = !date || random() % 2 == 0;
    if (date) {
        const wchar_t separator = pick(L"-/.");
        // About one time in ten the second separator is drawn anew and may differ from the first,
        // which the check should refuse.
        text += number() + separator + number() + (random() % 10 == 0 ? pick(L"-/.:") : separator) + number();
        if (time)
            text += pick(L" &");
    }
    if (time) {
        const wchar_t separator = pick(L":'");
        text += number() + separator + number();
        if (random() % 2 == 0)
            text += separator + number();
        // The fraction does not depend on seconds being present, so shapes like 10:30.5 come up
        // too.
        if (random() % 3 == 0)
            text += L"." + number();
        if (random() % 3 == 0)
            text += std::wstring(random() % 2, L' ') + pick(L"aApP") + std::wstring(random() % 2, L' ') +
                    (random() % 2 == 0 ? std::wstring(1, pick(L"mM")) : std::wstring());
    }
    // One text in eight gets a stray character at any position, both ends included.
    if (random() % 8 == 0)
        text.insert(std::uniform_int_distribution<std::size_t>(0, text.size())(random), 1, pick(L" +x:/9"));
    return text;
}

} // namespace

// Whatever the check accepts with a known order, the reading gives a valid moment: the
// check and the reading follow one rule for every number.
TEST_F(DateTimeParse, TheReadingAgreesWithTheCheck) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(20091005);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::wstring text = nearlyDateTime(random);
        for (const wchar_t* given : {L"YMD", L"MDY", L"DMY", L"???"}) {
            // A fresh copy for each try, since the check overwrites it. The reading below must use
            // this settled order and not the given one, which may still contain "?".
            std::wstring order = given;
            std::int16_t ids[3] = {-1, -1, -1};
            if (pzDateTime::verifySyntax(text, order, ids, L"DMY") != pzError::kNoError)
                continue;
            ++accepted;
            const Components c = read(text, order);
            SCOPED_TRACE(narrow(text) + " as " + narrow(order));
            // A text with only a time reads as year, month and day 0, which is no valid date.
            if (pzDateTime::hasDateComponent(text)) {
                ASSERT_TRUE(pzDateTime::isValidDate(c[0], c[1], c[2]));
            }
            ASSERT_TRUE(pzDateTime::isValidTime(c[3], c[4], c[5]));
            // 1000 is allowed because a fraction such as .9996 rounds up to it.
            ASSERT_LE(c[6], 1000);
        }
    }
    // Guards against an empty success: if the check refused nearly everything, the assertions
    // above would hardly run.
    EXPECT_GT(accepted, 2000);
}
