/*
 * Checks how a chart axis is put together: script calls set its options and optional parts, a
 * set-up call fits its scalings to the data range and the room in the plot, and line, marks, title
 * and layer follow from those. The tests keep to that order, since the line takes its ends from
 * the scaling's device positions and the marks stand on the line. A failed step leaves an error
 * with a code and a location inside the item, so tests look at isError before they use results.
 */
#include "chart/axes/pzAxisItem.h"

#include "chart/axes/pzAxisLabel.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzAxisTickMarkLabels.h"
#include "chart/axes/pzAxisTickMarks.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzLine2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "values/pzDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Data = Trelvin::pzDataConstants;
using Trelvin::pzAlignment;

constexpr double kPi = 3.141592653589793;

// Google Test builds a new fixture for each test, so nothing set here carries over to the next
// one. Items, calls and the layer manager are given the address of settings, which as a fixture
// member outlives the locals of a test body.
class AxisItemTest : public ::testing::Test {
protected:
    pzUserSettings settings;

    // A call as the manager hands it on: the axis number first, the offset past it.
    std::unique_ptr<pzAssign> axisCall(std::int32_t fn) {
        // The 0 stands in the place of the axis number and the offset of 1 skips it, so what a
        // test adds afterwards is read as the first, second and third option of the call.
        auto call = std::make_unique<pzAssign>(&settings, fn);
        call->addShort(0);
        call->setArgumentOffset(1);
        return call;
    }
    // The script's "scaling" call: a linear scaling with a fixed minimum and maybe a maximum.
    void fixLimits(pzAxisItem& item, double min, std::optional<double> max) {
        // Unlike axisCall this puts no axis number in front and sets no offset: the scaling type
        // is the first argument, followed by minimum, maximum and two shorts.
        pzAssign c(&settings, pzFunction::kScaling);
        c.addShort(pzAxisScaling::kLinear);
        c.addDouble(min);
        // A missing maximum still fills its place with a void argument; without it the two shorts
        // behind would move up by one position.
        max ? c.addDouble(*max) : c.addVoid();
        c.addShort(0);
        c.addShort(0);
        item.assign(&c);
        // A fatal assertion inside a helper leaves the helper, not the test, so a caller still has
        // to check the item after its next step.
        ASSERT_FALSE(item.isError());
    }
    // Looks for the error object first, so that an item without an error makes the comparison with
    // the expected location fail instead of dereferencing null.
    static std::wstring location(const pzAxisItem& item) {
        return item.getError() != nullptr ? item.getError()->getLocation() : L"";
    }
    // Both output arrays need room for two floats, x first and then y.
    static void points(const pzAxisItem& item, float* p1, float* p2) {
        item.getAxisLine()->getP1(p1);
        item.getAxisLine()->getP2(p2);
    }
};

// These are the values the later tests start from. The major marks exist from the beginning, while
// title, minor marks and the two directional scalings stay absent until something creates them, so
// their getters can give null.
TEST_F(AxisItemTest, AFreshItemHasItsLineMarksAndScalingAndNothingOptional) {
    pzAxisItem item(&settings);
    EXPECT_FALSE(item.isError());
    EXPECT_EQ(item.getAxisIndex(), pzAxisItem::kAllAxisIndices);
    EXPECT_EQ(item.getAxisLocation(), pzAxisItem::kBack);
    EXPECT_FALSE(item.getDoRelocateAxis());
    EXPECT_EQ(item.getMirrorConstant(), 0);
    EXPECT_EQ(item.getAngle(), 0.0f);
    EXPECT_EQ(item.getNumOfRadialMinorIntervals(), 1);
    EXPECT_TRUE(item.getDoRecalcBounds());
    EXPECT_NE(item.getAxisLine(), nullptr);
    EXPECT_TRUE(item.hasMajorTickMarks());
    EXPECT_EQ(item.getMajorTickMarks()->getOrder(), pzAxisScaling::kMajor);
    EXPECT_NE(item.getScaling(), nullptr);
    EXPECT_FALSE(item.hasAxisLabel());
    EXPECT_FALSE(item.hasMinorTickMarks());
    EXPECT_EQ(item.getHScaling(), nullptr);
    EXPECT_EQ(item.getVScaling(), nullptr);
    EXPECT_TRUE(item.hasAxisLine());   // the default line is drawn
}

