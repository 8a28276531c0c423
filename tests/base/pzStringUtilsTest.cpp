/*
 * Checks a set of free-standing text helpers: number parsing and printing, column layout,
 * placeholder replacement, counting, rotation, table search, case mapping, and conversion to
 * UTF-8, Pascal strings and CFString. The tests are independent of each other and mostly run as
 * tables of input and expected output. Several helpers change their argument in place and return a
 * count or a flag, so both the return value and the changed text are checked. The conversion tests
 * rely on wchar_t being wide enough for a whole code point, as it is on macOS.
 */
#include "base/pzStringUtils.h"
#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "base/pzBaseTestSupport.h"
#include "macos/CFString.h"

#include <gtest/gtest.h>

#include <vector>

using Trelvin::pzErrorConstants;
using Trelvin::pzString;
using Trelvin::pzStringUtils;

TEST(StringUtils, ParsesNumbersLikeAWideStream) {
    // Leading blanks are skipped and parsing stops at the first character that can't belong to the
    // number, so trailing text is no error. Without digits at the start a stream error follows,
    // with the full input as its detail.
    EXPECT_EQ(pzStringUtils::toDouble("12abc"), 12.0);
    EXPECT_EQ(pzStringUtils::toDouble("  -3.5e2"), -350.0);
    EXPECT_EQ(pzStringUtils::toDouble(" 3.5 "), 3.5);
    EXPECT_EQ(pzStringUtils::toFloat("0.1"), 0.1f);
    EXPECT_EQ(pzStringUtils::toShort("-32768"), -32768);
    EXPECT_EQ(pzStringUtils::toLong("2147483647"), 2147483647);
    const auto stream = pzErrorConstants::kStreamError;
    pztest::expectRuntimeError([] { pzStringUtils::toDouble(""); }, stream, "toDouble", L"");
    pztest::expectRuntimeError([] { pzStringUtils::toDouble("abc"); }, stream, "toDouble", L"abc");
    pztest::expectRuntimeError([] { pzStringUtils::toDouble("   "); }, stream, "toDouble", L"   ");
    // Out of range counts as failure and is not clamped: 40000 exceeds 32767, and 2147483648 is
    // one more than a 32-bit integer holds.
    pztest::expectRuntimeError([] { pzStringUtils::toShort("40000"); }, stream, "toShort", L"40000");
    pztest::expectRuntimeError([] { pzStringUtils::toLong("2147483648"); }, stream, "toLong", L"2147483648");
    pztest::expectRuntimeError([] { pzStringUtils::toFloat("x1"); }, stream, "toFloat", L"x1");
}

TEST(StringUtils, NumbersToText) {
    EXPECT_EQ(pzStringUtils::toString(0.1).getWString(), L"0.1");
    EXPECT_EQ(pzStringUtils::toString(1000000.0).getWString(), L"1e+06");
    EXPECT_EQ(pzStringUtils::toString(-0.0).getWString(), L"-0");
    // Six significant digits hide the rounding of the float, which is really about 0.10000000149.
    EXPECT_EQ(pzStringUtils::toString(0.1f).getWString(), L"0.1");
    EXPECT_EQ(pzStringUtils::toString(std::int32_t{-42}).getWString(), L"-42");
    EXPECT_EQ(pzStringUtils::toString(std::uint32_t{4294967295u}).getWString(), L"4294967295");
    EXPECT_EQ(pzStringUtils::toString(std::int16_t{-7}).getWString(), L"-7");
    EXPECT_EQ(pzStringUtils::toString(std::vector<double>{1.5, 2, 3}), L"1.5 2 3");
    EXPECT_EQ(pzStringUtils::toString(std::vector<double>{1.5, 2, 3}, L", "), L"1.5, 2, 3");
    EXPECT_EQ(pzStringUtils::toString(std::vector<std::int16_t>{}), L"");
    EXPECT_EQ(pzStringUtils::toString(std::vector<float>{0.1f}), L"0.1");
    EXPECT_EQ(pzStringUtils::toString(std::wstring(L"a\x20AC" L"b")), "a?b");
}

TEST(StringUtils, ColumnsAndIndexLabels) {
    // Each value is padded to three characters and separated by one space; values of four digits
    // are not cut, so columns shift.
    EXPECT_EQ(pzStringUtils::colorToString(5, 50, 255), L"  5  50 255");
    EXPECT_EQ(pzStringUtils::colorToString(255, 0, 1000), L"255   0 1000");
    EXPECT_EQ(pzStringUtils::colorToString(1, 2, 3, 4), L"  1   2   3   4");
    EXPECT_EQ(pzStringUtils::colorToString(-5, 0, 0), L"  -5   0   0");   // negatives count as below 10
    // Two components are joined without padding, while three get the column layout.
    EXPECT_EQ(pzStringUtils::colorToString(std::vector<std::int16_t>{1, 2}), L"1 2");
    EXPECT_EQ(pzStringUtils::colorToString(std::vector<std::int16_t>{1, 2, 3}), L"  1   2   3");
    struct Case { std::int32_t count, index; const wchar_t* label; };
    // The width comes from the digits of the count, not of the largest index, so a count of 10
    // pads 9 to two places.
    const Case cases[] = {{12, 3, L"[ 3]"}, {10, 9, L"[ 9]"}, {100, 7, L"[  7]"}, {9, 0, L"[0]"}, {10, 0, L"[ 0]"}};
    for (const Case& c : cases)
        EXPECT_EQ(pzStringUtils::formatIndex(c.count, c.index).getWString(), c.label) << c.count;
}

