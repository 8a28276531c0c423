/*
 * Checks how pzFormatNumber turns a text of the form prefix|specifier|postfix and a double into
 * output, and what it does when that text is malformed. A format is first split at its bars, then
 * the specifier is judged when a number is printed, so errors can arise at either stage. An error
 * is stored in the formatter and outlives the call that caused it, which is why the table tests
 * build a new formatter per row. The remaining tests cover choosing a specifier from data,
 * aligning columns, copying, and taking characters from pzFormatSettings.
 */
#include "values/pzFormatNumber.h"

#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The number characters a table row may change from the defaults.
struct Characters {
    // Rows fill these fields by position, so their order is part of the tables: {L'.', 0, 8, L'*'}
    // means point, separator, width, fill.
    wchar_t decimalPoint = L'.';
    // Zero switches digit grouping off.
    wchar_t separator = 0;
    // -1 means no field width. In toString this number pads the whole text, while
    // toFixedWidthString applies it to the characters before the decimal point.
    std::int16_t intDigits = -1;
    wchar_t fill = L' ';
};

// Leaves the group size and the format text at their defaults, so grouped rows use blocks of three
// digits.
pzFormatNumber makeFormatter(const Characters& c) {
    pzFormatNumber f;
    f.setDecimalPointCharacter(c.decimalPoint);
    f.setThousandsSeparator(c.separator);
    f.setMaxNumOfIntDigits(c.intDigits);
    f.setFillCharacter(c.fill);
    return f;
}

// ASCII test texts in readable trace messages.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

const Characters kDefault{};
const Characters kComma{L'.', L','};
const Characters kGerman{L',', L'.'};

} // namespace

