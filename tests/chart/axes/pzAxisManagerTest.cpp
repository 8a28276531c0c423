/*
 * Exercises the axis manager from script call to device position. Calls passed to assign fill
 * input items; the set-up calls turn these into chart axes, give them scalings, lines, tick marks
 * and titles, and the tests then read positions, bounds, texts or errors back. The fixture's two
 * layout helpers run those set-ups in the order in which they build on each other, and tests that
 * need other arguments repeat the sequence by hand. Script calls have to be assigned before the
 * axes are set up, because that step uses the input items up.
 */
#include "chart/axes/pzAxisManager.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzBackgroundManager.h"

#include "chart/axes/pzAxisItem.h"
#include "chart/axes/pzAxisLabel.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzAxisTickMarks.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "support/pzTestTools.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Data = Trelvin::pzDataConstants;

constexpr double kPi = 3.141592653589793;
constexpr float kBig = 3.40282347e+38f;

// Managers receive the addresses of settings and depth. As fixture members these outlive a manager
// declared in a test body, so keep them here rather than moving them into a narrower scope.
class AxisManagerTest : public ::testing::Test {
protected:
    pzUserSettings settings;
    pzBaseChartDepthInfo depth;
    pzBaseChartParameters parameters;
    // Left, top, right, bottom in device coordinates, with y growing downward: 240 wide and 200
    // high.
    const float plot[4] = {40.0f, 20.0f, 280.0f, 220.0f};

    // A script call of the axis group: the axis number (none: all axes), then the arguments.
    std::unique_ptr<pzAssign> call(std::int32_t fn, std::optional<std::int16_t> axis) {
        auto c = std::make_unique<pzAssign>(&settings, fn);
        // The void argument keeps the first place filled when no axis is named, so the arguments a
        // test adds next stay at the same positions in both cases.
        axis ? c->addShort(*axis) : c->addVoid();
        return c;
    }
    // Sends the location as the only argument after the axis number; a test that needs further
    // options has to build the call itself.
    void options(pzAxisManager& m, std::optional<std::int16_t> axis, std::int16_t location) {
        auto c = call(pzFunction::kAxisOptions, axis);
        c->addShort(location);
        m.assign(c.get());
    }
    // A whole cartesian layout pass of a line chart over x 0..100 and y -5..5.
    void layOutCartesian(pzAxisManager& m) {
        m.setUpCartesianAxes(2);
        m.setDepthInfo(&depth);
        // Each list holds one entry per axis, x first: the minima, the maxima, the data types and
        // then two sets of flags.
        m.setUpCartesianScalings(plot, {0.0, -5.0}, {100.0, 5.0}, {Data::kNumber, Data::kNumber}, {0, 0}, {0, 0},
                                 false, 8);
        m.setUpCartesianAxisLines(plot);
        m.setUpCartesianTickMarks(&parameters);
        m.setUpCartesianAxisLabels(plot);
    }
    // A polar layout pass over a square plot: centre (200, 150), radius 100.
    void layOutPolar(pzAxisManager& m, std::int32_t spokes, float start, float arc) {
        m.setUpPolarAxes(spokes);
        m.setDepthInfo(&depth);
        const float square[4] = {100.0f, 50.0f, 300.0f, 250.0f};
        // One entry per list serves any number of spokes here, because the spokes of a polar chart
        // share one scaling; the spider set-up needs an entry for each spoke.
        m.setUpPolarScalings(square, start, arc, 0.0f, {0.0}, {100.0}, {Data::kNumber}, {0}, {0}, 14);
        m.setUpPolarAxisLines();
        m.setUpPolarTickMarks({Data::kNumber});
        m.setUpPolarAxisLabels();
    }
};

TEST_F(AxisManagerTest, ANewManagerHoldsOnlyTheItemForAllAxes) {
    pzAxisManager m(&settings);
    EXPECT_FALSE(m.isError());
    EXPECT_EQ(m.getNumOfInputAxes(), 1);
    EXPECT_EQ(m.getInputAxis(0)->getAxisIndex(), pzAxisItem::kAllAxisIndices);
    EXPECT_EQ(m.getNumOfAxes(), 0);
    EXPECT_EQ(m.getCoordinateSystem(), Data::kCartesian);
    EXPECT_EQ(m.getStartAngle(), 0.0f);
    EXPECT_EQ(m.getArcAngle(), 360.0f);
    EXPECT_EQ(m.getInnerRadiusPercent(), 0.0f);
    // No axes: no axis, no scaling, no bounds.
    EXPECT_EQ(m.getAxis(0), nullptr);
    EXPECT_EQ(m.getXAxis(), nullptr);
    EXPECT_EQ(m.getYScaling(), nullptr);
    // Without a scaling a value maps to 0.0, so a caller can't tell this case from a real position
    // by the result alone.
    EXPECT_EQ(m.mapXValue(3.0), 0.0);
    float b[4];
    m.getBounds(b);
    // Empty bounds are inverted, with the minima at the largest float and the maxima at its
    // negative. Any real rectangle merged in by minimum and maximum therefore replaces them
    // completely.
    EXPECT_EQ(std::vector<float>(b, b + 4), (std::vector<float>{kBig, kBig, -kBig, -kBig}));
}

