#include "text/pzTextLayout.h"

#include "pzFixedFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pztest::FixedFont;

// Every character one point wide; a line is 12 high (ascent 9, descent 3) with 2 between.
class TextLayoutTest : public ::testing::Test {
protected:
    FixedFont font{9.0f, 3.0f, 2.0f};
    pzTextLayout layout{font};

    std::wstring wrap(const std::wstring& s, float maxWidth, std::int16_t ellipsis = pzTextLayout::kEllipsisEnd) {
        return layout.adjust(s, maxWidth, ellipsis);
    }
    std::wstring cut(const std::wstring& s, float maxWidth, float maxHeight, std::int16_t ellipsis) {
        return layout.truncate(s, maxWidth, maxHeight, 12.0f, 2.0f, ellipsis);
    }
};

TEST_F(TextLayoutTest, WrapsAtBlanksAndCutsLongWords) {
    struct Case {
        const wchar_t* text;
        float maxWidth;
        std::int16_t ellipsis;
        const wchar_t* wrapped;
    };
    const Case cases[] = {
        // holds "aaa bbb" (7) but not the blank after it: two words, then one
        {L"aaa bbb ccc", 7.5f, pzTextLayout::kEllipsisEnd, L"aaa bbb\rccc"},
        // lines fill from the end when the ellipsis goes first
        {L"aaa bbb ccc", 7.5f, pzTextLayout::kEllipsisBegin, L"aaa\rbbb ccc"},
        // a line exactly as wide as the maximum counts as too wide
        {L"aaa bbb", 7.0f, pzTextLayout::kEllipsisEnd, L"aaa\rbbb"},
        {L"abcd", 4.0f, pzTextLayout::kEllipsisEnd, L"abc\rd"},
        // a word longer than the width is cut into what fits
        {L"abcdefghij", 4.5f, pzTextLayout::kEllipsisEnd, L"abcd\refgh\rij"},
        // a character wider than the maximum forms a line by itself
        {L"abc", 0.8f, pzTextLayout::kEllipsisEnd, L"a\rb\rc"},
        // blanks at a wrap vanish from both lines
        {L"aaa  bbb", 4.5f, pzTextLayout::kEllipsisEnd, L"aaa\rbbb"},
        // blanks before an explicit break stay; trailing blanks go; leading blanks stay
        {L"ab  \rc", 10.0f, pzTextLayout::kEllipsisEnd, L"ab  \rc"},
        {L"ab   ", 10.0f, pzTextLayout::kEllipsisEnd, L"ab"},
        {L"  ab", 10.0f, pzTextLayout::kEllipsisEnd, L"  ab"},
        // the character that reaches the width right before a break stays on its line
        {L"abcde\rf", 4.5f, pzTextLayout::kEllipsisEnd, L"abcde\rf"},
        // a wrap on blanks right before a break leaves an empty line
        {L"abcd  \re", 4.5f, pzTextLayout::kEllipsisEnd, L"abcd\r\re"},
        // tabs and line feeds are no line breaks
        {L"a\tb\nc", 10.0f, pzTextLayout::kEllipsisEnd, L"a\tb\nc"},
        // no maximum, and maxima too small to show anything
        {L"aaa bbb", -1.0f, pzTextLayout::kEllipsisEnd, L"aaa bbb"},
        {L"aaa bbb", -2.0f, pzTextLayout::kEllipsisEnd, L"aaa bbb"},
        {L"aaa bbb", 0.3f, pzTextLayout::kEllipsisEnd, L""},
        {L"aaa bbb", 0.0f, pzTextLayout::kEllipsisEnd, L""},
        {L"", 5.0f, pzTextLayout::kEllipsisEnd, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxWidth << " ellipsis " << c.ellipsis);
        EXPECT_EQ(wrap(c.text, c.maxWidth, c.ellipsis), c.wrapped);
    }
}

