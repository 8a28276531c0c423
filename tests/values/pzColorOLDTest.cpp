/*
 * Exercises pzColorOLD and pzColorPaletteOLD, value types that handle colours as 16-bit components
 * from 0 to 255. Bad input is absorbed here rather than thrown: setters clamp, unknown palette ids
 * become the classic palette and a bad index reads as black, while the verify functions answer
 * with pzError codes. Colour tests compare through expectRGBA, and palette tests mostly through
 * expectRows, which unpacks 0xRRGGBB values. Several tests drive one object through a chain of
 * setters, so an expectation there can depend on the calls before it, and reordering them changes
 * the results.
 */
#include "values/pzColorOLD.h"
#include "values/pzColorPaletteOLD.h"
#include "values/pzColorTables.h"

#include "errors/pzError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

void expectRGBA(const pzColorOLD& color, std::int16_t r, std::int16_t g, std::int16_t b, std::int16_t a) {
    EXPECT_EQ(color.getRed(), r);
    EXPECT_EQ(color.getGreen(), g);
    EXPECT_EQ(color.getBlue(), b);
    EXPECT_EQ(color.getAlpha(), a);
}

// One palette entry to check. The hex value packs red, green and blue from the high byte down, so
// 0xffccff stands for 255, 204, 255.
struct Row {
    std::int32_t index;
    std::uint32_t hex;
};

void expectRows(const pzColorPaletteOLD& palette, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "index " << row.index);
        // Expected components lie in 0..255, so a -1 left here shows that getColor wrote nothing.
        // It must write for a bad index too, since rows such as {-1, 0} expect black.
        std::int16_t rgb[3] = {-1, -1, -1};
        palette.getColor(row.index, rgb);
        EXPECT_EQ(rgb[0], static_cast<std::int16_t>((row.hex >> 16) & 0xff));
        EXPECT_EQ(rgb[1], static_cast<std::int16_t>((row.hex >> 8) & 0xff));
        EXPECT_EQ(rgb[2], static_cast<std::int16_t>(row.hex & 0xff));
    }
}

}  // namespace

TEST(ColorOLD, SettersClamp) {
    pzColorOLD color;
    expectRGBA(color, 0, 0, 0, 255);
    color.set(300, -5, 128);
    expectRGBA(color, 255, 0, 128, 255);
    color.setAlphaFactor(0.5f);
    EXPECT_EQ(color.getAlpha(), 128);  // 127.5 rounds away from zero
    color.setRedFactor(2.0f);
    EXPECT_EQ(color.getRed(), 255);
    color.setGreen(-40);
    EXPECT_EQ(color.getGreen(), 0);
    const std::int16_t five[5] = {1, 2, 3, 4, 5};
    // A count of five is refused as a whole and resets the colour to opaque black; the first four
    // values are not used. The colour was 255, 0, 128, 128 before, so the reset is visible.
    color.set(5, five);
    expectRGBA(color, 0, 0, 0, 255);
    color.set(4, five);
    expectRGBA(color, 1, 2, 3, 4);
    EXPECT_TRUE(color.isTranslucent());
    // 51 / 255 is 0.2.
    EXPECT_FLOAT_EQ(pzColorOLD(51, 0, 0).getRedFactor(), 0.2f);
}

TEST(ColorOLD, LightenDarkenAndBlend) {
    pzColorOLD color(0, 100, 255);
    // Without an argument the factor acts as 0.5. Each component moves that share of its distance
    // to 255 and the fraction is cut off: 0 gives 127.5 and so 127, 100 gives 177.5 and so 177.
    color.lighten();
    expectRGBA(color, 127, 177, 255, 255);
    color.set(255, 100, 1, 7);
    // Darkening scales towards 0 and also truncates, so 1 becomes 0.5 and then 0. Alpha stays at
    // 7.
    color.darken();
    expectRGBA(color, 127, 50, 0, 7);
    color.set(0, 100, 255);
    color.lighten(0.5f);
    expectRGBA(color, 127, 177, 255, 255);
    color.set(255, 100, 1);
    // A quarter is taken away: 255 * 0.75 is 191.25 and becomes 191, while 1 * 0.75 drops to 0.
    color.darken(0.25f);
    expectRGBA(color, 191, 75, 0, 255);
    // Factors outside 0..1 act as their nearest end: the components stay within 0..255.
    color.set(10, 200, 255);
    color.lighten(4.0f);
    expectRGBA(color, 255, 255, 255, 255);
    color.darken(-3.0f);
    expectRGBA(color, 255, 255, 255, 255);
    color.darken(9.0f);
    expectRGBA(color, 0, 0, 0, 255);

    const pzColorOLD black(0, 0, 0);
    const pzColorOLD white(255, 255, 255);
    // Interpolation rounds where lighten truncates, so the midpoint 127.5 becomes 128 and not 127.
    // Factors beyond 0..1 stop at the nearer end colour.
    expectRGBA(black.interpolate(white, 0.5), 128, 128, 128, 255);
    expectRGBA(black.interpolate(white, 0.0), 0, 0, 0, 255);
    expectRGBA(black.interpolate(white, 7.0), 255, 255, 255, 255);
    expectRGBA(black.interpolate(white, -7.0), 0, 0, 0, 255);
}