TEST_F(AxisManagerTest, CallsReachTheirInputItemsAndANewAxisStartsFromTheAllAxesItem) {
    pzAxisManager m(&settings);
    options(m, std::nullopt, pzAxisItem::kFront);          // all axes
    EXPECT_EQ(m.getInputAxis(0)->getAxisLocation(), pzAxisItem::kFront);
    // Naming axis 3 for the first time adds an item for it, which takes the count from 1 to 2.
    options(m, 3, pzAxisItem::kNone);                       // axis 3 alone
    ASSERT_EQ(m.getNumOfInputAxes(), 2);
    ASSERT_TRUE(m.hasInputAxis(3));
    EXPECT_EQ(m.getInputAxis(3)->getAxisLocation(), pzAxisItem::kNone);
    // The call for axis 3 must not write back into the item for all axes, which still says front.
    EXPECT_EQ(m.getInputAxis(0)->getAxisLocation(), pzAxisItem::kFront);
    // The new item inherited what all axes had been told before it was named.
    auto minor = call(pzFunction::kAxisMinorTicks, std::nullopt);
    minor->addFloat(2.0f);
    m.assign(minor.get());
    auto relocate = call(pzFunction::kAxisOptions, 3);
    relocate->addShort(pzAxisItem::kBack);
    // The second option argument switches relocation on. It is sent for axis 3 alone, so the item
    // for all axes has to keep it off.
    relocate->addShort(1);
    m.assign(relocate.get());
    EXPECT_TRUE(m.getInputAxis(3)->getDoRelocateAxis());
    EXPECT_FALSE(m.getInputAxis(0)->getDoRelocateAxis());
    // A later call for all axes reaches item 3 as well, each item reading the same arguments.
    for (const std::int32_t axis : {0, 3}) {
        // ASSERT rather than EXPECT, since the next line dereferences the tick marks.
        ASSERT_TRUE(m.getInputAxis(axis)->hasMinorTickMarks());
        EXPECT_EQ(m.getInputAxis(axis)->getMinorTickMarks()->getLength(), 2.0f);
    }
    // An axis the script never named answers the item for all axes.
    EXPECT_EQ(m.getInputAxis(5), m.getInputAxis(0));
}