TEST_F(AxisItemTest, AxisOptionsReadLocationRelocationAndMirrorWithTheirDefaults) {
    pzAxisItem item(&settings);
    auto full = axisCall(pzFunction::kAxisOptions);
    full->addShort(pzAxisItem::kFront);
    full->addShort(1);
    full->addShort(3);
    item.assign(full.get());
    EXPECT_EQ(item.getAxisLocation(), pzAxisItem::kFront);
    EXPECT_TRUE(item.getDoRelocateAxis());
    EXPECT_EQ(item.getMirrorConstant(), 3);
    // This call holds nothing but the axis number. Assigned to the item that was just changed, it
    // shows that missing options are reset to their defaults: front, relocated and 3 go back to
    // kBack, false and 0 instead of being kept.
    auto empty = axisCall(pzFunction::kAxisOptions);
    item.assign(empty.get());
    EXPECT_EQ(item.getAxisLocation(), pzAxisItem::kBack);
    EXPECT_FALSE(item.getDoRelocateAxis());
    EXPECT_EQ(item.getMirrorConstant(), 0);
}

TEST_F(AxisItemTest, TitleAndMinorMarksAreMadeOnTheirFirstCallAndReused) {
    pzAxisItem item(&settings);
    auto minor = axisCall(pzFunction::kAxisMinorTicks);
    minor->addFloat(4.0f);
    item.assign(minor.get());
    ASSERT_TRUE(item.hasMinorTickMarks());
    // The address is kept to compare after the second call: an equal pointer means that the
    // existing set was updated, not replaced by a new one.
    const pzAxisTickMarks* first = item.getMinorTickMarks();
    EXPECT_EQ(first->getOrder(), pzAxisScaling::kMinor);
    EXPECT_EQ(first->getLength(), 4.0f);
    item.assign(minor.get());
    EXPECT_EQ(item.getMinorTickMarks(), first);

    auto text = axisCall(pzFunction::kAxisLabelText);
    text->addString(L"Time");
    item.assign(text.get());
    ASSERT_TRUE(item.hasAxisLabel());
    EXPECT_EQ(item.getAxisLabel()->getNthInputString(0), L"Time");

    // Background options of the title change nothing on the axis.
    pzAxisItem plain(&settings);
    // The plain item has no title yet. Options for the background must neither create one nor
    // count as an error, in contrast to the label text above, which does create it.
    auto options = axisCall(pzFunction::kAxisLabelBackgroundOptions);
    options->addShort(1);
    plain.assign(options.get());
    EXPECT_FALSE(plain.hasAxisLabel());
    EXPECT_FALSE(plain.isError());
}

TEST_F(AxisItemTest, ACopyTakesOrDropsTheOptionalPartsOfItsSource) {
    pzAxisItem titled(&settings);
    titled.createAxisLabel();
    titled.createHScaling();
    titled.createVScaling();
    // Values that differ from those of a fresh item, so that a field left out of the copy shows up
    // below.
    titled.getHScaling()->setMinDC(12.0f);
    titled.setAngle(1.25f);
    titled.setAxisIndex(2);
    titled.setNumOfRadialMinorIntervals(4);

    pzAxisItem target(&settings);
    target.set(&titled);
    ASSERT_FALSE(target.isError());
    EXPECT_TRUE(target.hasAxisLabel());
    // Different addresses show that the target owns a title of its own, so that changing or
    // destroying one item leaves the title of the other alone.
    EXPECT_NE(target.getAxisLabel(), titled.getAxisLabel());
    ASSERT_NE(target.getHScaling(), nullptr);
    ASSERT_NE(target.getVScaling(), nullptr);
    EXPECT_EQ(target.getHScaling()->getMinDC(), 12.0f);
    EXPECT_EQ(target.getAngle(), 1.25f);
    EXPECT_EQ(target.getAxisIndex(), 2);
    EXPECT_EQ(target.getNumOfRadialMinorIntervals(), 4);

    // The target now owns parts that this source lacks. Copying has to remove them; left in place,
    // they would describe an axis that no longer exists.
    pzAxisItem bare(&settings);
    target.set(&bare);
    EXPECT_FALSE(target.hasAxisLabel());
    EXPECT_EQ(target.getHScaling(), nullptr);
    EXPECT_EQ(target.getVScaling(), nullptr);
}

// The item is asked, but the scaling is changed: the answer must come from the scaling at the time
// of the call, not from a flag stored in the item.
TEST_F(AxisItemTest, TheReverseFlagIsTheScalings) {
    pzAxisItem item(&settings);
    EXPECT_FALSE(item.getDoReverseScaling());
    item.getScaling()->swapScalingDirection();
    EXPECT_TRUE(item.getDoReverseScaling());
}

