/*
 * Checks the constant tables, the character classes, the language index and two numeric limits
 * through static look-ups and constants. The path through the tables has two steps: getIndex turns
 * a class id and a name into a position, and getValue turns that position into text, which a test
 * compares as it stands or parses with std::stol. The tests share no state, so their order does
 * not matter.
 */
#include "script/pzCharacter.h"
#include "script/pzConstants.h"
#include "script/pzLimits.h"
#include "script/pzLocalization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every class id, ascending; the look-ups answer for these and for nothing else.
std::vector<std::int16_t> allClasses() {
    std::vector<std::int16_t> ids;
    // The upper bound has to stay above the highest class id: a class beyond it would drop out of
    // the tests that walk this list, and the totals would miss its constants.
    for (std::int16_t id = 1; id < 3000; ++id)
        if (pzConstants::getNumOfConstants(id) > 0)
            ids.push_back(id);
    return ids;
}

// An unknown name gives -999, so a failed look-up shows up as a wrong value and not as a query
// with index kUnknown. It suits whole numbers: std::stol stops at a decimal point and would read
// 3.14 as 3.
long valueOf(std::int16_t classID, const std::wstring& name) {
    const std::int16_t index = pzConstants::getIndex(classID, name);
    return index == pzConstants::kUnknown ? -999 : std::stol(pzConstants::getValue(classID, index));
}

} // namespace

TEST(Constants, SixtyEightClassesWithTwentyFourCombinable) {
    const auto ids = allClasses();
    EXPECT_EQ(ids.size(), 68u);
    int combinable = 0;
    int total = 0;
    for (std::int16_t id : ids) {
        SCOPED_TRACE(id);
        // Added before the continue, so the total covers combinable and other classes alike.
        total += pzConstants::getNumOfConstants(id);
        if (!pzConstants::isCombinable(id))
            continue;
        ++combinable;
        // Values of a combinable class are 0 or single bits, no two sharing one.
        long seen = 0;
        for (std::int16_t i = 0; i < pzConstants::getNumOfConstants(id); ++i) {
            const long v = std::stol(pzConstants::getValue(id, i));
            // v & (v - 1) clears the lowest set bit: 64 & 63 gives 0, while 6 & 5 leaves 4 and
            // fails.
            EXPECT_TRUE(v == 0 || (v & (v - 1)) == 0);
            // seen gathers the bits met so far. A value of 0 overlaps with nothing, so it may
            // stand beside the others.
            EXPECT_EQ(seen & v, 0);
            seen |= v;
        }
    }
    EXPECT_EQ(combinable, 24);
    EXPECT_EQ(pzConstants::getNumOfConstants(pzConstants::kColorConst), 144);
    EXPECT_EQ(pzConstants::kNumOfLabelLocationConst, 23);
    EXPECT_EQ(total, 478);
}

TEST(Constants, NamesAreUniqueAndColoursSorted) {
    for (std::int16_t id : allClasses()) {
        for (std::int16_t i = 0; i < pzConstants::getNumOfConstants(id); ++i) {
            const std::wstring name = pzConstants::getName(id, i);
            SCOPED_TRACE(testing::Message() << id << " " << i);
            EXPECT_EQ(pzConstants::getIndex(id, name), i);   // the first equal name is this one
            EXPECT_LE(name.size(), 20u);
            if (id == pzConstants::kColorConst && i > 0) {
                // Strictly less, so two equal neighbours fail as well. The subtraction is done in
                // int, hence the cast back to the index type.
                EXPECT_LT(pzConstants::getName(id, static_cast<std::int16_t>(i - 1)), name);
            }
        }
    }
}

