/*
 * Calls plug-in functions that init does not register: curve fitting values, error messages and
 * the language choice. They work on globals: gCFData holds the fits, gError the last failure,
 * gErrorFlags the form of its message and gTrelvinInterface the language number. The tests set
 * that state first, by placing a fake result object in gCFData or by running a faulty script, and
 * then read the answer text.
 */
#include "pzPluginTestSupport.h"

#include "errors/pzError.h"
#include "fmx/HostWindows.h"
#include "macos/Sound.h"
#include "plugin/pzDrawingRun.h"
#include "plugin/pzFMPluginInterface.h"
#include "plugin/pzPluginFunctions.h"
#include "plugin/pzPluginGlobals.h"

#include <tuple>

namespace {

// Results with one fit: chart 1, series 2, linear, r = 0.5, coefficients 1.25 and -2.
class OneFit : public pzFittingResults {
public:
    bool isEmpty() const override { return false; }
    void clear() override {}
    void set(const pzFittingResults*) override {}
    double getCorrCoefficient(std::int32_t c, std::int32_t s, std::int16_t t) const override {
        return matches(c, s, t) ? 0.5 : 0.0;
    }
    double getNthCoefficient(std::int32_t c, std::int32_t s, std::int16_t t, std::int32_t n) const override {
        // Recorded before the match test, so questions about absent fits are kept too. The list is
        // mutable because the overridden method is const.
        asked.emplace_back(c, s, t, n);
        if (!matches(c, s, t))
            return 0.0;
        return n == 0 ? 1.25 : n == 1 ? -2.0 : 0.0;
    }
    mutable std::vector<std::tuple<std::int32_t, std::int32_t, std::int16_t, std::int32_t>> asked;

private:
    static bool matches(std::int32_t c, std::int32_t s, std::int16_t t) { return c == 1 && s == 2 && t == 1; }
};

class Unregistered : public pztest::PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        ASSERT_EQ(init(), 51);
    }
    void failARequest() {
        call(pzTV_DrawChart, {L"OpenDrawing(100;100)\r\rFoo(1;2)", L""});
        // A fatal check in a helper ends only the helper, so the calling test goes on after a
        // failure here.
        ASSERT_TRUE(gError->isError());
    }
};

} // namespace

TEST_F(Unregistered, CurveFittingValuesByIndex) {
    auto fits = std::make_unique<OneFit>();
    // Ownership moves to gCFData on the next line; the raw pointer stays good only while that
    // global keeps the object.
    OneFit* seen = fits.get();
    gCFData = std::move(fits);
    struct Case { std::vector<pztest::Arg> args; std::wstring text; };
    // The type is tested before the index, as the case with -5 and 99 shows. Index 1 is the
    // correlation, 2 to 12 are coefficients 0 to 10, and a chart without a fit gives 0.
    const std::vector<Case> cases = {
        {{1, 2, 11, 1}, L"Invalid Type."},
        {{1, 2, -5, 99}, L"Invalid Type."},
        {{1, 2, 1, 0}, L"Invalid coefficient index."},
        {{1, 2, 1, 13}, L"Invalid coefficient index."},
        {{1, 2, 1, 1}, L"0.5"},
        {{1, 2, 1, 2}, L"1.25"},
        {{1, 2, 1, 3}, L"-2"},
        {{1, 2, 1, 12}, L"0"},
        {{9, 2, 1, 1}, L"0"},
        {{1, 2}, L"Invalid number of arguments."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(c.text));
        EXPECT_EQ(call(pzTV_GetCFValue, c.args), 0);
        EXPECT_EQ(text(), c.text);
    }
    // Index 12 asks for coefficient 10.
    EXPECT_EQ(std::get<3>(seen->asked.at(2)), 10);
}

