/*
 * Checks how a list of numbers is turned into a colour palette. The first value decides: 1 or 2
 * picks a predefined palette, while -1 announces the user's own colours as triples of red, green
 * and blue. Each refusal has its own error code and leaves the palette that was set before, a rule
 * the last test checks with colours already stored.
 */
#include "settings/pzStyleSettings.h"

#include "errors/pzError.h"
#include "values/pzShortArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

pzShortArray shorts(const std::vector<std::int16_t>& values) {
    pzShortArray array;
    for (std::int16_t v : values) {
        array.addValue(v);
    }
    return array;
}

} // namespace

TEST(StyleSettings, ChoosesAPredefinedPalette) {
    struct Case {
        std::int16_t id;
        std::int16_t result;
    };
    // -1 is refused here because it stands alone, with no colours after it.
    for (const Case& c : {Case{1, pzError::kNoError}, Case{2, pzError::kNoError}, Case{0, pzError::kOutOfRange},
                          Case{3, pzError::kOutOfRange}, Case{-1, pzError::kOutOfRange}}) {
        SCOPED_TRACE(c.id);
        pzStyleSettings style;
        const pzShortArray values = shorts({c.id});
        EXPECT_EQ(style.assignColorPalette(&values), c.result);
        // After a refusal the id is still 1, the palette of a fresh object.
        EXPECT_EQ(style.getColorPaletteID(), c.result == pzError::kNoError ? c.id : 1);
    }
    pzStyleSettings style;
    const pzShortArray none;
    EXPECT_EQ(style.assignColorPalette(&none), pzError::kTooFewElements);
}

TEST(StyleSettings, UserDefinedColours) {
    const std::vector<std::int16_t> redBlue = {-1, 255, 0, 0, 0, 0, 255};
    struct Case {
        std::vector<std::int16_t> values;
        std::int16_t result;
    };
    // Seven values are -1 and two colours. One or two values left over after the last full triple
    // are ignored, so 8 and 9 values also store six components. Four values make a single colour,
    // which is too few; a predefined id followed by colours is a value error; and 300 exceeds the
    // range of a component.
    const Case cases[] = {
        {redBlue, pzError::kNoError},
        {{-1, 255, 0, 0, 0, 0, 255, 7}, pzError::kNoError},
        {{-1, 255, 0, 0, 0, 0, 255, 7, 8}, pzError::kNoError},
        {{-1, 255, 0, 0}, pzError::kInvalidNumOfElements},
        {{2, 255, 0, 0, 0, 0, 255}, pzError::kValueError},
        {{-1, 255, 0, 0, 300, 0, 0}, pzError::kOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.size());
        pzStyleSettings style;
        const pzShortArray values = shorts(c.values);
        EXPECT_EQ(style.assignColorPalette(&values), c.result);
        if (c.result == pzError::kNoError) {
            EXPECT_EQ(style.getColorPaletteID(), -1);
            EXPECT_EQ(style.getUserDefinedColors(), (std::vector<std::int16_t>{255, 0, 0, 0, 0, 255}));
        } else {
            EXPECT_EQ(style.getColorPaletteID(), 1);
            EXPECT_FALSE(style.hasUserDefinedColors());
        }
    }
}

TEST(StyleSettings, AFailedPaletteKeepsTheOldOne) {
    pzStyleSettings style;
    const pzShortArray good = shorts({-1, 1, 2, 3, 4, 5, 6});
    ASSERT_EQ(style.assignColorPalette(&good), pzError::kNoError);
    // The first triple is valid and the 300 comes in the second, so storing components while still
    // checking them would already have damaged the old palette.
    const pzShortArray bad = shorts({-1, 255, 0, 0, 300, 0, 0});
    EXPECT_EQ(style.assignColorPalette(&bad), pzError::kOutOfRange);
    EXPECT_EQ(style.getUserDefinedColors(), (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));

    // 1025 colours make 3076 values with the leading -1. The zeros are valid components, so the
    // count alone causes the refusal.
    std::vector<std::int16_t> tooMany(1 + 3 * 1025, 0);
    tooMany[0] = -1;
    const pzShortArray many = shorts(tooMany);
    EXPECT_EQ(style.assignColorPalette(&many), pzError::kTooManyElements);

    pzStyleSettings copy(&style);
    EXPECT_EQ(copy.getColorPaletteID(), -1);
    EXPECT_EQ(copy.getUserDefinedColors().size(), 6u);
    // A null source brings back palette 1 and drops the copied colours.
    copy.set(nullptr);
    EXPECT_EQ(copy.getColorPaletteID(), 1);
    EXPECT_FALSE(copy.hasUserDefinedColors());
}