TEST(ColorOLD, HexCodes) {
    struct Case {
        const wchar_t* code;
        std::int16_t r, g, b, a;
    };
    // Three-digit codes double each digit, so 8 becomes 0x88, which is 136. A character that is no
    // hex digit counts as 0, which turns "5g" into 0x50, or 80. A code of five digits fits no form
    // and gives opaque black.
    const Case cases[] = {{L"#F80", 255, 136, 0, 255},     {L"#ff8800", 255, 136, 0, 255},
                          {L"#ff880080", 255, 136, 0, 128}, {L"#123456", 18, 52, 86, 255},
                          {L"#12345g", 18, 52, 80, 255},    {L"#12345", 0, 0, 0, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code, c.code + std::wstring(c.code).size()));
        expectRGBA(pzColorOLD(std::wstring(c.code)), c.r, c.g, c.b, c.a);
    }
    // Alpha is left out of the hex code, so the 3 does not show.
    EXPECT_EQ(pzColorOLD(255, 136, 0, 3).getHexCode(), L"#ff8800");
    EXPECT_EQ(pzColorOLD().getHexCode(), L"#000000");
    EXPECT_EQ(pzColorTables::toHexCode(300, -5, 16), L"#ff0010");  // never reads past the digits

    struct Check {
        const wchar_t* code;
        std::int16_t result;
    };
    // The check is stricter than the constructor: "#12345g" is refused here although the
    // constructor reads it. Four and eight digits pass because they carry alpha; nine digits or a
    // lone "#" do not.
    const Check checks[] = {{L"#12345g", pzError::kValueError}, {L"#1234", pzError::kNoError},
                            {L"#12345678", pzError::kNoError},   {L"#123456789", pzError::kValueError},
                            {L"#", pzError::kValueError},        {L"#abcDEF", pzError::kNoError}};
    for (const Check& c : checks) {
        SCOPED_TRACE(std::string(c.code, c.code + std::wstring(c.code).size()));
        EXPECT_EQ(pzColorOLD::verifyHexCode(c.code), c.result);
    }
    EXPECT_TRUE(pzColorOLD::isHexCode(L"#1"));
    EXPECT_FALSE(pzColorOLD::isHexCode(L""));
    std::int16_t out[4] = {-1, -1, -1, -1};
    // The return value is the number of components read. The fourth digit is alpha and is doubled
    // like the others, 8 to 136; two digits fit no form and give 0.
    EXPECT_EQ(pzColorOLD::hexCodeToComponents(L"#f808", out), 4);
    EXPECT_EQ(out[3], 136);
    EXPECT_EQ(pzColorOLD::hexCodeToComponents(L"#f8", out), 0);
}

TEST(ColorOLD, RangeChecks) {
    EXPECT_EQ(pzColorOLD::verifyRange(std::int16_t{255}), pzError::kNoError);
    EXPECT_EQ(pzColorOLD::verifyRange(std::int16_t{-1}), pzError::kOutOfRange);
    // The count is checked before the values, so five elements fail for their number even though
    // 256 is out of range as well.
    const std::int16_t values[5] = {0, 256, 0, 1, 1};
    EXPECT_EQ(pzColorOLD::verifyRange(5, values), pzError::kInvalidNumOfElements);
    // Starting at 7 proves that both slots are written. The first receives the error code and the
    // second the index of the offending value, here 1 for the 256, or -1 when all values are good.
    std::int32_t result[2] = {7, 7};
    EXPECT_FALSE(pzColorOLD::verifyRange(3, values, result));
    EXPECT_EQ(result[0], pzError::kOutOfRange);
    EXPECT_EQ(result[1], 1);
    const std::int16_t good[4] = {0, 255, 9, 100};
    EXPECT_TRUE(pzColorOLD::verifyRange(4, good, result));
    EXPECT_EQ(result[0], pzError::kNoError);
    EXPECT_EQ(result[1], -1);
}