TEST_F(AxisManagerTest, ScalingAxisNumbersAreSortedWithoutRepeats) {
    pzAxisManager m(&settings);
    m.createAxes(6);
    struct Case {
        std::vector<std::int32_t> in, out;
    };
    // A lone -1 expands to the numbers of all six axes, and a lone 0 gives an empty list. Anything
    // else is sorted and loses its repeats, so {3, 1, 3} becomes {1, 3}. Numbers aren't checked
    // against the axis count, as 7 stays with six axes, and -1 beside another number isn't
    // expanded but simply sorts first.
    const Case cases[] = {
        {{-1}, {1, 2, 3, 4, 5, 6}}, {{0}, {}}, {{3, 1, 3}, {1, 3}}, {{7}, {7}}, {{}, {}}, {{5, -1}, {-1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.size() << " numbers");
        m.setScalingAxisIndices(c.in);
        EXPECT_EQ(m.getScalingAxisIndices(), c.out);
    }
}

TEST_F(AxisManagerTest, PositionsWrapAroundTheAxesAndTooFewAxesAnswerNone) {
    pzAxisManager m(&settings);
    m.createAxes(6);
    // Positions are taken modulo the number of axes: with six axes, 6 gives position 0 and 7 gives
    // position 1.
    EXPECT_EQ(m.getAxis(6), m.getAxis(0));
    EXPECT_EQ(m.getAxis(7), m.getAxis(1));
    // Positions count from 0 and axis numbers from 1, so position 2 holds axis 3.
    EXPECT_EQ(m.getAxis(2)->getAxisIndex(), 3);
    // Creating axes again replaces the six earlier ones instead of adding to them.
    m.createAxes(1);
    EXPECT_NE(m.getXAxis(), nullptr);
    // The y axis is an exception to the wrapping: 1 modulo 1 would lead back to the x axis, but a
    // lone axis has to answer null here.
    EXPECT_EQ(m.getYAxis(), nullptr);
    EXPECT_FALSE(m.hasXYPlane());
    EXPECT_FALSE(m.isYAxisError());
    // With one axis the cartesian set-ups leave everything as it is.
    m.setUpCartesianScalings(plot, {0.0}, {1.0}, {Data::kNumber}, {0}, {0}, false, 8);
    m.setUpCartesianAxisLabels(plot);
    EXPECT_FALSE(m.isError());
}

TEST_F(AxisManagerTest, ACopyKeepsNoAxesAndNoInputItems) {
    pzAxisManager m(&settings);
    // Gives the source an input item, axes and scaling numbers, so that the empty copy below shows
    // they were left behind and not merely absent from the start.
    options(m, 2, pzAxisItem::kFront);
    m.setUpCartesianAxes(2);
    m.setScalingAxisIndices({1});
    pzAxisManager copy(&m);
    EXPECT_EQ(copy.getNumOfAxes(), 0);
    EXPECT_EQ(copy.getNumOfInputAxes(), 0);
    EXPECT_TRUE(copy.getScalingAxisIndices().empty());
    EXPECT_EQ(copy.getDepthInfo(), nullptr);
    // Although the copy counts no input items, asking for one still answers an item and not null.
    EXPECT_NE(copy.getInputAxis(1), nullptr);
}

TEST_F(AxisManagerTest, TheCartesianAxesAreCopiesOfTheirInputItemsWithTheYScalingTurned) {
    pzAxisManager m(&settings);
    options(m, std::nullopt, pzAxisItem::kFront);
    options(m, 2, pzAxisItem::kNone);
    m.setUpCartesianAxes(2);
    ASSERT_FALSE(m.isError());
    ASSERT_EQ(m.getNumOfAxes(), 2);
    EXPECT_EQ(m.getXAxis()->getAxisIndex(), 1);
    EXPECT_EQ(m.getYAxis()->getAxisIndex(), 2);
    EXPECT_EQ(m.getXAxis()->getAxisLocation(), pzAxisItem::kFront);
    EXPECT_EQ(m.getYAxis()->getAxisLocation(), pzAxisItem::kNone);
    // The axes are copies, and the input items are gone once they have been made. Whatever a test
    // wants to read from an input item must be read before this set-up.
    EXPECT_EQ(m.getNumOfInputAxes(), 0);
    EXPECT_FALSE(m.getXAxis()->getDoReverseScaling());
    // Device y grows downward while the values of a y axis grow upward, so its scaling is reversed
    // even though the script asked for nothing.
    EXPECT_TRUE(m.getYAxis()->getDoReverseScaling());
}

TEST_F(AxisManagerTest, AYAxisTheScriptReversesEndsUnreversed) {
    pzAxisManager m(&settings);
    auto scaling = call(pzFunction::kScalingOptions, 2);
    scaling->addShort(1);   // reverse
    m.assign(scaling.get());
    // Read before the axes are set up, because the input item no longer exists afterwards.
    const bool scriptReversed = m.getInputAxis(2)->getDoReverseScaling();
    m.setUpCartesianAxes(2);
    // The set-up flips the flag and doesn't just set it: an input of true must come out as false.
    // Forcing true for the y axis would lose the script's own reversal.
    EXPECT_EQ(m.getYAxis()->getDoReverseScaling(), !scriptReversed);
}

TEST_F(AxisManagerTest, ACartesianPassMapsTheDataOntoThePlotAndBoundsCoverTheAxes) {
    pzAxisManager m(&settings);
    layOutCartesian(m);
    ASSERT_FALSE(m.isError());
    // Angles are in radians, clockwise from straight up. The x axis points right at a quarter turn
    // and the y axis points up at 0.
    EXPECT_FLOAT_EQ(m.getXAxis()->getAngle(), static_cast<float>(kPi / 2));
    EXPECT_EQ(m.getYAxis()->getAngle(), 0.0f);
    // x 0..100 over 40..280; y -5..5 from the bottom (220) up to the top (20).
    EXPECT_NEAR(m.mapXValue(25.0), 100.0, 1e-3);
    EXPECT_NEAR(m.mapYValue(-5.0), 220.0, 1e-3);
    EXPECT_NEAR(m.mapYValue(5.0), 20.0, 1e-3);
    std::vector<float> out(3);
    m.mapYValues({-5.0, 0.0, 5.0}, out);
    // 0 is the middle of -5..5 and falls halfway between 220 and 20.
    EXPECT_NEAR(out[1], 120.0f, 1e-3);
    float p1[2], p2[2];
    m.getAxisStartPointDC(1, p1);
    m.getAxisEndPointDC(1, p2);
    EXPECT_EQ(p1[1], 220.0f);   // the y axis runs upward from the scaling's minimum
    EXPECT_EQ(p2[1], 20.0f);
    EXPECT_GT(m.getNumOfMajorTickMarks(0), 1);
    // The marks stand at both ends of the intervals, so there is one mark more than there are
    // intervals.
    EXPECT_EQ(m.getNumOfMajorIntervals(0), m.getNumOfMajorTickMarks(0) - 1);
    float tick[2];
    m.getMajorTickMarkDC(1, 0, tick);
    EXPECT_EQ(tick[0], 40.0f);   // on the y axis's line, at the scaling's first value
    EXPECT_NEAR(tick[1], m.mapYValue(m.getYScaling()->getMajorValueUC(0)), 1e-3);
    float b[4];
    m.getBounds(b);
    // Marks and labels may reach beyond the axis lines, so the bounds are only required to cover
    // the plot, not to equal it.
    EXPECT_LE(b[0], 40.0f);
    EXPECT_LE(b[1], 20.0f);
    EXPECT_GE(b[2], 280.0f);
    EXPECT_GE(b[3], 220.0f);
    EXPECT_TRUE(m.hasXYPlane());
}

TEST_F(AxisManagerTest, TitlesOfACartesianChartSitOutsideTheirMarks) {
    pzAxisManager m(&settings);
    auto text = call(pzFunction::kAxisLabelText, std::nullopt);
    // The placeholder |i0| is replaced by the axis number on a cartesian chart; a polar chart puts
    // an angle there.
    text->addString(L"Axis |i0|");
    m.assign(text.get());
    layOutCartesian(m);
    ASSERT_FALSE(m.isError());
    EXPECT_EQ(m.getAxisLabel(0)->getLabel()->getText()->getOutputString(), L"Axis 1");
    EXPECT_EQ(m.getAxisLabel(1)->getLabel()->getText()->getOutputString(), L"Axis 2");
    float title[4], marks[4];
    m.getAxisLabel(0)->getBounds(title);
    m.getMajorTickMarks(0)->getBounds(marks);
    // A greater y is further down, so the title's top edge is compared with the bottom edge of the
    // marks.
    EXPECT_GT(title[1], marks[3]);          // below the x axis's marks and labels
    m.getAxisLabel(1)->getBounds(title);
    m.getMajorTickMarks(1)->getBounds(marks);
    EXPECT_LT(title[2], marks[0]);          // left of the y axis's marks and labels
}

TEST_F(AxisManagerTest, AnErrorOnTheXAxisLeavesTheYAxisUntouched) {
    pzAxisManager m(&settings);
    m.setUpCartesianAxes(2);
    // Only 0.5 wide but 200 high, so the x axis is the one that has no room for a scaling while
    // the y axis would have enough.
    const float thin[4] = {40.0f, 20.0f, 40.5f, 220.0f};
    m.setUpCartesianScalings(thin, {0.0, 0.0}, {1.0, 1.0}, {Data::kNumber, Data::kNumber}, {0, 0}, {0, 0}, false, 8);
    ASSERT_TRUE(m.isError());
    EXPECT_EQ(m.getError()->getErrorCode(), pzError::kScalingError);
    // The location is compared as a whole string, so renaming the method named in it or
    // renumbering its errors breaks this test.
    EXPECT_EQ(m.getError()->getLocation(), L"pzAxisItem/setUpHScaling/1");
    // The x axis is scaled first and its error ends the set-up. Type 0 and the missing major
    // scaling show that the y axis was not reached.
    EXPECT_EQ(m.getYAxis()->getAxisType(), 0);
    EXPECT_FALSE(m.getYScaling()->hasMajorScaling());
}

TEST_F(AxisManagerTest, AHistogramLabelsItsCategoryAxisByClassesAndItsValueAxisByNumbers) {
    pzAxisManager m(&settings);
    m.setUpCartesianAxes(2);
    m.setDepthInfo(&depth);
    const std::vector<std::int16_t> types = {Data::kInterval, Data::kNumber};
    m.setUpHistogramScalings(plot, {1.0, 0.0}, {4.0, 30.0}, types, {0, 0}, {0, 0}, 12);
    ASSERT_FALSE(m.isError());
    // The category limits 1 and 4 stand for the classes 1, 2, 3 and 4. Each class takes an
    // interval of its own, so the maximum is 4 and not the difference 4 - 1 = 3.
    EXPECT_EQ(m.getXScaling()->getMaxNumOfMajorIntervals(), 4);
    m.setUpCartesianAxisLines(plot);
    m.setUpHistogramTickMarks(&parameters, types, {0.0, 10.0, 20.0, 30.0}, {0, 1, 2, 3}, false, true, false);
    ASSERT_FALSE(m.isError());
    EXPECT_EQ(m.getXAxis()->getAxisType(), Data::kInterval);
    EXPECT_TRUE(m.hasMajorTickMarks(0));
    EXPECT_TRUE(m.hasMajorTickMarks(1));
    EXPECT_GT(m.getNumOfMajorTickMarks(1), 1);
}

TEST_F(AxisManagerTest, AFrontAxisLiesAboveTheSeriesAndBelowTheirLabels) {
    const float clip[4] = {0.0f, 0.0f, 400.0f, 400.0f};
    for (const bool withLabels : {false, true}) {
        SCOPED_TRACE(withLabels);
        pzAxisManager m(&settings);
        options(m, 1, pzAxisItem::kFront);
        layOutCartesian(m);
        pzLayerManager layers(&settings);
        m.setUpLayer(&layers);
        ASSERT_FALSE(m.isError());
        // Each axis gets a layer of its own, numbered in the order of adding: x is 0 and y is 1.
        // The series added below becomes 2 and its labels 3.
        ASSERT_EQ(layers.getNumOfLayers(), 2);   // x, then y
        pzLayer series(pzLayer::kSeriesFills, 0, clip);
        pzLine2DOLD line(&settings);
        series.addLine(line);
        layers.addLayer(series);
        if (withLabels) {
            pzLayer labels(pzLayer::kSeriesLabels, 0, clip);
            labels.addLine(line);
            layers.addLayer(labels);
        }
        // Reordering comes after the last layer has been added, since it places the front axis
        // relative to the series and label layers already present.
        m.reorderLayers(&layers);
        // Layer numbers from first to last drawn. The y axis stays at the back, then come the
        // series fills, then the front x axis, and the series labels go on top when there are any.
        const std::vector<std::int32_t> expected =
            withLabels ? std::vector<std::int32_t>{1, 2, 0, 3} : std::vector<std::int32_t>{1, 2, 0};
        EXPECT_EQ(layers.getDrawingIndices(), expected);
    }
}

TEST_F(AxisManagerTest, SpokesSpreadOverTheArc) {
    // The start and arc are in degrees, the expected angles in radians.
    struct Case {
        float start, arc;
        std::int32_t n;
        std::vector<double> angles;
        bool wedge, clockwise;
    };
    // A full circle is divided by the number of spokes, so the last doesn't land on the first: 360
    // / 4 = 90. A wedge is divided by one less, which puts spokes on both edges: 180 / 2 = 90. An
    // arc of 359.9999 still counts as full, but 359.9 is a wedge with its second spoke at 359.9.
    // Angles are reduced below a full turn, so 90 + 270 becomes 0, and a negative arc runs
    // counterclockwise.
    const Case cases[] = {
        {90, 360, 4, {kPi / 2, kPi, 3 * kPi / 2, 0}, false, true},
        {0, 180, 3, {0, kPi / 2, kPi}, true, true},
        {0, -360, 4, {0, 3 * kPi / 2, kPi, kPi / 2}, false, false},
        {0, 359.9999f, 2, {0, kPi}, false, true},
        {0, 359.9f, 2, {0, 359.9 * kPi / 180}, true, true},
        {30, 360, 1, {kPi / 6}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " over " << c.arc << ", " << c.n << " spokes");
        pzAxisManager m(&settings);
        m.createAxes(c.n);
        const float square[4] = {0.0f, 0.0f, 200.0f, 200.0f};
        // The oval parameters carry the start and arc from which the next call spreads the spokes,
        // so the two can't change places.
        m.setUpOvalParameters(square, c.start, c.arc, 0.0f);
        m.setUpAxisAngles();
        EXPECT_EQ(m.isWedge(), c.wedge);
        EXPECT_EQ(m.goClockwise(), c.clockwise);
        for (std::int32_t k = 0; k < c.n; ++k) {
            EXPECT_NEAR(m.getAxisAngle(k), c.angles[static_cast<std::size_t>(k)], 2e-6);
            EXPECT_EQ(m.getAxisAngle(k, k), 0.0f);
            // The angle from the last spoke on to the first has to be wrapped as well; a plain
            // difference would be negative there. With one spoke it is the angle to itself.
            const float between = m.getAxisAngle(k, (k + 1) % c.n);
            EXPECT_GE(between, 0.0f);
            EXPECT_LT(between, static_cast<float>(2 * kPi));
        }
        float centre[2], radii[2];
        m.getCenterPointDC(centre);
        m.getOvalRadiusDC(radii);
        EXPECT_EQ(centre[0], 100.0f);
        EXPECT_EQ(radii[1], 100.0f);
        EXPECT_EQ(m.getOvalWidthDC(), 100.0f);
    }
}

TEST_F(AxisManagerTest, OnlyTheSpokesNamedForScalingKeepTheirTickMarks) {
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named);
        pzAxisManager m(&settings);
        m.setUpPolarAxes(4);
        // Scaling numbers count from 1, so 2 selects the spoke at position 1. With an empty list
        // no spoke keeps its tick lines.
        m.setScalingAxisIndices(named ? std::vector<std::int32_t>{2} : std::vector<std::int32_t>{});
        m.setDepthInfo(&depth);
        const float square[4] = {100.0f, 50.0f, 300.0f, 250.0f};
        m.setUpPolarScalings(square, 0, 360, 0, {0.0}, {100.0}, {Data::kNumber}, {0}, {0}, 14);
        m.setUpPolarAxisLines();
        m.setUpPolarTickMarks({Data::kNumber});
        ASSERT_FALSE(m.isError());
        for (std::int32_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const bool keeps = named && k == 1;
            // The tick marks object itself exists for all four spokes; a spoke not selected only
            // lacks the lines in it.
            EXPECT_EQ(m.getMajorTickMarks(k)->getTickLines() != nullptr, keeps);
        }
        EXPECT_EQ(m.getCoordinateSystem(), Data::kPolar);
        EXPECT_EQ(m.getNumOfRadialMinorIntervals(3), 1);   // no script axis 2
    }
}

