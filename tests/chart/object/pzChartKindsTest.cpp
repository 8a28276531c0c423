// What the chart object does for chart kinds with axes of their own: round charts (polar and
// radar) get their spokes from the chart type or the data, Gantt charts and bubble charts
// get value ranges that hold their periods and whole bubbles, and curve fittings reach the
// chart type, the chart's copies and the result table. Real chart types and axes throughout.
#include "pzChartObjectSupport.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataConstants.h"
#include "chart/overlays/pzCurveFittingData.h"
#include "chart/overlays/pzCurveFittingManager.h"
#include "chart/overlays/pzDropLineManager.h"
#include "chart/overlays/pzErrorBarManager.h"
#include "chart/overlays/pzMovingAverageManager.h"
#include "chart/types/gantt/pzGanttChart.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pzcharttest::errorOf;
using pzcharttest::readCalls;
using pzcharttest::TestChart;

namespace {

constexpr float kView[4] = {0, 0, 400, 300};

// A chart read from the calls and set up in the 400 x 300 view.
struct SetUpChart {
    pzUserSettings settings;
    TestChart chart{&settings};

    explicit SetUpChart(const std::wstring& calls) {
        chart.setBounds(kView[0], kView[1], kView[2], kView[3]);
        EXPECT_EQ(readCalls(settings, chart, calls), L"");
        chart.setUp(kView);
    }
    double min(std::size_t e) const { return chart.getAxisMinValues().at(e); }
    double max(std::size_t e) const { return chart.getAxisMaxValues().at(e); }
};

} // namespace

