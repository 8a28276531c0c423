/*
 * Checks the text toolkit: searching, case mapping, trimming, replacing, templates, number texts
 * and conversions to UTF-8, byte, Pascal and platform strings. Most functions return a new string,
 * but some change their argument in place, and those tests often run one call on the result of the
 * one before. The encoding tests expect a wide character to hold a whole code point. Both UTF-8
 * conversions return a code and keep in the target what was converted before an error.
 */
#include "values/pzStringOLD.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }
}

TEST(StringToolkit, BinarySearchIsExactAndCaseSensitive) {
    // A binary search needs the table in ascending order.
    const wchar_t* table[] = {L"arc", L"line", L"rect"};
    EXPECT_EQ(pzStringOLD::binarySearch(3, table, L"arc"), 0);
    EXPECT_EQ(pzStringOLD::binarySearch(3, table, L"line"), 1);
    EXPECT_EQ(pzStringOLD::binarySearch(3, table, L"rect"), 2);
    // Near misses: a different case, a prefix, a longer word, an empty text and a word past the
    // last entry.
    for (const wchar_t* probe : {L"Line", L"lin", L"lines", L"", L"zzz"}) {
        SCOPED_TRACE(narrow(probe));
        EXPECT_EQ(pzStringOLD::binarySearch(3, table, probe), -1);
    }
    EXPECT_EQ(pzStringOLD::binarySearch(0, table, L"arc"), -1);
}

TEST(StringToolkit, CaseMappingTouchesOnlyTheBasicLatinLetters) {
    std::wstring text = L"AbZ\x00C4\x0130-\x1E9E";
    pzStringOLD::toLowercase(text);
    EXPECT_EQ(text, L"abz\x00C4\x0130-\x1E9E");
    // This form returns a new string and leaves the letters beyond ASCII as they are.
    EXPECT_EQ(pzStringOLD::toUppercase(std::wstring(L"abz\x00E4\x0131")), L"ABZ\x00E4\x0131");
    wchar_t cText[] = L"MiXeD";
    pzStringOLD::toLowercase(cText);
    EXPECT_STREQ(cText, L"mixed");
    // Works on the array already changed to lower case by the call above.
    pzStringOLD::toUppercase(cText);
    EXPECT_STREQ(cText, L"MIXED");
    EXPECT_EQ(pzStringOLD::toLowercaseAsCopy(L"ABC"), L"abc");
    // Only the first letter after a blank is raised. The others keep their case, so wORLD becomes
    // WORLD, and the double blank stays.
    EXPECT_EQ(pzStringOLD::capitalize(std::wstring(L"hello  wORLD")), L"Hello  WORLD");
    EXPECT_EQ(pzStringOLD::capitalize(std::string(" a b")), " A B");
    EXPECT_EQ(pzStringOLD::reverse(L"abc"), L"cba");
}

TEST(StringToolkit, TrimmingAndCollapsing) {
    // The functions under test share one signature, so a plain function pointer lets one loop run
    // them all.
    struct Case { std::wstring (*drop)(const std::wstring&); std::wstring in, out; const char* name; };
    // Ending trims both ends and leaves the inside alone. Multiple shortens each run to its first
    // character, also at the ends. Extraneous does both. The blank family knows the space alone,
    // while the white space family also takes tabs, line ends and vertical tabs.
    const Case cases[] = {
        {pzStringOLD::dropBlanksLeading, L"  a b  ", L"a b  ", "blanks leading"},
        {pzStringOLD::dropBlanksTrailing, L"  a b  ", L"  a b", "blanks trailing"},
        {pzStringOLD::dropBlanksEnding, L"  a b  ", L"a b", "blanks ending"},
        {pzStringOLD::dropBlanksMultiple, L"  a  b  ", L" a b ", "blanks multiple"},
        {pzStringOLD::dropBlanksExtraneous, L"  a   b  ", L"a b", "blanks extraneous"},
        {pzStringOLD::dropBlanksAll, L"  a  b  ", L"ab", "blanks all"},
        {pzStringOLD::dropBlanksEnding, L"\ta\t", L"\ta\t", "tabs are no blanks"},
        {pzStringOLD::dropWhiteSpacesEnding, L"\r\n\v a\t", L"a", "white ending"},
        {pzStringOLD::dropWhiteSpacesMultiple, L"a\t \tb", L"a\tb", "white run keeps its first"},
        {pzStringOLD::dropWhiteSpacesExtraneous, L"  a \t\t b  ", L"a b", "white extraneous"},
        {pzStringOLD::dropWhiteSpacesAll, L" a\tb\nc ", L"abc", "white all"},
        {pzStringOLD::dropWhiteSpacesLeading, L" \t ", L"", "only white"},
        {pzStringOLD::dropWhiteSpacesTrailing, L"", L"", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.drop(c.in), c.out);
    }
}

