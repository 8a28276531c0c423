/*
 * Checks the argument list of one script call and the colour read from it. init names the function
 * and empties the list, the add methods append entries in order, and the getters read them by
 * index, with a default for what is empty or out of range. Reading a colour also depends on the
 * call's argument offset and, for a single number, on the palette in the user settings.
 */
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzAssignColor.h"
#include "script/pzFunction.h"
#include "settings/pzStyleSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzColorOLD.h"
#include "values/pzFloatArray.h"
#include "values/pzShortArray.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Assign, EmptyEntriesAndDefaults) {
    pzAssign call(nullptr, pzFunction::kUnknown);
    call.init(pzFunction::kAddText);
    call.addVoid();
    call.addShort(5);
    call.addString(L"");
    call.addFloat(0.4F);
    call.addFloat(1.0F);
    EXPECT_EQ(call.getNumOfArguments(), 5);
    EXPECT_TRUE(call.isEmpty(0));
    EXPECT_FALSE(call.isEmpty(1));
    EXPECT_EQ(call.getShort(0, 7), 7);
    EXPECT_EQ(call.getShort(1, 7), 5);
    // Both ends are tried: -1 and 5, the count itself, lie outside the list and answer the default
    // 0.
    EXPECT_EQ(call.getShort(-1), 0);
    EXPECT_EQ(call.getShort(call.getNumOfArguments()), 0);
    EXPECT_EQ(call.getString(99, L"d"), L"d");
    EXPECT_EQ(call.getCharacter(2), L'\0');
    EXPECT_EQ(call.getCharacter(2, L'c'), L'c');
    // 0.4 is not zero, yet it reads as false.
    EXPECT_FALSE(call.getBoolean(3));
    EXPECT_TRUE(call.getBoolean(4));
    EXPECT_EQ(call.getNumOfItems(0), 0);
    EXPECT_EQ(call.getGroupIndex(), pzFunction::kGroupPrimitives);
    EXPECT_FALSE(call.isError());
}

TEST(Assign, ArraysScalarsAndOffsets) {
    pzAssign call(nullptr, pzFunction::kUnknown);
    call.init(pzFunction::kAddPolygon);
    const float points[] = {1.5F, 2.5F, 3.5F};
    call.addFloatArray(3, points);
    call.addDouble(2.25);
    call.addVoid();
    EXPECT_EQ(call.getNumOfItems(0), 3);
    EXPECT_FLOAT_EQ(call.getNthFloat(0, 2), 3.5F);
    EXPECT_EQ(call.getNthFloat(0, 3), 0.0F);
    EXPECT_EQ(call.getNthShort(0, 1), 2);   // toward zero
    // A scalar acts as an array of one item: item 0 gives 2.25, item 1 the default 0.
    EXPECT_EQ(call.getNthDouble(1, 0), 2.25);
    EXPECT_EQ(call.getNthDouble(1, 1), 0.0);
    ASSERT_NE(call.getFloatArray(0), nullptr);
    // getNthShort converts single items, but getShortArray does not convert a float array, so
    // callers must expect a null pointer.
    EXPECT_EQ(call.getShortArray(0), nullptr);   // another kind
    EXPECT_EQ(call.getShortArray(2), nullptr);   // empty

    call.setArgumentOffset(2);
    // A move adds to the offset, 2 + 4 = 6, while init below sets it back to 0.
    call.moveArgumentOffset(4);
    EXPECT_EQ(call.getArgumentOffset(), 6);
    call.addAuxData(1, L"24:00");
    call.init(pzFunction::kAddRect);
    EXPECT_EQ(call.getArgumentOffset(), 0);
    EXPECT_TRUE(call.isEmpty());
    EXPECT_EQ(call.getAuxData(1), L"");   // a new call starts without the old texts
    EXPECT_EQ(call.getAuxData(2), L"");
}

// The colour argument is read at the call's offset; a palette number follows the call's
// style settings: their user-defined colours when there are any, else their palette.
TEST(Assign, ColourFromTheCallsArgument) {
    pzUserSettings settings;
    pzAssign call(&settings, pzFunction::kUnknown);
    const auto colourOf = [&](std::vector<float> items) {
        // Emptying the list on each use puts the colour at index 1, behind the empty entry, so
        // reading index 0 instead of the offset would find nothing.
        call.init(pzFunction::kAddRect);
        call.addVoid();
        call.addFloatArray(static_cast<std::int32_t>(items.size()), items.data());
        call.setArgumentOffset(1);
        // Unusual start values make an untouched colour recognisable.
        pzColorOLD color(7, 8, 9, 10);
        pzAssignColor(color, call);
        return std::vector<std::int16_t>{color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()};
    };
    using Components = std::vector<std::int16_t>;
    EXPECT_EQ(colourOf({3}), (Components{0x44, 0, 0, 255}));      // classic palette, 1-based
    EXPECT_EQ(colourOf({89}), (Components{0, 0, 0, 255}));        // beyond the palette: black
    EXPECT_EQ(colourOf({10, 20, 30}), (Components{10, 20, 30, 255}));
    EXPECT_EQ(colourOf({10, 20, 30, 40}), (Components{10, 20, 30, 40}));
    EXPECT_EQ(colourOf({10, 20}), (Components{7, 8, 9, 10}));      // no colour form: unchanged

    // An array with a single number picks a built-in palette. Number 216 has a colour in this one,
    // whereas 89 was already beyond the classic palette.
    const std::int16_t web[] = {2};
    const pzShortArray webPalette(1, web);
    ASSERT_EQ(settings.getStyleSettings()->assignColorPalette(&webPalette), pzError::kNoError);
    EXPECT_EQ(colourOf({216}), (Components{255, 0, 255, 255}));

    // A leading -1 announces user-defined colours, followed by triples of red, green and blue.
    // Number 2 picks the second triple, 4, 5, 6, and the web palette set before no longer counts.
    const std::int16_t user[] = {-1, 1, 2, 3, 4, 5, 6};
    const pzShortArray userPalette(7, user);
    ASSERT_EQ(settings.getStyleSettings()->assignColorPalette(&userPalette), pzError::kNoError);
    EXPECT_EQ(colourOf({2}), (Components{4, 5, 6, 255}));
}
