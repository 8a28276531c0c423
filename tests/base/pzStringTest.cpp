/*
 * Checks a wide string that carries an encoding tag, its iterators and the character classes
 * beside it. Many tests compare the text and the tag separately, because operations that build a
 * new string tend to give the default tag while in-place ones keep the old one. Iterators hold a
 * string and a position, walk forwards or backwards, and feed a range constructor that includes
 * its last position. Failures come either as std::out_of_range or as a runtime error with a code,
 * the name of a method and a detail text, so callers must expect both kinds.
 */
#include "base/pzCharUtils.h"
#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "base/pzBaseTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Trelvin::pzCharUtils;
using Trelvin::pzErrorConstants;
using Trelvin::pzString;
using Trelvin::pzStringIterator;

TEST(String, TrimModesAndClasses) {
    struct Case { const wchar_t* text; std::int32_t mode, trimClass; const wchar_t* expected; };
    // Multiple shrinks a run to one character, so three tabs become one tab. Extraneous does the
    // same and also strips both ends, Ending strips only the ends, and All removes the whole
    // class, even between words.
    const Case cases[] = {
        {L"  a \t\n b  ", pzString::kTrimMultiple, pzString::kTrimWhiteSpaces, L" a b "},
        {L"  a \t\r b  ", pzString::kTrimMultiple, pzString::kTrimWhiteSpaces, L" a b "},
        {L"  a \t\n b  ", pzString::kTrimExtraneous, pzString::kTrimWhiteSpaces, L"a b"},
        {L"  a \t\n b  ", pzString::kTrimAll, pzString::kTrimWhiteSpaces, L"ab"},
        {L"  a \t\n b  ", pzString::kTrimEnding, pzString::kTrimWhiteSpaces, L"a \t\n b"},
        {L"  a \t\n b  ", pzString::kTrimLeading, pzString::kTrimWhiteSpaces, L"a \t\n b  "},
        {L"  a \t\n b  ", pzString::kTrimTrailing, pzString::kTrimWhiteSpaces, L"  a \t\n b"},
        {L"\t a \t", pzString::kTrimEnding, pzString::kTrimSpaces, L"\t a \t"},   // tabs shield
        {L"a\t\t\tb  c", pzString::kTrimMultiple, pzString::kTrimTabs, L"a\tb  c"},
        {L"\f a", pzString::kTrimEnding, pzString::kTrimWhiteSpaces, L"\f a"},    // form feed stays
        {L"  a \t\n b  ", pzString::kTrimAll, 9, L"ab"},                           // unknown class
        {L"", pzString::kTrimExtraneous, pzString::kTrimWhiteSpaces, L""},
        {L"   ", pzString::kTrimMultiple, pzString::kTrimSpaces, L" "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " class " << c.trimClass);
        // The input is tagged as ASCII on purpose: the default tag checked below shows that trim
        // does not pass the tag on.
        const pzString trimmed = pzString(c.text, pzString::kAsciiEncoding).trim(c.mode, c.trimClass);
        EXPECT_EQ(trimmed.getWString(), c.expected);
        EXPECT_EQ(trimmed.getEncoding(), pzString::kDefaultEncoding);
    }
}

TEST(String, UnknownTrimModesTrimExtraneous) {
    const pzString text(L"  a \t\n b  ");
    for (std::int32_t mode : {0, 5, 7, -1})
        EXPECT_EQ(text.trim(mode, pzString::kTrimWhiteSpaces), pzString(L"a b")) << mode;
}