TEST(StringToolkit, ExtraneousWhiteSpaceDroppedInPlaceFromAPosition) {
    std::wstring text = L" keep  \t--->  a \t\t b  ";
    // Index 12 is the first character after the arrow. The part before it keeps its double blank
    // and tab, and the part from there on is trimmed as if it were a text of its own.
    pzStringOLD::dropWhiteSpacesExtraneousInPlace(text, 12);
    EXPECT_EQ(text, L" keep  \t--->a b");
    pzStringOLD::dropWhiteSpacesExtraneousInPlace(text);
    EXPECT_EQ(text, L"keep --->a b");
    std::wstring blank = L" \t ";
    pzStringOLD::dropWhiteSpacesExtraneousInPlace(blank, 10);   // a start past the end changes nothing
    EXPECT_EQ(blank, L" \t ");
}

TEST(StringToolkit, ReplaceNeverRescansAReplacement) {
    // The replacement contains the pattern, so a search that went back over inserted text would
    // never end.
    EXPECT_EQ(pzStringOLD::replace(L"a%1b%1", L"%1", L"x%1"), L"ax%1bx%1");
    EXPECT_EQ(pzStringOLD::replace(L"aaa", L"a", L"aa"), L"aaaaaa");
    // An empty pattern matches nothing and returns the text unchanged.
    EXPECT_EQ(pzStringOLD::replace(L"abc", L"", L"x"), L"abc");
    EXPECT_EQ(pzStringOLD::replace(L"abcabc", L"bc", L""), L"aa");
}

TEST(StringToolkit, CountingAndSmallEdits) {
    // Matches may overlap: aa is found at 0, 1 and 2.
    EXPECT_EQ(pzStringOLD::countPattern(L"aaaa", std::wstring(L"aa")), 3);
    EXPECT_EQ(pzStringOLD::countPattern(L"aaaa", L'a'), 4);
    EXPECT_EQ(pzStringOLD::countPattern(L"abc", std::wstring()), 0);
    // An empty text has no character that could break the rule.
    EXPECT_TRUE(pzStringOLD::containsOnly(L"", L"ab"));
    EXPECT_TRUE(pzStringOLD::containsOnly(L"abba", L"ab"));
    EXPECT_FALSE(pzStringOLD::containsOnly(L"abc", L"ab"));
    // This counts carriage returns and not lines, so a text without one gives 0 and a line feed
    // does not count.
    EXPECT_EQ(pzStringOLD::getNumOfLines(L"a"), 0);
    EXPECT_EQ(pzStringOLD::getNumOfLines(L"a\rb"), 1);
    EXPECT_EQ(pzStringOLD::getNumOfLines(L"a\rb\r"), 2);
    EXPECT_EQ(pzStringOLD::getNumOfLines(L"a\nb"), 0);

    std::wstring number = L"1,5,7";
    // The first comma alone is changed.
    pzStringOLD::commaToPoint(number);
    EXPECT_EQ(number, L"1.5,7");
    // The literal is split because the digits of 30 would otherwise be read as part of the hex
    // escape. The straight and the curly quote both become colons.
    std::wstring times = L"12'30 12\x2019" L"30";
    pzStringOLD::quotesToColons(times);
    EXPECT_EQ(times, L"12:30 12:30");
}