// Plot (10, 20, 110, 220): the X axis on the bottom edge, the Y axis on the left edge; the
// line runs from the device position of the scaling's minimum to that of its maximum.
TEST_F(AxisItemTest, TheCartesianAxisLineFollowsAxisSideAndDirection) {
    // The order is left, top, right, bottom, and device y grows downwards, so 220 is the bottom
    // edge.
    const float plot[4] = {10.0f, 20.0f, 110.0f, 220.0f};
    struct Case {
        std::int32_t axis;
        bool relocated, reversed;
        float x1, y1, x2, y2;
    };
    // Relocation picks the opposite edge and reversal swaps the two ends. For a Y axis the
    // unreversed line runs from the top, 20, down to 220, because the smaller device position
    // belongs to the minimum; the reversed one has its minimum at the bottom. Axis 3 gets a line
    // of no length at the origin.
    const Case cases[] = {
        {1, false, false, 10, 220, 110, 220}, {1, true, false, 10, 20, 110, 20},
        {1, false, true, 110, 220, 10, 220},  {2, false, true, 10, 220, 10, 20},
        {2, true, true, 110, 220, 110, 20},   {2, false, false, 10, 20, 10, 220},
        {3, false, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axis << " relocated " << c.relocated << " reversed " << c.reversed);
        pzAxisItem item(&settings);
        item.setAxisIndex(c.axis);
        item.setDoRelocateAxis(c.relocated);
        item.getScaling()->setDoReverseScaling(c.reversed);
        item.setUpCartesianAxisLine(plot);
        float p1[2], p2[2];
        points(item, p1, p2);
        EXPECT_EQ(p1[0], c.x1);
        EXPECT_EQ(p1[1], c.y1);
        EXPECT_EQ(p2[0], c.x2);
        EXPECT_EQ(p2[1], c.y2);
        // Moving the line makes earlier bounds useless, so the item must still ask for them to be
        // computed again.
        EXPECT_TRUE(item.getDoRecalcBounds());
    }
}

// An interval axis asks for one interval per category if the labels fit, and otherwise for as many
// as the length holds. At phi 0 a label takes 12 units, at a quarter turn 5 units per digit of the
// maximum. Number axes count 24 units per interval, so 480 gives 20; a length of 23 gives 0, which
// is raised to 1. Date-time axes agree at 2400 / 24 = 100, but 480 yields 25 rather than 20. An
// undefined type gets no intervals.
TEST_F(AxisItemTest, TheRoomAlongTheAxisBoundsItsIntervals) {
    struct Case {
        std::int16_t type;
        float phi;
        double min, max;
        float length;
        std::int32_t expected;
    };
    const float flat = static_cast<float>(kPi / 2);
    const Case cases[] = {
        {Data::kInterval, 0.0f, 1, 10, 100, 8},      // 10 x 12 = 120 does not fit: 100 / 12
        {Data::kInterval, 0.0f, 1, 10, 200, 10},
        {Data::kInterval, flat, 1, 120, 1000, 66},   // three digits of five units: 1000 / 3 / 5
        {Data::kInterval, flat, 1, 9, 100, 9},       // 9 x 1 x 5 fits
        {Data::kInterval, 0.0f, 1, 500, 5, 1},
        {Data::kNumber, 0.0f, 0, 1, 23, 1},
        {Data::kNumber, 0.0f, 0, 1, 480, 20},
        {Data::kDateTime, 0.0f, 0, 1, 480, 25},
        {Data::kDateTime, 0.0f, 0, 1, 2400, 100},
        {Data::kUndefined, 0.0f, 0, 1, 480, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " phi " << c.phi << " length " << c.length);
        pzAxisItem item(&settings);
        item.setAxisType(c.type);
        item.setAngle(c.phi);
        EXPECT_EQ(item.calculateMaxNumOfIntervals(c.min, c.max, c.length), c.expected);
    }
}

TEST_F(AxisItemTest, LessThanOneDeviceUnitOfRoomIsAScalingError) {
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        pzAxisItem item(&settings);
        item.setAxisType(Data::kNumber);
        // The side under test is 0.5 units long and the other one 90, so the error can come from
        // the tested direction alone.
        const float plot[4] = {10.0f, 10.0f, horizontal ? 10.5f : 100.0f, horizontal ? 100.0f : 10.5f};
        if (horizontal)
            item.setUpHScaling(plot, 0, 10, false, false, false, false, 0);
        else
            item.setUpVScaling(plot, 0, 10, false, false, false, false, 0);
        ASSERT_TRUE(item.isError());
        EXPECT_EQ(item.getError()->getErrorCode(), pzError::kScalingError);
        // The location names the method and the number of the check inside it, which tells this
        // failure apart from the others of the same error code.
        EXPECT_EQ(location(item), horizontal ? L"pzAxisItem/setUpHScaling/1" : L"pzAxisItem/setUpVScaling/1");
    }
}