TEST_F(TextLayoutTest, HeightDecidesHowManyLinesStay) {
    // three lines and two gaps are exactly 40 high
    EXPECT_EQ(cut(L"aa\rbb\rcc", -1.0f, 40.0f, pzTextLayout::kEllipsisEnd), L"aa\rbb\rcc");
    // 39.9 holds two: line 2 is cut to the width with the ellipsis (the widest line, 2)
    EXPECT_EQ(cut(L"aa\rbb\rcc", -1.0f, 39.9f, pzTextLayout::kEllipsisEnd), L"aa\rb\x2026");
    // the ellipsis follows even when line 2 fits whole
    EXPECT_EQ(cut(L"aa\rbb\rcc", 10.0f, 39.9f, pzTextLayout::kEllipsisEnd), L"aa\rbb\x2026");
    // less than one line still keeps one
    EXPECT_EQ(cut(L"aa\rbb\rcc", 10.0f, 5.0f, pzTextLayout::kEllipsisNone), L"aa");
    // a multi-line text whose height fits stays, however wide its lines
    EXPECT_EQ(cut(L"aaaaaa\rbb", 3.0f, 26.0f, pzTextLayout::kEllipsisEnd), L"aaaaaa\rbb");
    // below half a point nothing is shown; no maximum cuts nothing
    EXPECT_EQ(cut(L"aa", 10.0f, 0.4f, pzTextLayout::kEllipsisEnd), L"");
    EXPECT_EQ(cut(L"aa\rbb\rcc", 10.0f, -1.0f, pzTextLayout::kEllipsisEnd), L"aa\rbb\rcc");
}

TEST_F(TextLayoutTest, EachEllipsisPositionCutsItsOwnWay) {
    struct Case {
        const wchar_t* text;
        float maxWidth;
        float maxHeight;
        std::int16_t ellipsis;
        const wchar_t* result;
    };
    const Case cases[] = {
        // none: the last kept line ends after the character that reaches the width
        {L"abcdef", 3.5f, 12.0f, pzTextLayout::kEllipsisNone, L"abcd"},
        // begin: the end of the text, led by the ellipsis (1 + 2 fits 3.5, 1 + 3 does not)
        {L"abcdef", 3.5f, 12.0f, pzTextLayout::kEllipsisBegin, L"\x2026" L"ef"},
        // begin, exactly at the width: the measure equal to the maximum keeps the character
        {L"abcdef", 4.0f, 12.0f, pzTextLayout::kEllipsisBegin, L"\x2026" L"def"},
        // centre, one line: 2.5 each side of the middle; the tail's exceeding character stays
        {L"abcdefgh", 5.0f, 12.0f, pzTextLayout::kEllipsisCenter, L"ab\x2026gh"},
        // end, one line: the longest prefix that fits with the ellipsis
        {L"abcdefgh", 5.0f, 12.0f, pzTextLayout::kEllipsisEnd, L"abcd\x2026"},
        // end, one line: lines joined by blanks that fit need no ellipsis
        {L"ab\rcd", 10.0f, 12.0f, pzTextLayout::kEllipsisEnd, L"ab cd"},
        // both ends of one line
        {L"abcdefgh", 5.0f, 12.0f, pzTextLayout::kEllipsisBeginAndEnd, L"abcd\x2026"},
        // both ends, the middle line of five kept by height for one: line 3 (k = 3 from the end)
        {L"aa\rbb\rccccc\rdd\ree", 4.0f, 12.0f, pzTextLayout::kEllipsisBeginAndEnd, L"\x2026" L"ccc\x2026"},
        // an unknown position gives nothing for a text that does not fit ...
        {L"abcdefgh", 5.0f, 12.0f, 7, L""},
        // ... and the text itself for one that fits
        {L"abc", 5.0f, 12.0f, 7, L"abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.ellipsis << " width " << c.maxWidth);
        EXPECT_EQ(cut(c.text, c.maxWidth, c.maxHeight, c.ellipsis), c.result);
    }
}

TEST_F(TextLayoutTest, CentreEllipsisNeverRepeatsTheBeginning) {
    // Too high for its one allowed line but narrow: the beginning already holds all of it.
    EXPECT_EQ(cut(L"ab\rcd", 100.0f, 12.0f, pzTextLayout::kEllipsisCenter), L"ab cd\x2026");
    // Two allowed lines of a three-line text that fits the width whole.
    const std::wstring two = cut(L"a\rb\rc", 100.0f, 26.0f, pzTextLayout::kEllipsisCenter);
    EXPECT_EQ(two, L"a b c\x2026\r\x2026");
    // Many lines: head of the middle line, ellipsis, tail of a later line, no character twice.
    const std::wstring many = cut(L"l1\rl2\rmiddle\rl4\rl5\rl6", 100.0f, 40.0f, pzTextLayout::kEllipsisCenter);
    EXPECT_EQ(many, L"l1\rl2\x2026l5\rl6");
}

} // namespace