TEST(StringToolkit, TemplatesAndIndexLabels) {
    EXPECT_EQ(pzStringOLD::toParamString(L"%1 %2", L"10", L"20"), L"10 20");
    // With a single argument the placeholder is %0, whereas the longer forms count from %1.
    EXPECT_EQ(pzStringOLD::toParamString(L"%0 %1", L"x"), L"x %1");
    EXPECT_EQ(pzStringOLD::toParamString(L"%1-%2-%3-%4", L"a", L"b", L"c", L"d"), L"a-b-c-d");
    // The first step gives %2%2, and the second then replaces both.
    EXPECT_EQ(pzStringOLD::toParamString(L"%1%2", L"%2", L"y"), L"yy");   // steps work on the result
    const std::vector<std::wstring> five = {L"1", L"2", L"3", L"4", L"5"};
    // At most four entries of the vector are used, so %5 stays in the text.
    EXPECT_EQ(pzStringOLD::toParamString(L"%1%4%5", five), L"14%5");
    EXPECT_EQ(pzStringOLD::toParamString(L"%1", std::vector<std::wstring>()), L"%1");

    // The first argument sets the width: 250 has three digits, so 7 is padded to three places. An
    // index wider than that is not cut, as 12 shows for 9. Above 999999 the label is empty.
    EXPECT_EQ(pzStringOLD::formatIndex(250, 7), L"[  7] ");
    EXPECT_EQ(pzStringOLD::formatIndex(9, 12), L"[12] ");
    EXPECT_EQ(pzStringOLD::formatIndex(999999, 1), L"[     1] ");
    EXPECT_EQ(pzStringOLD::formatIndex(1000000, 1), L"");
}

TEST(StringToolkit, NumberTexts) {
    EXPECT_EQ(pzStringOLD::toString(std::int16_t{-5}), L"-5");
    EXPECT_EQ(pzStringOLD::toString(std::int32_t{2147483647}), L"2147483647");
    EXPECT_EQ(pzStringOLD::toString(0.1), L"0.1");
    EXPECT_EQ(pzStringOLD::toString(1234567.0), L"1.23457e+06");
    EXPECT_EQ(pzStringOLD::toString(0.0001), L"0.0001");
    EXPECT_EQ(pzStringOLD::toString(0.00001), L"1e-05");
    EXPECT_EQ(pzStringOLD::toString(100.0), L"100");
    EXPECT_EQ(pzStringOLD::toString(2.5f), L"2.5");
    EXPECT_EQ(pzStringOLD::toString(L'x'), L"x");
    // The cast chooses the overload for C strings, and null gives an empty text.
    EXPECT_EQ(pzStringOLD::toString(static_cast<const wchar_t*>(nullptr)), L"");
    const std::vector<std::int16_t> numbers = {1, 2, 3};
    // The separator is a single blank unless given, and it stands between the items and not after
    // the last.
    EXPECT_EQ(pzStringOLD::toString(numbers), L"1 2 3");
    EXPECT_EQ(pzStringOLD::toString(numbers, L", "), L"1, 2, 3");
    EXPECT_EQ(pzStringOLD::toString(std::vector<double>()), L"");
    EXPECT_EQ(pzStringOLD::toString(std::vector<float>{1.5f, -2.0f}), L"1.5 -2");
}