TEST_F(AxisManagerTest, EverySpokeMapsLikeTheFirstAndItsFramesAreSymmetric) {
    pzAxisManager m(&settings);
    layOutPolar(m, 4, 0.0f, 360.0f);
    ASSERT_FALSE(m.isError());
    float centre[2];
    m.getCenterPointDC(centre);
    EXPECT_EQ(centre[0], 200.0f);
    EXPECT_EQ(centre[1], 150.0f);
    EXPECT_FALSE(m.isDoughnut());
    // Spoke k points at k quarter turns; 100 lies on the oval.
    const float ends[4][2] = {{200, 50}, {300, 150}, {200, 250}, {100, 150}};
    for (std::int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        float p[2];
        m.mapPolarValue(k, 100.0, p);
        EXPECT_NEAR(p[0], ends[k][0], 1e-3);
        EXPECT_NEAR(p[1], ends[k][1], 1e-3);
        m.getAxisEndPointDC(k, p);
        EXPECT_NEAR(p[0], ends[k][0], 1e-3);
        EXPECT_NEAR(p[1], ends[k][1], 1e-3);
        // The spokes share the same scaling limits, so a value has the same distance from the
        // centre on whichever spoke it is mapped.
        EXPECT_EQ(m.getScaling(k)->getMinUC(), m.getScaling(0)->getMinUC());
    }
    float p[2];
    // This overload takes a value and an angle instead of a spoke: 50 of 100 is half the radius,
    // and a quarter turn points right, which gives 200 + 50 = 250.
    m.mapPolarValue(50.0, kPi / 2, p);
    EXPECT_NEAR(p[0], 250.0f, 1e-3);
    // Takes x and y offsets in data units with y upward: -50 moves left to 200 - 50 = 150, and 50
    // moves up to 150 - 50 = 100.
    m.mapCartesianToPolarValue(-50.0, 50.0, p);
    EXPECT_NEAR(p[0], 150.0f, 1e-3);
    EXPECT_NEAR(p[1], 100.0f, 1e-3);
    for (std::int32_t i = 0; i < m.getHScaling(0)->getNumOfMajorValues(); ++i) {
        float r[4];
        // Each frame encloses the circle of one major value, so whatever its size its middle has
        // to be the centre of the oval.
        m.getMajorTickMarkFrameDC(i, r);
        EXPECT_NEAR((r[0] + r[2]) / 2, 200.0f, 1e-3);
        EXPECT_NEAR((r[1] + r[3]) / 2, 150.0f, 1e-3);
    }
    float mid = m.getAxisMidAngle(3, 0);
    // Going on from spoke 3 at 270 degrees, the middle of the 90 degrees to spoke 0 is 315.
    // Averaging 270 and 0 would give 135, which is on the opposite side.
    EXPECT_NEAR(mid, 3 * kPi / 2 + kPi / 4, 1e-5);   // not reduced below 2 pi
}

