/*
 * Tests pzFormatNumberNEW, which writes numbers by a short specifier between two bars, with
 * optional literal text on both sides. The specifier can come with the call, in which case a bad
 * one falls back to the general form, or be set beforehand, in which case toString throws.
 * Rounding, signs, separators and padding are checked on the finished text. The column tests first
 * measure a list with findMaxFieldWidth and then print with toFixedWidthString, which relies on
 * the digit counts that the measuring stored in the formatter.
 */
#include "values/pzFormatNumberNEW.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "settings/pzSettingsFormatNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Trelvin::pzErrorConstants;
using Trelvin::pzFormatNumberNEW;
using Trelvin::pzSettingsFormatNumber;
using Trelvin::pzString;

namespace {

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The settings are a temporary that ends with this statement, so the formatter must take what it
// needs from them and not keep their address.
pzFormatNumberNEW makeFormatter() { return pzFormatNumberNEW(pzSettingsFormatNumber()); }

// A formatter whose fill shows in the text, as in aligned debug columns.
pzFormatNumberNEW zeroFilled() {
    pzFormatNumberNEW f = makeFormatter();
    f.setFillCharacter(pzString(L"0"));
    return f;
}

// Passes the format with the call, the variant that does not throw for a bad specifier but prints
// the general form.
std::wstring render(pzFormatNumberNEW& f, double value, const wchar_t* format) {
    return f.toString(value, pzString(format)).getWString();
}

// Catches the formatter's exception and gives its code, or 0 when nothing was thrown.
std::int32_t thrownCode(pzFormatNumberNEW& f, double value) {
    // Uses toString without a format argument, because that variant lets the exception out. An
    // exception of another type is not caught here and fails the test.
    try {
        f.toString(value);
    } catch (const Trelvin::pzExceptionRuntime& e) {
        return e.getErrorCode();
    }
    return 0;
}

} // namespace

TEST(FormatNumberNEW, RendersFormatTexts) {
    struct Case { double value; const wchar_t* format; const wchar_t* text; };
    // i2 rounds to hundreds, and halves go away from zero. A number before f moves the decimal
    // point: -3f1 shows 12345 as 12.345, rounded to 12.3. f0 keeps its point. For 99.96 with e1
    // the mantissa 9.996 rounds to 10.0 and the exponent stays at 01. With h the exponent is a
    // multiple of three and the digit counts the significant places after the first, so h2 gives
    // 12.3e+03, though 150 keeps all its integer digits under h0.
    const Case cases[] = {
        {1234.5, L"|u|", L"1234.5"}, {1e10, L"|u|", L"1e+10"}, {0.000015, L"|u|", L"1.5e-05"},
        {12345, L"|i2|", L"12300"}, {2.5, L"|i0|", L"3"}, {-2.5, L"|i0|", L"-3"},
        {12.4, L"|f0|", L"12."},
        {-0.004, L"|f2|", L"0.00"},
        {-0.006, L"|f2|", L"-0.01"},     // a non-zero text keeps its minus
        {0, L"|+f2|", L"+0.00"}, {2.5, L"|+f2|", L"+2.50"}, {-123.45, L"|+f2|", L"-123.45"},
        {-0.05, L"|+f2|", L"-0.05"},     // the sign comes from the rounded text
        {5, L"|+i2|", L"+0"}, {-1234, L"|+i2|", L"-1200"},
        {12345, L"|-3f1|", L"12.3"}, {12.5, L"|2f1|", L"1250.0"},
        {12345, L"|e2|", L"1.23e+04"}, {0.00012345, L"|e2|", L"1.23e-04"}, {0, L"|e2|", L"0.00e+00"},
        {12345, L"|E2|", L"1.23E+04"}, {99.96, L"|e1|", L"10.0e+01"},
        {2.5e-7, L"|+e3|", L"+2.500e-07"}, {-2.5e-7, L"|+e3|", L"-2.500e-07"},
        {123.456, L"|g2|", L"123.46"}, {1234.5, L"|g2|", L"1.23e+03"}, {0.001234, L"|g2|", L"0.00"},
        {0.00001234, L"|g2|", L"1.23e-05"},
        {12345, L"|h2|", L"12.3e+03"}, {0.005, L"|h2|", L"5.00e-03"}, {0, L"|h2|", L"0e-03"},
        {0.5, L"|h1|", L"500e-03"}, {150, L"|h0|", L"150e+00"}, {1500, L"|H1|", L"1.5E+03"},
        {5e9, L"|i0|", L"5000000000"},   // no 32-bit cap
        {1234.5, L"Total", L"Total"}, {1234567.891, L"Sum: |f2| EUR", L"Sum: 1234567.89 EUR"},
        {1234.5, L"a|x", L"1234.5"}, {1234.5, L"|f|", L"1234.5"},   // fall back to the general form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << narrow(c.format));
        // A new formatter for each row, so that no row can depend on a format used before it.
        pzFormatNumberNEW f = makeFormatter();
        EXPECT_EQ(render(f, c.value, c.format), c.text);
    }
}

