#include "pzScriptDoubles.h"

#include "settings/pzStyleSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzShortArray.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pztest::ScriptHarness;

using pztest::kOpen;
using pztest::narrow;

struct ValueCase {
    std::wstring call;                 // one call after OpenDrawing
    std::size_t position;              // the argument looked at, from 0
    std::int16_t code;                 // expected error, or kNoError
    std::vector<double> values;        // expected items when the call is accepted
};

void checkValues(const ValueCase& c) {
    SCOPED_TRACE(narrow(c.call));
    ScriptHarness h;
    h.run(kOpen + c.call);
    ASSERT_EQ(h.code(), c.code) << narrow(h.run(kOpen + c.call));
    if (c.code != pzError::kNoError)
        return;
    ASSERT_GT(h.lastCall().arguments.size(), c.position);
    const auto& got = h.lastCall().arguments[c.position].values;
    ASSERT_EQ(got.size(), c.values.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], c.values[i], 1e-6 * std::max(1.0, std::fabs(c.values[i])));
}

} // namespace

TEST(ScriptValues, NumbersAndConstants) {
    const double halfPi = 1.5707963267948966;
    const ValueCase cases[] = {
        {L"AddRect(2,5;1;1;1)", 0, pzError::kNoError, {2.5}},
        {L"AddRect(2,5,0;1;1;1)", 0, pzError::kValueError, {}},
        {L"AddRect(1e3;1;1;1)", 0, pzError::kValueError, {}},                 // a float has no exponent
        {L"LabelOptions(;;;;1e3)", 4, pzError::kNoError, {1000}},           // a double has one
        {L"LabelOptions(;;;;1e400)", 4, pzError::kOutOfRange, {}},          // beyond the double range
        {L"AddSlice(1;1;1;1;90)", 4, pzError::kNoError, {halfPi}},          // angles become radians
        {L"AddSlice(1;1;1;1;400)", 4, pzError::kOutOfRange, {}},
        {L"AddText(1;1;;;;bold + italic)", 5, pzError::kNoError, {3}},
        {L"AddText(1;1;;;;bold+bold)", 5, pzError::kInvalidConstant, {}},
        {L"AddText(1;1;;;;+bold)", 5, pzError::kValueError, {}},            // not a name: a bad number
        {L"AddText(1;1;;;;bold+)", 5, pzError::kInvalidConstant, {}},
        {L"AddText(1;1;;;;bold italic)", 5, pzError::kInvalidConstant, {}},
        {L"AddText(1;1;;;;+7)", 5, pzError::kNoError, {7}},
        {L"AddText(1;1;;;;7-)", 5, pzError::kValueError, {}},
        {L"AddText(1;1;;;;8)", 5, pzError::kOutOfRange, {}},
        {L"AddText(1;1;;;;70000)", 5, pzError::kOutOfRange, {}},           // beyond 16 bits
        {L"AddText(1;1;;;;99999999999999999999)", 5, pzError::kOutOfRange, {}},
        {L"AddText(1;1;;;;lightly)", 5, pzError::kInvalidConstant, {}},
        {L"AddRect(x;1;1;1)", 0, pzError::kValueError, {}},
        {L"AddRect(" + std::wstring(40, L'9') + L";1;1;1)", 0, pzError::kOutOfRange, {}},   // beyond a float                  // no constant class
        {L"AddPicture(1;1;;;;;automatic)", 6, pzError::kNoError, {0}},       // names ignore the bounds
        {L"AddPicture(1;1;;;;;0)", 6, pzError::kOutOfRange, {}},
        // A name is taken outside the range its numbers keep to: "power" is the axes' power kind, 5.
        {L"Scaling(1;power)", 1, pzError::kNoError, {5}},
        {L"Scaling(1;4)", 1, pzError::kOutOfRange, {}},
        {L"Scaling(1;1;;;;;pi)", 6, pzError::kNoError, {3.141592653589793}},
        {L"PieChart(;1  2,5   3)", 1, pzError::kNoError, {1, 2.5, 3}},
        {L"PieChart(;1 x 3)", 1, pzError::kValueError, {}},
        {L"PieChart(;5 2000)", 1, pzError::kOutOfRange, {}},
        {L"ErrorBarStyle(;;on)", 2, pzError::kNoError, {1}},                  // a constant in place of a list
        {L"AxisMajorTickLabelOptions(;;;;1 2 3)", 4, pzError::kNoError, {1, 2, 3}},
        {L"ErrorBarData(;1e5 -.5E-3)", 1, pzError::kNoError, {1e5, -0.0005}},
    };
    for (const ValueCase& c : cases)
        checkValues(c);
}

