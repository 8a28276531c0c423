/*
 * Checks how text values are read as numbers and compared, and how string lists split, measure,
 * convert and copy their texts. For numbers, the same bytes go into a one-byte text and a wide
 * text and each reader must give equal results from both, first for a table of chosen texts, then
 * for random ones. The table also holds the expected numbers, so the two kinds cannot pass by
 * being wrong in the same way. The list tests then add strings to one list step by step, so later
 * indexes depend on the earlier additions.
 */
#include "values/pzStringArray.h"
#include "values/pzStringLatin1.h"
#include "values/pzStringOLD.h"

#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"
#include "values/pzFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

TEST(StringValue, NumbersAreReadFromTheStartOfTheText) {
    const pzStringOLD weight(L"42.5kg");
    EXPECT_DOUBLE_EQ(weight.toDouble(), 42.5);
    EXPECT_EQ(weight.toLong(), 42);
    EXPECT_EQ(pzStringOLD(L"  12abc").toShort(), 12);
    EXPECT_EQ(pzStringOLD(L"abc").toLong(), 0);
    // A number too large for 16 bits stops at the limit. Wrapping round would give 99999 - 2 *
    // 65536 = -31073 instead.
    EXPECT_EQ(pzStringOLD(L"99999").toShort(), 32767);
    EXPECT_EQ(weight.toStringNth(0), L"42.5kg");
    // A text counts as one item, so index 0 is the whole text and index 1 is already out of range,
    // which gives an empty text or zero.
    EXPECT_EQ(weight.toStringNth(1), L"");
    EXPECT_EQ(weight.toDoubleNth(1), 0.0);
    EXPECT_EQ(weight.getID(), pzPrimitive::kString);
    EXPECT_EQ(weight.getNumOfItems(), 1);
}

namespace {

// Each byte goes through unsigned char first. Where char is signed, a direct cast would turn
// '\xA0' into a negative value instead of 0xA0, and the wide text would no longer hold the same
// characters as the narrow one.
std::wstring widened(const std::string& bytes) {
    std::wstring wide;
    for (const char c : bytes)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return wide;
}

// The one-byte text kind reads every number as the wide kind reads the same characters.
void expectSameNumbers(const std::string& bytes) {
    const pzStringLatin1 narrow{std::string(bytes)};
    const pzStringOLD wide(widened(bytes));
    EXPECT_EQ(narrow.toShort(), wide.toShort());
    EXPECT_EQ(narrow.toLong(), wide.toLong());
    EXPECT_EQ(narrow.toFloat(), wide.toFloat());
    EXPECT_EQ(narrow.toDouble(), wide.toDouble());
    // 0.0 and -0.0 compare equal, so the sign needs its own check. It matters for texts such as
    // "-0".
    EXPECT_EQ(std::signbit(narrow.toDouble()), std::signbit(wide.toDouble()));
    // Index 0 is the text itself and index 1 lies past the end, so the fallback values of both
    // kinds are compared too.
    for (const std::int32_t index : {0, 1}) {
        EXPECT_EQ(narrow.toShortNth(index), wide.toShortNth(index));
        EXPECT_EQ(narrow.toLongNth(index), wide.toLongNth(index));
        EXPECT_EQ(narrow.toFloatNth(index), wide.toFloatNth(index));
        EXPECT_EQ(narrow.toDoubleNth(index), wide.toDoubleNth(index));
    }
}

} // namespace

