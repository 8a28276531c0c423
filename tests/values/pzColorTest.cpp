/*
 * Exercises Trelvin::pzColor, which can hold a colour as RGB, as CMYK or as both, with a flag for
 * each representation. Reading a missing representation derives it from the other one and sets its
 * flag, even on a const object, while changing a value in one representation invalidates the
 * other. A colour with neither flag has no colour at all, and reading it returns defaults without
 * setting a flag. The flags also decide what toString prints and what operator== compares.
 * Components and alpha are clamped, but a bad predefined index throws.
 */
#include "values/pzColor.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <string>

using Trelvin::pzColor;
using Trelvin::pzErrorConstants;
using Trelvin::pzExceptionRuntime;
using Trelvin::pzString;

namespace {

struct RGB {
    std::uint32_t red, green, blue;
};

void expectRGB(const pzColor& color, RGB expected) {
    EXPECT_EQ(color.getRGBRed(), expected.red);
    EXPECT_EQ(color.getRGBGreen(), expected.green);
    EXPECT_EQ(color.getRGBBlue(), expected.blue);
}

// CMYK values are fractions such as 136 / 255, so they are compared with a small tolerance instead
// of exactly.
void expectCMYK(const pzColor& color, double c, double m, double y, double k) {
    EXPECT_NEAR(color.getCMYKCyan(), c, 1e-4);
    EXPECT_NEAR(color.getCMYKMagenta(), m, 1e-4);
    EXPECT_NEAR(color.getCMYKYellow(), y, 1e-4);
    EXPECT_NEAR(color.getCMYKBlack(), k, 1e-4);
}

// Returns the error code that the constructor throws for this index, or 0 if it accepts the index.
std::int32_t thrownCode(std::int32_t index) {
    try {
        pzColor color(index);
    } catch (const pzExceptionRuntime& e) {
        return e.getErrorCode();
    }
    return 0;
}

}  // namespace

TEST(Color, DefaultHasNoColourAndDerivesNothing) {
    const pzColor color;
    EXPECT_FALSE(color.hasColor());
    EXPECT_EQ(color.getRGBRed(), 0u);
    EXPECT_EQ(color.getCMYKBlack(), 1.0);
    // Asked again after the getters, because reading is what normally derives a representation.
    // With nothing to derive from, the colour must stay undefined.
    EXPECT_FALSE(color.hasColor());
    EXPECT_EQ(color.getAlpha(), 1.0);
    EXPECT_EQ(color.toString().getWString(), L"");
}

TEST(Color, PredefinedColoursByIndex) {
    // The predefined colours have their own values: kBlue is not 0, 0, 255 and kRed has some
    // green.
    expectRGB(pzColor(pzColor::kBlue), {0, 0, 221});
    expectRGB(pzColor(pzColor::kRed), {255, 51, 0});
    expectRGB(pzColor(pzColor::kYellowGreen), {154, 205, 50});
    expectRGB(pzColor(pzColor::kAliceBlue), {240, 248, 255});
    // kNone is a valid index that yields no colour, yet alpha is still fully opaque.
    const pzColor none(pzColor::kNone);
    EXPECT_FALSE(none.hasColor());
    EXPECT_EQ(none.getAlpha(), 1.0);
    EXPECT_EQ(pzColor::getName(pzColor::kNone).getWString(), L"No Color");
    EXPECT_EQ(pzColor::getName(pzColor::kLightGoldenrodYellow).getWString(), L"LightGoldenrodYellow");
    EXPECT_EQ(pzColor::getDescription(pzColor::kTeal).getWString(), L"");
}