TEST_F(AxisManagerTest, PolarTitlesShowTheirSpokesAngleAndStringsAreHandedOutInTurn) {
    pzAxisManager m(&settings);
    auto text = call(pzFunction::kAxisLabelText, std::nullopt);
    text->addString(L"A |i0|");
    text->addString(L"B |i0|");
    m.assign(text.get());
    layOutPolar(m, 4, 90.0f, 360.0f);
    ASSERT_FALSE(m.isError());
    // Two strings serve four spokes alternately. The placeholder shows the angle counted from the
    // first spoke, so that spoke reads 0 although the chart starts at 90 degrees.
    const wchar_t* expected[4] = {L"A 0", L"B 90", L"A 180", L"B 270"};
    for (std::int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.getAxisLabel(k)->getLabel()->getText()->getOutputString(), expected[k]);
        // Once the strings have been handed out, the labels no longer hold the input list.
        EXPECT_TRUE(m.getAxisLabel(k)->getInputStrings().empty());
    }
}

// Shifted radar titles stand halfway to the next spoke; a wedge's last spoke has none, and
// a polygonal grid pulls them in to the middle of the polygon's edge.
TEST_F(AxisManagerTest, ShiftedRadarTitlesStandBetweenTheSpokes) {
    struct Case {
        float arc;
        std::int16_t grid;
        bool lastTitled;
    };
    for (const Case c : {Case{360, 3, true}, Case{360, 2, true}, Case{180, 3, false}}) {
        SCOPED_TRACE(testing::Message() << c.arc << " grid " << c.grid);
        pzAxisManager m(&settings);
        auto text = call(pzFunction::kAxisLabelText, std::nullopt);
        text->addString(L"x");
        m.assign(text.get());
        m.setUpPolarAxes(5);
        m.setDepthInfo(&depth);
        const float square[4] = {100.0f, 50.0f, 300.0f, 250.0f};
        m.setUpRadarScalings(square, 0, c.arc, 0, {0.0}, {100.0}, {Data::kNumber}, {0}, {0}, 15);
        m.setUpPolarAxisLines();
        m.setUpRadarTickMarks({Data::kNumber});
        m.setUpRadarAxisLabels(true, c.grid);
        ASSERT_FALSE(m.isError());
        // Over 360 degrees the fifth spoke is followed by the first and gets a title. In a wedge
        // of 180 degrees it stands on the edge with no next spoke, so its label is null and the
        // loop below must stop at 4.
        EXPECT_EQ(m.getAxisLabel(4) != nullptr, c.lastTitled);
        const std::int32_t titled = c.lastTitled ? 5 : 4;
        for (std::int32_t k = 0; k < titled; ++k) {
            SCOPED_TRACE(k);
            float b[4];
            m.getAxisLabel(k)->getBounds(b);
            const double mx = (b[0] + b[2]) / 2 - 200.0;
            const double my = (b[1] + b[3]) / 2 - 150.0;
            // Swapping the arguments and negating y measures the direction clockwise from straight
            // up, as the manager's angles are. The usual order would start at the right.
            double direction = std::atan2(mx, -my);
            if (direction < 0)
                direction += 2 * kPi;
            // For the fifth spoke k + 1 is 5, one past the last position, and has to be taken as
            // the first spoke.
            const double expected = m.getAxisMidAngle(k, k + 1);
            // The remainder folds the difference into -pi..pi, so directions just either side of a
            // full turn count as close.
            EXPECT_NEAR(std::remainder(direction - expected, 2 * kPi), 0.0, 0.2);
            const double distance = std::hypot(mx, my);
            // The middle of a polygon's edge is nearer to the centre than its corners by the
            // cosine of half the spoke angle. With five spokes that is 101 * cos(36 degrees),
            // about 81.7, and the added 12 gives a limit of about 93.7, still inside the 101 that
            // the other grid's titles must exceed.
            if (c.grid == 2)
                EXPECT_LT(distance, 101.0 * std::cos(0.5 * m.getAxisAngle(k, k + 1)) + 12.0);
            else
                EXPECT_GT(distance, 101.0);
        }
    }
}

} // namespace