TEST(ScriptValues, ElementErrorsMarkTheirElement) {
    ScriptHarness h;
    EXPECT_EQ(h.run(kOpen + L"PieChart(;1 x 3)"),
              L"Line 2: Function \"PieChart\": Argument #2: Value error.\rPieChart(;1 --->x<--- 3)\r");
    // An unclosed comment opener inside a string ends the element scan safely.
    EXPECT_EQ(h.run(kOpen + L"AddPolygon(;1 \"/*\")"),
              L"Line 2: Function \"AddPolygon\": Argument #2: Value error.\rAddPolygon(;1 --->\"/*\"<---)\r");
    EXPECT_EQ(h.run(kOpen + L"AddPolygon(;1 /*a b*/ 2 x)"),
              L"Line 2: Function \"AddPolygon\": Argument #2: Value error.\rAddPolygon(;1 /*a b*/ 2 --->x<---)\r");
    EXPECT_EQ(h.run(kOpen + L"AddRect(1;1;1;1;256 0 0)"),
              L"Line 2: Function \"AddRect\": Argument #5: Value out of range.\rAddRect(1;1;1;1;--->256<--- 0 0)\r");
}

TEST(ScriptValues, Colours) {
    const ValueCase cases[] = {
        {L"AddRect(1;1;1;1;3)", 4, pzError::kNoError, {3}},
        {L"AddRect(1;1;1;1;89)", 4, pzError::kOutOfRange, {}},
        {L"AddRect(1;1;1;1;0)", 4, pzError::kOutOfRange, {}},
        {L"AddRect(1;1;1;1;65537)", 4, pzError::kOutOfRange, {}},          // not palette colour 1
        {L"AddRect(1;1;1;1;2.5)", 4, pzError::kValueError, {}},
        {L"AddRect(1;1;1;1;255 0 0)", 4, pzError::kNoError, {255, 0, 0}},
        {L"AddRect(1;1;1;1;255 0 0 128)", 4, pzError::kNoError, {255, 0, 0, 128}},
        {L"AddRect(1;1;1;1;255 0)", 4, pzError::kInvalidNumOfElements, {}},
        {L"AddRect(1;1;1;1;65791 0 0)", 4, pzError::kOutOfRange, {}},       // not 255 in 16 bits
        {L"AddRect(1;1;1;1;10 20.5 30)", 4, pzError::kValueError, {}},
        {L"AddRect(1;1;1;1;#f0a)", 4, pzError::kNoError, {255, 0, 170}},
        {L"AddRect(1;1;1;1;#ff00aa80)", 4, pzError::kNoError, {255, 0, 170, 128}},
        {L"AddRect(1;1;1;1;#ff00a)", 4, pzError::kValueError, {}},
        {L"AddRect(1;1;1;1;blue)", 4, pzError::kNoError, {0, 0, 221}},
        {L"AddRect(1;1;1;1;Red)", 4, pzError::kNoError, {255, 51, 0}},
        {L"AddRect(1;1;1;1;1 90 0 0 255 0 0 255 1 0 0 255 255)", 4, pzError::kNoError,
         {1, 90, 0, 0, 255, 0, 0, 255, 1, 0, 0, 255, 255}},
        {L"AddRect(1;1;1;1;1 90 0 0 255 0 0 255 1 0 0 255)", 4, pzError::kInvalidNumOfElements, {}},
        {L"AddRect(1;1;1;1;1 90 0 0 255 0 0 300 1 0 0 255 255)", 4, pzError::kOutOfRange, {}},
    };
    for (const ValueCase& c : cases)
        checkValues(c);
}