TEST(FormatNumberNEW, SeparatorsAndDecimalPoint) {
    pzFormatNumberNEW f = makeFormatter();
    f.setThousandsSeparator(pzString(L","));
    EXPECT_EQ(render(f, 1234.5, L"|f2|"), L"1,234.50");
    EXPECT_EQ(render(f, 1234567, L"|i0|"), L"1,234,567");
    EXPECT_EQ(render(f, -123.45, L"|f2|"), L"-123.45");
    // The minus is not counted as a digit, so a group of three directly behind it gets no
    // separator, while six digits get one in the middle.
    EXPECT_EQ(render(f, -123456, L"|i0|"), L"-123,456");
    EXPECT_EQ(render(f, 1.5e12, L"|u|"), L"1.5e+12");
    f.setThousandsGrouping(pzString(L"0"));   // no grouping, never an endless loop
    EXPECT_EQ(render(f, 1234567, L"|i0|"), L"1234567");
    // Groups are counted from the right: 1234567 in pairs is 1, 23, 45, 67.
    f.setThousandsGrouping(pzString(L"2"));
    f.setThousandsSeparator(pzString(L"'\u2009"));   // a separator of two characters
    EXPECT_EQ(render(f, 1234567, L"|i0|"), L"1'\u200923'\u200945'\u200967");

    pzFormatNumberNEW german = makeFormatter();
    german.setDecimalPointCharacter(pzString(L","));
    german.setThousandsSeparator(pzString(L"."));
    // The two characters swap their usual roles, which would show if one were replaced after the
    // other in the same text.
    EXPECT_EQ(render(german, 1234.5, L"|f2|"), L"1.234,50");
}

TEST(FormatNumberNEW, FieldWidthPadsButNeverCuts) {
    pzFormatNumberNEW f = zeroFilled();
    f.setMaxNumOfIntDigits(6);
    EXPECT_TRUE(f.hasFieldWidth());
    // The width covers the whole text with its point, not the integer digits alone: three fills
    // and "3.1" make six characters. The next value already has eight and is left whole.
    EXPECT_EQ(render(f, 3.14159, L"|f1|"), L"0003.1");
    EXPECT_EQ(render(f, 123456.7, L"|f1|"), L"123456.7");
    // The literals count towards the width, and the fill goes in front of the prefix.
    EXPECT_EQ(render(f, 1, L"a|f0|b"), L"00a1.b");
    f.setMaxNumOfFracDigits(2);
    // The two counts are added, 6 + 2 = 8, with no extra place for the point: five fills and
    // "3.1".
    EXPECT_EQ(render(f, 3.14159, L"|f1|"), L"000003.1");
}