TEST(Color, BadIndexThrowsAndLeavesColourUnchanged) {
    EXPECT_EQ(thrownCode(145), pzErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(thrownCode(-1), pzErrorConstants::kIndexOutOfRange);
    pzColor color(pzColor::kBlue);
    // The explicit type picks the overload that takes a predefined index. The index is checked
    // before anything is stored, so the blue from above survives the exception.
    EXPECT_THROW(color.setRGBColor(std::int32_t{200}), pzExceptionRuntime);
    expectRGB(color, {0, 0, 221});
    EXPECT_THROW(pzColor::getName(145), pzExceptionRuntime);
    EXPECT_THROW(pzColor::getDescription(-3), pzExceptionRuntime);
    try {
        pzColor::getName(-7);
    } catch (const pzExceptionRuntime& e) {
        // The exception carries the refused index as text.
        EXPECT_EQ(e.getAddlInfo().getWString(), L"-7");
    }
}

TEST(Color, RGBToCMYK) {
    struct Case {
        RGB rgb;
        double c, m, y, k;
    };
    // Black is 1 - max / 255, and the other three measure the distance to the largest component:
    // for 255, 136, 0 the maximum is 255, so black is 0 and magenta is 1 - 136 / 255. With 0, 0, 0
    // the maximum is 0 and cannot be divided by, so all four values are set to 1.
    const Case cases[] = {
        {{255, 0, 0}, 0, 1, 1, 0},
        {{0, 0, 0}, 1, 1, 1, 1},
        {{255, 255, 255}, 0, 0, 0, 0},
        {{255, 136, 0}, 0, 1 - 136.0 / 255, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rgb.red << " " << c.rgb.green << " " << c.rgb.blue);
        expectCMYK(pzColor(c.rgb.red, c.rgb.green, c.rgb.blue, 1.0), c.c, c.m, c.y, c.k);
    }
}

TEST(Color, CMYKToRGBSetsTheRGBFlag) {
    // Each component is 255 * (1 - ink) * (1 - black): red is 255 * 0.8 = 204 and green is 255 *
    // 0.5 * 0.8 = 102.
    const pzColor color(0.0, 0.5, 1.0, 0.2, 1.0);
    expectRGB(color, {204, 102, 0});
    // Now both representations are current: changing a CMYK value drops the RGB one.
    pzColor copy = color;
    copy.setCMYKBlack(0.0);
    // Without black, green is 127.5 and rounds up to 128. Had the old RGB values been kept, 204,
    // 102, 0 would come back.
    expectRGB(copy, {255, 128, 0});
    // The hex code derives the RGB values itself; no component has to be read first.
    EXPECT_EQ(pzColor(0.0, 0.0, 0.0, 1.0, 1.0).getAsRGBHexCode().getWString(), L"#000000");
}

TEST(Color, HexCodes) {
    struct Case {
        const wchar_t* code;
        RGB rgb;
        double alpha;
    };
    // The short forms double each digit, so alpha 8 becomes 0x88 and 136 / 255. Two digits fit no
    // form and give opaque black, and a character that is no hex digit counts as 0, so "5g" is
    // 0x50, or 80.
    const Case cases[] = {
        {L"#ff880080", {255, 136, 0}, 128 / 255.0}, {L"#f80", {255, 136, 0}, 1.0},
        {L"#F808", {255, 136, 0}, 136 / 255.0},     {L"#FF8800", {255, 136, 0}, 1.0},
        {L"#f8", {0, 0, 0}, 1.0},                   {L"#12345g", {18, 52, 80}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.code, c.code + std::wcslen(c.code)));
        const pzColor color{pzString(c.code)};
        expectRGB(color, c.rgb);
        EXPECT_DOUBLE_EQ(color.getAlpha(), c.alpha);
    }
    EXPECT_EQ(pzColor(255, 136, 0, 0.3).getAsRGBHexCode().getWString(), L"#ff8800");
}

