// The chart's layout: chart, graph, plot and inner rectangles in a variable or a fixed plot
// area, around axes that stick out by known amounts and a real title.
#include "pzChartObjectSupport.h"

#include "errors/pzError.h"
#include "chart/legend/pzLegend.h"
#include "chart/types/pie/pzPieChart.h"
#include "layers/pzTitle.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using pzcharttest::errorOf;
using pzcharttest::Rect;
using pzcharttest::RecordingAxes;
using pzcharttest::rectOf;
using pzcharttest::readCalls;
using pzcharttest::TestChart;

namespace {

struct LaidOut {
    pzUserSettings settings;
    TestChart chart{&settings};
    pzcharttest::StubChartType* type = nullptr;
    RecordingAxes* axes = nullptr;

    LaidOut(std::int16_t kind, bool fixed, Rect given, const std::wstring& calls = L"") {
        EXPECT_EQ(readCalls(settings, chart, calls), L"");
        type = &chart.stubType(kind);
        auto recorder = std::make_unique<RecordingAxes>(&settings);
        axes = recorder.get();
        chart.adoptAxisManager(std::move(recorder));
        const float view[4] = {0, 0, 1000, 1000};
        chart.setViewBounds(view);
        chart.setHasFixedPlotArea(fixed);
        chart.setBounds(given[0], given[1], given[2], given[3]);
        chart.calculateBounds();
    }
};

// The room a title takes on its side, measured by the title itself on a free area.
float titleRoom(const pzTitle& source) {
    pzTitle title(&source);
    title.setUpDimension();
    float free[4] = {0, 0, 1000, 1000};
    const float anchor[4] = {0, 0, 1000, 1000};
    const float noGaps[4] = {0, 0, 0, 0};
    title.setUpPositionOutside1(anchor, noGaps, free);
    return free[1];
}

} // namespace

TEST(ChartLayout, AreasTooSmallForTheChartTypeStopTheLayout) {
    struct Case {
        bool fixed;
        Rect given;   // left, top, width, height
        const wchar_t* error;
        bool axesRan;
    };
    const Case cases[] = {
        {false, {0, 0, 20, 100}, L"2200 pzChart/isGraphAreaTooSmall/1", false},   // nothing left after the margins
        {false, {0, 0, 21, 100}, L"2200 pzChart/isPlotAreaTooSmall/1", true},     // the axes leave no plot area
        {true, {50, 50, 0, 300}, L"2200 pzChart/isPlotAreaTooSmall/1", false},    // before any axis is set up
        {true, {50, 50, 300, 0.5f}, L"2200 pzChart/isPlotAreaTooSmall/1", false},
        {true, {50, 50, 1, 1}, L"", true},                                       // equal to the minimum passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixed << " " << c.given[2] << "x" << c.given[3]);
        LaidOut l(pzChart::kLineChart1D, c.fixed, c.given);
        EXPECT_EQ(errorOf(l.chart), c.error);
        EXPECT_EQ(!l.axes->plots.empty(), c.axesRan);
        EXPECT_EQ(l.chart.getDoRecalcBounds(), c.error[0] != 0);
    }
}

TEST(ChartLayout, AVariableChartFitsPlotAndAxesIntoTheSpaceLeftByTheMarginsInThreePasses) {
    LaidOut l(pzChart::kLineChart1D, false, {0, 0, 400, 300});
    ASSERT_EQ(errorOf(l.chart), L"");
    // Three passes, also though the second already fits.
    ASSERT_EQ(l.axes->plots.size(), 3u);
    EXPECT_EQ(l.axes->plots[0], (Rect{10, 10, 390, 290}));
    EXPECT_EQ(l.axes->plots[1], (Rect{40, 15, 380, 270}));
    EXPECT_EQ(l.axes->plots[2], (Rect{40, 15, 380, 270}));
    EXPECT_EQ(rectOf(l.chart.getPlotBounds()), (Rect{40, 15, 380, 270}));
    EXPECT_EQ(rectOf(l.chart.getGraphBounds()), (Rect{10, 10, 390, 290}));
    EXPECT_EQ(rectOf(l.chart.getChartBounds()), (Rect{0, 0, 400, 300}));
    EXPECT_EQ(rectOf(l.chart.getInnerBounds()), (Rect{48, 23, 372, 262}));
    // The chart type gets the plot area as its bounds and first clip, and the view's clip.
    EXPECT_EQ(rectOf(l.type->getPlotBounds()), (Rect{40, 15, 380, 270}));
    EXPECT_EQ(rectOf(l.type->getPlotClipRect()), (Rect{40, 15, 380, 270}));
    EXPECT_EQ(rectOf(l.type->getViewClipRect()), (Rect{0, 0, 1000, 1000}));
    EXPECT_FALSE(l.chart.getDoRecalcBounds());
}