TEST_F(AxisItemTest, AHistogramCategoryAxisTakesOneIntervalPerCategoryWhateverTheRoom) {
    pzAxisItem item(&settings);
    item.setAxisIndex(1);
    item.setAxisType(Data::kInterval);
    const float plot[4] = {0.0f, 0.0f, 40.0f, 40.0f};   // room for 3 by the upright rule
    // Categories 1 to 12 call for 12 intervals, although 40 / 12 leaves room for 3. Fitting them
    // to the room would merge categories that each need their own bar.
    item.setUpHScaling(plot, 1, 12, true, false, false, false, 12);
    ASSERT_FALSE(item.isError());
    EXPECT_EQ(item.getScaling()->getMaxNumOfMajorIntervals(), 12);
    EXPECT_TRUE(item.getScaling()->getUseIntegersOnly());
}

TEST_F(AxisItemTest, ANumberAxisMapsItsDataOntoThePlot) {
    pzAxisItem item(&settings);
    item.setAxisIndex(1);
    item.setAxisType(Data::kNumber);
    const float plot[4] = {50.0f, 0.0f, 250.0f, 100.0f};
    // The data range 3 to 97 is widened to the round limits 0 and 100. The plot is 200 units wide
    // and starts at 50, so the value 25 lands at 50 + 200 * 0.25 = 100.
    item.setUpHScaling(plot, 3, 97, false, false, false, false, 0);
    ASSERT_FALSE(item.isError());
    const pzAxisScaling& s = *item.getScaling();
    EXPECT_EQ(s.getMinUC(), 0.0);
    EXPECT_EQ(s.getMaxUC(), 100.0);
    EXPECT_NEAR(s.mapValue(25.0), 100.0, 1e-4);
}

TEST_F(AxisItemTest, TheRoomOfTickMarksAndTitleBesideTheLine) {
    struct Case {
        std::int16_t location;
        float width, length, label, gap, offset;
        float in, out;
    };
    // The first result is the room inside the line, the second the room outside; a side without
    // marks or labels still needs half the line width. For kIn with offset 20, s = 2 + 5 - 20 =
    // -13: the labels begin 13 units outside, and the marks keep their 5 units inside. Centred
    // marks have their labels centred on the line too, so a label of 10 moved by 1 takes 5 - 1 = 4
    // inside and 5 + 1 = 6 outside. The unknown location 7 leaves half the width, 1.5, on both
    // sides.
    const Case cases[] = {
        {pzAxisTickMarks::kOut, 1, 5, 0, 0, 0, 0.5f, 5},
        {pzAxisTickMarks::kOut, 1, 5, 10, 2, 1, 0.5f, 18},       // s = 5 + 2 + 1
        {pzAxisTickMarks::kIn, 1, 5, 10, 2, 1, 16, 0.5f},        // s = 2 + 5 - 1
        {pzAxisTickMarks::kIn, 1, 5, 10, 2, 20, 5, 13},          // labels pushed across the line
        {pzAxisTickMarks::kCenter, 1, 6, 10, 2, 1, 4, 6},
        {7, 3, 6, 10, 2, 1, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << " offset " << c.offset);
        float area[2];
        pzAxisItem::calcTickMarkArea(area, c.width, c.location, c.length, c.label, c.gap, c.offset);
        EXPECT_FLOAT_EQ(area[0], c.in);
        EXPECT_FLOAT_EQ(area[1], c.out);
    }
    struct TitleCase {
        std::int16_t side;
        float size, gap, offset;
        float in, out;
    };
    // Sides 3 and 1 add gap and title size to the room already taken outside or inside. Side 2
    // centres the title on the line: 12 / 2 = 6, moved by 1, needs 5 inside and 7 outside, and the
    // larger of this and the marks' room counts. Side 0 clears both values.
    const TitleCase titles[] = {
        {3, 12, 4, 0, 2, 5 + 4 + 12},   // outside beyond the marks
        {1, 12, 4, 0, 2 + 4 + 12, 5},
        {2, 12, 4, 1, 5, 7},
        {0, 12, 4, 1, 0, 0},
    };
    for (const TitleCase& c : titles) {
        SCOPED_TRACE(testing::Message() << "side " << c.side);
        // The array is input and output at once: it brings in the room of the marks and takes back
        // the total. It is therefore filled again for each case.
        float area[2] = {2.0f, 5.0f};
        pzAxisItem::calcAxisLabelArea(area, c.side, c.size, c.gap, c.offset);
        EXPECT_FLOAT_EQ(area[0], c.in);
        EXPECT_FLOAT_EQ(area[1], c.out);
    }
}

