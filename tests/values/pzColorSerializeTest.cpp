/*
 * Checks the debug text that pzColor and pzColorPalette produce through serialize. The second
 * argument chooses variables, constants or both, and the tests look for whole lines in the result.
 * Because the blanks after each colon are part of the expected text, the column alignment inside a
 * group is tested along with the values.
 */
#include "values/pzColor.h"
#include "values/pzColorPalette.h"

#include "base/pzSerialize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Trelvin::pzColor;
using Trelvin::pzColorPalette;
using Trelvin::pzSerialize;
using Trelvin::pzString;

namespace {

std::wstring debugText(const pzString& text) { return text.getWString(); }

// The line must have a line break on both sides, so a longer line that merely contains it does not
// match. For the same reason the very first line of a text cannot be found this way.
bool hasLine(const std::wstring& text, const std::wstring& line) {
    return text.find(L"\n" + line + L"\n") != std::wstring::npos;
}

}  // namespace

TEST(ColorSerialize, VariablesLineUpInGroups) {
    const pzColor color(255, 136, 0, 0.5);
    const std::wstring text = debugText(
        color.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesOnly, 1, 0, pzString()));
    // The heading is a rule of dashes as long as the class name, then the name itself: 7 + 1 + 7 +
    // 1 makes 16 characters.
    EXPECT_EQ(text.substr(0, 16), L"-------\npzColor\n");
    EXPECT_TRUE(hasLine(text, L"   tBool mHasRGBDefinition:  true")) << std::string(text.begin(), text.end());
    EXPECT_TRUE(hasLine(text, L"   tBool mHasCMYKDefinition: false"));
    EXPECT_TRUE(hasLine(text, L"   tUInt mRGBRed:   255"));
    EXPECT_TRUE(hasLine(text, L"   tUInt mRGBBlue:  0"));
    // The colour was set as RGB and its CMYK values were not asked for, so black still has its
    // initial 1; a conversion of 255, 136, 0 would give 0. Writing the text must not trigger that
    // conversion.
    EXPECT_TRUE(hasLine(text, L"   tReal mCMYKBlack:   1"));
    EXPECT_TRUE(hasLine(text, L"   tReal mAlpha: 0.5"));
    EXPECT_EQ(text.find(L"kOpaque"), std::wstring::npos);
    // With 0 as the third argument nothing is written, not even the heading.
    EXPECT_EQ(color.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesOnly, 0, 0, pzString()).getSize(),
              0u);
}

TEST(ColorSerialize, Constants) {
    const std::wstring text = debugText(
        pzColor().serialize(pzSerialize::kTargetDebug, pzSerialize::kAddConstantsOnly, 1, 0, pzString(L"a")));
    EXPECT_TRUE(hasLine(text, L"   const tReal kTransparent: 0"));
    // Predefined indices run from 0 for kNone to 144 for kYellowGreen, which makes 145. Values
    // line up with the longest name of their group, so shorter names get more blanks.
    EXPECT_TRUE(hasLine(text, L"   const tUInt kNumOfPredefinedColors: 145"));
    EXPECT_TRUE(hasLine(text, L"   const tUInt kYellowGreen:           144"));
    EXPECT_TRUE(hasLine(text, L"   const tUInt kNone:                  0"));
    EXPECT_TRUE(hasLine(text, L"   const char kHexCodeSpecifier: #"));
    EXPECT_TRUE(hasLine(text, L"   const tReal kOpacityTolerance:      0.997"));
    EXPECT_EQ(text.find(L"mAlpha"), std::wstring::npos);
}

TEST(ColorSerialize, Palette) {
    const pzColorPalette palette(std::vector<pzColor>{pzColor(1, 2, 3, 1.0)});
    const std::wstring text = debugText(
        palette.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesAndConstants, 1, 0, pzString()));
    EXPECT_TRUE(hasLine(text, L"   const short kUnknown:     0"));
    EXPECT_TRUE(hasLine(text, L"   const long kMaxNumOfUserDefinedColors: 1024"));
    // Colour tables appear only as "true", without their entries.
    EXPECT_TRUE(hasLine(text, L"   const short kWebColors[]: true"));
    // The user-defined palette has the id -1, the same value that leads a user list in
    // assignColorPalette.
    EXPECT_TRUE(hasLine(text, L"   short mPaletteID: -1"));
    // The number in brackets is the count of stored colours.
    EXPECT_NE(text.find(L"   std::vector<short> mUserDefinedColors: [1]\n"), std::wstring::npos)
        << std::string(text.begin(), text.end());
}