TEST(ChartKinds, RoundChartsGetOneAxisPerSpokeInAnEvenSquare) {
    struct Case {
        const wchar_t* calls;
        std::int32_t axes;
        double radius;   // every axis runs from 0 to it
    };
    const Case cases[] = {
        // The polar chart's own spoke count, default and set by its options; its points
        // (3, 4) and (0, 2) lie 5 and 2 from the centre.
        {L"PolarChart()\rChartData(3 0;4 2)", 12, 5},
        {L"PolarChart()\rPolarChartOptions(1;3;0;0;5)\rChartData(3 0;4 2)", 5, 5},
        // A radar chart has one spoke per item position of its longest series.
        {L"RadarChart()\rChartData(1 4 2;3 1 1 2)", 4, 4},
        // Shifted items on a wedge span their sectors: one spoke more closes the last one.
        {L"RadarChart(0;0;180;1)\rChartData(1 4 2)", 4, 4},
        {L"RadarChart(0;0;360;1)\rChartData(1 4 2)", 3, 4},
        // Values all at zero still give the unit range.
        {L"RadarChart()\rChartData(0 0 0)", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        SetUpChart r(c.calls);
        ASSERT_EQ(errorOf(r.chart), L"");
        ASSERT_NE(r.chart.getAxisManager(), nullptr);
        EXPECT_EQ(r.chart.getAxisManager()->getNumOfAxes(), c.axes);
        ASSERT_EQ(r.chart.getAxisMinValues().size(), static_cast<std::size_t>(c.axes));
        for (std::size_t e = 0; e < static_cast<std::size_t>(c.axes); ++e) {
            EXPECT_EQ(r.min(e), 0.0);
            EXPECT_DOUBLE_EQ(r.max(e), c.radius);
            EXPECT_EQ(r.chart.getAxisDataTypes()[e], Trelvin::pzDataConstants::kNumber);
        }
        const float* plot = r.chart.getPlotBounds();
        EXPECT_EQ(plot[2] - plot[0], plot[3] - plot[1]);                       // square
        EXPECT_EQ(static_cast<int>(plot[2] - plot[0]) % 2, 0);                  // of even side
        EXPECT_NEAR((plot[0] + plot[2]) / 2, (kView[0] + kView[2]) / 2, 1.0f);  // centred across
    }
}

TEST(ChartKinds, AnOvalPolarChartKeepsItsOblongPlot) {
    SetUpChart r(L"PolarChart(64)\rChartData(3 0;4 2)");
    ASSERT_EQ(errorOf(r.chart), L"");
    const float* plot = r.chart.getPlotBounds();
    EXPECT_GT(plot[2] - plot[0], plot[3] - plot[1] + 50);
}

TEST(ChartKinds, ARadarChartNeedsTwoItemPositions) {
    SetUpChart r(L"RadarChart()\rChartData(5;7)");
    EXPECT_EQ(errorOf(r.chart), L"1170 pzChart/setUpAxisItems/1");
    EXPECT_EQ(r.chart.getErrorMessage(1, L"03"), L"Not enough data.\n");
}

TEST(ChartKinds, GanttValueRangesHoldTheirPeriodsAndTheReference) {
    struct Case {
        const char* name;
        const wchar_t* calls;
        double lo, hi;   // of the value axis, which lies across the chart (entry 0)
    };
    const Case cases[] = {
        {"numbers", L"GanttChart()\rChartData(1 3;4 9;20 12)", 1, 20},
        // A category whose one period has no length makes no range.
        {"zero-length period", L"GanttChart()\rChartData(1 3;50 50)", 1, 3},
        {"reference joins", L"GanttChart()\rGanttChartOptions(0;\"-4\")\rChartData(1 3;4 9)", -4, 9},
        // "null" lies below every period: it is no limit.
        {"null reference", L"GanttChart()\rGanttChartOptions(0;\"null\")\rChartData(1 3;4 9)", 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpChart r(c.calls);
        ASSERT_EQ(errorOf(r.chart), L"");
        EXPECT_DOUBLE_EQ(r.min(0), c.lo);
        EXPECT_DOUBLE_EQ(r.max(0), c.hi);
    }
}

TEST(ChartKinds, GanttDatesWithoutTimesEndAfterTheReferenceDay) {
    // 13 to 15 January, the reference on the 20th: the range reaches the end of that day.
    SetUpChart r(L"GanttChart()\rGanttChartOptions(0;\"20/1/2010\")\rChartData(13/1/2010 15/1/2010)");
    ASSERT_EQ(errorOf(r.chart), L"");
    EXPECT_EQ(r.chart.getAxisDataTypes()[0], Trelvin::pzDataConstants::kDateTime);
    EXPECT_DOUBLE_EQ(r.max(0) - r.min(0), 8.0);
    const auto* gantt = dynamic_cast<const pzGanttChart*>(r.chart.getChart());
    ASSERT_NE(gantt, nullptr);
    EXPECT_TRUE(gantt->getHasOnlyDateComponents());

    SetUpChart bad(L"GanttChart()\rGanttChartOptions(0;\"tomorrow\")\rChartData(1 3)");
    EXPECT_EQ(errorOf(bad.chart), L"1000 pzGanttChart/setUpReferenceValue/1");
}

TEST(ChartKinds, BubblesOnTheEdgeOfTheValueRangeFitWhole) {
    // Sizes all 16, the largest: every bubble is 30 units across. A 400 x 300 chart's plot is
    // estimated at (300 - 10 - 10) / 1.25 = 224 units high and (400 - 20) / 1.25 = 304 wide;
    // a range of 4 grows at each end by 15 * 4 / extent values.
    constexpr double kHigh = 224;
    constexpr double kWide = 304;
    struct Case {
        const char* name;
        const wchar_t* calls;
        double extent0, extent1;   // estimated units along entries 0 and 1; 0: not widened
    };
    const Case cases[] = {
        {"upright", L"BubbleChart()\rChartData(2 4 6;16 16 16)", 0, kHigh},
        {"lying", L"BubbleChart(8)\rChartData(2 4 6;16 16 16)", kWide, 0},
        // Bubbles over x values grow both ranges.
        {"x/y", L"BubbleChart2D()\rChartData(2 4 6;2 4 6;16 16 16)", kWide, kHigh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpChart r(c.calls);
        ASSERT_EQ(errorOf(r.chart), L"");
        const bool xy = c.extent0 > 0 && c.extent1 > 0;
        // Categories 1 to 3 where they are not widened, values 2 to 6 where they are.
        const double extents[2] = {c.extent0, c.extent1};
        for (std::size_t e = 0; e < 2; ++e) {
            SCOPED_TRACE(e);
            const double grow = extents[e] > 0 ? 15.0 * 4.0 / extents[e] : 0.0;
            const double lo = extents[e] > 0 || xy ? 2.0 : 1.0;
            const double hi = extents[e] > 0 || xy ? 6.0 : 3.0;
            EXPECT_NEAR(r.min(e), lo - grow, 1e-6);
            EXPECT_NEAR(r.max(e), hi + grow, 1e-6);
        }
    }
}

TEST(ChartKinds, HistogramsCountFromZeroAndBoxPlotsHoldTheirWhiskers) {
    struct Case {
        const char* name;
        const wchar_t* calls;
        double lo, hi;   // of the value axis (entry 1)
    };
    const Case cases[] = {
        // Counting the values 1, 2, 2, 3, 3, 3: the tallest class holds 3.
        {"counts", L"Histogram()\rHistogramOptions(1)\rChartData(1 2 2 3 3 3)", 0, 3},
        // An ogive climbs to the series' total of 6.
        {"ogive", L"Histogram()\rHistogramOptions(1;0;0;2)\rChartData(1 2 2 3 3 3)", 0, 6},
        // Stacked counts: class 3 holds 3 + 2.
        {"stacked", L"Histogram(32)\rHistogramOptions(1)\rChartData(1 2 2 3 3 3;3 3 1)", 0, 5},
        {"box plot", L"BoxPlot()\rChartData(1 2 3 4 5 6 7 8 9 10;5 6 7)", 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpChart r(c.calls);
        ASSERT_EQ(errorOf(r.chart), L"");
        EXPECT_DOUBLE_EQ(r.min(1), c.lo);
        EXPECT_DOUBLE_EQ(r.max(1), c.hi);
    }
}

TEST(ChartKinds, CurveFittingsReachTheChartTypeTheCopyAndTheResults) {
    pzUserSettings settings;
    TestChart chart(&settings);
    chart.setBounds(kView[0], kView[1], kView[2], kView[3]);
    ASSERT_EQ(readCalls(settings, chart, L"LineChart2D()\rChartData(1 2 3 4;2 4 6 8)\rCurveFitting(1;1)"), L"");
    ASSERT_NE(chart.getCurveFittingManager(), nullptr);
    EXPECT_EQ(chart.getCurveFittingManager()->getNumOfCurveFittings(), 2);   // template and series 1

    const pzChart copy(&chart);
    ASSERT_NE(copy.getCurveFittingManager(), nullptr);
    EXPECT_NE(copy.getCurveFittingManager(), chart.getCurveFittingManager());
    EXPECT_EQ(copy.getCurveFittingManager()->getNumOfCurveFittings(), 2);

    chart.setUp(kView);
    ASSERT_EQ(errorOf(chart), L"");
    pzLayerManager layers(&settings);
    chart.setUpLayers(&layers);
    ASSERT_EQ(errorOf(chart), L"");
    int fitLayers = 0;
    for (std::int32_t i = 0; i < layers.getNumOfLayers(); ++i)
        fitLayers += layers.getNthLayer(i)->getTypeID() == pzLayer::kSeriesCurveFittings ? 1 : 0;
    EXPECT_EQ(fitLayers, 1);

    pzCurveFittingData results;
    chart.collectCurveFittingData(&results);
    ASSERT_EQ(results.getNumOfItems(), 1);
    EXPECT_EQ(results.getNthItem(0)->seriesIndex, 1);
    EXPECT_NEAR(results.getNthItem(0)->corrCoefficient, 1.0, 1e-9);   // y = 2x exactly

    // A chart without fits hands on nothing.
    TestChart plain(&settings);
    pzCurveFittingData none;
    plain.collectCurveFittingData(&none);
    EXPECT_EQ(none.getNumOfItems(), 0);
}

TEST(ChartKinds, DropLinesErrorBarsAndMovingAveragesAreMadeOnFirstUseAndDrawn) {
    struct Case {
        const char* name;
        const wchar_t* call;
        std::int32_t layerType;
        int layers;   // of that type, for two series
    };
    const Case cases[] = {
        // Without arguments both drop lines of a point are drawn, each in a layer of its own.
        {"drop lines", L"DropLineStyle()", pzLayer::kSeriesDropLines, 4},
        {"error bars", L"ErrorBars()", pzLayer::kSeriesErrorBars, 2},
        {"moving averages", L"MovingAverage()", pzLayer::kSeriesMovingAverages, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzUserSettings settings;
        TestChart chart(&settings);
        chart.setBounds(kView[0], kView[1], kView[2], kView[3]);
        EXPECT_EQ(chart.getDropLineManager(), nullptr);
        EXPECT_EQ(chart.getErrorBarManager(), nullptr);
        EXPECT_EQ(chart.getMovingAverageManager(), nullptr);
        ASSERT_EQ(readCalls(settings, chart, std::wstring(L"LineChart()\rChartData(1 3 2 4;2 2 3 3)\r") + c.call), L"");
        const int made = (chart.getDropLineManager() ? 1 : 0) + (chart.getErrorBarManager() ? 2 : 0) +
                         (chart.getMovingAverageManager() ? 4 : 0);
        EXPECT_EQ(made, c.layerType == pzLayer::kSeriesDropLines ? 1 : c.layerType == pzLayer::kSeriesErrorBars ? 2 : 4);
        // A copy has a manager of its own.
        const pzChart copy(&chart);
        EXPECT_EQ(errorOf(copy), L"");
        const int copied = (copy.getDropLineManager() ? 1 : 0) + (copy.getErrorBarManager() ? 2 : 0) +
                           (copy.getMovingAverageManager() ? 4 : 0);
        EXPECT_EQ(copied, made);

        chart.setUp(kView);
        ASSERT_EQ(errorOf(chart), L"");
        pzLayerManager layers(&settings);
        chart.setUpLayers(&layers);
        ASSERT_EQ(errorOf(chart), L"");
        int count = 0;
        for (std::int32_t i = 0; i < layers.getNumOfLayers(); ++i)
            count += layers.getNthLayer(i)->getTypeID() == c.layerType ? 1 : 0;
        EXPECT_EQ(count, c.layers);
    }
}