TEST(String, ReplaceResumesAfterInsertedText) {
    struct Case { const wchar_t *text, *from, *to, *expected; };
    // The search goes on behind the inserted text. In aaaa each pair gives one a, so the result aa
    // is not searched again; in the second row a rescan would find its own insertions without end.
    const Case cases[] = {
        {L"aaaa", L"aa", L"a", L"aa"},
        {L"aa", L"a", L"aa", L"aaaa"},
        {L"a/b/c", L"/", L":", L"a:b:c"},
        {L"abc", L"x", L"y", L"abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text);
        pzString text(c.text, pzString::kUTF8Encoding);
        text.replace(c.from, c.to);
        EXPECT_EQ(text.getWString(), c.expected);
        EXPECT_EQ(text.getEncoding(), pzString::kUTF8Encoding);
    }
}

TEST(String, EqualityIncludesTheTagOrderingDoesNot) {
    const pzString plain("abc");
    const pzString tagged(std::wstring(L"abc"), pzString::kUTF8Encoding);
    EXPECT_TRUE("abc" == plain);
    EXPECT_TRUE(L"abc" == plain);
    // The literal is converted with the default tag, so it equals plain but not tagged, although
    // the characters agree.
    EXPECT_FALSE("abc" == tagged);
    EXPECT_TRUE("abc" != tagged);
    EXPECT_FALSE(plain == tagged);
    // Ordering looks at the characters alone. An ordered set using this comparison would therefore
    // hold only one of two strings that == calls different.
    EXPECT_FALSE(plain < tagged);
    EXPECT_FALSE(tagged < plain);
    EXPECT_TRUE(pzString("ab") < pzString("abc"));
    EXPECT_TRUE(pzString("z") < pzString(L"\x20AC"));
}

TEST(String, ConcatenationGivesTheDefaultTag) {
    pzString ascii(std::wstring(L"x"), pzString::kAsciiEncoding);
    EXPECT_EQ((ascii + pzString("y")).getEncoding(), pzString::kDefaultEncoding);
    EXPECT_EQ(("a" + ascii).getWString(), L"ax");
    // Source and target are the same object here, so an append must not depend on the source
    // staying unchanged while it grows.
    ascii += ascii;   // appending itself doubles the text
    EXPECT_EQ(ascii.getWString(), L"xx");
    EXPECT_EQ(ascii.getEncoding(), pzString::kAsciiEncoding);
}

TEST(String, SearchSubstringsAndInsert) {
    pzString text("abcabc");
    EXPECT_EQ(text.find("bc"), 1u);
    // The start position limits where a match may begin: from 2 the next bc is at 4, and rfind
    // with 3 goes back to the one at 1.
    EXPECT_EQ(text.find("bc", 2), 4u);
    EXPECT_EQ(text.find("x"), pzString::kNoPosition);
    EXPECT_EQ(text.find(""), 0u);
    EXPECT_EQ(text.find("", 3), 3u);
    EXPECT_EQ(text.rfind("bc"), 4u);
    EXPECT_EQ(text.rfind("bc", 3), 1u);
    // A start equal to the length is valid and gives an empty string; one further throws. A range
    // that overruns the end, as in the next line, is cut.
    EXPECT_EQ(text.getSubString(6), pzString());
    EXPECT_EQ(text.getSubString(4, 9), pzString("bc"));
    EXPECT_THROW(text.getSubString(7), std::out_of_range);
    text.insert(6, "!");
    EXPECT_EQ(text, pzString("abcabc!"));
    // The text has seven characters after the first insertion, so 7 would be the last valid
    // position.
    EXPECT_THROW(text.insert(9, "?"), std::out_of_range);
}

TEST(String, NarrowAndWideMeetThroughLatin1) {
    // Characters above 0xFF have no Latin-1 byte and become a question mark. The literal is split
    // because the b would otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(pzString(L"a\x20AC" L"b").getString(), "a?b");
    // A zero character ends the text in both directions, even when the source states a longer
    // length.
    EXPECT_EQ(pzString(std::wstring(L"a\0b", 3)).getString(), "a");
    EXPECT_EQ(pzString(std::string("\xE9")).getWString(), L"\xE9");
    EXPECT_EQ(pzString(std::string("a\0b", 3)).getWString(), L"a");
    EXPECT_STREQ(pzString(L"x\xFFy").getCStr(), "x\xFFy");
    EXPECT_EQ(pzString(3u, '-').getWString(), L"---");
}

TEST(String, CaseMappingKeepsTheTagInPlace) {
    pzString text(std::wstring(L"aBc"), pzString::kUTF8Encoding);
    EXPECT_EQ(text.getUpperCase().getEncoding(), pzString::kDefaultEncoding);
    text.toUpperCase();
    EXPECT_EQ(text.getWString(), L"ABC");
    EXPECT_EQ(text.getEncoding(), pzString::kUTF8Encoding);
    EXPECT_EQ(text.getLowerCase().getWString(), L"abc");
}

TEST(String, GetCharReportsThePosition) {
    // The detail text of the error is the rejected index, written as a decimal number.
    pztest::expectRuntimeError([] { (void)pzString().getChar(0); }, pzErrorConstants::kIndexOutOfRange,
                               "getChar", L"0");
    EXPECT_EQ(pzString("abc").getChar(2), L'c');
}

TEST(StringIterator, WalksBothWays) {
    const pzString text("abc");
    // A reverse iterator starts at position 2, and ++ lowers the position, so -- raises it again.
    // The postfix forms return the iterator as it was before the step.
    pzStringIterator it = text.rbegin();
    EXPECT_EQ(*it, L'c');
    ++it;
    EXPECT_EQ(*it, L'b');
    const pzStringIterator before = it++;
    EXPECT_EQ(*before, L'b');
    EXPECT_EQ(*it, L'a');
    --it;
    EXPECT_EQ(*it, L'b');
    const pzStringIterator previous = it--;   // against the direction: towards the end
    EXPECT_EQ(*previous, L'b');
    EXPECT_EQ(*it, L'c');
    pzStringIterator forward = text.begin();
    // Position 0 minus one wraps to the largest unsigned value, which is kNoPosition.
    forward--;   // runs before the start without a test
    EXPECT_EQ(forward.getPosition(), pzString::kNoPosition);
    const pzString empty;
    // Equal ends let a loop over an empty string stop before it reads a character.
    EXPECT_EQ(empty.rbegin(), empty.rend());
}

TEST(StringIterator, RangesIncludeTheLastPosition) {
    const pzString text(std::wstring(L"abc"), pzString::kAsciiEncoding);
    EXPECT_EQ(pzString(text.begin(), text.end()).getWString(), L"abc");
    // A reverse range gives the characters in text order, not mirrored.
    EXPECT_EQ(pzString(text.rbegin(), text.rend()).getWString(), L"abc");
    // The second position belongs to the range, unlike in the standard library, so two equal
    // iterators give one character.
    EXPECT_EQ(pzString(text.begin(), text.begin()).getWString(), L"a");
    EXPECT_EQ(pzString(text.begin(), text.end()).getEncoding(), pzString::kAsciiEncoding);
    pzStringIterator last = text.rbegin();
    ++last;
    // The iterators stand at 2 and 1, and both characters are taken.
    EXPECT_EQ(pzString(text.rbegin(), last).getWString(), L"bc");
    const pzStringIterator beyond(&text, 5);
    EXPECT_THROW(pzString(beyond, text.end()), std::out_of_range);
}

TEST(StringIterator, Failures) {
    const pzString text("abc");
    const pzString twin("abc");
    const auto invalid = pzErrorConstants::kInvalidPointer;
    // The two iterators of a range must run in the same direction and point into the same string
    // object; equal content, as in twin, is not enough.
    pztest::expectRuntimeError([&] { pzString(text.begin(), text.rend()); }, invalid, "pzString", L"");
    pztest::expectRuntimeError([&] { pzString(text.begin(), twin.end()); }, invalid, "pzString", L"");
    // rend stands at the wrapped position, hence 4294967295 as the reported index.
    pztest::expectRuntimeError([&] { pzString(text.rend(), text.rend()); },
                               pzErrorConstants::kIndexOutOfRange, "pzString", L"4294967295");
    // Dereferencing goes through getChar, so the error names that method and not the operator.
    pztest::expectRuntimeError([&] { (void)*text.rend(); }, pzErrorConstants::kIndexOutOfRange,
                               "getChar", L"4294967295");
    pztest::expectRuntimeError([&] { (void)*text.end(); }, pzErrorConstants::kIndexOutOfRange,
                               "getChar", L"3");
    // A default iterator has no string, which is reported as a null pointer before any index
    // matters.
    pztest::expectRuntimeError([] { (void)*pzStringIterator(); }, pzErrorConstants::kNullPointer,
                               "operator*", L"");
}

TEST(CharUtils, ClassesAreAsciiOnly) {
    EXPECT_TRUE(pzCharUtils::isWhiteSpace(L'\v'));
    // The form feed counts as no white space here, unlike in the C library's isspace.
    EXPECT_FALSE(pzCharUtils::isWhiteSpace(L'\f'));
    EXPECT_FALSE(pzCharUtils::isWhiteSpace(L'\x00A0'));
    EXPECT_TRUE(pzCharUtils::isSpace(L'\t'));
    EXPECT_FALSE(pzCharUtils::isSpace(L'\n'));
    EXPECT_TRUE(pzCharUtils::isLineBreak(L'\r'));
    // Only the carriage return passes as a line break; a line feed is white space but ends no line
    // for this function.
    EXPECT_FALSE(pzCharUtils::isLineBreak(L'\n'));
    EXPECT_TRUE(pzCharUtils::isHexDigit(L'F'));
    EXPECT_FALSE(pzCharUtils::isHexDigit(L'g'));
    EXPECT_FALSE(pzCharUtils::isLetter(L'\xE9'));
    EXPECT_TRUE(pzCharUtils::isAlphaNum(L'7'));
}
