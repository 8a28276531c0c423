/*
 * Checks how the fill, picture and symbol styles of a series choose their paint or symbol. Each
 * style starts from a default derived from its series index; a script call passed to assign(), or
 * a direct setter, then replaces it, and passing null to a setter brings the default back. The
 * tests build their calls with makeRecordCall and compare results through colorOf and patternOf.
 */
#include "chart/styles/pzFillStyle.h"
#include "chart/styles/pzPictureStyle.h"
#include "chart/styles/pzSymbolStyle.h"
#include "pzStyleTestCalls.h"

#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzExternal.h"
#include "script/pzFunction.h"
#include "text/pzArrowSymbol.h"
#include "text/pzBasicSymbol.h"
#include "text/pzUserDefinedSymbol.h"

#include <gtest/gtest.h>

#include <array>

using styletest::colorOf;
using styletest::Empty;
using styletest::makeRecordCall;
using styletest::Numbers;
using styletest::patternOf;
using styletest::Rgba;

// Sixteen colours repeat from series 1, so series 17 gets entry (17 - 1) % 16 = 0, the same as
// series 1. Indices below 1 do not wrap around but give black.
TEST(FillStyle, DefaultsCycleTheSeriesColoursAndBlackBelowSeriesOne) {
    const struct {
        std::int32_t series;
        Rgba color;
    } cases[] = {{1, {255, 49, 0, 255}},  {2, {0, 0, 222, 255}}, {16, {255, 102, 255, 255}},
                 {17, {255, 49, 0, 255}}, {0, {0, 0, 0, 255}},   {-1, {0, 0, 0, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        pzFillStyle style(nullptr, c.series);
        EXPECT_EQ(colorOf(style.getPaint()), c.color);
        EXPECT_EQ(patternOf(style.getPaint()), pzBasicPaint::kNoPattern);
        EXPECT_FALSE(style.isTransparent());
    }
}

// Empty arguments leave the colour of series 2 and no pattern. Three numbers are a colour with
// alpha 255, four include the alpha. In the longer arrays the first number selects the kind: 1 is
// linear, 2 is radial, and 3 falls back to the series colour.
TEST(FillStyle, FillStyleCallsGiveColoursPatternsAndGradients) {
    const Numbers linear = {1, 90, 0, 0, 255, 0, 0, 255, 1, 0, 0, 255, 255};
    const Numbers radial = {2, 0.5f, 0.5f, 0, 255, 0, 0, 255, 1, 0, 0, 255, 255};
    const struct {
        const char* name;
        std::vector<styletest::Arg> args;
        std::int16_t kind;
        Rgba color;
        std::int16_t pattern;
    } cases[] = {
        {"both empty", {Empty{}, Empty{}}, pzPaintOLD::kBasic, {0, 0, 222, 255}, 0},
        {"pattern only", {Empty{}, Numbers{5}}, pzPaintOLD::kBasic, {0, 0, 222, 255}, 5},
        {"rgb", {Numbers{10, 20, 30}, Empty{}}, pzPaintOLD::kBasic, {10, 20, 30, 255}, 0},
        {"rgba", {Numbers{10, 20, 30, 40}, Numbers{3}}, pzPaintOLD::kBasic, {10, 20, 30, 40}, 3},
        {"linear", {linear, Empty{}}, pzPaintOLD::kLinearGradient, {-1, -1, -1, -1}, -1},
        {"radial", {radial, Empty{}}, pzPaintOLD::kRadialGradient, {-1, -1, -1, -1}, -1},
        {"kind 3", {Numbers{3, 0, 0, 0, 0, 0}, Empty{}}, pzPaintOLD::kBasic, {0, 0, 222, 255}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pzFillStyle style(nullptr, 2);
        auto call = makeRecordCall(pzFunction::kFillStyle, c.args);
        style.assign(call.get());
        ASSERT_FALSE(style.isError());
        EXPECT_EQ(style.getPaint()->getID(), c.kind);
        // For the gradients both helpers are expected to return -1, as there is no single colour
        // or pattern to report.
        EXPECT_EQ(colorOf(style.getPaint()), c.color);
        EXPECT_EQ(patternOf(style.getPaint()), c.pattern);
        EXPECT_EQ(call->getArgumentOffset(), 1);
    }
}

TEST(FillStyle, PictureCallsGiveATexturePaintThatAFillCallReplaces) {
    pzFillStyle style(nullptr, 1);
    auto picture = makeRecordCall(pzFunction::kPictureStyle,
                                  {Numbers{pzExternal::kClipboard}, std::wstring(L""), Numbers{2.5f}});
    style.assign(picture.get());
    ASSERT_NE(style.getPaint(), nullptr);
    // This check has to be fatal, because the static_cast below relies on the paint being a
    // texture.
    ASSERT_EQ(style.getPaint()->getID(), pzPaintOLD::kTexture);
    EXPECT_DOUBLE_EQ(static_cast<const pzTexturePaintOLD*>(style.getPaint())->getStackValueUC(), 2.5);

    // The array starts with 1 like the linear gradient above, but with only three numbers it is
    // read as a colour.
    auto fill = makeRecordCall(pzFunction::kFillStyle, {Numbers{1, 2, 3}});
    style.assign(fill.get());
    EXPECT_EQ(colorOf(style.getPaint()), (Rgba{1, 2, 3, 255}));
}

// A failed load does not go unnoticed: the style itself holds the error. The exact code is left
// open, except that it must not be the out-of-memory one.
TEST(FillStyle, AMissingPictureFileIsTheStylesError) {
    pzFillStyle style(nullptr, 1);
    auto picture = makeRecordCall(pzFunction::kPictureStyle, {Numbers{pzExternal::kFile},
                                                              std::wstring(L"Disk/no/such/folder/none.png")});
    style.assign(picture.get());
    ASSERT_TRUE(style.isError());
    EXPECT_NE(style.getError()->getErrorCode(), pzError::kOutOfMemory);
}

TEST(FillStyle, CopiesTakeIndicesAndPaintButNotSettingsAndNullGivesTheOwnDefault) {
    pzFillStyle source(nullptr, 3);
    const pzBasicPaint red(std::int16_t{200}, std::int16_t{0}, std::int16_t{0});
    source.setPaint(&red);
    source.setItemIndices({2});
    pzFillStyle copy(&source);
    EXPECT_EQ(copy.getSeriesIndex(), 3);
    EXPECT_EQ(copy.getItemIndices(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(colorOf(copy.getPaint()), (Rgba{200, 0, 0, 255}));
    // Different pointers show that the copy has a paint of its own, so changing or deleting it
    // leaves the source's paint alone.
    EXPECT_NE(copy.getPaint(), source.getPaint());
    // Null selects the default for the copied series index 3, not the source's red. deletePaint()
    // differs in that it leaves no paint at all, and isTransparent() must cope with that.
    copy.set(nullptr);
    EXPECT_EQ(colorOf(copy.getPaint()), (Rgba{255, 255, 0, 255}));

    copy.deletePaint();
    EXPECT_EQ(copy.getPaint(), nullptr);
    EXPECT_FALSE(copy.isTransparent());
}

namespace {
// A paint of a kind the styles do not know.
class OddPaint : public pzPaintOLD {
public:
    std::int16_t getID() const override { return 9; }
    bool isTransparent() const override { return false; }
    bool isTranslucent() const override { return false; }
    bool isOpaque() const override { return true; }
    void lighten(float) override {}
    void darken(float) override {}
    void assign(pzAssign*) override {}
};
} // namespace

// An unknown paint and a null paint have different results. The unknown one removes the current
// paint without raising an error, so getPaint() may return null on a style that reports no error.
// Null restores the series default.
TEST(FillStyle, APaintOfAnUnknownKindLeavesNoPaint) {
    pzFillStyle style(nullptr, 1);
    const OddPaint odd;
    style.setPaint(&odd);
    EXPECT_EQ(style.getPaint(), nullptr);
    EXPECT_FALSE(style.isTransparent());
    EXPECT_FALSE(style.isError());
    style.setPaint(nullptr);
    EXPECT_EQ(colorOf(style.getPaint()), (Rgba{255, 49, 0, 255}));
}

TEST(PictureStyle, StartsWithoutPictureAndCopiesItsStackValue) {
    pzPictureStyle style(nullptr, 1);
    EXPECT_DOUBLE_EQ(style.getStackAndScaleAt(), 0.0);
    EXPECT_FALSE(style.hasPicture());
    // The cast picks the constructor that copies from another picture style; a null source must
    // give the same empty state as a new style.
    const pzPictureStyle fromNull(static_cast<const pzPictureStyle*>(nullptr));
    EXPECT_DOUBLE_EQ(fromNull.getStackAndScaleAt(), 0.0);
    EXPECT_FALSE(fromNull.hasPicture());
}

// Symbols repeat after twelve, not sixteen: series 13 gets (13 - 1) % 12 = 0, the cross of series
// 1. Indices below 1 also get that first symbol, whereas a fill style turns black there.
TEST(SymbolStyle, DefaultsCycleTwelveTypesAndColours) {
    const struct {
        std::int32_t series;
        std::int16_t type;
        Rgba color;
    } cases[] = {{1, pzBasicSymbol::kCross, {255, 49, 0, 255}},
                 {2, pzBasicSymbol::kBullet, {0, 0, 222, 255}},
                 {12, pzBasicSymbol::kHollowUpTriangle, {255, 156, 99, 255}},
                 {13, pzBasicSymbol::kCross, {255, 49, 0, 255}},
                 {0, pzBasicSymbol::kCross, {255, 49, 0, 255}},
                 {-3, pzBasicSymbol::kCross, {255, 49, 0, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        pzSymbolStyle style(nullptr, c.series);
        const auto* symbol = dynamic_cast<const pzBasicSymbol*>(style.getSymbol());
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->getType(), c.type);
        EXPECT_FLOAT_EQ(symbol->getSize(), 9.0f);
        EXPECT_EQ(colorOf(symbol->getBorderPaint()), c.color);
        EXPECT_EQ(colorOf(symbol->getFillPaint()), c.color);
        EXPECT_EQ(patternOf(symbol->getFillPaint()), 0);
        EXPECT_TRUE(style.hasSymbol());
    }
    // The last four series colours never reach a default symbol.
    for (std::int32_t series = 1; series <= 24; ++series) {
        // 24 series cover two full rounds of twelve, so a cycle of sixteen would show up at series
        // 13.
        pzSymbolStyle style(nullptr, series);
        const Rgba c = colorOf(style.getSymbol()->getFillPaint());
        for (std::int16_t i = 12; i < 16; ++i)
            EXPECT_NE(c, (Rgba{pzStyle::kSeriesColors[i][0], pzStyle::kSeriesColors[i][1],
                               pzStyle::kSeriesColors[i][2], pzStyle::kSeriesColors[i][3]}));
    }
}

// A call with empty arguments is not the same as no call: the size becomes 7 instead of the
// default 9. Only the colour still comes from the series, here number 3.
TEST(SymbolStyle, ACallWithEmptyTypeAndSizeGivesABulletOfSevenInTheSeriesColour) {
    pzSymbolStyle style(nullptr, 3);
    auto call = makeRecordCall(pzFunction::kSymbolStyle, {Empty{}, Empty{}});
    style.assign(call.get());
    const auto* symbol = dynamic_cast<const pzBasicSymbol*>(style.getSymbol());
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->getType(), pzBasicSymbol::kBullet);
    EXPECT_FLOAT_EQ(symbol->getSize(), 7.0f);
    EXPECT_EQ(colorOf(symbol->getFillPaint()), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(call->getArgumentOffset(), 1);
}

// An arrow symbol keeps its kind through setSymbol() and through a copy. A user-defined one leaves
// the style with no symbol, so getSymbol() is null and the maximum size is 0. Null then brings
// back the default basic symbol.
TEST(SymbolStyle, OtherKindsKeepTheirKindAndUserDefinedOnesAreDropped) {
    pzSymbolStyle style(nullptr, 1);
    const pzArrowSymbol arrow(styletest::kNoSettings);
    style.setSymbol(&arrow);
    ASSERT_NE(style.getSymbol(), nullptr);
    EXPECT_EQ(style.getSymbol()->getID(), pzGObjectOLD::kArrowSymbol);
    const pzSymbolStyle copy(&style);
    EXPECT_EQ(copy.getSymbol()->getID(), pzGObjectOLD::kArrowSymbol);

    const pzUserDefinedSymbol own(styletest::kNoSettings);
    style.setSymbol(&own);
    EXPECT_EQ(style.getSymbol(), nullptr);
    EXPECT_FALSE(style.hasSymbol());
    EXPECT_FLOAT_EQ(style.getMaxSize(), 0.0f);
    style.setSymbol(nullptr);
    EXPECT_EQ(style.getSymbol()->getID(), pzGObjectOLD::kBasicSymbol);
}
