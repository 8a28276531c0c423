/*
 * Checks the style records for lines, borders, arrows, shadows and bars one at a time, without a
 * manager around them. A record built from a null source takes the defaults for its series index;
 * script calls through assign or the setters then change it, and a copy takes over its values and
 * indices. The tables of cases run one short sequence on many inputs: build, assign, read back.
 * Expected colours depend on the series number chosen for a record, so changing that number
 * changes the results.
 */
#include "chart/styles/pzArrowStyle.h"
#include "chart/styles/pzBarStyle.h"
#include "chart/styles/pzBorderStyle.h"
#include "chart/styles/pzLineStyle.h"
#include "chart/styles/pzShadowStyle.h"
#include "pzStyleTestCalls.h"

#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzWaveStroke.h"
#include "script/pzFunction.h"
#include "text/pzArrowSymbol.h"
#include "text/pzSymbolArray.h"

#include <gtest/gtest.h>

#include <array>

using styletest::colorOf;
using styletest::Empty;
using styletest::makeRecordCall;
using styletest::Numbers;
using styletest::patternOf;
using styletest::Rgba;

TEST(StyleRecord, SeriesAndItemIndicesAreKeptAsGiven) {
    pzBarStyle style(nullptr, 1);
    EXPECT_EQ(style.getSeriesIndex(), 1);
    EXPECT_FALSE(style.isItemStyle());
    EXPECT_FALSE(style.isError());
    EXPECT_FALSE(style.doMatchItemIndex(1));

    // Order and duplicates are kept, so the list comes back exactly as given.
    style.setItemIndices({3, 1, 3});
    EXPECT_EQ(style.getItemIndices(), (std::vector<std::int32_t>{3, 1, 3}));
    EXPECT_TRUE(style.isItemStyle());
    EXPECT_TRUE(style.doMatchItemIndex(3));
    style.removeItemIndex(7);
    EXPECT_EQ(style.getItemIndices(), (std::vector<std::int32_t>{3, 1, 3}));
    // Removal takes out each occurrence: both 3s go and only the 1 is left. Removing the absent 7
    // before changed nothing.
    style.removeItemIndex(3);
    EXPECT_EQ(style.getItemIndices(), (std::vector<std::int32_t>{1}));

    // The list handed out is a copy.
    auto copy = style.getItemIndices();
    copy.push_back(9);
    EXPECT_FALSE(style.doMatchItemIndex(9));

    // Being an item style means no more than having a list that is not empty. Once the last item
    // is gone the record counts as a series style.
    style.removeItemIndex(1);
    EXPECT_FALSE(style.isItemStyle());
    style.setItemIndices({4});
    style.setItemIndices({});
    EXPECT_FALSE(style.isItemStyle());

    // The index is stored without clamping, even when it is zero, negative or far beyond the
    // default tables.
    for (std::int32_t series : {0, -1, -7, 100000}) {
        style.setSeriesIndex(series);
        EXPECT_EQ(style.getSeriesIndex(), series);
    }
}