namespace {

// Whatever limits, counts, units, kinds and room a script and a layout give, a layout pass
// ends either with axes whose scalings have values that map to finite positions, or with an
// error, never with a crash or a hang.
TEST_F(AxisManagerTest, RandomAxisCallsAndRoomsEndInValuesOrAnError) {
    // With a fixed seed the same library draws the same rounds in each run, so the round number in
    // a failure message leads back to its input. Adding or removing a draw changes everything
    // drawn after it.
    std::mt19937 random(20261213);
    const auto pick = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const double limits[] = {0.0, 1.0, -1.0, 1e-12, 1e300, -1e300, 2451545.0, 0.5, 100.0, -37.5};
    const std::int16_t types[] = {Data::kInterval, Data::kNumber, Data::kDateTime, Data::kUndefined};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        pzAxisManager m(&settings);
        for (int calls = below(3); calls > 0; --calls) {
            auto c = call(pzFunction::kScaling, static_cast<std::int16_t>(below(4)));
            c->addShort(static_cast<std::int16_t>(below(8)));
            // A void argument leaves the limit out of the call; otherwise it is drawn from the
            // list, with no check that the lower one is below the upper.
            below(2) ? c->addDouble(limits[below(10)]) : c->addVoid();
            below(2) ? c->addDouble(limits[below(10)]) : c->addVoid();
            // Both counts range from -10 to 29, so negative and zero counts occur too.
            c->addShort(static_cast<std::int16_t>(below(40) - 10));
            c->addShort(static_cast<std::int16_t>(below(40) - 10));
            m.assign(c.get());
        }
        const float left = static_cast<float>(pick(-50, 500));
        const float top = static_cast<float>(pick(-50, 500));
        // The width and height may be as low as -5, which puts the right edge left of the left one
        // or the bottom above the top.
        const float rect[4] = {left, top, left + static_cast<float>(pick(-5, 800)),
                               top + static_cast<float>(pick(-5, 800))};
        const std::vector<double> lo = {limits[below(10)], limits[below(10)]};
        std::vector<double> hi = {limits[below(10)], limits[below(10)]};
        const std::vector<std::int16_t> kinds = {types[below(4)], types[below(4)]};
        const std::vector<std::int16_t> flags = {static_cast<std::int16_t>(below(2)),
                                                 static_cast<std::int16_t>(below(2))};
        const bool polar = below(3) == 0;
        if (polar) {
            m.setUpPolarAxes(1 + below(8));
            m.setDepthInfo(&depth);
            // The arc may exceed a full turn in either direction. The limits have two entries
            // whatever the number of spokes.
            m.setUpPolarScalings(rect, static_cast<float>(pick(-360, 360)), static_cast<float>(pick(-400, 400)), 0.0f,
                                 lo, hi, kinds, flags, flags, 14);
            // The later steps build on the scalings, so a round stops at its first failing stage
            // and goes straight to the check of the error.
            if (!m.isError()) {
                m.setUpPolarAxisLines();
                m.setUpPolarTickMarks(kinds);
            }
            if (!m.isError())
                m.setUpPolarAxisLabels();
        } else {
            m.setUpCartesianAxes(2);
            m.setDepthInfo(&depth);
            m.setUpCartesianScalings(rect, lo, hi, kinds, flags, flags, below(2) == 0, 8);
            if (!m.isError()) {
                m.setUpCartesianAxisLines(rect);
                m.setUpCartesianTickMarks(&parameters);
            }
            if (!m.isError())
                m.setUpCartesianAxisLabels(rect);
        }
        if (m.isError()) {
            EXPECT_NE(m.getError()->getErrorCode(), pzError::kNoError);
            continue;
        }
        float b[4];
        m.getBounds(b);
        const pzAxisScaling* s = m.getScaling(0);
        // An axis that ends without major values is accepted too; there is nothing to map in that
        // case.
        if (s == nullptr || !s->hasMajorScaling())
            continue;
        for (const double v : s->getMajorValueUC())
            EXPECT_TRUE(std::isfinite(s->mapValue(v))) << v;
    }
}

} // namespace

