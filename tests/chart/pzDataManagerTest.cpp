/*
 * Checks what the data manager derives from raw series: item counts, interval values, angles,
 * stacks, shares and frequencies. Most tests read ChartData calls into a DataChart, run its whole
 * set-up and ask the manager for results. The frequency tests call the set-up steps one by one,
 * because the counting has to come after setUpChartSeries. Values are addressed by series,
 * dimension and item, where dimension 0 is the interval or class value and dimension 1 the number
 * or count.
 */
#include "pzChartTestData.h"

#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using pzcharttest::DataChart;

TEST(DataManager, ChartSeriesFromScriptCalls) {
    DataChart chart;
    ASSERT_EQ(chart.read(L"ChartData(1 2 3;4 5 6 7 8;1 1 1 1 1)"), L"");
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    ASSERT_EQ(chart.setUp(p), L"");
    pzDataManager& m = *chart.manager;
    EXPECT_EQ(m.getNumOfChartSeries(), 3);
    EXPECT_EQ(m.getMinNumOfItems(), 3);
    EXPECT_EQ(m.getMaxNumOfItems(), 5);
    EXPECT_EQ(m.getShortestSeries(), 0);
    // The second and third series both have five items; the first of them is the answer.
    EXPECT_EQ(m.getLongestSeries(), 1);
    EXPECT_DOUBLE_EQ(m.getValue(1, 0, 3), 4.0);   // interval values 1, 2, 3, ...
    // The second series adds up to 4 + 5 + 6 + 7 + 8.
    EXPECT_DOUBLE_EQ(m.getSum(1, 1), 30.0);
    EXPECT_DOUBLE_EQ(m.getMinDifference(1), 0.0 + 1.0);
    // Indexes outside the data give an empty list, 0 or false instead of an error.
    EXPECT_EQ(m.getCategories(-1, 0).size(), 0u);
    double point[2] = {0, 0};
    EXPECT_EQ(m.getPoint(7, 0, point), 0);
    EXPECT_FALSE(m.isValidPoint(-1, 0));
    EXPECT_EQ(chart.read(L"ChartData(9 9)"), L"");   // after set-up data calls change nothing
    EXPECT_EQ(m.getNumOfItems(0), 3);
}