TEST(StringToolkit, UTF8Decoding) {
    struct Case { std::vector<unsigned char> bytes; std::int16_t result; std::wstring text; const char* name; };
    // Result 0 means success, 1 a sequence cut off by the end of the input, and 3 malformed bytes.
    // For the euro sign the payload bits give 2 * 4096 + 2 * 64 + 44 = 8364, which is 0x20AC. The
    // overlong form is refused although its bits would yield a number.
    const Case cases[] = {
        {{0xE2, 0x82, 0xAC}, 0, L"\x20AC", "euro sign"},
        {{0xF0, 0x9F, 0x98, 0x80}, 0, std::wstring(1, static_cast<wchar_t>(0x1F600)), "one code point"},
        {{0xE0, 0xA0, 0x80}, 0, L"\x0800", "smallest three-byte"},
        {{'a', 0xC3}, 1, L"a", "lead byte at the end"},
        {{0xC0, 0x80}, 3, L"", "overlong"},
        {{0xED, 0xA0, 0x80}, 3, L"", "encoded surrogate"},
        {{0xF4, 0x90, 0x80, 0x80}, 3, L"", "above U+10FFFF"},
        {{0xF8, 0x88, 0x80, 0x80, 0x80}, 3, L"", "five bytes"},
        {{0x80}, 3, L"", "lone trailing byte"},
        {{'o', 'k', 0xE2, 0x28, 0xA1}, 3, L"ok", "bad trailing byte keeps what came before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring target;
        EXPECT_EQ(pzStringOLD::convertUTF8ToUTF16(c.bytes.data(), static_cast<std::int32_t>(c.bytes.size()),
                                                  target, pzStringOLD::kUnicodeStrictConversion),
                  c.result);
        // Checked after failures too, since the characters decoded before the bad sequence must
        // remain.
        EXPECT_EQ(target, c.text);
    }
}

TEST(StringToolkit, UTF8Encoding) {
    using Bytes = std::vector<unsigned char>;
    auto encode = [](const std::wstring& text, std::int16_t flags, Bytes& out) {
        // Empties the buffer so that each comparison sees the bytes of one call.
        out.clear();
        return pzStringOLD::convertUTF16ToUTF8(text, out, flags);
    };
    Bytes out;
    EXPECT_EQ(encode(L"\x00E9", 0, out), 0);
    // 0xE9 is split into its upper bits, 3, and its lower six, 0x29, which gives 0xC0 + 3 and 0x80
    // + 0x29.
    EXPECT_EQ(out, (Bytes{0xC3, 0xA9}));
    EXPECT_EQ(encode(std::wstring(1, static_cast<wchar_t>(0x1F600)), 0, out), 0);
    EXPECT_EQ(out, (Bytes{0xF0, 0x9F, 0x98, 0x80}));
    // The halves supply 0x3D * 0x400 + 0x200, and adding 0x10000 gives 0x1F600, the same code
    // point as above.
    EXPECT_EQ(encode(L"\xD83D\xDE00", 0, out), 0);   // a surrogate pair joins
    EXPECT_EQ(out, (Bytes{0xF0, 0x9F, 0x98, 0x80}));
    // A high surrogate at the very end counts as cut off input, while one followed by another
    // character is malformed.
    EXPECT_EQ(encode(L"a\xD800", 0, out), 1);
    EXPECT_EQ(out, (Bytes{'a'}));
    EXPECT_EQ(encode(L"\xD800" L"A", 0, out), 3);
    EXPECT_EQ(encode(L"\xD800" L"A", 1, out), 0);   // lenient: the lone surrogate as is
    EXPECT_EQ(out, (Bytes{0xED, 0xA0, 0x80, 'A'}));
    EXPECT_EQ(encode(L"\xDC00", 0, out), 3);
    // A number above the Unicode range is no error here but is written as the replacement
    // character U+FFFD.
    EXPECT_EQ(encode(std::wstring(1, static_cast<wchar_t>(0x110000)), 0, out), 0);
    EXPECT_EQ(out, (Bytes{0xEF, 0xBF, 0xBD}));
}

TEST(StringToolkit, ByteStrings) {
    // Only the low byte of each character survives, so 0x0141 turns into 0x41, the letter A.
    EXPECT_EQ(pzStringOLD::wstringToString(L"A\x0141"), std::string("A\x41"));
    // A Pascal string of full length needs 256 bytes: one for the length and 255 for the text.
    // Longer texts are cut.
    std::vector<unsigned char> buffer(256, 0xEE);
    EXPECT_EQ(pzStringOLD::toPStr255(std::wstring(300, L'x'), buffer.data()), 255);
    EXPECT_EQ(buffer[0], 255);
    EXPECT_EQ(buffer[255], 'x');
    EXPECT_EQ(pzStringOLD::toPStr255(L"ab", buffer.data()), 2);
    EXPECT_EQ(buffer[0], 2);
    EXPECT_EQ(buffer[1], 'a');
    EXPECT_EQ(buffer[2], 'b');
}

TEST(StringToolkit, PlatformUppercasingKeepsCharactersBeyondOneByte) {
    std::wstring text = L"abc \x00E9\x00FF\x0142z";
    // Called on a variable, toUppercase changes it in place and also maps letters such as 0xE9 to
    // 0xC9, which the form returning a new string does not.
    pzStringOLD::toUppercase(text);
    EXPECT_EQ(text, L"ABC \x00C9\x00FF\x0142Z");   // the y with diaeresis has no one-byte capital
}

TEST(StringToolkit, PascalStringsGoThroughThePlatformString) {
    unsigned char buffer[256];
    // The literal is split before the e, which is a hex digit and would extend the escape.
    pzStringOLD::toPStr255(L"Gr\x00FC\x00DF" L"e", buffer);
    EXPECT_EQ(pzStringOLD::fromPtoWString(buffer), L"Gr\x00FC\x00DF" L"e");
    EXPECT_EQ(pzStringOLD::fromPtoWString(nullptr), L"");

    CFStringRef platform = pzStringOLD::stringToCFString(L"abc");
    // The Core Foundation calls below must not be given a null reference.
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(CFStringGetLength(platform), 3);
    EXPECT_EQ(CFStringGetCharacterAtIndex(platform, 1), u'b');
    // The caller owns the string it received and has to release it after the last use.
    CFRelease(platform);
}
