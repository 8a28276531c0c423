/*
 * Checks appearance fills at three levels: a basic fill that carries a paint, a holder that wraps
 * a basic fill and can be emptied, and a theme that hands out holders by position. Small helpers
 * build opaque paints, held catalogue fills and the holder's debug text. Expected errors are
 * caught by the thrown helper and compared by operation and detail.
 */
#include "elements/appearance/pzAppearanceFill.h"
#include "elements/appearance/pzAppearanceFillBasic.h"
#include "elements/appearance/pzAppearanceFillTheme.h"
#include "base/pzSerialize.h"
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
pzAppearanceFill fill(std::int32_t index) { return pzAppearanceFill(pzAppearanceFillBasic(index)); }
std::string debug(const pzAppearanceFill& f)
{
    return text(f.serialize(pzSerialize::kTargetDebug, pzSerialize::kAddVariablesAndConstants,
                            pzSerialize::kAddAllSubLevels, 0, pzString()));
}
} // namespace

TEST(AppearanceFills, SixteenCatalogueFillsInTheLinesColours)
{
    for (std::int32_t index = 0; index < 16; ++index) {
        SCOPED_TRACE(index);
        // A code of 0 means that nothing was thrown, so indexes 0 to 15 must all construct.
        EXPECT_EQ(thrown([index] { (void)pzAppearanceFillBasic(index); }).code, 0);
    }
    for (std::int32_t index : {16, -1}) {
        SCOPED_TRACE(index);
        const auto t = thrown([index] { (void)pzAppearanceFillBasic(index); });
        EXPECT_EQ(t.operation, "pzAppearanceFillBasic");
        EXPECT_EQ(t.detail, std::to_string(index));
    }
    EXPECT_EQ(pzAppearanceFillBasic(pzAppearanceFillBasic::kBasic).getPaint(), solid(0, 0, 222));
    // The paint table reaches further than the catalogue: 31 is answered here, while the
    // constructor and getPaint refuse 16. An index of -1 gives black instead of an error.
    EXPECT_EQ(pzAppearanceFillBasicData::getPredefinedPaint(31), solid(255, 102, 255));
    EXPECT_EQ(pzAppearanceFillBasicData::getPredefinedPaint(-1), pzPaint(pzColor(pzColor::kBlack)));
    const auto t = thrown([] { (void)pzAppearanceFillBasicData().getPaint(16); });
    EXPECT_EQ(t.operation, "getPaint");
    EXPECT_EQ(t.detail, "16");

    const pzAppearanceFillBasic user(pzAppearanceFillBasicData(solid(7, 8, 9)), pzString(L"u"), pzString());
    EXPECT_EQ(user.getPaint(), solid(7, 8, 9));
    EXPECT_EQ(user, pzAppearanceFillBasic(pzAppearanceFillBasicData(solid(7, 8, 9)), pzString(L"u"), pzString()));
}

TEST(AppearanceFills, HolderWritesTheBaseEntryOnlyAndEmptiesCleanly)
{
    pzAppearanceFill held = fill(2);
    EXPECT_EQ(held.getClassID(), pzAppearanceFillConstants::kBasic);
    const std::string full = debug(held);
    EXPECT_NE(full.find("pzAppearanceFillABC"), std::string::npos);
    // All sub-levels were asked for, so the missing index and paint are left out by the holder's
    // output, not cut off by a depth limit.
    EXPECT_EQ(full.find("mFillIndex"), std::string::npos);
    EXPECT_EQ(full.find("pzPaint"), std::string::npos);

    // Taken before the delete, this copy must still equal fill(2) afterwards: emptying one holder
    // leaves its copies alone.
    const pzAppearanceFill copy(held);
    held.deleteFill();
    EXPECT_EQ(held.getClassID(), pzAppearanceFillConstants::kUndefined);
    EXPECT_NE(debug(held).find("mFill: PZ_NULL_PTR"), std::string::npos);
    EXPECT_EQ(copy, fill(2));
    EXPECT_NE(copy, held);
    // Copying and comparing must both work on a holder whose mFill is null.
    EXPECT_EQ(pzAppearanceFill(held), held);
}

TEST(AppearanceFills, ThemesHandOutFillsByPosition)
{
    const pzAppearanceFillTheme basic(pzAppearanceFillTheme::kBasic);
    EXPECT_EQ(basic.getNumOfFills(), 1u);
    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    const pzAppearanceFill plain{pzAppearanceFillBasic(pzAppearanceFillBasicData(), pzString(), pzString())};
    EXPECT_EQ(basic.getFill(0), plain);
    EXPECT_EQ(basic.getFill(9), plain);
    // Index 0 is refused here, unlike in the basic fill catalogue.
    for (std::int32_t index : {0, 2, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(thrown([index] { (void)pzAppearanceFillTheme(index); }).operation, "pzAppearanceFillTheme");
    }
    const pzAppearanceFillTheme two({fill(4), fill(5)}, pzString(), pzString());
    // A position past the end still gets a fill. Position 3 of two gives the second, which fits
    // both wrapping (3 mod 2 = 1) and stopping at the last.
    EXPECT_EQ(two.getFill(3), fill(5));
    const pzAppearanceFillTheme none(std::vector<pzAppearanceFill>{}, pzString(), pzString());
    // An empty theme has no fill to fall back on, so even position 0 throws.
    const auto t = thrown([&] { (void)none.getFill(0); });
    EXPECT_EQ(t.operation, "getFill");
    EXPECT_EQ(t.detail, "0 0");
    const auto u = thrown([] { (void)pzAppearanceFillThemeData().getNumOfFills(3); });
    EXPECT_EQ(u.operation, "getNumOfFills");
    EXPECT_EQ(u.detail, "3");
}