TEST(StringValue, OneByteTextsReadNumbersAsWideTexts) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // The whole number is read from the text by itself and is not the double cut short: "1e5x"
    // gives 100000 as a double but 1 as a whole number, because the integer ends at the 'e'.
    // Likewise "1e" fails as a double and gives 0, yet its whole number is 1.
    struct Case { std::string text; double number; std::int32_t whole; };
    const Case cases[] = {
        {"42.5kg", 42.5, 42},
        {"  -7.25 ", -7.25, -7},
        {"\t\n\v\f\r7", 7, 7},                 // the white space of the classic stream
        {"\xA0" "5", 0, 0},                       // a no-break space is none
        {"\x85" "5", 0, 0},                       // nor a next-line character
        {"", 0, 0},
        {"   ", 0, 0},
        {"abc", 0, 0},
        {"99999", 99999, 99999},                  // beyond a short: its limit
        {"-2147483649", -2147483649.0, std::numeric_limits<std::int32_t>::min()},
        {"123456789012345678901234567890", 1.2345678901234568e29, std::numeric_limits<std::int32_t>::max()},
        {"1e", 0, 1},                              // an exponent without digits: no real number
        {"1e+", 0, 1},
        {"1e5x", 1e5, 1},
        {"1E+3", 1000, 1},
        {"1e-3", 0.001, 1},
        {"1e3.5", 1000, 1},
        {"1.e5", 1e5, 1},
        {"1..5", 1, 1},
        {".5", 0.5, 0},
        {"+.5", 0.5, 0},
        {".", 0, 0},
        {"-", 0, 0},
        {"+-1", 0, 0},
        {"-0", 0, 0},
        {"0x10", 0, 0},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"1e400", kLargest, 1},                    // beyond a double: its largest
        {"-1e400", -kLargest, -1},
        {"1e-400", 0, 1},                          // below it: zero
        {"4.9e-324", 4.9e-324, 4},
        {"3.5e38", 3.5e38, 3},                     // beyond a float
        {"1e-50", 1e-50, 1},                       // below a float
        {"00012.5e-1", 1.25, 12},
        {"12,5", 12, 12},
        {"12.5 null 3,25", 12.5, 12},
        {"\xB2" "2", 0, 0},                        // superscript two is no digit
        {"1\xE9", 1, 1},
        {"-\xE9" "1", 0, 0},
        {"3.25 " + std::string(200000, '7'), 3.25, 3},   // a long chart data list
    };
    for (const Case& c : cases) {
        // Only the first 40 characters go into the trace, since the last row is more than 200000
        // characters long.
        SCOPED_TRACE(testing::PrintToString(c.text.substr(0, 40)));
        const pzStringLatin1 narrow{std::string(c.text)};
        EXPECT_EQ(narrow.toDouble(), c.number);
        EXPECT_EQ(narrow.toLong(), c.whole);
        expectSameNumbers(c.text);
    }
}

// Short texts of the characters a number is made of, with blanks and others between them.
TEST(StringValue, OneByteTextsReadNumbersAsWideTextsAtRandom) {
    const char alphabet[] = {'0', '1', '9', '.', '+', '-', 'e', 'E', ' ', '\t', '\xA0', 'x', ','};
    // The fixed seed repeats the same texts on every run with the same library, so a failing text
    // can be found again.
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> length(0, 9);
    // Both bounds of the distribution are inclusive, hence the size less one. The lengths above
    // run from 0 to 9, so empty texts occur as well.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string text(length(random), ' ');
        for (char& c : text)
            c = alphabet[pick(random)];
        SCOPED_TRACE(testing::PrintToString(text));
        expectSameNumbers(text);
        // A failed EXPECT does not end the test, so the loop stops itself after the first bad text
        // instead of reporting up to 3000 of them.
        if (testing::Test::HasFailure())
            break;
    }
}

TEST(StringValue, EqualityWithAndWithoutTheEncodingTag) {
    const pzStringOLD utf8(L"abc", pzStringOLD::kUTF8Encoding);
    const pzStringOLD unicode(L"abc");
    // Against another text value the encoding counts as well as the characters; against a plain
    // wide string only the characters do. A null text value is equal to nothing, and the cast
    // picks that overload.
    EXPECT_FALSE(utf8.isEqual(&unicode));
    EXPECT_TRUE(utf8.isEqual(std::wstring(L"abc")));
    EXPECT_TRUE(utf8.isEqual(L"abc"));
    EXPECT_FALSE(utf8.isEqual(static_cast<const pzStringOLD*>(nullptr)));
    EXPECT_TRUE(unicode.isEqual(&unicode));
}

TEST(StringValue, SettersCopiesAndDefaults) {
    pzStringOLD s;
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.getEncoding(), pzStringOLD::kDefaultEncoding);
    s.setString(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(s.getString(), L"");
    // A return ends a line rather than opening a new one, so the one at the end adds no third
    // line.
    s.setString(L"a\rb\r");
    EXPECT_EQ(s.getNumOfLines(), 2);
    // The first byte is the length, 3, and the characters follow without a closing zero.
    unsigned char pascalText[] = {3, 'x', 'y', 'z'};
    s.setString(pascalText);
    EXPECT_EQ(s.getString(), L"xyz");
    s.setEncoding(pzStringOLD::kASCIIEncoding);
    // Equality covers the encoding, so this shows that the copy took both text and encoding.
    // Resetting the source afterwards must leave the copy alone.
    const pzStringOLD copy(s);
    EXPECT_TRUE(copy.isEqual(&s));
    s.setDefaults();
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.getEncoding(), pzStringOLD::kDefaultEncoding);
    EXPECT_EQ(copy.getString(), L"xyz");
}