TEST(FormatNumberNEW, BadSpecifiersThrowFromToStringAlone) {
    struct Case { const wchar_t* specifier; std::int32_t code; };
    // A minus needs a digit after it, and the shift may have one digit at most, so 33f2 fails
    // where the 2f1 used above is accepted.
    const Case cases[] = {
        {L"5", pzErrorConstants::kIndexOutOfRange}, {L"u2", pzErrorConstants::kInvalidNumberFormat},
        {L"-f2", pzErrorConstants::kInvalidNumberFormat}, {L"33f2", pzErrorConstants::kInvalidNumberFormat},
        {L"12345f2", pzErrorConstants::kInvalidNumberFormat}, {L"+3x2", pzErrorConstants::kInvalidNumberFormat},
        {L"f", pzErrorConstants::kInvalidNumberFormat}, {L"+-xf2", pzErrorConstants::kInvalidNumberFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.specifier));
        pzFormatNumberNEW f = makeFormatter();
        // The setter takes any text without complaint; the specifier is examined when a number is
        // written.
        f.setFormatSpecifier(pzString(c.specifier));
        EXPECT_EQ(thrownCode(f, 1.0), c.code);
        EXPECT_EQ(f.toString(1234.5, pzString(L"|") + pzString(c.specifier) + pzString(L"|")).getWString(),
                  L"1234.5");
    }
}

TEST(FormatNumberNEW, ALoneDigitFailsWhereItsLetterIsRead) {
    pzFormatNumberNEW f = makeFormatter();
    f.setFormatSpecifier(pzString(L"5"));
    try {
        f.toString(1.0);
        ADD_FAILURE() << "no exception";
    } catch (const Trelvin::pzExceptionRuntime& e) {
        EXPECT_EQ(e.getErrorCode(), pzErrorConstants::kIndexOutOfRange);
        EXPECT_STREQ(e.getFunctionName(), "getChar");
        // The letter is looked for just before the last digit. In a text of one character that is
        // position -1, which is 4294967295 in 32 unsigned bits.
        EXPECT_EQ(e.getAddlInfo().getWString(), L"4294967295");   // the position before the first, unsigned
    }
}

TEST(FormatNumberNEW, SetFormatThrowsAndKeepsParts) {
    pzFormatNumberNEW f = makeFormatter();
    // The first two bars divide the text, and later ones belong to the postfix. The unknown
    // specifier x is accepted at this point.
    f.setFormat(pzString(L"a|x|b|c"));
    EXPECT_EQ(f.getPostfixString().getWString(), L"b|c");
    f.setFormat(pzString(L"p|f2|q"));
    try {
        f.setFormat(pzString(L"a|x"));
        ADD_FAILURE() << "no exception";
    } catch (const Trelvin::pzExceptionRuntime& e) {
        EXPECT_EQ(e.getErrorCode(), pzErrorConstants::kInvalidNumberFormat);
        EXPECT_EQ(e.getAddlInfo().getWString(), L"a|x");
    }
    // The failed call must have left all three parts of the earlier format in place, prefix and
    // postfix included.
    EXPECT_EQ(f.getFormat().getWString(), L"p|f2|q");
    f.setFormat(pzString(L"Sum"));
    // A text without bars becomes the prefix and empties the specifier and the postfix, so
    // getFormat shows two bars side by side.
    EXPECT_EQ(f.getFormat().getWString(), L"Sum||");
    EXPECT_FALSE(f.hasFormatSpecifier());
    f.setFormat(pzString(L""));
    EXPECT_EQ(f.getFormat().getWString(), L"||");
    EXPECT_EQ(Trelvin::pzFormatABC::attachSeparators(pzString(L"x")).getWString(), L"|x|");
}