TEST(ChartLayout, AFixedChartGrowsAroundItsPlotArea) {
    LaidOut l(pzChart::kLineChart1D, true, {100, 50, 200, 200});
    ASSERT_EQ(errorOf(l.chart), L"");
    ASSERT_EQ(l.axes->plots.size(), 1u);
    EXPECT_EQ(rectOf(l.chart.getPlotBounds()), (Rect{100, 50, 300, 250}));
    EXPECT_EQ(rectOf(l.chart.getGraphBounds()), (Rect{70, 45, 310, 270}));
    EXPECT_EQ(rectOf(l.chart.getChartBounds()), (Rect{60, 35, 320, 280}));
    EXPECT_EQ(rectOf(l.chart.getInnerBounds()), (Rect{108, 58, 292, 242}));
    // A getter answers the laid-out chart rectangle.
    EXPECT_FLOAT_EQ(l.chart.getWidth(), 260.0f);
}

TEST(ChartLayout, ATitleTakesItsRoomOutsideOrInsideThePlotArea) {
    struct Case {
        const wchar_t* calls;
        bool fixed;
    };
    const Case cases[] = {
        {L"TitleText(\"Sales\")", false},
        {L"TitleText(\"Sales\")", true},
        {L"TitleText(\"Sales\")\rTitleOptions(2;1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixed << " " << c.calls);
        LaidOut l(pzChart::kLineChart1D, c.fixed, {100, 50, 400, 300}, c.calls);
        ASSERT_EQ(errorOf(l.chart), L"");
        const float h = titleRoom(*l.chart.getTitle());
        ASSERT_GT(h, 5.0f);
        const float* chart = l.chart.getChartBounds();
        const float* graph = l.chart.getGraphBounds();
        const float* plot = l.chart.getPlotBounds();
        const float* inner = l.chart.getInnerBounds();
        if (l.chart.getTitle()->getDoPlaceInside()) {
            // Graph margin, title, inner margin off the top of the plot area.
            EXPECT_FLOAT_EQ(inner[1], plot[1] + 8 + h + 8);
            EXPECT_FLOAT_EQ(graph[1], 50 + 10);
        } else if (c.fixed) {
            // Graph margin, title and chart margin above the axes; both margins below.
            EXPECT_FLOAT_EQ(chart[1], graph[1] - 8 - h - 10);
            EXPECT_FLOAT_EQ(chart[3], graph[3] + 8 + 10);
        } else {
            // Chart margin, title and graph margin off the top of the chart.
            EXPECT_FLOAT_EQ(graph[1], 50 + 10 + h + 8);
            EXPECT_FLOAT_EQ(inner[1], plot[1] + 8);
        }
    }
}

TEST(ChartLayout, RoundChartsGetAnEvenSquareCentredOnTheirArea) {
    struct Case {
        std::int16_t kind;
        bool oval;
        Rect given, square;
    };
    const Case cases[] = {
        {pzChart::kPieChart, false, {0, 0, 300, 200}, {50, 0, 250, 200}},
        {pzChart::kPieChart, false, {0, 0, 301, 201}, {51, 1, 251, 201}},   // 201 is odd: side 200
        {pzChart::kRadarChart, false, {10, 10, 110, 310}, {10, 110, 110, 210}},
        {pzChart::kPieChart, true, {0, 0, 300, 200}, {0, 0, 300, 200}},     // an oval keeps its area
        {pzChart::kBarChart1D, false, {0, 0, 300, 200}, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.oval << " " << c.given[2]);
        pzUserSettings settings;
        TestChart chart(&settings);
        chart.stubType(c.kind).setIsOval(c.oval);
        Rect r = c.given;
        chart.makeSquareBounds(r.data());
        EXPECT_EQ(r, c.square);
    }
}

TEST(ChartLayout, ALegendSharingTheTitlesSideStandsOneGapFromIt) {
    struct Case {
        const wchar_t* legendOptions;
        bool sharesTop;
    };
    const Case cases[] = {
        {L"LegendOptions(2)", true},    // top centre, as the title
        {L"LegendOptions(6)", false},   // centre right: each keeps its own margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legendOptions);
        pzUserSettings settings;
        TestChart chart(&settings);
        ASSERT_EQ(readCalls(settings, chart,
                            std::wstring(L"LineChart()\rChartData(1 2 3;3 2 1)\rTitleText(\"Sales\")\r") +
                                c.legendOptions),
                  L"");
        const float view[4] = {0, 0, 400, 300};
        chart.setBounds(0, 0, 400, 300);
        chart.setUp(view);
        ASSERT_EQ(errorOf(chart), L"");
        ASSERT_NE(chart.getLegend(), nullptr);
        const float h = titleRoom(*chart.getTitle());
        float legend[4];
        chart.getLegend()->getBounds(legend);
        const float* plot = chart.getPlotBounds();
        if (c.sharesTop) {
            // Chart margin, title, the vertical gap, then the legend; the plot area below both.
            EXPECT_NEAR(legend[1], 10 + h + 8, 1.0f);   // the legend stands on a whole unit
            EXPECT_GE(plot[1], legend[3] + 8 - 1);
        } else {
            EXPECT_GT(legend[1], 10 + h + 8);
            EXPECT_LE(plot[2], legend[0] - 8 + 1);
        }
    }
}

TEST(ChartLayout, APieSizesItselfInTheAreaItIsGiven) {
    struct Case {
        const char* name;
        bool fixed;
        Rect given;   // left, top, width, height
        Rect square;  // the fixed plot area, squared on its centre
    };
    const Case cases[] = {
        {"variable", false, {0, 0, 400, 300}, {}},
        {"fixed", true, {100, 50, 300, 250}, {125, 50, 375, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzUserSettings settings;
        TestChart chart(&settings);
        ASSERT_EQ(readCalls(settings, chart, L"PieChart()\rChartData(30 20 10)"), L"");
        const float view[4] = {0, 0, 1000, 1000};
        chart.setHasFixedPlotArea(c.fixed);
        chart.setBounds(c.given[0], c.given[1], c.given[2], c.given[3]);
        chart.setUp(view);
        ASSERT_EQ(errorOf(chart), L"");
        const Rect graph = rectOf(chart.getGraphBounds());
        const Rect plot = rectOf(chart.getPlotBounds());
        const auto* pie = dynamic_cast<const pzPieChart*>(chart.getChart());
        ASSERT_NE(pie, nullptr);
        // A flat pie without shadow is drawn in its whole plot area.
        const std::array<float, 4> frame = pie->getPieFrame();
        EXPECT_EQ(rectOf(frame.data()), plot);
        // The plot is a square: centred in the graph area and as large as it allows on a
        // variable chart, the given plot area itself on a fixed one.
        EXPECT_FLOAT_EQ(plot[2] - plot[0], plot[3] - plot[1]);
        if (c.fixed) {
            EXPECT_EQ(plot, c.square);
        } else {
            EXPECT_NEAR(plot[0] + plot[2], graph[0] + graph[2], 1.0f);
            EXPECT_NEAR(plot[1] + plot[3], graph[1] + graph[3], 1.0f);
            EXPECT_NEAR(plot[2] - plot[0], std::min(graph[2] - graph[0], graph[3] - graph[1]), 1.0f);
        }
        for (std::size_t e = 0; e < 2; ++e) {
            EXPECT_LE(graph[e], plot[e]);
            EXPECT_GE(graph[e + 2], plot[e + 2]);
        }
    }
}