TEST(StringArray, SplittingSkipsEmptyPiecesAndAppends) {
    pzStringArray a;
    // Starting from 9 shows that a successful call writes both entries: 0 for no error and -1 for
    // no string at fault.
    std::int32_t result[2] = {9, 9};
    // The delimiters are a set of single characters, not one separator text. The empty pieces
    // between ',' and ' ' and between the two commas are dropped, which leaves three strings.
    EXPECT_TRUE(a.addStrings(L"red, green,,blue", L", ", result));
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(result[1], -1);
    EXPECT_EQ(a.getNumOfStrings(), 3);
    EXPECT_EQ(a.toString(), L"red green blue");
    EXPECT_TRUE(a.addStrings(L"", L',', result));
    EXPECT_EQ(a.getNumOfStrings(), 3);
    EXPECT_EQ(a.addStrings(L"cyan", L','), pzError::kNoError);
    EXPECT_EQ(a.getNthString(3), L"cyan");
    // With the quote among the delimiters a quoted stretch stays whole. Four strings are there
    // already, so "one" gets index 4 and "two three" index 5.
    EXPECT_TRUE(a.addStrings(L"one \"two three\"", L" \"", result));
    EXPECT_EQ(a.getNthString(5), L"two three");
}

TEST(StringArray, LengthChecksNameTheFirstOffender) {
    const pzStringArray a(std::vector<std::wstring>{L"ab", L"abcdef", L""});
    std::int32_t result[2];
    // The lengths are 2, 6 and 0 against a range of 1 to 5. The strings at index 1 and 2 both
    // fail, but only the first is named.
    EXPECT_FALSE(a.verifyLength(1, 5, result));
    EXPECT_EQ(result[0], 1120);
    EXPECT_EQ(result[1], 1);
    // Both limits are inclusive, so 0 to 6 accepts the empty string and the six characters.
    // Raising the lower limit to 1 makes the empty string fail.
    EXPECT_EQ(a.verifyLength(0, 6), pzError::kNoError);
    EXPECT_EQ(a.verifyLength(1, 6), pzError::kOutOfRange);
    EXPECT_TRUE(pzStringArray().verifyLength(1, 5, result));
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(result[1], -1);
}

TEST(StringArray, AccessAndConversions) {
    const pzStringArray a(std::vector<std::wstring>{L"12", L"b c", L"2.5"});
    EXPECT_EQ(a.getNthString(-1), L"");
    EXPECT_EQ(a.getNthString(3), L"");
    EXPECT_EQ(a.toLong(), 12);
    EXPECT_EQ(a.toDoubleNth(2), 2.5);
    EXPECT_EQ(a.toLongNth(5), 0);
    EXPECT_EQ(a.toStringNth(1), L"b c");
    EXPECT_EQ(pzStringArray().toLong(), 0);
    EXPECT_EQ(pzStringArray().toString(), L"");
    EXPECT_EQ(a.getID(), pzPrimitive::kStringArray);
    const std::wstring texts[] = {L"x", L"y", L"z"};
    // The count decides how many strings are taken, so the third element of the array stays out.
    EXPECT_EQ(pzStringArray(2, texts).toString(), L"x y");
}

TEST(StringArray, SetTakesTheOthersStringsAndFormatter) {
    pzFormatSettings settings;
    auto other = std::make_unique<pzStringArray>(std::vector<std::wstring>{L"p", L"q"});
    other->setNumberFormat(settings, L"|f1|");
    pzStringArray target(std::vector<std::wstring>{L"old"});
    target.set(other.get());
    // The source is gone before the target is looked at, so the target's strings and formatter
    // must not depend on it.
    other.reset();
    EXPECT_EQ(target.toString(), L"p q");
    // ASSERT ends the test here if there is no formatter, because the next line dereferences it.
    ASSERT_TRUE(target.hasFormat());
    EXPECT_EQ(target.getFormat()->getID(), pzFormat::kNumber);
    target.set(nullptr);
    EXPECT_EQ(target.getNumOfStrings(), 0);
    EXPECT_FALSE(target.hasFormat());
}