namespace {

// Every spoke of a polar chart carries what the script said for axis 1; the script's axis 2
// gives only the number of radial minor intervals.
TEST_F(AxisManagerTest, PolarSpokesCopyAxisOneAndCountTheRadialMinorsOfAxisTwo) {
    pzAxisManager m(&settings);
    options(m, 1, pzAxisItem::kFront);
    // A setting for axis 3 that must have no effect: the third spoke has to follow axis 1 like the
    // others.
    options(m, 3, pzAxisItem::kNone);
    auto scaling = call(pzFunction::kScaling, 2);
    scaling->addShort(pzAxisScaling::kLinear);
    // The two voids leave both limits out. The last argument, 4, is the number of minor intervals
    // read back for each spoke below.
    scaling->addVoid();
    scaling->addVoid();
    scaling->addShort(0);
    scaling->addShort(4);
    m.assign(scaling.get());
    m.setUpPolarAxes(5);
    ASSERT_FALSE(m.isError());
    EXPECT_EQ(m.getNumOfInputAxes(), 0);
    for (std::int32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.getAxis(k)->getAxisIndex(), k + 1);
        EXPECT_EQ(m.getAxis(k)->getAxisLocation(), pzAxisItem::kFront);
        EXPECT_EQ(m.getNumOfRadialMinorIntervals(k), 4);
    }
}