TEST(ScriptValues, PaletteIndicesFollowTheStyleSettings) {
    ScriptHarness h;
    const std::int16_t five[] = {-1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    const pzShortArray palette(16, five);
    ASSERT_EQ(h.settings->getStyleSettings()->assignColorPalette(&palette), pzError::kNoError);
    EXPECT_EQ(h.run(kOpen + L"AddRect(1;1;1;1;5)"), L"");
    h.run(kOpen + L"AddRect(1;1;1;1;6)");
    EXPECT_EQ(h.code(), pzError::kOutOfRange);
    const std::int16_t web[] = {2};
    const pzShortArray webPalette(1, web);
    ASSERT_EQ(h.settings->getStyleSettings()->assignColorPalette(&webPalette), pzError::kNoError);
    EXPECT_EQ(h.run(kOpen + L"AddRect(1;1;1;1;216)"), L"");
    h.run(kOpen + L"AddRect(1;1;1;1;217)");
    EXPECT_EQ(h.code(), pzError::kOutOfRange);
}

TEST(ScriptValues, StrokesShadowsLineShapesAndIndexLists) {
    const ValueCase cases[] = {
        {L"Background(;;;;;2 2 3)", 5, pzError::kNoError, {2, 2, 3}},
        {L"Background(;;;;;2 2 3 4)", 5, pzError::kTooManyElements, {}},
        {L"Background(;;;;;2 200)", 5, pzError::kOutOfRange, {}},
        {L"AddLine(1;1;1;1;2 5 5)", 4, pzError::kNoError, {2, 5, 5}},
        {L"LineStyle(;1 5 5 0.5 2.5)", 1, pzError::kOutOfRange, {}},
        {L"LineStyle(;0 1)", 1, pzError::kTooManyElements, {}},
        {L"LineStyle(;smooth)", 1, pzError::kNoError, {4}},
        {L"LineStyle(;4 1.5)", 1, pzError::kNoError, {4, 1.5}},
        {L"LineStyle(;1.5)", 1, pzError::kValueError, {}},
        {L"LineStyle(2 -1 7)", 0, pzError::kNoError, {2, -1, 7}},
        {L"LineStyle(-1 2)", 0, pzError::kOutOfRange, {}},
        {L"LineStyle(1 -6)", 0, pzError::kOutOfRange, {}},
        {L"LineStyle(stacked)", 0, pzError::kNoError, {-1}},
        {L"AddPolygon(;1 2 3 4 5 6)", 1, pzError::kNoError, {1, 2, 3, 4, 5, 6}},
    };
    for (const ValueCase& c : cases)
        checkValues(c);
}

TEST(ScriptValues, StringsNamesAndFiles) {
    ScriptHarness h;
    ASSERT_EQ(h.run(L"SaveAsPNGFile(\"chart.png\";;\"ab c\")"), L"");
    EXPECT_EQ(h.output.calls.back().arguments[0].text, L"/data/chart.png");
    EXPECT_EQ(h.output.calls.back().arguments[2].text, L"ab c");
    ASSERT_EQ(h.run(L"SaveAsPNGFile(:sub:chart.png)"), L"");
    EXPECT_EQ(h.output.calls.back().arguments[0].text, L"/data/sub/chart.png");
    h.checks.folders.insert(L"/data/data");
    ASSERT_EQ(h.run(L"SaveAsPNGFile(\"data/chart.png\")"), L"");   // relative to the folder
    EXPECT_EQ(h.output.calls.back().arguments[0].text, L"/data/data/chart.png");
    // ".." too starts in the request's folder, and the path checked is the path handed on.
    h.checks.folders.insert(L"/data/..");
    ASSERT_EQ(h.run(L"SaveAsPNGFile(\"../up.png\")"), L"");
    EXPECT_EQ(h.output.calls.back().arguments[0].text, L"/data/../up.png");
    h.checks.files.insert(L"/data/../in.png");
    ASSERT_EQ(h.run(kOpen + L"AddPicture(1;1;;;file;\"../in.png\")"), L"");
    EXPECT_EQ(h.lastCall().arguments[5].text, L"/data/../in.png");
    // Windows names put "\" between folders; a ":" left in one is no name to write.
    h.checks.replacedSeparator = L'\\';
    h.checks.folders.insert(L"/data/sub");
    ASSERT_EQ(h.run(L"SaveAsPNGFile(\"sub\\\\chart.png\")"), L"");
    EXPECT_EQ(h.output.calls.back().arguments[0].text, L"/data/sub/chart.png");
    h.run(L"SaveAsSVGFile(\"a:b.svg\")");
    EXPECT_EQ(h.code(), pzError::kFileNameError);

    struct Case { std::wstring script; std::int16_t code; };
    const Case cases[] = {
        {L"SaveAsPNGFile(\"a//b.png\")", pzError::kFileNameError},
        {L"SaveAsPNGFile(\"a\\u0000b.png\")", pzError::kFileNameError},
        {L"SaveAsPNGFile(\"\")", pzError::kStringTooShort},
        {L"SaveAsPNGFile(\"other/x/a.png\")", pzError::kDirectoryNotFound},
        // A folder that the process's own folder would hold is no folder of the request's.
        {L"SaveAsPNGFile(\"cwd/a.png\")", pzError::kDirectoryNotFound},
        {kOpen + L"AddPicture(1;1;;;file;\"cwd/a.png\")", pzError::kFileNotFound},
        {L"SaveAsPNGFile(a.png;;\"abc\")", pzError::kStringTooShort},
        {L"SaveAsPNGFile(a.png;;\"abcde\")", pzError::kStringTooLong},
        {L"SaveAsPNGFile(a.png;;abcd)", pzError::kValueError},
        {L"SaveAsPNGFile(a.png;;1234)", pzError::kInvalidString},
        {kOpen + L"AddPicture(1;1;;;2;43)", pzError::kResourceError},
        {kOpen + L"AddPicture(1;1;;;2;0x1)", pzError::kSyntaxError},
        {kOpen + L"AddPicture(1;1;;;2;42)", pzError::kNoError},
        {kOpen + L"AddPicture(1;1;;;1)", pzError::kNoError},
        {kOpen + L"AddPicture(1;1;;;;;5)", pzError::kNoError},                 // no source at all
        {kOpen + L"AddPicture(1;1;;;;x)", pzError::kInvalidString},
        {kOpen + L"AddPicture(1;1;;;file;)", pzError::kStringTooShort},
        {kOpen + L"AddPicture(1;1;;;clipboard;x)", pzError::kClipboardError},
        {kOpen + L"AddPicture(1;1;;;file;missing.png)", pzError::kNoError},   // names without folder are not checked
        {kOpen + L"AddPicture(1;1;;;file;\"x/missing.png\")", pzError::kFileNotFound},
        {kOpen + L"AddText(1;1;;Helvetica)", pzError::kNoError},               // unknown fonts fall back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.script));
        ScriptHarness one;
        one.checks.folders.insert(L"cwd");
        one.checks.files.insert(L"cwd/a.png");
        one.run(c.script);
        EXPECT_EQ(one.code(), c.code);
    }
}

TEST(ScriptValues, DataItems) {
    ScriptHarness h;
    ASSERT_EQ(h.run(kOpen + L"LineChartOptions(24:00)"), L"");
    EXPECT_EQ(h.lastCall().arguments[0].values, std::vector<double>{1.0});
    EXPECT_EQ(h.lastCall().arguments[0].aux, L"24:00");
    ASSERT_EQ(h.run(kOpen + L"LineChartOptions(3,5)"), L"");
    EXPECT_EQ(h.lastCall().arguments[0].values, std::vector<double>{3.5});
    ASSERT_EQ(h.run(kOpen + L"LineChartOptions(12'30)"), L"");
    EXPECT_NEAR(h.lastCall().arguments[0].values[0], 12.5 / 24.0, 1e-9);
    EXPECT_EQ(h.lastCall().arguments[0].aux, L"12:30");
    h.run(kOpen + L"LineChartOptions(soon)");
    EXPECT_EQ(h.code(), pzError::kSyntaxError);
    // A date the text leaves open is read in the settings' order (month first by default),
    // and refused when that order cannot read it.
    ASSERT_EQ(h.run(kOpen + L"LineChartOptions(\"12/31/07\")"), L"");
    const double newYearsEve = h.lastCall().arguments[0].values.at(0);
    h.run(kOpen + L"LineChartOptions(\"31/12/07\")");
    EXPECT_EQ(h.code(), pzError::kSyntaxError);
    ASSERT_EQ(h.run(kOpen + L"DateTimeOptions(dmy)LineChartOptions(\"31/12/07\")"), L"");
    EXPECT_EQ(h.lastCall().arguments[0].values, std::vector<double>{newYearsEve});
    for (const wchar_t* text : {L"24:0", L"24:00:00", L"24:00:00.000"})
        EXPECT_TRUE(h.script->is24HourDataItem(text));
    for (const wchar_t* text : {L"24:05", L"24:00:.0", L"23:00"})
        EXPECT_FALSE(h.script->is24HourDataItem(text));
    h.run(kOpen + L"OpenChart()ChartData(1 Nil)");
    EXPECT_EQ(h.code(), pzError::kSyntaxError);
    ASSERT_EQ(h.run(kOpen + L"OpenChart()ChartData(;2)"), L"");
    EXPECT_EQ(h.lastCall().arguments[0].text, L"null");
}

// A list's elements are read where they lie in the argument when they are written as the
// number syntax takes them; a comma that is a decimal point, or a character beyond ASCII,
// takes the other way. A call that asks for the list as text gets the numbers written anew.
TEST(ScriptValues, ListElementsReadAsWrittenAndWrittenBackAsText) {
    struct Case { std::wstring call; std::size_t position; std::vector<double> values; std::wstring text; };
    const Case cases[] = {
        {L"AddPolygon(;1,5 +4 -0 .5 5. 0012 1 2)", 1, {1.5, 4, -0.0, 0.5, 5, 12, 1, 2},
         L"1.5 4 -0 0.5 5 12 1 2"},
        {L"AddPolygon(;/*c*/ 3 4\t5\r6  )", 1, {3, 4, 5, 6}, L"3 4 5 6"},          // separators of every kind
        {L"PolarChartOptions(-1 +7 0012)", 0, {-1, 7, 12}, L"-1 7 12"},
        {L"ErrorBarData(;1,5e3 -.5E-3 2)", 1, {1500, -0.0005, 2}, L"1500 -0.0005 2"},
        // Six significant digits as text.
        {L"AddPolygon(;0.1 123456.7 1 2)", 1, {0.1F, 123456.7F, 1, 2}, L"0.1 123457 1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.call));
        ScriptHarness h;
        ASSERT_EQ(h.run(kOpen + c.call), L"");
        ASSERT_GT(h.lastCall().arguments.size(), c.position);
        const auto& argument = h.lastCall().arguments[c.position];
        EXPECT_EQ(argument.values, c.values);
        EXPECT_EQ(std::signbit(argument.values.at(0)), std::signbit(c.values.at(0)));
        EXPECT_EQ(argument.text, c.text);
    }
    struct Refused { std::wstring call; std::wstring message; };
    const Refused refused[] = {
        {L"PolarChartOptions(1 2,5)",   // a whole number takes no decimal comma
         L"Line 2: Function \"PolarChartOptions\": Argument #1: Value error.\r"
         L"PolarChartOptions(1 --->2,5<---)\r"},
        {L"AddPolygon(;1 2 3\u00E4 4)",   // one byte a character, but not ASCII
         L"Line 2: Function \"AddPolygon\": Argument #2: Value error.\rAddPolygon(;1 2 --->3\u00E4<--- 4)\r"},
        {L"AddPolygon(;1 2 3\u20AC 4)",   // a wide argument
         L"Line 2: Function \"AddPolygon\": Argument #2: Value error.\rAddPolygon(;1 2 --->3\u20AC<--- 4)\r"},
        {L"AddPolygon(;1 2 -.)",
         L"Line 2: Function \"AddPolygon\": Argument #2: Value error.\rAddPolygon(;1 2 --->-.<---)\r"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(narrow(r.call));
        ScriptHarness h;
        EXPECT_EQ(h.run(kOpen + r.call), r.message);
    }
}

namespace {

// A list of `count` one-digit numbers (the element's index modulo 10), one space between.
std::wstring digitList(std::size_t count) {
    std::wstring list;
    for (std::size_t i = 0; i < count; ++i) {
        list += i > 0 ? L" " : L"";
        list += static_cast<wchar_t>(L'0' + i % 10);
    }
    return list;
}

std::vector<double> digitValues(std::size_t count, std::size_t from = 0) {
    std::vector<double> values;
    for (std::size_t i = from; i < from + count; ++i)
        values.push_back(static_cast<double>(i % 10));
    return values;
}

} // namespace

// A long list goes into its argument in runs of any length: across the chunks it is narrowed
// in, past the length at which the argument is given the rest of the script at once, with
// runs that come after that (behind a line break, a tab or a comment), and past the length at
// which the reader gives the buffer back after the script. The same reader reads it again.
TEST(ScriptValues, LongListsAcrossTheReadersBuffers) {
    ScriptHarness h;
    for (const std::size_t count : {128u, 129u, 32768u, 32769u, 524289u}) {
        SCOPED_TRACE(count);
        const std::wstring list = digitList(count);
        const std::wstring tail = L"\r7\t8 /* c */ 9";
        for (int reading = 0; reading < 2; ++reading) {
            ASSERT_EQ(h.run(kOpen + L"AddPolygon(;" + list + tail + L")AddPolygon(;1 2)"), L"");
            ASSERT_EQ(h.view.calls.size(), 3u);
            const auto& points = h.view.calls[1].arguments.at(1);
            std::vector<double> expected = digitValues(count);
            expected.insert(expected.end(), {7, 8, 9});
            EXPECT_EQ(points.values, expected);
            EXPECT_EQ(points.text, list + L" 7 8 9");
            EXPECT_EQ(h.lastCall().arguments.at(1).values, (std::vector<double>{1, 2}));
        }
    }
}

// An element refused deep inside a long list is named by its place in the whole list, and
// marked on its own line of the script.
TEST(ScriptValues, ErrorsInsideLongListsMarkTheirElement) {
    struct Case { std::size_t before; std::size_t around; };
    const Case cases[] = {{40000, 0}, {40000, 3}, {524288, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The second line: `around` elements, the bad one, `around` elements again.
        const std::wstring around = digitList(c.around);
        const std::wstring gap = c.around > 0 ? L" " : L"";
        ScriptHarness h;
        const std::wstring secondLine = around + gap + L"1x" + gap + around + L")";
        const std::wstring message = h.run(kOpen + L"AddPolygon(;" + digitList(c.before) + L"\r" + secondLine);
        EXPECT_EQ(h.code(), pzError::kValueError);
        ASSERT_NE(h.script->getError()->getParsingError(), nullptr);
        EXPECT_EQ(h.script->getError()->getParsingError()->getLineNumber(), 3);
        EXPECT_EQ(message, L"Line 3: Function \"AddPolygon\": Argument #2: Value error.\r" + around + gap +
                               L"--->1x<---" + gap + around + L")\r");
    }
}