TEST(ColorOLD, TextForms) {
    EXPECT_EQ(pzColorOLD::componentToString(7), L"  7");
    // The padding follows the digits and does not allow for the minus sign, so -3 takes four
    // characters instead of three.
    EXPECT_EQ(pzColorOLD::componentToString(-3), L"  -3");
    EXPECT_EQ(pzColorOLD::toString(1, 22, 255), L"  1  22 255");
    EXPECT_EQ(pzColorOLD(1, 22, 255, 100).toString(), L"  1  22 255 100");
    const std::int16_t values[2] = {5, 50};
    // With only two values the separator after the last one stays, hence the trailing blank.
    EXPECT_EQ(pzColorOLD::toString(2, values), L"  5  50 ");
    std::int16_t out[4] = {};
    // Reading stops at the four slots of the output array, so 90 is dropped. Runs of blanks count
    // as one gap.
    EXPECT_EQ(pzColorOLD::toComponents(L"12  34 56 78 90", out), 4);
    EXPECT_EQ(out[0], 12);
    EXPECT_EQ(out[3], 78);
    EXPECT_EQ(pzColorOLD::toComponents(L"", out), 0);
}

TEST(ColorOLD, PaletteColours) {
    expectRGBA(pzColorOLD(87, pzColorPaletteOLD::kClassic), 255, 204, 255, 255);
    // The classic palette ends at index 87, so 88 gives opaque black.
    expectRGBA(pzColorOLD(88, pzColorPaletteOLD::kClassic), 0, 0, 0, 255);
    expectRGBA(pzColorOLD(108, pzColorPaletteOLD::kWeb), 153, 255, 0, 255);
    const std::vector<std::int16_t> user{10, 20, 30, 40, 50, 60};
    // User colours are a flat list of triples: index 1 starts at element 3.
    expectRGBA(pzColorOLD(1, user), 40, 50, 60, 255);

    // A script colour: a 1-based palette number, three numbers or four.
    pzColorOLD color;
    // Palette numbers in scripts count from 1, so 12 reads index 11, which is 0x888888.
    color.assign({12}, pzColorPaletteOLD::kClassic, {});
    expectRGBA(color, 136, 136, 136, 255);
    // A user list that is not empty takes precedence over the palette id passed with it.
    color.assign({2}, pzColorPaletteOLD::kClassic, user);
    expectRGBA(color, 40, 50, 60, 255);
    color.assign({1, 2, 3}, pzColorPaletteOLD::kWeb, {});
    expectRGBA(color, 1, 2, 3, 255);
    color.assign({1, 2, 3, 4}, pzColorPaletteOLD::kWeb, {});
    expectRGBA(color, 1, 2, 3, 4);
    // Two numbers match none of the accepted forms, so the colour keeps its value.
    color.assign({9, 9}, pzColorPaletteOLD::kWeb, {});
    expectRGBA(color, 1, 2, 3, 4);
    // Number 0 becomes index -1, which reads as black.
    color.assign({0}, pzColorPaletteOLD::kWeb, {});
    expectRGBA(color, 0, 0, 0, 255);
}

TEST(ColorOLD, CopiesAreDeep) {
    pzColorOLD source(5, pzColorPaletteOLD::kWeb);
    source.setAlpha(9);
    pzColorOLD copy(&source);
    EXPECT_TRUE(copy.isEqual(&source));
    source.set(3, std::vector<std::int16_t>{});  // the source's palette changes, not the copy's
    // The cast selects the pointer overload. A null source resets the colour to the default
    // without raising an error.
    copy.set(static_cast<const pzColorOLD*>(nullptr));
    expectRGBA(copy, 0, 0, 0, 255);
    EXPECT_FALSE(copy.isError());
    pzColorOLD failed;
    failed.setError(pzError::kOutOfMemory);
    pzColorOLD taker(1, 2, 3);
    // Copying from a failed colour takes over its error but leaves the components alone.
    taker.set(&failed);
    EXPECT_TRUE(taker.isError());
    expectRGBA(taker, 1, 2, 3, 255);
}

TEST(ColorPaletteOLD, PredefinedTables) {
    const pzColorPaletteOLD classic;
    expectRows(classic, {{0, 0xffffff}, {1, 0x000000}, {11, 0x888888}, {38, 0x008800}, {41, 0x0000dd}, {87, 0xffccff}, {88, 0},
                         {-1, 0}});
    const pzColorPaletteOLD web(pzColorPaletteOLD::kWeb);
    expectRows(web, {{0, 0x000000}, {5, 0x0000ff}, {6, 0x3300ff}, {11, 0x330000}, {12, 0x660000},
                     {18, 0x003300}, {107, 0x66ffff}, {108, 0x99ff00}, {114, 0xccffff}, {120, 0xffff00},
                     {125, 0xffffff}, {126, 0x99cc00}, {198, 0x990000}, {210, 0xff0000}, {215, 0xff00ff},
                     {216, 0}, {-1, 0}});
}

