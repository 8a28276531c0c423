/*
 * Exercises Trelvin::pzColorPalette, which holds pzColor objects and throws pzExceptionRuntime
 * when getColor is given a bad index. Two ways of changing a palette are set against each other:
 * setPalette takes an id and turns unknown ones into classic, while assignColorPalette takes a
 * script-style number list, validates it completely and returns an error code without touching the
 * palette if it is refused. User colours survive setPalette but are dropped when
 * assignColorPalette selects a predefined palette. The static verifyRange gives its answer as a
 * code and needs no object.
 */
#include "values/pzColorPalette.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Trelvin::pzColor;
using Trelvin::pzColorPalette;
using Trelvin::pzErrorConstants;
using Trelvin::pzExceptionRuntime;

namespace {

// Also requires full opacity, so it suits predefined colours and lists without alpha, but not
// entries such as the one with alpha 0.5.
void expectRGB(const pzColor& color, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    EXPECT_EQ(color.getRGBRed(), r);
    EXPECT_EQ(color.getRGBGreen(), g);
    EXPECT_EQ(color.getRGBBlue(), b);
    EXPECT_TRUE(color.isOpaque());
}

}  // namespace

TEST(ColorPalette, PredefinedColours) {
    const pzColorPalette classic;
    expectRGB(classic.getColor(0), 255, 255, 255);
    expectRGB(classic.getColor(1), 0, 0, 0);
    expectRGB(classic.getColor(87), 255, 204, 255);
    EXPECT_THROW(classic.getColor(88), pzExceptionRuntime);
    try {
        classic.getColor(-1);
        // Reached only if getColor returns. Without it a missing exception would skip the checks
        // in the handler and the test would pass.
        ADD_FAILURE() << "no throw";
    } catch (const pzExceptionRuntime& e) {
        EXPECT_EQ(e.getErrorCode(), pzErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(e.getOSErrorCode(), -1);
    }
    const pzColorPalette web(pzColorPalette::kWeb);
    expectRGB(web.getColor(215), 255, 0, 255);
    expectRGB(web.getColor(108), 153, 255, 0);
    EXPECT_EQ(pzColorPalette::verifyRange(87, pzColorPalette::kClassic), pzErrorConstants::kNoError);
    // 216 is one past the last web index, 215.
    EXPECT_EQ(pzColorPalette::verifyRange(216, pzColorPalette::kWeb), pzErrorConstants::kOutOfRange);
    EXPECT_EQ(pzColorPalette::verifyRange(0, pzColorPalette::kUserDefined), pzErrorConstants::kInvalidNumOfElements);
}

TEST(ColorPalette, IdsKeepUserColours) {
    pzColorPalette palette(std::vector<pzColor>{pzColor(1, 2, 3, 1.0), pzColor(4, 5, 6, 0.5)});
    EXPECT_EQ(palette.getPaletteID(), pzColorPalette::kUserDefined);
    EXPECT_DOUBLE_EQ(palette.getColor(1).getAlpha(), 0.5);
    // No palette has the id 5, so classic becomes current. The user colours stay stored even
    // though they are no longer in use.
    palette.setPalette(5);
    EXPECT_EQ(palette.getPaletteID(), pzColorPalette::kClassic);
    EXPECT_TRUE(palette.hasUserDefinedColors());
    // The id alone is accepted; the exception comes only when a colour is asked for, since there
    // are none.
    pzColorPalette empty(pzColorPalette::kUserDefined);
    EXPECT_THROW(empty.getColor(0), pzExceptionRuntime);
}

TEST(ColorPalette, AssignCodes) {
    struct Case {
        std::vector<std::int16_t> values;
        std::int16_t code;
    };
    // A single value selects a predefined palette, and only 1 and 2 are valid. A longer list must
    // start with -1 and continue with triples for at least two colours, so {-1, 255, 0, 0} is one
    // colour short and {1, 0, 0, 0} has the wrong lead value. The last two rows put the bad
    // component in the second colour, so a check of the first triple alone would miss it.
    const Case cases[] = {
        {{}, pzErrorConstants::kTooFewElements},
        {{0}, pzErrorConstants::kOutOfRange},
        {{3}, pzErrorConstants::kOutOfRange},
        {{-1}, pzErrorConstants::kOutOfRange},
        {{-1, 255, 0, 0}, pzErrorConstants::kInvalidNumOfElements},
        {{1, 0, 0, 0}, pzErrorConstants::kValueError},
        {{-1, 255, 0, 0, 300, 0, 0}, pzErrorConstants::kOutOfRange},
        {{-1, 255, 0, 0, 0, 0, -1}, pzErrorConstants::kOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.size() << " values");
        // Starts from the web palette because classic is the default: a refused list that reset
        // the palette would otherwise go unnoticed.
        pzColorPalette palette(pzColorPalette::kWeb);
        EXPECT_EQ(palette.assignColorPalette(c.values), c.code);
        // A refused list changes nothing.
        EXPECT_EQ(palette.getPaletteID(), pzColorPalette::kWeb);
        EXPECT_FALSE(palette.hasUserDefinedColors());
    }
    // This is the lead value plus 1025 triples, one colour over the limit of 1024. The zeros are
    // valid components, so only the count can be at fault.
    std::vector<std::int16_t> tooMany(1 + 3 * 1025, 0);
    tooMany[0] = -1;
    pzColorPalette palette;
    EXPECT_EQ(palette.assignColorPalette(tooMany), pzErrorConstants::kTooManyElements);
}

TEST(ColorPalette, AssignUserColours) {
    pzColorPalette palette;
    // After the -1 come two full triples and a leftover 7, which is ignored rather than refused.
    EXPECT_EQ(palette.assignColorPalette({-1, 255, 0, 0, 0, 0, 255, 7}), pzErrorConstants::kNoError);
    EXPECT_EQ(palette.getPaletteID(), pzColorPalette::kUserDefined);
    ASSERT_EQ(palette.getUserDefinedColors().size(), 2u);
    expectRGB(palette.getColor(0), 255, 0, 0);
    expectRGB(palette.getColor(1), 0, 0, 255);
    // The single value 2 selects the web palette and discards the user colours.
    EXPECT_EQ(palette.assignColorPalette({2}), pzErrorConstants::kNoError);
    EXPECT_EQ(palette.getPaletteID(), pzColorPalette::kWeb);
    EXPECT_FALSE(palette.hasUserDefinedColors());
}

TEST(ColorPalette, EqualityAndText) {
    const pzColor red(255, 0, 0, 1.0);
    const pzColor blue(0, 0, 255, 1.0);
    const pzColorPalette a(std::vector<pzColor>{red, blue});
    const pzColorPalette b(std::vector<pzColor>{blue, red});
    // Equality depends on the order of the colours, not just on which ones are present.
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a == pzColorPalette(std::vector<pzColor>{red, blue}));
    EXPECT_TRUE(pzColorPalette() == pzColorPalette(pzColorPalette::kClassic));
    // The argument indents each line by one blank. User colours use pzColor's own text form,
    // whereas predefined entries print three bare numbers.
    EXPECT_EQ(a.toString(1).getWString(), L" [0]R:255  G:0  B:0  A:1\n [1]R:0  G:0  B:255  A:1\n");
    const std::wstring classic = pzColorPalette().toString(0).getWString();
    EXPECT_EQ(classic.substr(0, 16), L"[ 0]255 255 255\n");
}