// The digit after i rounds to a power of ten, so 1234.5 with i2 gives 1200. A digit before the
// letter scales by a power of ten: 0.125 with 2f1 becomes 12.5, and 12500 with -3f1 also becomes
// 12.5. With h the decimals are applied to the mantissa before the exponent is brought to a
// multiple of three: 123456 with h1 goes from 1.2e+05 to 120e+03. A value that rounds to zero
// loses its minus, and a leading + then gives it a plus.
TEST(FormatNumber, RendersEveryLetterWithItsRoundingAndSign) {
    struct Case { double value; const wchar_t* specifier; Characters chars; const wchar_t* text; };
    const Case cases[] = {
        {1234.5, L"u", kDefault, L"1234.5"},
        {10000000000.0, L"u", kDefault, L"1e+10"},
        {0.00001, L"u", kDefault, L"1e-05"},
        {1234567.5, L"u", kComma, L"1,234,567.5"},
        {1234.5, L"i0", kDefault, L"1235"},
        {1234.5, L"i2", kDefault, L"1200"},
        {-1234567, L"i0", kComma, L"-1,234,567"},
        {-123456, L"i0", kComma, L"-123,456"},
        {1234.5, L"f2", kDefault, L"1234.50"},
        {1234.5, L"f2", kGerman, L"1.234,50"},
        {3.25, L"f0", kDefault, L"3."},
        {-0.004, L"f2", kDefault, L"0.00"},
        {-0.006, L"f2", kDefault, L"-0.01"},     // rounds to a non-zero text: the minus stays
        {-0.01, L"f2", kDefault, L"-0.01"},
        {1234.5, L"+f2", kDefault, L"+1234.50"},
        {-1234.5, L"+f2", kDefault, L"-1234.50"},
        {0, L"+f2", kDefault, L"+0.00"},
        {-0.004, L"+f2", kDefault, L"+0.00"},
        {0, L"+i0", kDefault, L"+0"},
        {0.125, L"2f1", kDefault, L"12.5"},
        {12500, L"-3f1", kDefault, L"12.5"},
        {12500, L"e2", kDefault, L"1.25e+04"},
        {12500, L"E2", kDefault, L"1.25E+04"},
        {12500, L"e0", kDefault, L"1e+04"},
        {12500, L"+e2", kDefault, L"+1.25e+04"},
        {9.96, L"e1", kDefault, L"10.0e+00"},    // the mantissa is not normalised after rounding
        {0, L"e3", kDefault, L"0.000e+00"},
        {1234.5, L"g3", kDefault, L"1234.500"},
        {1234.5, L"g2", kDefault, L"1.23e+03"},
        {0.0000125, L"g2", kDefault, L"1.25e-05"},
        {123456, L"h2", kDefault, L"123e+03"},
        {123456, L"h1", kDefault, L"120e+03"},
        {12500, L"h3", kDefault, L"12.50e+03"},
        {0, L"h3", kDefault, L"0.0e-03"},
        {1234.5, L"f2", {L'.', 0, 8, L'*'}, L"*1234.50"},
        {5, L"u", {L'.', 0, 2, L'0'}, L"05"},
        {123, L"u", {L'.', 0, 2, L'0'}, L"123"},  // a field width never cuts digits off
        // Sound results beyond the table: no 32-bit cap, the rounded text decides the sign.
        {5e9, L"i0", kDefault, L"5000000000"},
        {-0.05, L"+f2", kDefault, L"-0.05"},
        {-0.0, L"f2", kDefault, L"0.00"},
        {-0.0, L"+f2", kDefault, L"+0.00"},
        {-0.4, L"+i0", kDefault, L"+0"},
        {1234567.0, L"i0", {L'.', L','}, L"1,234,567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << narrow(c.specifier));
        pzFormatNumber f = makeFormatter(c.chars);
        // The table holds bare specifiers; without the bars the text would be taken as a prefix
        // and no number printed.
        EXPECT_EQ(f.toString(c.value, pzFormat::attachSeparators(c.specifier)), c.text);
        EXPECT_FALSE(f.isError());
    }
}

// A separator is set here, so only the group size can suppress the grouping. Zero and negative
// sizes are both covered because neither can serve as a block length.
TEST(FormatNumber, GroupSizeBelowOneMeansNoGrouping) {
    pzFormatNumber f = makeFormatter(kComma);
    f.setThousandsGroupSize(0);
    EXPECT_EQ(f.toString(1234567.0, L"|i0|"), L"1234567");
    f.setThousandsGroupSize(-2);
    EXPECT_EQ(f.toString(1234567.0, L"|f1|"), L"1234567.0");
}

// Prefix and postfix are copied as they stand, including their spaces. A text without bars is all
// prefix.
TEST(FormatNumber, PrefixAndPostfixSurroundTheNumber) {
    pzFormatNumber f;
    EXPECT_EQ(f.toString(1234.5, L"Total: |f2| EUR"), L"Total: 1234.50 EUR");
    EXPECT_EQ(f.toString(1234.5, L"Total"), L"Total");   // no specifier: no number at all
    EXPECT_EQ(f.toString(-7.0, L"Total"), L"Total");
}

// One error code covers all these rows, so the last part of the location is what tells the failed
// checks apart. Sites 7 and 9 are each reached by several shapes of specifier. Renumbering the
// sites breaks this table.
TEST(FormatNumber, BadSpecifierSetsErrorAtItsSiteAndPrintsNoNumber) {
    struct Case { const wchar_t* specifier; const wchar_t* site; };
    const Case cases[] = {
        {L"f", L"1"}, {L"u2", L"2"}, {L"-f2", L"3"}, {L"x3f2", L"4"}, {L"+xf2", L"5"},
        {L"-+3f2", L"6"}, {L"+-xf2", L"7"}, {L"xyzu", L"7"}, {L"++-3f2", L"8"},
        {L"x2", L"9"}, {L"3x2", L"9"}, {L"5", L"9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.specifier));
        pzFormatNumber f;
        // The surrounding text is still printed when the specifier is rejected; just the number is
        // left out.
        EXPECT_EQ(f.toString(1.0, std::wstring(L"<|") + c.specifier + L"|>"), L"<>");
        // A fatal assertion, because the lines below dereference the error object.
        ASSERT_TRUE(f.isError());
        EXPECT_EQ(f.getError()->getErrorCode(), pzError::kInvalidNumberFormat);
        EXPECT_EQ(f.getError()->getLocation(), std::wstring(L"pzFormatNumber/format/") + c.site);
        EXPECT_EQ(f.getError()->getAddlInfo(), c.specifier);
    }
}

// Here the split itself fails, unlike a bad specifier between two bars, so the value is printed in
// the general form instead of being dropped.
TEST(FormatNumber, UnsplittableTextFallsBackToGeneralFormAndKeepsError) {
    pzFormatNumber f;
    EXPECT_EQ(f.toString(1234.5, L"|f2"), L"1234.5");
    ASSERT_TRUE(f.isError());
    EXPECT_EQ(f.getError()->getLocation(), L"pzFormat/setFormat/1");
    EXPECT_EQ(f.toString(1234.5, L"|f2|"), L"1234.5");   // the error stays until reset
    f.resetError();
    EXPECT_EQ(f.toString(1234.5, L"|f2|"), L"1234.50");
}

// The first bar ends the prefix and the second ends the specifier; later bars belong to the
// postfix, as in a|x|b|c with postfix b|c. getFormat joins the parts with both bars, so a plain
// Sum comes back as Sum|| and does not match its input character for character.
TEST(FormatText, SplitsAtTheFirstTwoBars) {
    struct Case { const wchar_t* text; const wchar_t* prefix; const wchar_t* specifier; const wchar_t* postfix; const wchar_t* joined; };
    const Case cases[] = {
        {L"", L"", L"", L"", L"||"},
        {L"Sum", L"Sum", L"", L"", L"Sum||"},
        {L"|x|", L"", L"x", L"", L"|x|"},
        {L"a||b", L"a", L"", L"b", L"a||b"},
        {L"a|x|", L"a", L"x", L"", L"a|x|"},
        {L"a|x|b|c", L"a", L"x", L"b|c", L"a|x|b|c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        pzFormatNumber f;
        f.setFormat(c.text);
        EXPECT_FALSE(f.isError());
        EXPECT_EQ(f.getPrefixString(), c.prefix);
        EXPECT_EQ(f.getFormatSpecifier(), c.specifier);
        EXPECT_EQ(f.getPostfixString(), c.postfix);
        EXPECT_EQ(f.getFormat(), c.joined);
        EXPECT_EQ(f.hasFormatSpecifier(), std::wstring(c.specifier).size() > 0);
    }
    EXPECT_EQ(pzFormat::attachSeparators(L"x"), L"|x|");
    EXPECT_EQ(pzFormat::attachSeparators(L""), L"||");
}

// setFormat replaces all three parts or none: after the failed a|x the earlier p, f2 and q are
// still in place.
TEST(FormatText, MissingClosingBarKeepsTheOldParts) {
    pzFormatNumber f;
    f.setFormat(L"p|f2|q");
    f.setFormat(L"a|x");
    ASSERT_TRUE(f.isError());
    EXPECT_EQ(f.getError()->getErrorCode(), pzError::kInvalidNumberFormat);
    EXPECT_EQ(f.getError()->getLocation(), L"pzFormat/setFormat/1");
    EXPECT_EQ(f.getError()->getAddlInfo(), L"a|x");
    EXPECT_EQ(f.getFormat(), L"p|f2|q");
    // Restoring the defaults also clears the stored error, so no separate resetError is needed.
    f.setDefaults();
    EXPECT_FALSE(f.isError());
    EXPECT_EQ(f.getFormat(), L"|u|");
}

// Passing this check does not guarantee a printed number: u2 and xyzu are accepted here, yet
// toString rejects them at sites 2 and 7.
TEST(FormatNumber, VerifySyntaxIsLenientAboutTheDefaultLetter) {
    pzFormatNumber f;
    for (const wchar_t* ok : {L"", L"Total", L"|u|", L"|f2|", L"|i0|", L"|+e3|", L"|3f1|", L"|-3f1|", L"|+3G2|",
                              L"|+-3h4|", L"|+u|", L"|3u|", L"|u2|", L"|xyzu|", L"|+u2|"}) {
        SCOPED_TRACE(narrow(ok));
        EXPECT_EQ(f.verifySyntax(ok), pzError::kNoError);
    }
    // These rows mark the grammar's edges: f needs a digit after it, a minus needs a scale digit,
    // the plus comes before the minus, and the scale has a single digit, so 33f2 fails.
    for (const wchar_t* bad : {L"|f2", L"|f|", L"|-f2|", L"|-+3f2|", L"|+-f2|", L"|33f2|", L"|x2|", L"|5|"}) {
        SCOPED_TRACE(narrow(bad));
        EXPECT_EQ(f.verifySyntax(bad), pzError::kInvalidNumberFormat);
    }
    EXPECT_FALSE(f.isError());   // checking never touches the formatter
}

// The decimals follow the value that needs most of them, so 1.5 and 2.25 give f2, until the digits
// run out: 12345678.5 still gets f1, but 123456789.5 falls back to u. The order of the values
// matters: 0.125 before 123456789 gives f3, the reverse gives f0, so these rows must not be
// sorted.
TEST(FormatNumber, FindChoosesASpecifierThatShowsEveryValue) {
    struct Case { std::vector<double> values; const wchar_t* specifier; };
    const Case cases[] = {
        {{}, L"u"},
        {{1, 20, 300}, L"u"},
        {{1.5, 2.25}, L"f2"},
        {{2.5, -7.25}, L"f2"},
        {{12345678.5}, L"f1"},
        {{123456789.5}, L"u"},
        {{12345678901.0}, L"e8"},
        {{0.0000012345}, L"e4"},
        {{0, 1.5}, L"f1"},
        {{0.125, 12345678.5}, L"f1"},
        {{0.125, 123456789}, L"f3"},
        {{123456789, 0.125}, L"f0"},
        {{1.5, 1.79e+308}, L"u"},
    };
    // One const formatter serves all rows, which holds find to being a const method.
    const pzFormatNumber f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(f.find(c.values), c.specifier);
    }
    EXPECT_EQ(f.find(2.25), L"f2");
}

TEST(FormatNumber, DefaultsCopiesAndSet) {
    pzFormatNumber f;
    EXPECT_EQ(f.getID(), pzFormat::kNumber);
    EXPECT_EQ(f.getFormatSpecifier(), L"u");
    EXPECT_FALSE(f.hasFieldWidth());
    EXPECT_EQ(f.getFillCharacter(), L' ');
    EXPECT_EQ(f.getDecimalPointCharacter(), L'.');
    EXPECT_EQ(f.getThousandsSeparator(), 0);
    EXPECT_EQ(f.getThousandsGroupSize(), 3);

    pzFormatNumber source;
    source.setFormat(L"<|+f1|>");
    source.setFillCharacter(L'0');
    source.setMaxNumOfIntDigits(6);
    pzFormatNumber copy(source);
    pzFormatNumber viaSet;
    viaSet.set(&source);
    // Copy constructor and set must carry over the format, fill and width alike, so both results
    // are compared with the source's own output.
    for (pzFormatNumber* g : {&copy, &viaSet}) {
        EXPECT_EQ(g->getFillCharacter(), L'0');
        EXPECT_EQ(g->toString(2.5), source.toString(2.5));
    }
    // A null source is allowed and resets the formatter to its defaults.
    viaSet.set(nullptr);
    EXPECT_EQ(viaSet.getFormat(), L"|u|");
    EXPECT_EQ(viaSet.getFillCharacter(), L' ');

    pzFormatNumber broken;
    broken.setFormat(L"|x");
    pzFormatNumber target;
    target.setFormat(L"|f2|");
    target.set(&broken);   // copies the error and nothing else
    EXPECT_TRUE(target.isError());
    EXPECT_EQ(target.getFormatSpecifier(), L"f2");
    pzFormatNumber errorCopy(broken);
    EXPECT_TRUE(errorCopy.isError());
    EXPECT_NE(errorCopy.getError(), broken.getError());   // its own error object
}

TEST(FormatNumberColumns, AlignsDecimalPoints) {
    pzFormatNumber f;
    // The minus takes a place in the integer part: 1.5, -22.25 and 300 need 1, 3 and 3 characters,
    // hence 3. They have 1, 2 and 0 decimals, hence 2.
    f.findMaxFieldWidth(std::vector<double>{1.5, -22.25, 300});
    EXPECT_EQ(f.getMaxNumOfIntDigits(), 3);
    EXPECT_EQ(f.getMaxNumOfFracDigits(), 2);
    EXPECT_EQ(f.toFixedWidthString(1.5), L"  1.50");
    EXPECT_EQ(f.toFixedWidthString(-22.25), L"-22.25");
    EXPECT_EQ(f.toFixedWidthString(300.0), L"300.00");

    f.findMaxFieldWidth(std::vector<double>{1, 2, 3});
    // -1 drops the decimal point too, whereas 0 decimals keeps it, as the 3. further down shows.
    EXPECT_EQ(f.getMaxNumOfFracDigits(), -1);
    EXPECT_EQ(f.toFixedWidthString(2.0), L"2");

    f.setMaxNumOfIntDigits(-1);
    f.setMaxNumOfFracDigits(3);
    EXPECT_EQ(f.toFixedWidthString(0.123456), L"0.123");
    f.setMaxNumOfFracDigits(0);
    EXPECT_EQ(f.toFixedWidthString(2.5), L"3.");
    f.setMaxNumOfFracDigits(-1);
    f.setMaxNumOfIntDigits(3);
    // Five digits do not fit a field of three, so a question mark replaces the number; toString
    // would print it in full.
    EXPECT_EQ(f.toFixedWidthString(12345.0), L"?");
    EXPECT_EQ(f.toFixedWidthString(std::int32_t{12345}), L"?");
}

TEST(FormatNumberColumns, IntegersAndFloats) {
    pzFormatNumber f;
    f.findMaxFieldWidth(std::vector<std::int32_t>{7, -120, 45});
    // -120 is the widest entry, three digits and a minus.
    EXPECT_EQ(f.getMaxNumOfIntDigits(), 4);
    EXPECT_EQ(f.getMaxNumOfFracDigits(), -1);
    EXPECT_EQ(f.toFixedWidthString(std::int32_t{7}), L"   7");
    EXPECT_EQ(f.toFixedWidthString(std::int16_t{-12}), L" -12");

    f.findMaxFieldWidth(std::vector<float>{0.25f, 12.5f});   // floats are measured with 6 digits
    EXPECT_EQ(f.getMaxNumOfIntDigits(), 2);
    EXPECT_EQ(f.getMaxNumOfFracDigits(), 2);
    EXPECT_EQ(f.toFixedWidthString(0.25f), L" 0.25");

    // Rounding to the column's decimals does not stop at 32 bits.
    f.setMaxNumOfIntDigits(-1);
    // Scaled by 1000 the value is about 12345678988, far above the 32-bit limit of 2147483647.
    f.setMaxNumOfFracDigits(3);
    EXPECT_EQ(f.toFixedWidthString(12345678.98765), L"12345678.988");
}

TEST(FormatNumber, TakesTheRequestCharactersFromTheSettings) {
    pzFormatSettings settings;
    settings.setDecimalPointCharacter(L',');
    settings.setThousandsSeparator(L'.');
    settings.setFieldWidth(12);   // not read: a field width belongs to the formatter
    pzFormatNumber fromSettings(settings);
    EXPECT_EQ(fromSettings.getFormatSpecifier(), L"u");
    EXPECT_FALSE(fromSettings.hasFieldWidth());
    EXPECT_EQ(fromSettings.toString(1234567.5), L"1.234.567,5");

    pzFormatNumber withText(settings, L"Sum |f2|");
    EXPECT_EQ(withText.toString(1234.5), L"Sum 1.234,50");
    pzFormatNumber withoutSpecifier(settings, L"Sum");
    EXPECT_EQ(withoutSpecifier.toString(1234.5), L"Sum");
    // A constructor has no earlier parts to keep, so a failed split leaves all three empty, not
    // the default u.
    pzFormatNumber broken(settings, L"|f2");
    EXPECT_TRUE(broken.isError());
    EXPECT_EQ(broken.getFormat(), L"||");
}
