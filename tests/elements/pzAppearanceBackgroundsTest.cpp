/*
 * Checks appearance backgrounds and texts, which are either picked from a built-in catalogue by
 * index or built from a data record, a name and a description. Calls with a bad index run inside
 * the thrown helper, and the code, operation and detail it returns are compared with the expected
 * error. A background's debug text is searched for what a user-built object writes and leaves out.
 * The tests share no state, so their order does not matter.
 */
#include "elements/appearance/pzAppearanceBackground.h"
#include "elements/appearance/pzAppearanceText.h"
#include "base/pzSerialize.h"
#include "elements/paints/pzStrokeBasic.h"
#include "values/pzColor.h"

#include "pzElementTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Trelvin;
using pzelementtest::text;
using pzelementtest::thrown;

TEST(AppearanceBackgrounds, TwoCatalogueEntriesEqualInValueToldApartByIndex)
{
    // Shadow and margins agree between these two entries although the objects differ, so comparing
    // those values cannot stand in for comparing the objects.
    const pzAppearanceBackground first(0);
    const pzAppearanceBackground basic(pzAppearanceBackground::kBasic);
    EXPECT_NE(first, basic);
    EXPECT_EQ(first.getShadow(), basic.getShadow());
    EXPECT_EQ(first.getMargins(), basic.getMargins());
    EXPECT_EQ(basic.getShadow(), pzShadow(pzPaint(pzColor(136, 136, 136, 1.0)), pzPoint2D(3, 3), 0.0));
    EXPECT_FALSE(basic.getFillPaint().hasPaint());
    EXPECT_FALSE(basic.getBorderStroke().hasStroke());
    EXPECT_EQ(basic.getMargins(), pzMargin2D(0.0, true));
    // With two entries, 2 is the first index past the end. The constructor also refuses -1, the
    // value a user-built background shows as its mBackgroundIndex.
    for (std::int32_t index : {2, -1}) {
        SCOPED_TRACE(index);
        const auto t = thrown([index] { (void)pzAppearanceBackground(index); });
        EXPECT_EQ(t.operation, "pzAppearanceBackground");
        EXPECT_EQ(t.detail, std::to_string(index));
    }
    const auto t = thrown([] { (void)pzAppearanceBackgroundData().getShadow(5); });
    EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
    EXPECT_EQ(t.operation, "getShadow");
    EXPECT_EQ(t.detail, "5");
}

TEST(AppearanceBackgrounds, UserBackgroundsAnswerTheirRecordsAndWriteNoInfoConstants)
{
    const pzStroke stroke{pzStrokeBasic(pzStrokeBasic::kBasic)};
    const pzShadow shadow(pzPaint(pzColor(pzColor::kRed)), pzPoint2D(1, 2), 4.0);
    const pzAppearanceBackgroundData data(stroke, pzPaint(pzColor(pzColor::kBlack)), pzPaint(pzColor(pzColor::kRed)),
                                          shadow, pzMargin2D(2.0, true));
    const pzAppearanceBackground user(data, pzString(L"n"), pzString(L"d"));
    EXPECT_EQ(user.getBorderStroke(), stroke);
    EXPECT_EQ(user.getShadow(), shadow);
    EXPECT_EQ(user.getMargins(), pzMargin2D(2.0, true));
    EXPECT_EQ(text(user.getDescription()), "d");
    // The record holds a red shadow, yet index 1 answers what a default record gives for -1, an
    // argument that this getter accepts.
    EXPECT_EQ(data.getShadow(1), pzAppearanceBackgroundData().getShadow(-1));   // the catalogue ignores the record

    const std::string all = text(user.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesAndConstants,
                                                pzSerialize::kAddAllSubLevels, 0, pzString()));
    // The match is on exact text, leading spaces and line end included, so a change of indentation
    // or type name breaks it.
    EXPECT_NE(all.find("   const tSInt kNumOfPredefinedBackgrounds: 2\n"), std::string::npos) << all;
    EXPECT_NE(all.find("   tSInt mBackgroundIndex: -1\n"), std::string::npos);
    EXPECT_EQ(all.find("kDefaultName"), std::string::npos);
    EXPECT_EQ(all.find("kBasic"), std::string::npos);
}

TEST(AppearanceTexts, OneCatalogueTextTheDefaultOne)
{
    EXPECT_EQ(pzAppearanceText(0).getText(), pzText());
    EXPECT_EQ(text(pzAppearanceText(0).getName()), "");
    for (std::int32_t index : {1, 2, -1}) {
        SCOPED_TRACE(index);
        const auto t = thrown([index] { (void)pzAppearanceText(index); });
        EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
        EXPECT_EQ(t.operation, "pzAppearanceText");
        EXPECT_EQ(t.detail, std::to_string(index));
    }
    const auto t = thrown([] { (void)pzAppearanceTextData().getText(1); });
    EXPECT_EQ(t.operation, "getText");
    EXPECT_EQ(t.detail, "1");
    // Equal text does not make equal objects: this one is named "t", while entry 0 has an empty
    // name.
    const pzAppearanceText user(pzAppearanceTextData(), pzString(L"t"), pzString());
    EXPECT_NE(user, pzAppearanceText(0));
    EXPECT_EQ(user.getText(), pzText());
}