TEST_F(AxisItemTest, ACartesianAxisSetsUpItsMarksAndDropsAMinorSetItNoLongerHas) {
    pzBaseChartParameters parameters;
    const float plot[4] = {0.0f, 0.0f, 240.0f, 100.0f};
    pzAxisItem item(&settings);
    item.setAxisIndex(1);
    item.setAxisType(Data::kNumber);
    // The minor set is made by hand before the scaling is known, so that the tick mark set-up has
    // something to keep or to drop.
    item.createMinorTickMarks();
    // The order of the next three calls matters: the scaling fixes the device positions, the line
    // is drawn between them, and the marks are spread along that line.
    item.setUpHScaling(plot, 0, 100, false, false, false, false, 0);
    item.setUpCartesianAxisLine(plot);
    item.setUpCartesianTickMarks(&parameters, nullptr);
    ASSERT_FALSE(item.isError());
    // 0..100 in 240 units allows ten intervals: marks every 10 along the bottom edge.
    ASSERT_TRUE(item.hasMajorTickMarks());
    const std::int32_t n = item.getScaling()->getNumOfMajorValues();
    EXPECT_EQ(item.getMajorTickMarks()->getNumOfTickMarks(), n);
    float p[2];
    item.getMajorTickMarkDC(1, p);
    EXPECT_NEAR(p[0], item.getScaling()->mapValue(item.getScaling()->getMajorValueUC(1)), 1e-3);
    EXPECT_EQ(p[1], 100.0f);   // on the bottom edge
    // Whether the set survives depends on the scaling, so the test compares the two answers and
    // does not presume which one the scaling gives.
    EXPECT_EQ(item.hasMinorTickMarks(), item.getScaling()->hasMinorScaling());
    if (!item.getScaling()->hasMinorScaling()) {
        // Here p still holds the position of major mark 1. Reading 0 afterwards shows that the
        // call writes its output even when there is no minor set, so callers do not go on with a
        // stale point.
        item.getMinorTickMarkDC(0, p);
        EXPECT_EQ(p[0], 0.0f);
    }
}

// A day axis labels its days between the marks only on charts that draw bars over time.
TEST_F(AxisItemTest, DayLabelsStandBetweenMarksOnlyOnBarLikeCharts) {
    struct Case {
        std::int16_t chartID;
        bool between;
    };
    for (const Case c : {Case{8, false}, Case{10, true}, Case{18, true}}) {
        SCOPED_TRACE(c.chartID);
        pzBaseChartParameters parameters;
        parameters.setChartID(c.chartID);
        pzAxisItem item(&settings);
        item.setAxisIndex(1);
        item.setAxisType(Data::kDateTime);
        // The length of 480 units leaves room for a step of one day over this range of a few days,
        // which the check of the scaling base below relies on.
        const float plot[4] = {0.0f, 0.0f, 480.0f, 100.0f};
        pzDateTime from(0.0);
        from.setDate(2009, 5, 1);
        pzDateTime to(0.0);
        to.setDate(2009, 5, 10);
        // The third flag is the one set for date-time axes in the horizontal and vertical set-up;
        // the last argument repeats the chart ID given to the parameters.
        item.setUpHScaling(plot, from.getValue(), to.getValue(), false, false, true, false, c.chartID);
        ASSERT_FALSE(item.isError());
        // The shift under test belongs to day steps. If the scaling chose another base, the
        // comparison below would say nothing about day labels, so the test stops here.
        ASSERT_EQ(item.getScaling()->getMajorScalingBase(), pzAxisScaling::kDay);
        item.setUpCartesianAxisLine(plot);
        item.setUpCartesianTickMarks(&parameters, nullptr);
        ASSERT_FALSE(item.isError());
        EXPECT_EQ(item.getMajorTickMarks()->getTickMarkLabels()->getDoShiftLabels(), c.between);
    }
}