// The web palette holds every colour of six levels per component exactly once.
TEST(ColorPaletteOLD, WebPaletteCoversTheCube) {
    const pzColorPaletteOLD web(pzColorPaletteOLD::kWeb);
    std::vector<bool> seen(216, false);
    for (std::int32_t i = 0; i < 216; ++i) {
        std::int16_t rgb[3];
        web.getColor(i, rgb);
        // Six levels per component are 51 apart (0, 51, ... 255). Other values end the test before
        // a cell is computed from them.
        for (const std::int16_t c : rgb) ASSERT_EQ(c % 51, 0) << i;
        // The three levels form a base-6 number: 153, 255, 0 has levels 3, 5, 0 and lands in cell
        // 3 * 36 + 5 * 6 + 0 = 138. With 216 entries and 216 cells, no repeats means no gaps.
        const auto cell = static_cast<std::size_t>((rgb[0] / 51) * 36 + (rgb[1] / 51) * 6 + rgb[2] / 51);
        EXPECT_FALSE(seen[cell]) << i;
        seen[cell] = true;
    }
}

TEST(ColorPaletteOLD, IdsAndUserColours) {
    pzColorPaletteOLD palette(std::int16_t{7});
    EXPECT_EQ(palette.getPaletteID(), pzColorPaletteOLD::kClassic);
    palette.set(std::int16_t{0});
    EXPECT_EQ(palette.getPaletteID(), pzColorPaletteOLD::kClassic);
    // Choosing the user palette without giving colours is allowed; its entries then read as black.
    palette.set(pzColorPaletteOLD::kUserDefined);
    expectRows(palette, {{0, 0}});

    // Seven numbers make two whole colours and the seventh is dropped, so index 2 is already past
    // the end.
    palette.set(std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(palette.getPaletteID(), pzColorPaletteOLD::kUserDefined);
    expectRows(palette, {{1, 0x040506}, {2, 0}});

    const std::int16_t one[3] = {9, 9, 9};
    // A single colour is not accepted as a list. The palette falls back to black and white, and
    // the 9, 9, 9 is not kept.
    palette.set(1, one);
    expectRows(palette, {{0, 0x000000}, {1, 0xffffff}, {2, 0}});
    std::vector<std::int16_t> many(3 * 2000, 7);
    // At most 1024 colours are kept, so 1023 is the last valid index and 1024 reads as black.
    palette.set(2000, many.data());
    expectRows(palette, {{1023, 0x070707}, {1024, 0}});
    pzColorPaletteOLD fromList(many);  // the list form keeps at most as many
    expectRows(fromList, {{1023, 0x070707}, {1024, 0}});

    pzColorPaletteOLD copy(&palette);
    EXPECT_EQ(copy.getPaletteID(), pzColorPaletteOLD::kUserDefined);
    expectRows(copy, {{1023, 0x070707}});
    copy.set(static_cast<const pzColorPaletteOLD*>(nullptr));
    EXPECT_EQ(copy.getPaletteID(), pzColorPaletteOLD::kClassic);
}

TEST(ColorPaletteOLD, RangeChecksAndText) {
    EXPECT_EQ(pzColorPaletteOLD::verifyRange(88, pzColorPaletteOLD::kClassic), pzError::kOutOfRange);
    EXPECT_EQ(pzColorPaletteOLD::verifyRange(215, pzColorPaletteOLD::kWeb), pzError::kNoError);
    EXPECT_EQ(pzColorPaletteOLD::verifyRange(-1, pzColorPaletteOLD::kWeb), pzError::kOutOfRange);
    // Without a colour list no index can be valid, so the code reports the number of elements
    // instead of the range.
    EXPECT_EQ(pzColorPaletteOLD::verifyRange(0, pzColorPaletteOLD::kUserDefined), pzError::kInvalidNumOfElements);
    const std::vector<std::int16_t> six{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(pzColorPaletteOLD::verifyRange(2, six), pzError::kOutOfRange);
    EXPECT_EQ(pzColorPaletteOLD::verifyRange(1, six), pzError::kNoError);

    const pzColorPaletteOLD user(six);
    // The argument is the indentation. Index numbers are padded to the widest one in the palette,
    // so two entries need no padding while the 88 classic entries show "[ 0]".
    EXPECT_EQ(user.toString(2), L"  [0]   1   2   3\n  [1]   4   5   6\n");
    const std::wstring classic = pzColorPaletteOLD().toString(0);
    EXPECT_EQ(classic.substr(0, 18), L"[ 0] 255 255 255\n[");
    EXPECT_NE(classic.find(L"[87] 255 204 255\n"), std::wstring::npos);
}