TEST(Constants, LookUpAndValues) {
    const std::int16_t red = pzConstants::getIndex(pzConstants::kColorConst, L"red");
    // Has to stop the test: with red unknown, the two comparisons below would pass by matching
    // kUnknown with kUnknown.
    ASSERT_NE(red, pzConstants::kUnknown);
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kColorConst, L"RED"), red);
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kColorConst, L"Red"), red);
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kColorConst, L" red"), pzConstants::kUnknown);
    // A colour is three fields of width three with a blank between them, and the padding is part
    // of the text compared.
    EXPECT_EQ(pzConstants::getValue(pzConstants::kColorConst, red), L"255  51   0");
    const std::pair<const wchar_t*, const wchar_t*> colours[] = {
        {L"blue", L"  0   0 221"}, {L"green", L"  0 136   0"}, {L"purple", L"255   0 153"},
        {L"gray", L"136 136 136"}, {L"aliceblue", L"240 248 255"}, {L"yellowgreen", L"154 205  50"}};
    for (const auto& [name, value] : colours)
        EXPECT_EQ(pzConstants::getValue(pzConstants::kColorConst, pzConstants::getIndex(pzConstants::kColorConst, name)), value);

    // Twice the length of the longest name allowed above, so it cannot match an entry.
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kColorConst, std::wstring(40, L'a')), pzConstants::kUnknown);
    // The explicit length keeps the null inside the string; a look-up that stopped there would see
    // just "on".
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kFlagConst, std::wstring(L"on\0x", 4)), pzConstants::kUnknown);
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kScalingTypeConst, L"1/x"), 5);
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kNoConst, L"on"), pzConstants::kUnknown);
    EXPECT_EQ(pzConstants::getNumOfConstants(pzConstants::kNoConst), 0);
    EXPECT_EQ(pzConstants::getValue(pzConstants::kNoConst, 0), L"");
    EXPECT_EQ(pzConstants::getName(2700, 0), L"");
    EXPECT_FALSE(pzConstants::isCombinable(pzConstants::kNoConst));
    EXPECT_FALSE(pzConstants::isCombinable(pzConstants::kUnknown));

    EXPECT_EQ(pzConstants::getIndex(pzConstants::kLabelLocationConst, L"smartbegin"), 10);
    // Index and value are different things: totalsout stands at position 19 but has the value 1.
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kLabelLocationConst, L"totalsout"), 19);
    EXPECT_EQ(valueOf(pzConstants::kLabelLocationConst, L"totalsout"), 1);
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kCurveFittingConst, L"log"), 0);
    EXPECT_EQ(valueOf(pzConstants::kCurveFittingConst, L"linear"), 1);
    EXPECT_EQ(valueOf(pzConstants::kPatternConst, L"darkgray"), 6);
    // Names belong to their class: oval is unknown here and known to the pie chart class on the
    // next line.
    EXPECT_EQ(pzConstants::getIndex(pzConstants::kHistogramAppConst, L"oval"), pzConstants::kUnknown);
    EXPECT_EQ(valueOf(pzConstants::kPieChartAppConst, L"oval"), 64);
    EXPECT_EQ(valueOf(pzConstants::kDateTimeScalingConst, L"second"), -18);
    EXPECT_EQ(valueOf(pzConstants::kExplodeConst, L"min"), -3);
    // Compared as text, because a conversion to a number would hide lost digits or a changed
    // notation.
    EXPECT_EQ(pzConstants::getValue(pzConstants::kMathConst, 1), L"3.1415926535897932");
    EXPECT_EQ(pzConstants::getValue(pzConstants::kTextWidthConst, 0), L"-1.0");
    EXPECT_EQ(pzConstants::getNumOfConstants(pzConstants::kCandlestickChart1DAppConst), 3);
}

TEST(Characters, ClassesAreAsciiOnly) {
    EXPECT_FALSE(pzCharacter::isSpace(L'\x0B'));
    EXPECT_FALSE(pzCharacter::isSpace(L'\n'));
    EXPECT_TRUE(pzCharacter::isSpace(L'\t'));
    EXPECT_FALSE(pzCharacter::isLineBreak(L'\n'));
    EXPECT_TRUE(pzCharacter::isLineBreak(L'\r'));
    // The cast of -1 gives a negative number or the largest one, depending on whether wchar_t is
    // signed; the classes have to refuse both ends of the range.
    for (wchar_t c : {L'\u00E4', L'\u00DF', static_cast<wchar_t>(-1), static_cast<wchar_t>(0x10FFFF)}) {
        EXPECT_FALSE(pzCharacter::isLetter(c));
        EXPECT_FALSE(pzCharacter::isAlphaNum(c));
        EXPECT_FALSE(pzCharacter::isHexDigit(c));
    }
    EXPECT_FALSE(pzCharacter::isHexDigit(L'g'));
    EXPECT_TRUE(pzCharacter::isHexDigit(L'F'));
    EXPECT_TRUE(pzCharacter::isHexDigit(L'f'));
    EXPECT_EQ(pzCharacter::toUpper(L'q'), 'Q');
    EXPECT_EQ(pzCharacter::toUpper(L'Q'), 'Q');
    EXPECT_EQ(pzCharacter::toUpper(L'5'), '5');
    EXPECT_EQ(pzCharacter::toLower(L'Q'), 'q');
}

TEST(Localization, OnlyGermanHasItsOwnTexts) {
    EXPECT_EQ(pzLocalization::getLanguageIndex(2), 1);
    // The ids are spelled out as int16_t so that the braced list has one type. Zero, negative and
    // larger ids fall back to index 0.
    for (std::int16_t id : {std::int16_t{1}, std::int16_t{0}, std::int16_t{6}, std::int16_t{7}, std::int16_t{-1}})
        EXPECT_EQ(pzLocalization::getLanguageIndex(id), 0);
    // The float minimum is a positive number, unlike the integer minimum, which is the most
    // negative value.
    EXPECT_GT(pzLimits::kMinFloatValue, 0.0F);
    EXPECT_EQ(pzLimits::kMinLongValue, INT32_MIN);
}