TEST_F(Unregistered, AFifthArgumentIsTheNumberFormat) {
    gCFData = std::make_unique<OneFit>();
    struct Case { std::wstring format; pztest::Arg index; std::wstring text; };
    const Case cases[] = {
        {L"f2", 2, L"1.25"},
        {L"f3", 1, L"0.500"},
        // Specifiers the formatter rejects fall back to the default format.
        {L"x2", 2, L"1.25"},
        {L"u2", 1, L"0.5"},
        {L"+-+-f2", 3, L"-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(c.format));
        EXPECT_EQ(call(pzTV_GetCFValue, {1, 2, 1, c.index, c.format}), 0);
        EXPECT_EQ(text(), c.text);
    }
}

TEST_F(Unregistered, ErrorMessageWithoutAnError) {
    const long beeps = GetSysBeepCountForTesting();
    struct Case { std::wstring flags; std::wstring text; };
    // A 1 in second place makes the answer 0 when there is no error; a 0 there, or flags too short
    // to have a second place, give an empty text.
    const Case cases[] = {{L"11", L"0"}, {L"01", L"0"}, {L"1", L""}, {L"", L""}, {L"103", L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(c.flags));
        EXPECT_EQ(call(pzTV_GetErrorMessage, {c.flags}), 0);
        EXPECT_EQ(text(), c.text);
        EXPECT_EQ(gErrorFlags, c.flags);
    }
    EXPECT_EQ(GetSysBeepCountForTesting(), beeps);
}

TEST_F(Unregistered, ErrorMessageAfterAFailedRequest) {
    failARequest();
    // Counted after the failed request, so a beep from the request itself is not taken for one
    // from the message.
    long beeps = GetSysBeepCountForTesting();
    EXPECT_EQ(call(pzTV_GetErrorMessage, {L""}), 0);
    EXPECT_EQ(text(), L"Line 3: Invalid function name.\r--->Foo<---(1;2)\r");
    EXPECT_EQ(GetSysBeepCountForTesting(), ++beeps);
    call(pzTV_GetErrorMessage, {L"002"});   // no beep, place only
    EXPECT_EQ(text(), L"Line 3: Invalid function name.\r");
    EXPECT_EQ(GetSysBeepCountForTesting(), beeps);
    // The flags stay for the next request.
    failARequest();
    EXPECT_EQ(text(), L"Line 3: Invalid function name.\r");
}

TEST_F(Unregistered, LongFlagsAreKeptWhole) {
    const std::wstring flags = L"103" + std::wstring(200, L'>');
    EXPECT_EQ(call(pzTV_GetErrorMessage, {flags}), 0);
    EXPECT_EQ(gErrorFlags, flags);
    failARequest();
    // The error text begins with the 200 characters that follow 103 in the flags.
    EXPECT_EQ(text().substr(0, 200), std::wstring(200, L'>'));
    EXPECT_EQ(call(pzTV_GetErrorMessage, {L"1", L"2"}), 0);
    EXPECT_EQ(text(), L"Invalid number of arguments.");
    EXPECT_EQ(gErrorFlags, flags);
}

TEST_F(Unregistered, SetLanguageCountsFromZero) {
    // Argument 1 becomes language number 2, which gives the German message below, and the result
    // repeats the argument. Without an argument 0 is taken, which gives number 1.
    EXPECT_EQ(call(pzTV_SetLanguage, {1}), 0);
    EXPECT_EQ(result.GetAsNumber().AsLong(), 1);
    EXPECT_EQ(gTrelvinInterface->getLanguageID(), 2);
    failARequest();
    EXPECT_EQ(text(), L"Zeile 3: Funktionsname falsch.\r--->Foo<---(1;2)\r");
    EXPECT_EQ(call(pzTV_SetLanguage, {}), 0);
    EXPECT_EQ(result.GetAsNumber().AsLong(), 0);
    EXPECT_EQ(gTrelvinInterface->getLanguageID(), 1);
    EXPECT_EQ(call(pzTV_SetLanguage, {41}), 0);   // no range test
    EXPECT_EQ(gTrelvinInterface->getLanguageID(), 42);
}
