/*
 * Checks line appearances at three levels: a basic line with its data record, the holder that
 * wraps a line, and the theme that hands out holders by position. Values are built from a
 * catalogue index or a user record, read back through getters and compared with separately built
 * ones. Failing calls run inside thrown, whose result carries the code, operation and detail of
 * the error, so the tests fix what is reported as well as the failure itself. The tests share no
 * objects and do not depend on their order.
 */
#include "elements/appearance/pzAppearanceLine.h"
#include "elements/appearance/pzAppearanceLineBasic.h"
#include "elements/appearance/pzAppearanceLineTheme.h"
#include "base/pzSerialize.h"
#include "elements/paints/pzStrokeBasic.h"
#include "values/pzColor.h"

#include "pzElementTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trelvin;
using pzelementtest::text;
using pzelementtest::thrown;

namespace {
pzPaint solid(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return pzPaint(pzColor(r, g, b, 1.0)); }
pzAppearanceLine line(std::int32_t index) { return pzAppearanceLine(pzAppearanceLineBasic(index)); }
} // namespace

TEST(AppearanceLines, SixteenCatalogueLinesInTheirColours)
{
    for (std::int32_t index = 0; index < 16; ++index) {
        SCOPED_TRACE(index);
        // A code of 0 from thrown means that the constructor raised nothing.
        EXPECT_EQ(thrown([index] { (void)pzAppearanceLineBasic(index); }).code, 0);
    }
    for (std::int32_t index : {16, -1}) {
        SCOPED_TRACE(index);
        const auto t = thrown([index] { (void)pzAppearanceLineBasic(index); });
        EXPECT_EQ(t.code, pzelementtest::kIndexOutOfRange);
        EXPECT_EQ(t.operation, "pzAppearanceLineBasic");
        EXPECT_EQ(t.detail, std::to_string(index));
    }
    const pzAppearanceLineBasic basic(pzAppearanceLineBasic::kBasic);
    EXPECT_EQ(basic.getPaint(), solid(0, 0, 222));
    EXPECT_FALSE(basic.getStroke().hasStroke());
    EXPECT_EQ(text(basic.getName()), "");
    EXPECT_EQ(pzAppearanceLineBasic(0).getPaint(), solid(255, 49, 0));
    EXPECT_EQ(pzAppearanceLineBasic(15).getPaint(), solid(255, 102, 255));

    // Larger indexes repeat the rows; negative ones are black.
    EXPECT_EQ(pzAppearanceLineBasicData::getPredefinedPaint(17), solid(0, 0, 222));
    EXPECT_EQ(pzAppearanceLineBasicData::getPredefinedPaint(-3), pzPaint(pzColor(pzColor::kBlack)));
    // The static lookup folds 17 onto row 1 (17 % 16), but the record's own getters refuse 16 and
    // report themselves as the operation.
    const pzAppearanceLineBasicData data;
    for (const char* op : {"getStroke", "getPaint"}) {
        SCOPED_TRACE(op);
        const auto t = thrown([&] {
            if (std::string(op) == "getStroke")
                (void)data.getStroke(16);
            else
                (void)data.getPaint(16);
        });
        EXPECT_EQ(t.operation, op);
        EXPECT_EQ(t.detail, "16");
    }
}

TEST(AppearanceLines, UserLinesKeepTheirRecordsAndStartStraightWithoutMarkers)
{
    const pzStroke stroke{pzStrokeBasic(pzStrokeBasic::kBasic)};
    const pzAppearanceLineBasicData data(stroke, solid(1, 2, 3));
    const pzAppearanceLineBasic a(data, pzString(L"a"), pzString());
    EXPECT_EQ(a.getStroke(), stroke);
    EXPECT_EQ(a.getPaint(), solid(1, 2, 3));
    // The record is the same and the name alone differs, so equality has to take the texts into
    // account.
    EXPECT_NE(a, pzAppearanceLineBasic(data, pzString(L"b"), pzString()));
    EXPECT_EQ(a.getCurvatureType(), pzCurvature2D::kPoly);
    EXPECT_FALSE(a.hasMarkers());
    EXPECT_EQ(a.getNumOfMarkers(), 0u);
    // With a marker count of 0 even position 0 is out of range.
    const auto t = thrown([&] { (void)a.getMarker(0); });
    EXPECT_EQ(t.operation, "getMarker");
    EXPECT_EQ(t.detail, "0");
}

TEST(AppearanceLines, HolderEmptiesCopiesAndCompares)
{
    pzAppearanceLine held = line(3);
    EXPECT_EQ(held.getClassID(), pzAppearanceLineConstants::kBasic);
    // Taken before held is emptied, so its later match with line(3) shows that the copy has a line
    // of its own.
    const pzAppearanceLine copy(held);
    held.deleteLine();
    EXPECT_EQ(held.getClassID(), pzAppearanceLineConstants::kUndefined);
    EXPECT_EQ(copy, line(3));
    EXPECT_NE(copy, held);
    // Copying an empty holder must work and give another empty one, and two empty holders count as
    // equal.
    const pzAppearanceLine otherEmpty(held);
    EXPECT_EQ(otherEmpty, held);
    EXPECT_EQ(text(held.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesOnly, 1, 0, pzString()))
                  .find("mLine: PZ_NULL_PTR") != std::string::npos,
              true);
    pzAppearanceLine self = line(4);
    // A holder that released its line before copying would lose it here. The *& form avoids
    // Clang's warning about plain self-assignment.
    self = *&self;
    EXPECT_EQ(self, line(4));
}

TEST(AppearanceLines, ThemesHandOutLinesByPosition)
{
    const pzAppearanceLineTheme basic(pzAppearanceLineTheme::kBasic);
    EXPECT_EQ(basic.getNumOfLines(), 1u);
    const pzAppearanceLine plain{pzAppearanceLineBasic(pzAppearanceLineBasicData(), pzString(), pzString())};
    EXPECT_EQ(basic.getLine(0), plain);
    // The theme has one line, so position 7 wraps to 7 % 1 = 0.
    EXPECT_EQ(basic.getLine(7), plain);
    for (std::int32_t index : {0, 2}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(thrown([index] { (void)pzAppearanceLineTheme(index); }).operation, "pzAppearanceLineTheme");
    }
    const pzAppearanceLineTheme three({line(0), line(1), line(2)}, pzString(), pzString());
    // Position 4 in a list of three gives 4 % 3 = 1.
    EXPECT_EQ(three.getLine(4), line(1));
    const pzAppearanceLineTheme none(std::vector<pzAppearanceLine>{}, pzString(), pzString());
    EXPECT_EQ(none.getNumOfLines(), 0u);
    // An empty list has nothing to wrap around, so the call throws. The detail gives the line
    // count 0 before the requested position 5.
    const auto t = thrown([&] { (void)none.getLine(5); });
    EXPECT_EQ(t.operation, "getLine");
    EXPECT_EQ(t.detail, "0 5");
    const std::string constants = text(basic.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddConstantsOnly, 1,
                                                       0, pzString()));
    EXPECT_NE(constants.find("   const tSInt kNumOfBasicLines:       1\n"), std::string::npos) << constants;
}