TEST(DataManager, IntervalsAndAngles) {
    struct Case { bool shift, onePerInterval; std::int32_t series; std::vector<double> first, last; };
    // Shifting moves each interval value back by a half, so 1 becomes 0.5. With one series per
    // interval the position follows the series and not the item: all items of the first lie at 0.5
    // and those of the third at 2.5.
    const Case cases[] = {
        {false, false, 1, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {true, false, 1, {0.5, 1.5, 2.5, 3.5}, {0.5, 1.5, 2.5, 3.5}},
        {true, true, 3, {0.5, 0.5, 0.5, 0.5}, {2.5, 2.5, 2.5, 2.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shift << c.onePerInterval);
        DataChart chart;
        chart.read(c.series == 1 ? L"ChartData(5 6 7 8)" : L"ChartData(5 6 7 8;1 2 3 4;4 3 2 1)");
        pzBaseChartParameters p;
        pzcharttest::makeLineChart(p);
        p.setDoShiftIntervalValues(c.shift);
        p.setDoShowOneSeriesPerInterval(c.onePerInterval);
        ASSERT_EQ(chart.setUp(p), L"");
        for (std::int32_t i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(chart.manager->getValue(0, 0, i), c.first[static_cast<std::size_t>(i)]);
            // With a single series this is the series already checked above.
            EXPECT_DOUBLE_EQ(chart.manager->getValue(c.series - 1, 0, i), c.last[static_cast<std::size_t>(i)]);
        }
    }
    DataChart polar;
    polar.read(L"ChartData(1 2 3)");
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    p.setCoordinateSystem(Trelvin::pzDataConstants::kPolar);
    p.setStartAngle(90);
    p.setArcAngle(180);
    ASSERT_EQ(polar.setUp(p), L"");
    const double pi = 3.141592653589793;
    // The first and last items sit on the two ends of the arc: 180 degrees over two gaps is 90
    // each, so the items lie at 90, 180 and 270 degrees, given in radians.
    const double expected[] = {pi / 2, pi, 3 * pi / 2};
    for (std::int32_t i = 0; i < 3; ++i)
        EXPECT_NEAR(polar.manager->getValue(0, 0, i), expected[i], 1e-6);
}

TEST(DataManager, Stacks) {
    DataChart chart;
    chart.read(L"ChartData(5 3;-2 -2;3 0)");
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    p.setIsStacked(true);
    ASSERT_EQ(chart.setUp(p), L"");
    pzDataManager& m = *chart.manager;
    // The series before the first has the value 0, the base line on which the first one stands.
    EXPECT_DOUBLE_EQ(m.getStackedValue(-1, 0), 0.0);
    // Positive and negative values stack apart: 5, then -2 on its own side, then 5 + 3 = 8.
    const double split[] = {5, -2, 8};
    for (std::int32_t s = 0; s < 3; ++s)
        EXPECT_DOUBLE_EQ(m.getStackedValue(s, 0), split[s]);
    // The positive sums are 8 for the first item and 3 for the second; the maximum takes the
    // larger and the total adds both. The negative sums are -2 and -2.
    EXPECT_DOUBLE_EQ(m.getMaxPositiveStackedSum(), 8.0);
    EXPECT_DOUBLE_EQ(m.getPositiveStackedSumTotal(), 8.0 + 3.0);
    EXPECT_DOUBLE_EQ(m.getMaxNegativeStackedSum(), -2.0);
    EXPECT_DOUBLE_EQ(m.getNegativeStackedSumTotal(), -4.0);
    EXPECT_DOUBLE_EQ(m.getStackedValue(0, 9), 0.0);

    DataChart proportional;
    proportional.read(L"ChartData(5;-2;3)");
    p.setIsProportional(true);
    ASSERT_EQ(proportional.setUp(p), L"");
    // The running values 5, -2 and 8 are each divided by 8, the sum of the positive values, and
    // not by 10, the sum of the sizes.
    const double shares[] = {0.625, -0.25, 1.0};
    for (std::int32_t s = 0; s < 3; ++s)
        EXPECT_DOUBLE_EQ(proportional.manager->getProportionalValue(s, 0), shares[s]);

    DataChart joined;
    joined.read(L"ChartData(5;-2;3)");
    // The same parameters are used again, so the proportions must be switched off before the
    // joined stack is tried. Unsplit, the values simply run on: 5, 5 - 2 = 3, 3 + 3 = 6.
    p.setIsProportional(false);
    p.setDoSplitStackedValues(false);
    ASSERT_EQ(joined.setUp(p), L"");
    const double running[] = {5, 3, 6};
    for (std::int32_t s = 0; s < 3; ++s)
        EXPECT_DOUBLE_EQ(joined.manager->getStackedValue(s, 0), running[s]);
}

TEST(DataManager, FrequenciesAndTheirSort) {
    DataChart chart;
    chart.read(L"ChartData(1 2 2;2 3)");
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    chart.manager->setUpRawInput(&p);
    chart.manager->setUpChartSeries(&p);
    chart.manager->setUpDataFrequencies();
    ASSERT_FALSE(chart.manager->isError());
    EXPECT_EQ(chart.manager->getMaxNumOfItems(), 3);
    // The classes are the distinct values of both series together, 1, 2 and 3, so that a value
    // missing from one series counts 0 there and the items of the series still match.
    const double counts[2][3] = {{1, 2, 0}, {0, 1, 1}};
    for (std::int32_t s = 0; s < 2; ++s)
        for (std::int32_t i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(chart.manager->getValue(s, 1, i), counts[s][i]);

    DataChart sorted;
    sorted.read(L"ChartData(1 2 2 2 2 2 3 3 3)");
    sorted.manager->setUpRawInput(&p);
    sorted.manager->setUpChartSeries(&p);
    sorted.manager->setUpDataFrequencies();
    sorted.manager->setUp(&p);
    // The counts are 1, 5 and 3 for the values 1, 2 and 3. Sorted downwards, the old positions
    // come in the order 1, 2, 0, and getValue follows it in both dimensions: item 0 is now the
    // value 2 with its count of 5.
    sorted.manager->sortDataFrequencies(0, pzDataManager::kSortDescending, false);
    EXPECT_EQ(sorted.manager->getSortIndices(), (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_DOUBLE_EQ(sorted.manager->getValue(0, 1, 0), 5.0);
    EXPECT_DOUBLE_EQ(sorted.manager->getValue(0, 0, 0), 2.0);

    DataChart equal;
    equal.read(L"ChartData(4 4 4)");
    equal.manager->setUpRawInput(&p);
    equal.manager->setUpChartSeries(&p);
    // Values that are all alike make one unit of classes around them, the one holding them
    // all in the middle; a script range of no width stays refused.
    equal.manager->setUpRangeFrequencies(0, 0, false, false, 5, true, false);
    ASSERT_FALSE(equal.manager->isError());
    double total = 0;
    double largest = 0;
    // A largest count equal to the total proves that one class holds all three values and that
    // none is counted twice or lost at a class edge.
    for (std::int32_t i = 0; i < equal.manager->getNumOfItems(0); ++i) {
        total += equal.manager->getValue(0, 1, i);
        largest = std::max(largest, equal.manager->getValue(0, 1, i));
    }
    EXPECT_DOUBLE_EQ(total, 3.0);
    EXPECT_DOUBLE_EQ(largest, 3.0);
    DataChart equalRange;
    equalRange.read(L"ChartData(4 4 4)");
    equalRange.manager->setUpRawInput(&p);
    equalRange.manager->setUpChartSeries(&p);
    // With both flags true the 4 and 4 are taken as the range itself, unlike the zeros above,
    // which came with false and had no effect.
    equalRange.manager->setUpRangeFrequencies(4, 4, true, true, 5, true, false);
    ASSERT_TRUE(equalRange.manager->isError());
    EXPECT_EQ(equalRange.manager->getError()->getErrorCode(), pzError::kScalingError);
}

TEST(DataManager, FailuresNameTheirCause) {
    DataChart empty;
    pzBaseChartParameters p;
    pzcharttest::makeLineChart(p);
    empty.setUp(p);
    EXPECT_EQ(empty.manager->getError()->getErrorCode(), pzError::kNotEnoughData);
    EXPECT_EQ(empty.manager->getError()->getLocation(), L"pzDataManager/setUpChartSeries/1");
    // Without any series there is no index and no difference to give, and both answer -1.
    EXPECT_EQ(empty.manager->getShortestSeries(), -1);
    EXPECT_DOUBLE_EQ(empty.manager->getMinDifference(0), -1.0);

    DataChart dates;
    // The year-first order contradicts dates that end in 2010, so set-up must fail instead of
    // choosing another order silently.
    dates.settings->getFormatSettings()->setDateOrderID(1);   // YMD
    dates.read(L"ChartData(1/2/2010 3/4/2010)");
    dates.setUp(p);
    ASSERT_TRUE(dates.manager->isError());
    EXPECT_EQ(dates.manager->getError()->getErrorCode(), pzError::kInvalidChartData);
    EXPECT_EQ(dates.manager->getError()->getLocation(), L"pzDataManager/determineDateTimeOrder/1");

    DataChart settled;
    // 13 can't be a month, so the first date settles day first for 3/4/2010 too, and the order
    // found is stored in the settings.
    settled.read(L"ChartData(13/1/2010 3/4/2010)");
    ASSERT_EQ(settled.setUp(p), L"");
    EXPECT_EQ(settled.settings->getFormatSettings()->getDateOrderID(), 3);   // DMY for the next chart too
}
