/*
 * Pins down the exact text that the SVG formatting helpers produce for numbers, character
 * references, escaped markup and comments. The two number formats are tested on overlapping
 * values, because they part ways only where six significant digits would need an exponent. The
 * text helpers are checked on the characters that XML forbids or reserves.
 */
#include "devices/svg/pzSVGFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct NumberCase {
    double value;
    const wchar_t* text;
};

TEST(SVGFormat, ToStringNeverWritesAnExponentOrMinusZero) {
    // Values that vanish at six decimals collapse to a bare 0 without a sign, while 1e-6 is the
    // smallest magnitude here that survives. Where the short form would need an exponent, six
    // fixed decimals are expected with their trailing zeros, so 0.00005 becomes 0.000050 but
    // 0.0001 stays short.
    const NumberCase cases[] = {
        {0.0, L"0"},
        {-0.0, L"0"},
        {5e-7, L"0"},
        {-5e-7, L"0"},
        {1e-6, L"0.000001"},
        {-1e-6, L"-0.000001"},
        {0.00005, L"0.000050"},
        {0.0001, L"0.0001"},
        {0.5, L"0.5"},
        {12.5, L"12.5"},
        {100.0, L"100"},
        {-3.25, L"-3.25"},
        {static_cast<double>(0.1f), L"0.1"},
        {595.2756, L"595.276"},
        {1234567.0, L"1234567.000000"},
        {999999.6, L"999999.600000"},   // rounds to 1e+06 in six digits: the fixed form is taken
        {123456.0, L"123456"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(pzSVGFormat::toString(c.value), c.text);
    }
}

TEST(SVGFormat, GeneralNumberKeepsTheExponentForm) {
    const NumberCase cases[] = {
        {400.0, L"400"},
        {595.2756, L"595.276"},
        {1e6, L"1e+06"},
        {1234567.0, L"1.23457e+06"},
        {0.00001, L"1e-05"},
        {128.0 / 255.0, L"0.501961"},
        {std::numeric_limits<double>::quiet_NaN(), L"0"},   // a broken number never reaches the file
        {std::numeric_limits<double>::infinity(), L"0"},
    };
    for (const NumberCase& c : cases) {
        // Expectations do not stop the loop, so the trace tells which row failed.
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(pzSVGFormat::generalNumber(c.value), c.text);
    }
}

TEST(SVGFormat, CharacterReferencesCarryTheWholeCodePoint) {
    EXPECT_EQ(pzSVGFormat::characterReferences(L"Ab 1"), L"&#x0041;&#x0062;&#x0020;&#x0031;");
    EXPECT_EQ(pzSVGFormat::characterReferences(L"<&>"), L"&#x003c;&#x0026;&#x003e;");
    EXPECT_EQ(pzSVGFormat::characterReferences(L"\u00e9\u20ac"), L"&#x00e9;&#x20ac;");
    // References are padded to four hex digits but not cut to four: 0x1F600 needs five and keeps
    // them all.
    EXPECT_EQ(pzSVGFormat::characterReferences(std::wstring(1, static_cast<wchar_t>(0x1F600))), L"&#x1f600;");
    EXPECT_EQ(pzSVGFormat::characterReferences(L""), L"");
    // XML admits neither control characters nor lone surrogates, not even as references.
    EXPECT_EQ(pzSVGFormat::characterReferences(std::wstring(1, static_cast<wchar_t>(0x1))), L"&#xfffd;");
    EXPECT_EQ(pzSVGFormat::characterReferences(std::wstring(1, static_cast<wchar_t>(0xD800))), L"&#xfffd;");
}

TEST(SVGFormat, FreeTextsAreEscaped) {
    EXPECT_EQ(pzSVGFormat::escapeMarkup(L"Sales"), L"Sales");
    EXPECT_EQ(pzSVGFormat::escapeMarkup(L"a<b & \"c\" 'd' >"), L"a&lt;b &amp; &quot;c&quot; &apos;d&apos; &gt;");
    // A control character is replaced by U+FFFD, not dropped, so the text keeps its length.
    EXPECT_EQ(pzSVGFormat::escapeMarkup(L"x\u0007y"), L"x\uFFFDy");
    EXPECT_EQ(pzSVGFormat::escapeMarkup(L"\u00e9"), L"\u00e9");   // kept: the file is UTF-8
}

TEST(SVGFormat, CommentsNeverHoldTwoHyphens) {
    EXPECT_EQ(pzSVGFormat::commentText(L"x"), L"x");
    EXPECT_EQ(pzSVGFormat::commentText(L"a--b"), L"a- -b");
    // A space goes between each pair of neighbouring hyphens, so three hyphens need two spaces; a
    // single hyphen at the end stays as it is.
    EXPECT_EQ(pzSVGFormat::commentText(L"---"), L"- - -");
    EXPECT_EQ(pzSVGFormat::commentText(L"a-b-"), L"a-b-");
    EXPECT_EQ(pzSVGFormat::commentText(L"<&>"), L"<&>");   // markup is not read inside a comment
}

} // namespace
