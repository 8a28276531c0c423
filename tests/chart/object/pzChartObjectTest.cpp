// The chart object: which part each chart call reaches, what is made on first use, what a
// copy owns, and the errors of calls that cannot be served.
#include "pzChartObjectSupport.h"

#include "chart/data/pzDataManager.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "layers/pzTitle.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <memory>

using pzcharttest::errorOf;
using pzcharttest::readCalls;
using pzcharttest::TestChart;

namespace {

// The tests run script text through the real reader into a TestChart and then look at the chart
// through its getters. Settings are declared before the charts that point to them, so they outlive
// them. A chart keeps its state between readCalls, which lets a test add calls to a chart already
// read. Parts is the snapshot the first test compares: a flag for each listed part that exists and
// a count of additions.
struct Parts {
    bool data, axes, title, legend, grids, walls, chartType;
    std::int32_t additions;
};

// The list is filled by position, and neighbouring bools can swap without a compiler message, so a
// new field needs the same place here, in Parts and in the table of cases. A null from a getter
// means the part has not been made.
Parts partsOf(const pzChart& chart) {
    return {chart.getDataManager() != nullptr, chart.getAxisManager() != nullptr, chart.getTitle() != nullptr,
            chart.getLegend() != nullptr,      chart.getGridManager() != nullptr, chart.getBackgroundManager() != nullptr,
            chart.getChart() != nullptr,       chart.getNumOfAdditions()};
}

} // namespace