// A polar axis without a fixed minimum starts at the centre; with a fixed range 20..100 it
// starts a fifth of the radius out, in both directions.
TEST_F(AxisItemTest, APolarScalingStartsAtTheRadiusOfItsFixedMinimum) {
    const float centre[2] = {200.0f, 150.0f};
    const float radii[2] = {100.0f, 50.0f};
    {
        pzAxisItem item(&settings);
        item.setAxisType(Data::kNumber);
        // With no fixed limits the value 0 lies at the centre and 100 at the full radius: upwards
        // that is 150 - 50 = 100 in device units.
        item.setUpPolarScaling(centre, radii, 0, 100, false, false, 14);
        ASSERT_FALSE(item.isError());
        EXPECT_NEAR(item.getHScaling()->mapValue(0.0), 200.0, 1e-3);
        EXPECT_NEAR(item.getVScaling()->mapValue(0.0), 150.0, 1e-3);
        EXPECT_NEAR(item.getVScaling()->mapValue(100.0), 100.0, 1e-3);
        // The item's general scaling follows the horizontal one, so code that reads getScaling on
        // a polar axis gets horizontal device positions.
        EXPECT_EQ(item.getScaling()->getMinDC(), item.getHScaling()->getMinDC());
        item.setUpPolarAxisLine(0.0f);
        float p1[2], p2[2];
        points(item, p1, p2);
        EXPECT_NEAR(p1[0], 200.0f, 1e-3);
        EXPECT_NEAR(p1[1], 150.0f, 1e-3);
        EXPECT_NEAR(p2[0], 200.0f, 1e-3);
        EXPECT_NEAR(p2[1], 100.0f, 1e-3);   // straight up at angle 0
    }
    pzAxisItem item(&settings);
    item.setAxisType(Data::kNumber);
    fixLimits(item, 20.0, 100.0);
    // The fixed limits win over the data range 30 to 90. The axis starts at the share 20 / 100 of
    // the radius: 200 + 100 * 0.2 = 220 across and 150 - 50 * 0.2 = 140 upwards.
    item.setUpPolarScaling(centre, radii, 30, 90, false, false, 14);
    ASSERT_FALSE(item.isError());
    EXPECT_NEAR(item.getHScaling()->getMinDC(), 220.0f, 1e-3);
    // Upwards means smaller device y, so on the vertical scaling the start of the axis is the
    // largest device position, not the smallest.
    EXPECT_NEAR(item.getVScaling()->getMaxDC(), 140.0f, 1e-3);
    EXPECT_NEAR(item.getHScaling()->mapValue(20.0), 220.0, 1e-3);
    EXPECT_NEAR(item.getHScaling()->mapValue(100.0), 300.0, 1e-3);
}

TEST_F(AxisItemTest, APolarScalingNeedsRoomAndAPositiveMaximum) {
    const float centre[2] = {0.0f, 0.0f};
    {
        // One radius below a single device unit is enough for the error, even though the other one
        // has plenty of room.
        const float radii[2] = {100.0f, 0.5f};
        pzAxisItem item(&settings);
        item.setAxisType(Data::kNumber);
        item.setUpPolarScaling(centre, radii, 0, 10, false, false, 14);
        EXPECT_EQ(location(item), L"pzAxisItem/setUpPolarScaling/1");
    }
    const float radii[2] = {100.0f, 100.0f};
    pzAxisItem item(&settings);
    item.setAxisType(Data::kNumber);
    // Only the minimum is fixed, so the maximum comes from the data, which ends at -5. The
    // starting radius is the share of the minimum in the maximum, which has no meaning for a
    // maximum that is not positive.
    fixLimits(item, -10.0, std::nullopt);
    item.setUpSpiderScaling(centre, radii, -10, -5, false, false, 16);
    EXPECT_EQ(location(item), L"pzAxisItem/setUpSpiderScaling/2");
    EXPECT_EQ(item.getError()->getErrorCode(), pzError::kScalingError);
}

// A spoke's room is the distance from the centre to the oval in its direction, which caps
// its intervals at 24 device units each.
TEST_F(AxisItemTest, ASpiderSpokeHasTheRoomOfTheOvalInItsDirection) {
    const float centre[2] = {0.0f, 0.0f};
    const float radii[2] = {100.0f, 50.0f};
    struct Case {
        float phi;
        std::int32_t intervals;
    };
    // At a quarter turn the spoke points sideways and has 100 units: 100 / 24 gives 4 intervals.
    // At angle 0 it points up and has 50: 50 / 24 gives 2.
    for (const Case c : {Case{static_cast<float>(kPi / 2), 4}, Case{0.0f, 2}}) {
        SCOPED_TRACE(c.phi);
        pzAxisItem item(&settings);
        item.setAxisType(Data::kNumber);
        item.setAngle(c.phi);
        item.setUpSpiderScaling(centre, radii, 1, 10, false, false, 16);
        ASSERT_FALSE(item.isError());
        EXPECT_EQ(item.getHScaling()->getMaxNumOfMajorIntervals(), c.intervals);
        // Guards the next line, which reads the value at index 0.
        ASSERT_GT(item.getHScaling()->getNumOfMajorValues(), 0);
        EXPECT_GT(item.getHScaling()->getMajorValueUC(0), 0.0);   // spokes never reach zero
    }
}