TEST(FormatNumberNEW, VerifySyntaxFindAndNegativeZero) {
    const pzFormatNumberNEW f = makeFormatter();
    // Passing here does not promise that toString accepts the specifier: u2 is fine for
    // verifySyntax but makes toString throw.
    for (const wchar_t* ok : {L"|u2|", L"|xyzu|", L"Total", L"|+-3h4|", L""})
        EXPECT_EQ(f.verifySyntax(pzString(ok)), pzErrorConstants::kNoError) << narrow(ok);
    // The result is the same code for all of these, even for the lone digit, where toString
    // reports an index out of range.
    for (const wchar_t* bad : {L"|5|", L"|f|", L"|-f2|", L"|f2"})
        EXPECT_EQ(f.verifySyntax(pzString(bad)), pzErrorConstants::kInvalidNumberFormat) << narrow(bad);
    // Five letters, two signs and ten digits: 100 specifiers that have to pass.
    for (const wchar_t letter : std::wstring(L"ifegh"))
        for (const wchar_t* sign : {L"", L"+"})
            for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
                EXPECT_EQ(f.verifySyntax(pzString(std::wstring(L"|") + sign + letter + digit + L"|")), 0);

    struct Case { std::vector<double> values; const wchar_t* specifier; };
    // The value with the most decimals sets the digit of f. There is a limit on the total:
    // 12345678.5 needs nine digits and gets f1, while one more integer digit leads to u. Very
    // large or small values get e with the decimals of the mantissa, so 0.0000012345, or
    // 1.2345e-06, gives e4.
    const Case cases[] = {
        {{}, L"u"}, {{1, 20, 300}, L"u"}, {{1.5, 2.25}, L"f2"}, {{12345678.5}, L"f1"}, {{123456789.5}, L"u"},
        {{1.5e10}, L"e1"}, {{0.0000012345}, L"e4"}, {{0.25, 1000000}, L"f2"}, {{0, 5.5}, L"f1"},
        {{123.456, 0.002}, L"f3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.find(c.values).getWString(), c.specifier) << "case " << (&c - cases);
    EXPECT_EQ(f.find(2.25).getWString(), L"f2");

    // The minus goes when no digit other than 0 follows it; a single other digit keeps it.
    EXPECT_EQ(f.correctNegativeZero("-0.000"), "0.000");
    EXPECT_EQ(f.correctNegativeZero("-.00"), ".00");
    EXPECT_EQ(f.correctNegativeZero("-0"), "0");
    EXPECT_EQ(f.correctNegativeZero("-0.001"), "-0.001");
    EXPECT_EQ(f.correctNegativeZero("-5"), "-5");
}

TEST(FormatNumberNEW, DefaultsAndCopies) {
    pzFormatNumberNEW f = makeFormatter();
    EXPECT_EQ(f.getTypeID(), 1);
    EXPECT_EQ(f.getFormatSpecifier().getWString(), L"u");
    EXPECT_TRUE(f.getPrefixString().isEmpty());
    EXPECT_FALSE(f.hasFieldWidth());
    f.setFormat(pzString(L"<|+e2|>"));
    // Set so that the comparison below also covers the field width and not just the format.
    f.setMaxNumOfIntDigits(12);
    const pzFormatNumberNEW copy(f);
    pzFormatNumberNEW assigned = makeFormatter();
    assigned = f;
    for (const double v : {0.0, -1.5, 12345.678, 1e-9}) {
        // The copy is const and toString is called on a changeable formatter, so a further
        // temporary copy does the writing.
        EXPECT_EQ(pzFormatNumberNEW(copy).toString(v).getWString(), f.toString(v).getWString());
        EXPECT_EQ(assigned.toString(v).getWString(), f.toString(v).getWString());
    }
}

TEST(FormatNumberNEWColumns, AlignsPointsWithTheFill) {
    pzFormatNumberNEW f = zeroFilled();
    f.findMaxFieldWidth(std::vector<double>{1.5, -12.25, 100});
    // The minus takes up a place: "-12" is as wide as "100", so both need three. The decimals come
    // from -12.25, and 1.5 gets a zero added to match.
    EXPECT_EQ(f.getMaxNumOfIntDigits(), 3u);
    EXPECT_EQ(f.getMaxNumOfFracDigits(), 2u);
    EXPECT_EQ(f.toFixedWidthString(1.5).getWString(), L"001.50");
    EXPECT_EQ(f.toFixedWidthString(-12.25).getWString(), L"-12.25");
    EXPECT_EQ(f.toFixedWidthString(100.0).getWString(), L"100.00");

    f.findMaxFieldWidth(std::vector<double>{2, 30, 400});
    // A list without fractions leaves the count undefined, not 0, and this is what drops the
    // point: "002" here, but "001." in the next test, where the count is 0.
    EXPECT_EQ(f.getMaxNumOfFracDigits(), pzFormatNumberNEW::kUndefinedCount);
    EXPECT_EQ(f.toFixedWidthString(2.0).getWString(), L"002");
    f.findMaxFieldWidth(std::vector<double>{0.125, 3.5});
    EXPECT_EQ(f.toFixedWidthString(3.5).getWString(), L"3.500");
    f.findMaxFieldWidth(std::vector<double>{1234567.5});
    EXPECT_EQ(f.getMaxNumOfIntDigits(), 7u);
    EXPECT_EQ(f.getMaxNumOfFracDigits(), 1u);
    f.findMaxFieldWidth(std::vector<std::int32_t>{5, -120, 42});
    EXPECT_EQ(f.toFixedWidthString(std::int32_t{5}).getWString(), L"0005");
    EXPECT_EQ(f.toFixedWidthString(std::int32_t{-120}).getWString(), L"-120");
    // Each measurement replaces the one before it, so an empty list takes the width back to 0 and
    // does not keep the old one.
    f.findMaxFieldWidth(std::vector<double>{});
    EXPECT_EQ(f.getMaxNumOfIntDigits(), 0u);
    EXPECT_EQ(f.getMaxNumOfFracDigits(), pzFormatNumberNEW::kUndefinedCount);
}

TEST(FormatNumberNEWColumns, ColourColumnsAndOverflow) {
    pzFormatNumberNEW f = zeroFilled();
    f.setMaxNumOfIntDigits(3);
    f.setMaxNumOfFracDigits(0);
    EXPECT_EQ(f.toFixedWidthString(std::uint32_t{5}).getWString(), L"005");
    EXPECT_EQ(f.toFixedWidthString(std::uint32_t{255}).getWString(), L"255");
    // Four digits do not fit into three places, and a question mark takes the place of the number.
    // This differs from toString, which lets a long text exceed the width.
    EXPECT_EQ(f.toFixedWidthString(std::uint32_t{1000}).getWString(), L"?");
    EXPECT_EQ(f.toFixedWidthString(1.0).getWString(), L"001.");
    EXPECT_EQ(f.toFixedWidthString(0.5).getWString(), L"001.");
    EXPECT_EQ(f.toFixedWidthString(0.25).getWString(), L"000.");
    f.setMaxNumOfFracDigits(1);
    EXPECT_EQ(f.toFixedWidthString(1234.5).getWString(), L"?");
    // Without an integer count there is no width to fill or to exceed, so the decimals alone are
    // fixed. With both counts undefined the general form is used.
    f.setMaxNumOfIntDigits(pzFormatNumberNEW::kUndefinedCount);
    f.setMaxNumOfFracDigits(2);
    EXPECT_EQ(f.toFixedWidthString(3.14159).getWString(), L"3.14");
    EXPECT_EQ(f.toFixedWidthString(2.0).getWString(), L"2.00");
    f.setMaxNumOfFracDigits(pzFormatNumberNEW::kUndefinedCount);
    EXPECT_EQ(f.toFixedWidthString(1e20).getWString(), L"1e+20");
    EXPECT_EQ(f.toFixedWidthString(12.5).getWString(), L"12.5");
}

TEST(FormatNumberNEW, SerializesItsFieldsAndThenItsBase) {
    pzFormatNumberNEW f = makeFormatter();
    f.setFormat(pzString(L"Sum: |+f2| EUR"));
    constexpr std::int32_t kTargetDebug = 2;
    constexpr std::int32_t kAddVariablesOnly = 1;
    constexpr std::int32_t kAddAllSubLevels = -1;
    // The third argument is the depth: 0 gives an empty text, -1 goes through all levels.
    EXPECT_TRUE(f.serialize(kTargetDebug, kAddVariablesOnly, 0, 0, pzString()).isEmpty());
    const std::wstring text = f.serialize(kTargetDebug, kAddVariablesOnly, kAddAllSubLevels, 0, pzString()).getWString();
    const std::size_t grouping = text.find(L"mThousandsGrouping");
    const std::size_t specifier = text.find(L"mFormatSpecifier");
    // These two checks have to be fatal. npos is the largest possible size, so a missing specifier
    // would satisfy the comparison of positions below.
    ASSERT_NE(grouping, std::wstring::npos);
    ASSERT_NE(specifier, std::wstring::npos);
    EXPECT_LT(grouping, specifier);   // the base's fields follow the formatter's own
    EXPECT_NE(text.find(L"\"+f2\""), std::wstring::npos) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(L"4294967295"), std::wstring::npos);   // the undefined digit counts
}