TEST(ChartObject, EachCallReachesItsPartWhichIsMadeOnFirstUse) {
    struct Case {
        const wchar_t* calls;
        Parts parts;
        const wchar_t* error;   // code and location, or ""
    };
    // The empty script is the baseline: none of the listed parts exists until a call asks for it.
    // Options sent before a chart function fail with 1242 and make nothing, while the two style
    // calls succeed without adding a listed part. \r separates calls, so the AddRect and AddText
    // row counts two additions.
    const Case cases[] = {
        {L"", {false, false, false, false, false, false, false, 0}, L""},
        {L"ChartData(1 2 3)", {true, false, false, false, false, false, false, 0}, L""},
        {L"TitleText(\"Sales\")", {false, false, true, false, false, false, false, 0}, L""},
        {L"LegendTexts(\"a\")", {false, false, false, true, false, false, false, 0}, L""},
        {L"Scaling(y;linear;0;100)", {false, true, false, false, false, false, false, 0}, L""},
        {L"GridFrame()", {false, false, false, false, true, false, false, 0}, L""},
        {L"ChartBackground()", {false, false, false, false, false, true, false, 0}, L""},
        {L"AddRect(1;1;5;5)\rAddText(1;1;\"a\")", {false, false, false, false, false, false, false, 2}, L""},
        {L"LineChart()", {false, false, false, false, false, false, true, 0}, L""},
        {L"LineChartOptions()", {false, false, false, false, false, false, false, 0},
         L"1242 pzChart/assignChartOptions/1"},
        {L"DropLineStyle()", {false, false, false, false, false, false, false, 0}, L""},
        {L"ErrorBarStyle()", {false, false, false, false, false, false, false, 0}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        pzUserSettings settings;
        TestChart chart(&settings);
        readCalls(settings, chart, c.calls);
        EXPECT_EQ(errorOf(chart), c.error);
        const Parts p = partsOf(chart);
        EXPECT_EQ(p.data, c.parts.data);
        EXPECT_EQ(p.axes, c.parts.axes);
        EXPECT_EQ(p.title, c.parts.title);
        EXPECT_EQ(p.legend, c.parts.legend);
        EXPECT_EQ(p.grids, c.parts.grids);
        EXPECT_EQ(p.walls, c.parts.walls);
        EXPECT_EQ(p.chartType, c.parts.chartType);
        EXPECT_EQ(p.additions, c.parts.additions);
        EXPECT_NE(chart.getStyleManager(), nullptr);   // made with the chart
    }
}

TEST(ChartObject, ErrorsReachTheHostAsTheirText) {
    pzUserSettings settings;
    TestChart chart(&settings);
    EXPECT_EQ(readCalls(settings, chart, L"LineChartOptions()"), L"No chart function defined.|");
    // The reserved spider kind has no class: a copy of a chart of that kind has no chart
    // type, and no error either.
    TestChart spider(&settings);
    // The stub answers the spider kind as its ID, so the source does hold a chart type and the
    // null in the copy comes from copying.
    spider.stubType(pzChart::kSpiderChart);
    const pzChart copy(&spider);
    EXPECT_EQ(errorOf(copy), L"");
    EXPECT_EQ(copy.getChart(), nullptr);
}

TEST(ChartObject, ASecondChartFunctionReplacesOnlyTheChartType) {
    pzUserSettings settings;
    TestChart chart(&settings);
    ASSERT_EQ(readCalls(settings, chart, L"AreaChart()\rAreaChartOptions(1)\rChartData(1 2 3)\rTitleText(\"Sales\")"),
              L"");
    ASSERT_NE(chart.getChart(), nullptr);
    EXPECT_EQ(chart.getChart()->getID(), pzChart::kAreaChart1D);
    // Kept as plain addresses: an equal address after the second read is the sign that the part
    // stayed in place and was not rebuilt.
    const void* data = chart.getDataManager();
    const void* styles = chart.getStyleManager();
    const void* title = chart.getTitle();
    ASSERT_EQ(readCalls(settings, chart, L"LineChart()"), L"");
    ASSERT_NE(chart.getChart(), nullptr);
    EXPECT_EQ(chart.getChart()->getID(), pzChart::kLineChart1D);
    EXPECT_EQ(chart.getDataManager(), data);
    EXPECT_EQ(chart.getStyleManager(), styles);
    EXPECT_EQ(chart.getTitle(), title);
}

TEST(ChartObject, EachOfferedChartFunctionMakesItsKindAndItsCopyKeepsIt) {
    struct Case {
        const wchar_t* function;
        std::int16_t kind;
    };
    // Where both kinds exist, the name without 2D gives the 1D kind: LineChart() makes
    // kLineChart1D and LineChart2D() makes kLineChart2D.
    const Case cases[] = {
        {L"LineChart()", pzChart::kLineChart1D},           {L"LineChart2D()", pzChart::kLineChart2D},
        {L"AreaChart()", pzChart::kAreaChart1D},           {L"BarChart()", pzChart::kBarChart1D},
        {L"BarChart2D()", pzChart::kBarChart2D},           {L"ScatterChart()", pzChart::kScatterChart1D},
        {L"ScatterChart2D()", pzChart::kScatterChart2D},   {L"HighLowChart()", pzChart::kHighLowChart1D},
        {L"HighLowChart2D()", pzChart::kHighLowChart2D},   {L"CandlestickChart()", pzChart::kCandlestickChart1D},
        {L"CandlestickChart2D()", pzChart::kCandlestickChart2D}, {L"AreaChart2D()", pzChart::kAreaChart2D},
        {L"BubbleChart()", pzChart::kBubbleChart1D},       {L"PieChart()", pzChart::kPieChart},
        {L"PolarChart()", pzChart::kPolarChart},           {L"RadarChart()", pzChart::kRadarChart},
        {L"GanttChart()", pzChart::kGanttChart},           {L"Histogram()", pzChart::kHistogram},
        {L"BoxPlot()", pzChart::kBoxPlot},                 {L"BubbleChart2D()", pzChart::kBubbleChart2D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        pzUserSettings settings;
        TestChart chart(&settings);
        ASSERT_EQ(readCalls(settings, chart, c.function), L"");
        ASSERT_NE(chart.getChart(), nullptr);
        EXPECT_EQ(chart.getChart()->getID(), c.kind);
        const pzChart copy(&chart);
        ASSERT_NE(copy.getChart(), nullptr);
        EXPECT_EQ(copy.getChart()->getID(), c.kind);
    }
}

TEST(ChartObject, OptionsGoToTheChartType) {
    pzUserSettings settings;
    TestChart chart(&settings);
    // The stub goes in before the script is read, because options without a chart type are an
    // error. The chart owns it, and the reference stays good as the calls below replace no chart
    // type.
    pzcharttest::StubChartType& type = chart.stubType(pzChart::kLineChart1D);
    ASSERT_EQ(readCalls(settings, chart, L"LineChartOptions()\rLineChartOptions()"), L"");
    EXPECT_EQ(type.optionCalls, 2);
}

TEST(ChartObject, AdditionsStopAtTheirLimitWhenOneIsSet) {
    pzUserSettings settings;
    TestChart unlimited(&settings);
    std::wstring many;
    for (int i = 0; i < 50; ++i)
        many += L"AddRect(1;1;5;5)\r";
    ASSERT_EQ(readCalls(settings, unlimited, many), L"");
    EXPECT_EQ(unlimited.getNumOfAdditions(), 50);

    TestChart limited(&settings);
    limited.setMaxNumOfAdditions(2);
    // With a limit of 2 the rectangle and the line fit; the third call raises 3003 and leaves the
    // count at 2.
    readCalls(settings, limited, L"AddRect(1;1;5;5)\rAddLine(1;1;5;5)\rAddRect(1;1;5;5)");
    EXPECT_EQ(errorOf(limited), L"3003 pzChart/tooManyAdditions/1");
    EXPECT_EQ(limited.getNumOfAdditions(), 2);
    // Indices start at 0, so 1 is the line: the refused rectangle has not overwritten the last
    // addition.
    EXPECT_EQ(limited.getNthAddition(1)->getID(), pzGObjectOLD::kLine2D);
}

TEST(ChartObject, ACopyOwnsCopiesOfAllItsParts) {
    pzUserSettings settings;
    auto source = std::make_unique<TestChart>(&settings);
    ASSERT_EQ(readCalls(settings, *source, L"LineChart()\rChartData(1 2 3)\rTitleText(\"Sales\")\rAddRect(1;1;5;5)\r"
                                           L"Scaling(y;linear;0;100)\rLegendTexts(\"a\")\rGridFrame()\rChartBackground()"),
              L"");
    source->setHasFixedPlotArea(true);
    source->setBounds(10, 20, 300, 200);
    const pzChart copy(source.get());
    // Noted for comparing addresses only; after the reset they dangle and must not be followed.
    // Both charts were alive when the copy was made, so a part of its own must have a different
    // address.
    const pzDataManager* sourceData = source->getDataManager();
    const pzBaseChart* sourceType = source->getChart();
    // From here a part shared with the source would be a dangling pointer, so the checks below
    // depend on what the copy itself owns.
    source.reset();

    ASSERT_FALSE(copy.isError());
    ASSERT_NE(copy.getChart(), nullptr);
    EXPECT_NE(copy.getChart(), sourceType);
    EXPECT_EQ(copy.getChart()->getID(), pzChart::kLineChart1D);
    EXPECT_NE(copy.getLegend(), nullptr);
    EXPECT_NE(copy.getGridManager(), nullptr);
    EXPECT_NE(copy.getBackgroundManager(), nullptr);
    ASSERT_NE(copy.getDataManager(), nullptr);
    EXPECT_NE(copy.getDataManager(), sourceData);
    EXPECT_NE(copy.getDataManager()->getRawInput(), nullptr);
    ASSERT_NE(copy.getTitle(), nullptr);
    ASSERT_NE(copy.getTitle()->getTitle(), nullptr);
    EXPECT_NE(copy.getAxisManager(), nullptr);
    EXPECT_NE(copy.getStyleManager(), nullptr);
    EXPECT_EQ(copy.getNumOfAdditions(), 1);
    EXPECT_TRUE(copy.getHasFixedPlotArea());
    // Bounds are corners, not sizes: left 10 plus width 300 gives 310, top 20 plus height 200
    // gives 220.
    const float* plot = copy.getPlotBounds();
    EXPECT_EQ((std::vector<float>{plot[0], plot[1], plot[2], plot[3]}), (std::vector<float>{10, 20, 310, 220}));
}

TEST(ChartObject, TheScriptRectangleIsTheChartOrTheFixedPlotArea) {
    pzUserSettings settings;
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        // The opening call is built by hand, without the reader, and its arguments count by
        // position: left, top, width, height, then the switch for the fixed plot area.
        pzAssign call(&settings, pzFunction::kOpenChart);
        for (const float v : {5.0f, 6.0f, 100.0f, 50.0f})
            call.addFloat(v);
        call.addShort(fixed ? 1 : 0);
        const pzChart chart(&call);
        EXPECT_EQ(chart.getHasFixedPlotArea(), fixed);
        // The switch decides which rectangle receives the script's numbers; the corners are the
        // same either way, 5 + 100 = 105 and 6 + 50 = 56.
        const float* given = fixed ? chart.getPlotBounds() : chart.getChartBounds();
        EXPECT_EQ((std::vector<float>{given[0], given[1], given[2], given[3]}),
                  (std::vector<float>{5, 6, 105, 56}));
        EXPECT_TRUE(chart.getDoRecalcBounds());
    }
}