TEST(StringUtils, TextTools) {
    EXPECT_EQ(pzStringUtils::toParamString(L"%1 of %2", L"3", L"7"), L"3 of 7");
    // %5 stays in the text although five parameters are supplied.
    EXPECT_EQ(pzStringUtils::toParamString(L"%1%5", std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e"}), L"a%5");
    // Placeholders are replaced one after the other, so a parameter that itself contains %2 is
    // changed by the next step. Callers can't pass such text through unaltered.
    EXPECT_EQ(pzStringUtils::toParamString(L"%1", L"%2", L"x"), L"x");   // brought in, then replaced
    EXPECT_EQ(pzStringUtils::toParamString(L"%1", std::vector<std::wstring>{}), L"%1");
    EXPECT_EQ(pzStringUtils::replace(L"aaaa", L"aa", L"a"), L"aa");
    // Matches may overlap: aa is found at 0 and 1, whereas replace above consumes each match. An
    // empty pattern matches at each position including the end, which gives 3 + 1.
    EXPECT_EQ(pzStringUtils::countPattern(L"aaa", L"aa"), 2);
    EXPECT_EQ(pzStringUtils::countPattern(L"aaa", L""), 4);
    EXPECT_EQ(pzStringUtils::countPattern(L"abca", L'a'), 2);
    // The result is the number of carriage returns, so text with three lines gives 2.
    EXPECT_EQ(pzStringUtils::getNumOfLines(L"a\rb\rc"), 2);
    EXPECT_EQ(pzStringUtils::getNumOfLines(L"a\nb"), 0);
    std::wstring quoted = L"it's\x2019s";
    // The straight apostrophe and the curly U+2019 are both replaced, in place, and the number of
    // replacements is returned.
    EXPECT_EQ(pzStringUtils::quotesToColons(quoted), 2);
    EXPECT_EQ(quoted, L"it:s:s");
    std::wstring number = L"1,5,6";
    // Only the first comma changes; the result tells whether there was one.
    EXPECT_TRUE(pzStringUtils::commaToPoint(number));
    EXPECT_EQ(number, L"1.5,6");
    EXPECT_FALSE(pzStringUtils::commaToPoint(number = L"15"));
    EXPECT_TRUE(pzStringUtils::containsOnly(L"", L"ab"));
    EXPECT_FALSE(pzStringUtils::containsOnly(L"abc", L"ab"));
}

TEST(StringUtils, Rotate) {
    struct Case { const wchar_t* text; std::int32_t n; const wchar_t* rotated; };
    // A positive count moves that many characters from the front to the end, a negative one from
    // the end to the front. Counts beyond the length wrap, so 7 acts like 2 on five characters.
    // Empty text needs its own handling, as a remainder by length zero is undefined.
    const Case cases[] = {{L"abcde", 2, L"cdeab"}, {L"abcde", -1, L"eabcd"}, {L"abcde", 5, L"abcde"},
                          {L"abcde", -5, L"abcde"}, {L"abcde", 7, L"cdeab"}, {L"", 3, L""}};
    for (const Case& c : cases)
        EXPECT_EQ(pzStringUtils::rotate(c.text, c.n), c.rotated) << c.text << " by " << c.n;
}

TEST(StringUtils, BinarySearchInASortedTable) {
    // The entries must be in ascending order, since the search discards half of the table at each
    // step. A missing word gives -1, not the place where it would fit.
    const wchar_t* table[] = {L"alpha", L"beta", L"gamma"};
    EXPECT_EQ(pzStringUtils::binarySearch(3, table, L"beta"), 1);
    EXPECT_EQ(pzStringUtils::binarySearch(3, table, L"alpha"), 0);
    EXPECT_EQ(pzStringUtils::binarySearch(3, table, L"gamma"), 2);
    EXPECT_EQ(pzStringUtils::binarySearch(3, table, L"delta"), -1);
    EXPECT_EQ(pzStringUtils::binarySearch(0, table, L"beta"), -1);
    EXPECT_TRUE(pzStringUtils::isEqual(L"x", L"x"));
}

TEST(StringUtils, CaseMappingKeepsCharactersBeyondOneByte) {
    // U+00E9 has its capital within one byte and is mapped; the two characters above 0xFF must
    // come out unchanged.
    std::wstring text = L"abc\xE9\x0101\x03B1z";
    pzStringUtils::toUppercase(text);
    EXPECT_EQ(text, L"ABC\xC9\x0101\x03B1Z");   // never the low byte of U+0101 or U+03B1
    EXPECT_EQ(pzStringUtils::toUppercase(std::wstring(L"ab\x0161")), L"AB\x0161");
    EXPECT_EQ(pzStringUtils::toLowercase(std::wstring(L"AB\x0160")), L"ab\x0160");
    wchar_t buffer[] = L"MiXed";
    pzStringUtils::toLowercase(buffer);
    EXPECT_EQ(std::wstring(buffer), L"mixed");
    pzStringUtils::toUppercase(buffer);
    EXPECT_EQ(std::wstring(buffer), L"MIXED");
}

TEST(StringUtils, Utf8Conversion) {
    struct Case { std::wstring text; std::int16_t flags, result; std::vector<std::uint8_t> bytes; };
    const auto lenient = pzStringUtils::kUnicodeLenientConversion;
    const auto strict = pzStringUtils::kUnicodeStrictConversion;
    // The rows cover a surrogate pair, lone surrogates in both modes and the edges of each encoded
    // length: 7F takes one byte, 80 to 7FF two, 800 to FFFF three. Strict mode stops at a lone low
    // surrogate and keeps what was written before it, while lenient mode encodes it as three
    // bytes. A high surrogate at the very end is reported as exhausted even in lenient mode, and
    // 0x110000, beyond Unicode, becomes U+FFFD.
    const Case cases[] = {
        {L"\xE9", strict, pzStringUtils::kUnicodeConversionOK, {0xC3, 0xA9}},
        {std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, strict, 0, {0xF0, 0x9F, 0x98, 0x80}},
        {L"\x1F600", strict, 0, {0xF0, 0x9F, 0x98, 0x80}},   // a whole code point in one unit
        {std::wstring{L'a', wchar_t(0xDC00)}, strict, pzStringUtils::kUnicodeSourceIllegal, {'a'}},
        {std::wstring{L'a', wchar_t(0xDC00)}, lenient, 0, {'a', 0xED, 0xB0, 0x80}},
        {std::wstring{wchar_t(0xD800), L'b'}, lenient, 0, {0xED, 0xA0, 0x80, 'b'}},
        {std::wstring{L'a', wchar_t(0xD800)}, lenient, pzStringUtils::kUnicodeSourceExhausted, {'a'}},
        {std::wstring{wchar_t(0x110000)}, strict, 0, {0xEF, 0xBF, 0xBD}},
        {L"\x7F\x80\x7FF\x800\xFFFF", strict, 0, {0x7F, 0xC2, 0x80, 0xDF, 0xBF, 0xE0, 0xA0, 0x80, 0xEF, 0xBF, 0xBF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first unit " << static_cast<std::uint32_t>(c.text[0]));
        // Converted bytes are appended, so a caller that reuses an array must clear it first.
        std::vector<std::uint8_t> bytes{'>'};   // what the array held stays
        EXPECT_EQ(pzStringUtils::convertUTF16ToUTF8(c.text, bytes, c.flags), c.result);
        std::vector<std::uint8_t> expected{'>'};
        expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(bytes, expected);
    }
}

TEST(StringUtils, PlatformStrings) {
    std::wstring longText(300, L'x');
    longText[0] = L'\x0141';   // low byte 0x41
    // One length byte plus 255 characters fill the array exactly; the 300 characters are cut, and
    // each keeps just its low byte, so U+0141 becomes 0x41.
    unsigned char buffer[256] = {};
    EXPECT_EQ(pzStringUtils::toPStr255(longText, buffer), 255);
    EXPECT_EQ(buffer[0], 255);
    EXPECT_EQ(buffer[1], 0x41);
    EXPECT_EQ(buffer[255], 'x');

    CFStringRef fromUtf8 = pzStringUtils::toCFString(std::wstring(L"\xE9\x1F600"));
    // The check stops the test on null, because CFRelease must not be given a null reference.
    ASSERT_NE(fromUtf8, nullptr);
    // The emoji went in as one unit and returns as a surrogate pair, since CFString stores UTF-16.
    // The two forms are not equal as wide strings.
    EXPECT_EQ(pzStringUtils::fromCFString(fromUtf8), (std::wstring{L'\xE9', wchar_t(0xD83D), wchar_t(0xDE00)}));
    // The caller owns the returned string and releases it once it has been read.
    CFRelease(fromUtf8);

    CFStringRef fromPascal = pzStringUtils::toCFString(L"caf\xE9");
    ASSERT_NE(fromPascal, nullptr);
    EXPECT_EQ(pzStringUtils::fromCFString(fromPascal), L"caf\xE9");
    CFRelease(fromPascal);

    // The first byte gives the length and there is no terminator, so nothing behind the third
    // character may be read; 0xFC becomes U+00FC.
    const unsigned char pascal[] = {3, 'a', 0xFC, 'c'};
    EXPECT_EQ(pzStringUtils::fromPStr255(pascal), L"a\xFC" L"c");
}