// Spider spokes each keep their own script settings, data type and limits.
TEST_F(AxisManagerTest, SpiderSpokesAreScaledEachByItsOwnLimits) {
    pzAxisManager m(&settings);
    options(m, 2, pzAxisItem::kNone);
    m.setUpSpiderAxes(3);
    ASSERT_FALSE(m.isError());
    EXPECT_EQ(m.getCoordinateSystem(), Data::kPolar);
    EXPECT_EQ(m.getAxis(1)->getAxisLocation(), pzAxisItem::kNone);
    // The script never named axis 3, so this spoke has the default location. The setting for axis
    // 2 must not spread to it.
    EXPECT_EQ(m.getAxis(2)->getAxisLocation(), pzAxisItem::kBack);
    m.setDepthInfo(&depth);
    const float square[4] = {100.0f, 50.0f, 300.0f, 250.0f};
    const std::vector<std::int16_t> types(3, Data::kNumber);
    // The upper limits differ widely on purpose: a scaling shared by the spokes would have to
    // reach 1000 and would fail the check that the first spoke's maximum is at most 20.
    m.setUpSpiderScalings(square, 0.0f, 360.0f, 0.0f, {0.0, 0.0, 0.0}, {10.0, 1000.0, 900.0}, types, {0, 0, 0},
                          {0, 0, 0}, 16);
    m.setUpPolarAxisLines();
    m.setUpSpiderTickMarks(types);
    m.setUpSpiderAxisLabels();
    ASSERT_FALSE(m.isError());
    EXPECT_LE(m.getMaxUC(0), 20.0);
    EXPECT_GE(m.getMaxUC(1), 1000.0);
    EXPECT_GE(m.getMaxUC(2), 900.0);
    // Each spoke's maximum lies on the oval in its own direction.
    for (std::int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        float end[2];
        // The number of intervals is also the index of the last major value, because n intervals
        // have n + 1 values counted from 0.
        m.mapPolarValue(k, m.getHScaling(k)->getMajorValueUC(m.getHScaling(k)->getNumOfMajorIntervals()), end);
        EXPECT_NEAR(std::hypot(end[0] - 200.0f, end[1] - 150.0f), 100.0f, 0.01f);
        EXPECT_TRUE(m.hasMajorTickMarks(k));
    }
}

} // namespace

namespace {

// The debug dump of a laid-out chart's axes names every axis with its parts, in the log's
// own file, and writes nothing while debugging is off.
TEST_F(AxisManagerTest, TheDebugDumpListsTheAxesAndTheirParts) {
    const std::filesystem::path folder = pztest::scratchDir("axisdump");
    // The log file is looked for under this folder, so the variable has to be set before anything
    // is dumped.
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
    pzAxisManager m(&settings);
    auto text = call(pzFunction::kAxisLabelText, std::nullopt);
    text->addString(L"T");
    m.assign(text.get());
    layOutCartesian(m);
    ASSERT_FALSE(m.isError());
    pzLogFile::initDebugging(false);
    m.dump(3, L"chart");
    pzBackgroundManager walls(&settings);
    walls.dump(2, L"chart");
    // With debugging off the dumps must not even create an empty file, so the test is for
    // existence and not for size.
    EXPECT_FALSE(std::filesystem::exists(folder / pzLogFile::kFileName));
    pzLogFile::initDebugging(true);
    m.dump(3, L"chart");
    walls.dump(2, L"chart");
    // Debugging and the environment variable belong to the whole process, so both are reset here
    // to keep them from affecting tests that run later.
    pzLogFile::initDebugging(false);
    unsetenv("XDG_STATE_HOME");
    std::ifstream in(folder / pzLogFile::kFileName);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // These are matched character for character, including the double space before axisIndex. No
    // input axes remain because the layout used them up, and the six backgrounds come from the
    // separate background manager's dump.
    for (const char* expected : {"long numOfAxes: 2", "long numOfInputAxes: 0", "float arcAngle:", "long  axisIndex:",
                                 "short axisLocation:", "short location:", "long numOfBackgrounds: 6",
                                 "short planeIndex:"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(log.find(expected), std::string::npos);
    }
}

} // namespace