TEST_F(AxisItemTest, APolarValueGrowsClockwiseFromStraightUp) {
    const float centre[2] = {200.0f, 150.0f};
    const float radii[2] = {100.0f, 100.0f};
    pzAxisItem item(&settings);
    item.setAxisType(Data::kNumber);
    item.setUpPolarScaling(centre, radii, 0, 100, false, false, 14);
    ASSERT_FALSE(item.isError());
    struct Case {
        double angle;
        float x, y;
    };
    // The value 50 of 0 to 100 lies 50 units from the centre. The point is centre x plus 50 times
    // the sine and centre y minus 50 times the cosine, so a quarter turn gives (250, 150) and half
    // a turn (200, 200).
    for (const Case c : {Case{0.0, 200, 100}, Case{kPi / 2, 250, 150}, Case{kPi, 200, 200},
                         Case{3 * kPi / 2, 150, 150}}) {
        SCOPED_TRACE(c.angle);
        float p[2];
        item.mapPolarValue(50.0, c.angle, p);
        EXPECT_NEAR(p[0], c.x, 1e-3);
        EXPECT_NEAR(p[1], c.y, 1e-3);
    }
    item.setAngle(static_cast<float>(kPi / 2));
    float p[2];
    // Without an angle argument the item's own angle is used, here a quarter turn, so the full
    // radius of 100 leads to (300, 150).
    item.mapPolarValue(100.0, p);
    EXPECT_NEAR(p[0], 300.0f, 1e-3);
    EXPECT_NEAR(p[1], 150.0f, 1e-3);
}

TEST_F(AxisItemTest, TheLayerHoldsWhatIsDrawnAndAnAxisNotDrawnHasNeitherLayerNorBounds) {
    const float plot[4] = {10.0f, 20.0f, 110.0f, 220.0f};
    pzBaseChartDepthInfo flat;
    for (const std::int16_t where : {pzAxisItem::kBack, pzAxisItem::kNone}) {
        SCOPED_TRACE(where);
        pzAxisItem item(&settings);
        item.setAxisIndex(1);
        item.setAxisLocation(where);
        item.setDepthInfo(&flat);
        item.setUpCartesianAxisLine(plot);
        pzLayerManager layers(&settings);
        item.setUpLayer(&layers);
        ASSERT_FALSE(item.isError());
        float b[4];
        item.getBounds(b);
        if (where == pzAxisItem::kNone) {
            EXPECT_EQ(layers.getNumOfLayers(), 0);
            // A left edge beyond the right edge marks empty bounds. Such a box adds nothing when
            // it is joined with others by minimum and maximum.
            EXPECT_GT(b[0], b[2]);
            continue;
        }
        ASSERT_EQ(layers.getNumOfLayers(), 1);
        EXPECT_EQ(layers.getTypeID(0), pzLayer::kAxis);
        // The layer's subtype carries the axis number, which tells the layers of several axes
        // apart.
        EXPECT_EQ(layers.getSubTypeID(0), 1);
        EXPECT_LE(b[0], 10.0f);
        EXPECT_GE(b[2], 110.0f);
        // The line has a thickness, so its bounds reach to both sides of it; their middle must lie
        // on the bottom edge of the plot.
        EXPECT_NEAR((b[1] + b[3]) / 2, 220.0f, 1.0f);
    }
}

TEST_F(AxisItemTest, ADeepAxisDrawsFrontAndBackEdgesAndAZAxisNoLine) {
    pzBaseChartDepthInfo deep;
    deep.setDepth(10.0f, 6.0f);
    // Confirms that the depth took effect; without it the shape counts below would be those of a
    // flat chart.
    ASSERT_TRUE(deep.hasDepth());
    const float plot[4] = {10.0f, 20.0f, 110.0f, 220.0f};
    const float clip[4] = {0.0f, 0.0f, 500.0f, 500.0f};
    for (const std::int32_t axis : {1, 3}) {
        SCOPED_TRACE(axis);
        pzAxisItem item(&settings);
        item.setAxisIndex(axis);
        item.setDepthInfo(&deep);
        item.setUpCartesianAxisLine(plot);
        pzLayer layer(pzLayer::kAxis, axis, clip);
        item.addAxisLineToLayer(layer);
        // With depth the X axis adds four shapes to the layer, while the Z axis adds none,
        // although its line was set up in the same way.
        EXPECT_EQ(layer.getNumOfShapes(), axis == 1 ? 4 : 0);
    }
}

} // namespace