TEST(Color, SettersLimitTheirValues) {
    pzColor color(300, 20, 30, 2.0);
    expectRGB(color, {255, 20, 30});
    EXPECT_EQ(color.getAlpha(), 1.0);
    color.setAlpha(-1.0);
    EXPECT_TRUE(color.isTransparent());
    color.setCMYKColor(2.0, -1.0, 0.5, 0.0, 0.5);
    expectCMYK(color, 1.0, 0.0, 0.5, 0.0);
    const double nan = std::nan("");
    // Comparisons with NaN are false, so an ordinary clamp can let it through; it needs handling
    // of its own. With all four inks at 0 the colour is white, and the NaN alpha makes it
    // transparent.
    color.setCMYKColor(nan, 0.0, 0.0, nan, nan);  // not a number counts as 0
    expectCMYK(color, 0.0, 0.0, 0.0, 0.0);
    expectRGB(color, {255, 255, 255});
    EXPECT_TRUE(color.isTransparent());
}

TEST(Color, AlphaClasses) {
    struct Case {
        double alpha;
        bool transparent, translucent, opaque;
    };
    // The limits 0.003 and 0.997 themselves belong to none of the three classes, so a caller
    // cannot take "not opaque" to mean translucent.
    const Case cases[] = {{0.0, true, false, false},   {0.003, false, false, false}, {0.5, false, true, false},
                          {0.997, false, false, false}, {1.0, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        const pzColor color(0, 0, 0, c.alpha);
        EXPECT_EQ(color.isTransparent(), c.transparent);
        EXPECT_EQ(color.isTranslucent(), c.translucent);
        EXPECT_EQ(color.isOpaque(), c.opaque);
    }
}

TEST(Color, LightenAndDarken) {
    pzColor light(0, 100, 255, 1.0);
    // Fractions are cut off, not rounded: 0 moves to 127.5 and becomes 127, 100 moves to 177.5 and
    // becomes 177.
    light.lighten(0.5);
    expectRGB(light, {127, 177, 255});
    pzColor dark(255, 100, 1, 1.0);
    // 255 * 0.75 is 191.25 and becomes 191; 1 * 0.75 becomes 0.
    dark.darken(0.25);
    expectRGB(dark, {191, 75, 0});
    // Factors outside 0..1 act as their nearest end: components stay within 0..255.
    pzColor over(10, 200, 255, 1.0);
    over.lighten(3.0);
    expectRGB(over, {255, 255, 255});
    pzColor under(10, 200, 255, 1.0);
    under.darken(-2.0);
    expectRGB(under, {10, 200, 255});
    under.darken(7.0);
    expectRGB(under, {0, 0, 0});
}

TEST(Color, LightenKeepsCMYKCurrent) {
    pzColor color(0.0, 0.5, 1.0, 0.2, 1.0);  // 204, 102, 0
    // The change is made in RGB: 204 + 51 / 2 is 229.5 and becomes 229, and 102 and 0 become 178
    // and 127. The CMYK values must then follow from these whole numbers, so black is 1 - 229 /
    // 255. If the old ones were left in place, they would still describe 204, 102, 0.
    color.lighten(0.5);
    expectRGB(color, {229, 178, 127});
    expectCMYK(color, 0.0, 1 - 178.0 / 229, 1 - 127.0 / 229, 1 - 229.0 / 255);
}

TEST(Color, TextForm) {
    EXPECT_EQ(pzColor(255, 0, 16, 1.0).toString().getWString(), L"R:255  G:0  B:16  A:1");
    pzColor both;
    // setWhite defines both representations, so the text shows both, divided by a bar.
    both.setWhite();
    EXPECT_EQ(both.toString().getWString(), L"R:255  G:255  B:255  A:1 | C:0  M:0  Y:0  K:0  A:1");
}

TEST(Color, EqualityLooksAtTheLeftFlagsOnly) {
    const pzColor rgb(10, 20, 30, 1.0);
    const pzColor none;
    EXPECT_TRUE(none == rgb);  // no representation to compare, only alpha
    // The comparison is not symmetric: here the left side has RGB values to compare and the right
    // side has no colour.
    EXPECT_FALSE(rgb == none);
    EXPECT_TRUE(rgb == pzColor(10, 20, 30, 1.0));
    EXPECT_TRUE(rgb != pzColor(10, 20, 30, 0.5));
}