TEST(StyleRecord, DefaultSlotsCycleFromSeriesOneAndNeverReadBeforeTheTable) {
    // Each row holds series, number of defaults and expected slot. Series 17 of 16 gives 16 % 16 =
    // 0. For -13 of 12 a plain remainder would be -14 % 12 = -2, a slot before the table, so
    // series below 1 take slot 0.
    const std::int32_t cases[][3] = {{1, 16, 0}, {16, 16, 15}, {17, 16, 0},  {13, 12, 0}, {12, 12, 11},
                                     {0, 16, 0}, {-1, 16, 0},  {-13, 12, 0}, {5, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(pzStyle::defaultSlot(c[0], c[1]), c[2]);
    }
}

TEST(LineStyle, DefaultsTakeTheSeriesColourAndAPolyLine) {
    // Series 17 starts the colours over and 16 is the last of them. A record built for series 0 or
    // -1 is black and does not borrow the colour of series 1.
    const struct {
        std::int32_t series;
        Rgba color;
    } cases[] = {{1, {255, 49, 0, 255}},     {2, {0, 0, 222, 255}}, {17, {255, 49, 0, 255}},
                 {16, {255, 102, 255, 255}}, {0, {0, 0, 0, 255}},   {-1, {0, 0, 0, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        pzLineStyle style(nullptr, c.series);
        EXPECT_EQ(colorOf(style.getPaint()), c.color);
        EXPECT_EQ(patternOf(style.getPaint()), pzBasicPaint::kNoPattern);
        EXPECT_FLOAT_EQ(style.getLineWidth(), 1.0f);
        EXPECT_EQ(style.getLineShapeType(), pzLineShape::kPoly);
        EXPECT_EQ(style.getStroke()->getLineCap(), pzStrokeOLD::kCapSquare);
        EXPECT_EQ(style.getStroke()->getLineJoin(), pzStrokeOLD::kJoinMiter);
        EXPECT_TRUE(style.isVisible());
    }
}

TEST(BorderStyle, DefaultIsBlackBevelJoinedWhateverTheSeries) {
    // The series number has no influence here, which is why one default border can serve all
    // series.
    for (std::int32_t series : {1, 2, 17, 0}) {
        SCOPED_TRACE(series);
        pzBorderStyle style(nullptr, series);
        EXPECT_EQ(colorOf(style.getPaint()), (Rgba{0, 0, 0, 255}));
        EXPECT_FLOAT_EQ(style.getLineWidth(), 1.0f);
        EXPECT_EQ(style.getStroke()->getLineCap(), 2);
        EXPECT_EQ(style.getStroke()->getLineJoin(), 3);
        EXPECT_EQ(style.getLineShapeType(), 3);
    }
}

// Calls read (shape, stroke, colour or gradient, pattern) after the index argument.
TEST(LineStyle, ScriptCallsReadShapeStrokeColourAndPattern) {
    // The first number selects the kind of gradient: 1 is linear and 2 radial.
    const Numbers linear = {1, 90, 0, 0, 255, 0, 0, 255, 1, 0, 0, 255, 255};
    const Numbers radial = {2, 0.5f, 0.5f, 0, 255, 0, 0, 255, 1, 0, 0, 255, 255};
    const struct {
        const char* name;
        std::vector<styletest::Arg> args;
        float width;
        Rgba color; // -1: not a basic paint
        // The pattern is -1 as well where the paint is not a basic one; 0 is the value of a style
        // without a pattern.
        std::int16_t pattern;
        std::int16_t paintKind;
    } cases[] = {
        {"all empty", {Empty{}, Empty{}, Empty{}, Empty{}}, 1.0f, {0, 0, 222, 255}, 0, pzPaintOLD::kBasic},
        {"pattern only",
         {Empty{}, Empty{}, Empty{}, Numbers{5}},
         1.0f,
         {0, 0, 222, 255},
         5,
         pzPaintOLD::kBasic},
        {"rgb",
         {Empty{}, Numbers{2.5f}, Numbers{10, 20, 30}, Empty{}},
         2.5f,
         {10, 20, 30, 255},
         0,
         pzPaintOLD::kBasic},
        {"rgba",
         {Empty{}, Empty{}, Numbers{10, 20, 30, 40}, Numbers{7}},
         1.0f,
         {10, 20, 30, 40},
         7,
         pzPaintOLD::kBasic},
        {"gradient kind 3",
         {Empty{}, Empty{}, Numbers{3, 0, 0, 0, 0, 0}, Empty{}},
         1.0f,
         {0, 0, 222, 255},
         0,
         pzPaintOLD::kBasic},
        {"linear",
         {Empty{}, Empty{}, linear, Empty{}},
         1.0f,
         {-1, -1, -1, -1},
         -1,
         pzPaintOLD::kLinearGradient},
        {"radial",
         {Empty{}, Empty{}, radial, Empty{}},
         1.0f,
         {-1, -1, -1, -1},
         -1,
         pzPaintOLD::kRadialGradient},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Series 2 has the default colour 0, 0, 222, which shows where a call left the colour
        // alone. Three numbers set a colour with alpha 255 and four include the alpha. The list of
        // six is read as a gradient, but its kind 3 is unknown, so the paint stays as it was.
        pzLineStyle style(nullptr, 2);
        auto call = makeRecordCall(pzFunction::kLineStyle, c.args);
        style.assign(call.get());
        ASSERT_FALSE(style.isError());
        EXPECT_FLOAT_EQ(style.getLineWidth(), c.width);
        EXPECT_EQ(style.getPaint()->getID(), c.paintKind);
        EXPECT_EQ(colorOf(style.getPaint()), c.color);
        EXPECT_EQ(patternOf(style.getPaint()), c.pattern);
    }
}

TEST(LineStyle, ScriptStrokeKeepsItsJoinButABorderBevelsIt) {
    // Both records get shape 1 and stroke width 2.5 from the same arguments. Only the join
    // differs: the line has 1, while the border ends up with its own 3.
    const auto args = std::vector<styletest::Arg>{Numbers{1}, Numbers{2.5f}, Empty{}, Empty{}};
    pzLineStyle line(nullptr, 1);
    auto lineCall = makeRecordCall(pzFunction::kLineStyle, args);
    line.assign(lineCall.get());
    pzBorderStyle border(nullptr, 1);
    auto borderCall = makeRecordCall(pzFunction::kBorderStyle, args);
    border.assign(borderCall.get());

    EXPECT_FLOAT_EQ(line.getLineWidth(), 2.5f);
    EXPECT_EQ(line.getStroke()->getLineCap(), 2);
    EXPECT_EQ(line.getStroke()->getLineJoin(), 1);
    EXPECT_EQ(line.getLineShapeType(), 1);
    EXPECT_FLOAT_EQ(border.getLineWidth(), 2.5f);
    EXPECT_EQ(border.getStroke()->getLineCap(), 2);
    EXPECT_EQ(border.getStroke()->getLineJoin(), 3);
    EXPECT_EQ(border.getLineShapeType(), 1);
}

// A line style reached from the curve-fitting call has no shape argument: the shape goes
// back to a poly line and the stroke is the first argument.
TEST(LineStyle, OtherCallsResetTheShapeAndReadTheStrokeFirst) {
    pzLineStyle source(nullptr, 1);
    // The source gets shape 2 so that the copy starts with something other than a poly line.
    // Otherwise the check below could not tell a reset from an untouched default.
    auto stepCall = makeRecordCall(pzFunction::kLineStyle, {Numbers{2}, Empty{}, Empty{}, Empty{}});
    source.assign(stepCall.get());
    ASSERT_EQ(source.getLineShapeType(), 2);

    pzLineStyle fitted(&source);
    // The arguments are stroke, colour and pattern. Read in the order of an ordinary line call,
    // the 4 would be taken for a shape.
    auto call = makeRecordCall(pzFunction::kCurveFittingLineStyle, {Numbers{4}, Numbers{0, 0, 222}, Empty{}});
    fitted.assign(call.get());
    EXPECT_EQ(fitted.getLineShapeType(), pzLineShape::kPoly);
    EXPECT_FLOAT_EQ(fitted.getLineWidth(), 4.0f);
    EXPECT_EQ(colorOf(fitted.getPaint()), (Rgba{0, 0, 222, 255}));
}

TEST(LineStyle, VisibilityNeedsAShapeAStrokeWidthAndAPaint) {
    pzLineStyle style(nullptr, 1);
    EXPECT_TRUE(style.isVisible());

    // One part at a time is made invisible and then restored, so each check has a single cause.
    const pzLineShape none(pzLineShape::kNone);
    style.setShape(&none);
    EXPECT_FALSE(style.isVisible());
    // Passing null puts the default shape back; it does not remove the shape. The stroke setter
    // below works the same way.
    style.setShape(nullptr);
    EXPECT_TRUE(style.isVisible());

    const pzBasicStroke thin(0.0f);
    style.setStroke(&thin);
    EXPECT_FALSE(style.isVisible());
    style.setStroke(nullptr);
    EXPECT_TRUE(style.isVisible());

    pzBasicPaint clear(std::int16_t{255}, std::int16_t{0}, std::int16_t{0});
    // The transparent pattern alone hides the line, although the paint still has a colour.
    clear.setPatternIndex(pzBasicPaint::kTransparentPattern);
    style.setPaint(&clear);
    EXPECT_FALSE(style.isVisible());

    // Unlike setting null, this takes the stroke away, and the getter then answers with width 0.
    // After deleteShape the shape type reads as a poly line.
    style.deleteStroke();
    EXPECT_FLOAT_EQ(style.getLineWidth(), 0.0f);
    style.deleteShape();
    EXPECT_EQ(style.getLineShapeType(), pzLineShape::kPoly);
}

TEST(LineStyle, CopiesKeepTheStrokeKindAndNullGivesDefaults) {
    pzLineStyle source(nullptr, 3);
    const pzWaveStroke wave;
    // A wave stroke is a different class from the default basic stroke, so the copy must reproduce
    // the actual kind and not just the common stroke fields.
    source.setStroke(&wave);
    source.setItemIndices({4, 5});
    pzLineStyle copy(&source);
    EXPECT_EQ(copy.getStroke()->getID(), pzStrokeOLD::kWave);
    EXPECT_EQ(copy.getSeriesIndex(), 3);
    EXPECT_EQ(copy.getItemIndices(), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(colorOf(copy.getPaint()), (Rgba{255, 255, 0, 255}));

    // A null source resets stroke and paint but leaves series and items alone. The colour is
    // therefore still the third one, chosen by the kept series index.
    copy.set(nullptr);
    EXPECT_EQ(copy.getStroke()->getID(), pzStrokeOLD::kBasic);
    EXPECT_EQ(copy.getSeriesIndex(), 3);
    EXPECT_EQ(copy.getItemIndices(), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(colorOf(copy.getPaint()), (Rgba{255, 255, 0, 255}));
}

TEST(ArrowStyle, DefaultIsOneFilledHeadAtTheEnd) {
    pzArrowStyle style(nullptr, 1);
    ASSERT_NE(style.getArrow(), nullptr);
    const pzSymbolArray* heads = style.getArrow()->getSymbols();
    ASSERT_NE(heads, nullptr);
    // The array always has two places here, slot 0 for the start and slot 1 for the end. A missing
    // head is a null entry, so users of the array have to check each slot.
    ASSERT_EQ(heads->getNumOfSymbols(), 2);
    EXPECT_EQ(heads->getNthSymbol(0), nullptr);
    const auto* end = dynamic_cast<const pzArrowSymbol*>(heads->getNthSymbol(1));
    ASSERT_NE(end, nullptr);
    EXPECT_FLOAT_EQ(end->getHeadLength(), 16.0f);
    EXPECT_FLOAT_EQ(end->getHeadWidth(), 8.0f);
    EXPECT_FLOAT_EQ(end->getHeadInset(), 0.0f);
    EXPECT_FALSE(end->getHeadIsHollow());
    EXPECT_TRUE(style.isVisible());
}

// ArrowStyle reads (stroke, colour, pattern, location, length, width, inset, hollow).
TEST(ArrowStyle, ScriptCallPlacesHollowHeadsAtBothEndsOrNone) {
    pzArrowStyle both(nullptr, 1);
    // Location 3 asks for a head at both ends. The last argument makes the heads hollow, and the
    // inset before it is left empty.
    auto call = makeRecordCall(pzFunction::kArrowStyle, {Numbers{2}, Numbers{0, 0, 222}, Empty{}, Numbers{3},
                                                         Numbers{20}, Numbers{10}, Empty{}, Numbers{1}});
    both.assign(call.get());
    ASSERT_FALSE(both.isError());
    const pzSymbolArray* heads = both.getArrow()->getSymbols();
    ASSERT_NE(heads, nullptr);
    for (std::int32_t i : {0, 1}) {
        SCOPED_TRACE(i);
        const auto* head = dynamic_cast<const pzArrowSymbol*>(heads->getNthSymbol(i));
        ASSERT_NE(head, nullptr);
        EXPECT_TRUE(head->getHeadIsHollow());
        EXPECT_FLOAT_EQ(head->getHeadLength(), 20.0f);
    }
    EXPECT_FLOAT_EQ(both.getStroke()->getLineWidth(), 2.0f);
    EXPECT_EQ(colorOf(both.getPaint()), (Rgba{0, 0, 222, 255}));

    pzArrowStyle none(nullptr, 1);
    // Location 0 asks for no head at all.
    auto noHeads = makeRecordCall(pzFunction::kArrowStyle, {Empty{}, Empty{}, Empty{}, Numbers{0}});
    none.assign(noHeads.get());
    const pzSymbolArray* left = none.getArrow()->getSymbols();
    // Either form counts as headless: no array at all, or an array whose two slots are both null.
    const bool headless =
        left == nullptr || (left->getNthSymbol(0) == nullptr && left->getNthSymbol(1) == nullptr);
    EXPECT_TRUE(headless);
    // Visibility does not depend on the heads, so an arrow without any still counts as visible.
    EXPECT_TRUE(none.isVisible());
}

TEST(ShadowStyle, DefaultAndScriptOffsets) {
    pzShadowStyle plain(nullptr, 1);
    EXPECT_FLOAT_EQ(plain.getXOffset(), 3.0f);
    EXPECT_FLOAT_EQ(plain.getYOffset(), 3.0f);
    EXPECT_FLOAT_EQ(plain.getShadow()->getBlurRadius(), 0.0f);
    EXPECT_EQ(colorOf(plain.getShadow()->getPaint()), (Rgba{136, 136, 136, 255}));
    EXPECT_TRUE(plain.hasShadow());

    // The first argument holds the offsets: a single number serves both axes, so 5 gives 5 and 5,
    // and a third number is the blur radius. The second argument is the colour. A gradient of the
    // unknown kind 7 leaves the default grey.
    const struct {
        const char* name;
        std::vector<styletest::Arg> args;
        float x, y, blur;
        Rgba color;
    } cases[] = {
        {"one offset", {Numbers{5}}, 5, 5, 0, {136, 136, 136, 255}},
        {"offsets and blur", {Numbers{5, -2, 1}}, 5, -2, 1, {136, 136, 136, 255}},
        {"empty offsets", {Empty{}, Numbers{0, 0, 222}}, 3, 3, 0, {0, 0, 222, 255}},
        {"unknown gradient kind", {Empty{}, Numbers{7, 0, 0, 0, 0, 0}}, 3, 3, 0, {136, 136, 136, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of the default style, so no values carry over from
        // the case before.
        pzShadowStyle style(&plain);
        auto call = makeRecordCall(pzFunction::kShadowStyle, c.args);
        style.assign(call.get());
        ASSERT_FALSE(style.isError());
        EXPECT_FLOAT_EQ(style.getXOffset(), c.x);
        EXPECT_FLOAT_EQ(style.getYOffset(), c.y);
        EXPECT_FLOAT_EQ(style.getShadow()->getBlurRadius(), c.blur);
        EXPECT_EQ(colorOf(style.getShadow()->getPaint()), c.color);
    }
}

TEST(ArrowAndShadowStyle, CopiesKeepTheirSourceIndices) {
    pzShadowStyle shadow(nullptr, 4);
    shadow.setItemIndices({2});
    const pzShadowStyle shadowCopy(&shadow);
    EXPECT_EQ(shadowCopy.getSeriesIndex(), 4);
    EXPECT_EQ(shadowCopy.getItemIndices(), (std::vector<std::int32_t>{2}));
    pzArrowStyle arrow(nullptr, 6);
    arrow.setItemIndices({1, 8});
    const pzArrowStyle arrowCopy(&arrow);
    EXPECT_EQ(arrowCopy.getSeriesIndex(), 6);
    EXPECT_EQ(arrowCopy.getItemIndices(), (std::vector<std::int32_t>{1, 8}));
    // The arrow object is duplicated as well, so the two records do not share one.
    EXPECT_NE(arrowCopy.getArrow(), arrow.getArrow());
}

TEST(BarStyle, DefaultsScriptValuesAndCopies) {
    pzBarStyle style(nullptr, 1);
    // The arguments are start cap type and size, end cap type and size, then profile type, angle
    // and flag. The values are all different from the defaults, so the empty call below has
    // something to reset in each field.
    auto full = makeRecordCall(pzFunction::kBarStyle, {Numbers{5}, Numbers{30}, Numbers{9}, Numbers{70},
                                                       Numbers{4}, Numbers{45}, Numbers{1}});
    style.assign(full.get());
    EXPECT_EQ(style.getStartCapType(), pzBarStyle::kCapRound);
    EXPECT_FLOAT_EQ(style.getStartCapSizePercent(), 30.0f);
    EXPECT_EQ(style.getEndCapType(), pzBarStyle::kCapBeakDown);
    EXPECT_FLOAT_EQ(style.getEndCapSizePercent(), 70.0f);
    EXPECT_EQ(style.getProfileType(), pzBarStyle::kProfileDiamond);
    EXPECT_FLOAT_EQ(style.getProfileAngle(), 45.0f);
    EXPECT_EQ(style.getProfileFlag(), 1);

    // Every call overwrites all seven fields.
    auto empty = makeRecordCall(pzFunction::kBarStyle, {});
    // An empty argument means the default here, not the previous value: sizes return to 50
    // percent, caps to straight, and the profile to a rectangle at angle 0.
    style.assign(empty.get());
    EXPECT_EQ(style.getStartCapType(), pzBarStyle::kCapStraight);
    EXPECT_FLOAT_EQ(style.getStartCapSizePercent(), 50.0f);
    EXPECT_EQ(style.getEndCapType(), pzBarStyle::kCapStraight);
    EXPECT_FLOAT_EQ(style.getEndCapSizePercent(), 50.0f);
    EXPECT_EQ(style.getProfileType(), pzBarStyle::kProfileRect);
    EXPECT_FLOAT_EQ(style.getProfileAngle(), 0.0f);
    EXPECT_EQ(style.getProfileFlag(), 0);

    style.setProfileType(pzBarStyle::kProfileHexagon);
    // The index set here differs from the one given at construction, so the copy shows that it
    // follows the current value.
    style.setSeriesIndex(7);
    const pzBarStyle copy(&style);
    EXPECT_EQ(copy.getProfileType(), pzBarStyle::kProfileHexagon);
    EXPECT_EQ(copy.getSeriesIndex(), 7);
    EXPECT_EQ(copy.getUserSettings(), nullptr);
    // A null source puts the defaults back, so the hexagon profile becomes a rectangle again.
    style.set(nullptr);
    EXPECT_EQ(style.getProfileType(), pzBarStyle::kProfileRect);
}