namespace {

// Limits far beyond any year the calendar holds cannot be stepped in calendar units.
TEST_F(AxisItemTest, DateTimeLimitsOutsideTheCalendarAreAScalingError) {
    const float plot[4] = {0.0f, 0.0f, 400.0f, 300.0f};
    const float centre[2] = {200.0f, 150.0f};
    const float radii[2] = {100.0f, 100.0f};
    struct Case {
        double min, max;
        int road;   // 0 horizontal, 1 vertical, 2 polar
        const wchar_t* location;
    };
    // One limit of each pair can be stepped in calendar units and the other cannot, so a bad
    // minimum and a bad maximum are both tried. The check is number 2 in the horizontal and
    // vertical set-up and number 3 in the polar one, where other checks come first.
    const Case cases[] = {
        {2451545.0, 1e300, 0, L"pzAxisItem/setUpHScaling/2"},
        {-1e12, 2451545.0, 1, L"pzAxisItem/setUpVScaling/2"},
        {2451545.0, 1e15, 2, L"pzAxisItem/setUpPolarScaling/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        pzAxisItem item(&settings);
        item.setAxisType(Data::kDateTime);
        if (c.road == 0)
            item.setUpHScaling(plot, c.min, c.max, false, false, true, false, 6);
        else if (c.road == 1)
            item.setUpVScaling(plot, c.min, c.max, false, false, true, false, 6);
        else
            item.setUpPolarScaling(centre, radii, c.min, c.max, true, false, 14);
        ASSERT_TRUE(item.isError());
        EXPECT_EQ(item.getError()->getErrorCode(), pzError::kScalingError);
        EXPECT_EQ(location(item), c.location);
    }
    // The same limits on a number axis are plain numbers.
    pzAxisItem numbers(&settings);
    // The limit 1e15 that failed on a date-time axis must pass here, which shows that the check
    // depends on the axis type and not on size alone.
    numbers.setAxisType(Data::kNumber);
    numbers.setUpHScaling(plot, 0.0, 1e15, false, false, false, false, 6);
    EXPECT_FALSE(numbers.isError());
}

} // namespace

namespace {

// The room beside an x axis: centred marks of the default length, then a title below them
// taking its stored gap and its height; a y axis measures the title's width instead.
TEST_F(AxisItemTest, TheRoomBesideAnAxisAddsTheTitleToTheMarks) {
    for (const std::int32_t axis : {1, 2, 3}) {
        SCOPED_TRACE(axis);
        pzAxisItem item(&settings);
        item.setAxisIndex(axis);
        // Starts from -1, a value that is no room at all, so an entry the call fails to write is
        // noticed.
        float area[2] = {-1.0f, -1.0f};
        item.setUpTickMarkArea(area);
        const float half = axis == 3 ? 0.0f : pzAxisTickMarks::kDefaultMajorLength / 2.0f;
        EXPECT_FLOAT_EQ(area[0], half);
        EXPECT_FLOAT_EQ(area[1], half);
        item.createAxisLabel();
        item.getAxisLabel()->setLocation(axis == 1 ? pzAlignment::kBottomCenter : pzAlignment::kCenterLeft);
        // The title has to be measured before its width and height are read and before its room is
        // added.
        item.getAxisLabel()->setUpDimension();
        const float size = axis == 1 ? item.getAxisLabel()->getHeight() : item.getAxisLabel()->getWidth();
        // The array still holds the room of the marks, to which the title is added. The stored gap
        // of 25 enters as it stands here, not as a share of the title's height.
        item.setUpAxisLabelArea(area);
        if (axis == 1) {   // bottom row: outside, beyond the marks
            EXPECT_FLOAT_EQ(area[0], half);
            EXPECT_FLOAT_EQ(area[1], 25.0f + half + size);
        } else if (axis == 2) {   // left column: inside by the y axis's reckoning
            EXPECT_FLOAT_EQ(area[0], size + 25.0f + half);
            EXPECT_FLOAT_EQ(area[1], half);
        } else {
            EXPECT_FLOAT_EQ(area[0], 0.0f);   // no title rule for a z axis
        }
    }
}

} // namespace
