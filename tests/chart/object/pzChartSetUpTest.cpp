// The chart's set-up after the script (data, axis limits, the single-item shift) and the
// layers it adds, in drawing order.
#include "pzChartObjectSupport.h"

#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using pzcharttest::errorOf;
using pzcharttest::readCalls;
using pzcharttest::RecordingAxes;
using pzcharttest::Rect;
using pzcharttest::rectOf;
using pzcharttest::StubChartType;
using pzcharttest::TestChart;

namespace {

constexpr float kView[4] = {0, 0, 400, 300};

// A chart of a stub type over recording axes, read from the calls; the test adjusts the
// type before set-up.
struct ReadChart {
    pzUserSettings settings;
    TestChart chart{&settings};
    StubChartType* type;
    RecordingAxes* axes;

    explicit ReadChart(const std::wstring& calls) {
        type = &chart.stubType(pzChart::kAreaChart1D);
        auto recorder = std::make_unique<RecordingAxes>(&settings);
        axes = recorder.get();
        chart.adoptAxisManager(std::move(recorder));
        chart.setBounds(kView[0], kView[1], kView[2], kView[3]);
        EXPECT_EQ(readCalls(settings, chart, calls), L"");
    }
};

} // namespace

TEST(ChartSetUp, AChartNeedsAChartTypeAndData) {
    pzUserSettings settings;
    TestChart typeless(&settings);
    ASSERT_EQ(readCalls(settings, typeless, L"ChartData(1 2 3)\rTitleText(\"Sales\")"), L"");
    typeless.setUp(kView);
    pzLayerManager layers(&settings);
    typeless.setUpLayers(&layers);
    EXPECT_EQ(errorOf(typeless), L"");   // nothing set up, nothing drawn, no error
    EXPECT_EQ(layers.getNumOfLayers(), 0);
    EXPECT_TRUE(typeless.getDoRecalcBounds());

    TestChart dataless(&settings);
    ASSERT_EQ(readCalls(settings, dataless, L"LineChart()"), L"");
    dataless.setUp(kView);
    EXPECT_EQ(errorOf(dataless), L"1170 ");   // the code alone
    EXPECT_EQ(dataless.getErrorMessage(1, L"03"), L"Not enough data.\n");
}

TEST(ChartSetUp, AxisLimitsFollowTheDataAndTheChartType) {
    struct Case {
        const wchar_t* calls;
        bool reference, stacked, horizontal;
        Rect limits;   // x minimum, x maximum, y minimum, y maximum
    };
    const Case cases[] = {
        {L"ChartData(5 7 10)", false, false, false, {1, 3, 5, 10}},
        // A reference value joins the value range: areas grow from it.
        {L"ChartData(5 7 10)", true, false, false, {1, 3, 0, 10}},
        // ...but not on a logarithmic value axis, where 0 cannot be shown.
        {L"ChartData(5 7 10)\rScaling(y;log)", true, false, false, {1, 3, 5, 10}},
        {L"ChartData(5 7 10;1 2 3)", false, true, false, {1, 3, 0, 13}},
        // Horizontal charts exchange the first two entries after the limits are taken.
        {L"ChartData(5 7 10)", false, false, true, {5, 10, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reference << c.stacked << c.horizontal << " " << c.calls);
        ReadChart r(c.calls);
        r.type->setHasReferenceValue(c.reference);
        r.type->setReferenceValue(0.0);
        r.type->setIsStacked(c.stacked);
        r.type->setIsHorizontal(c.horizontal);
        r.chart.setUp(kView);
        ASSERT_EQ(errorOf(r.chart), L"");
        const auto& mins = r.chart.getAxisMinValues();
        const auto& maxs = r.chart.getAxisMaxValues();
        ASSERT_EQ(mins.size(), 2u);
        EXPECT_EQ((Rect{static_cast<float>(mins[0]), static_cast<float>(maxs[0]), static_cast<float>(mins[1]),
                        static_cast<float>(maxs[1])}),
                  c.limits);
        EXPECT_EQ(r.axes->mins, mins);   // the axes get the lists as they are
        EXPECT_FALSE(r.axes->barLike);
        const std::int16_t interval = r.chart.getDataManager()->getDataType(0);
        EXPECT_EQ(r.chart.getAxisDataTypes()[c.horizontal ? 1 : 0], interval);
    }
}

TEST(ChartSetUp, ASingleCategoryIsShiftedUnlessTheScriptFixesItsAxis) {
    struct Case {
        const wchar_t* calls;
        bool shifted;
    };
    const Case cases[] = {
        {L"ChartData(5)", true},
        {L"ChartData(5;8)", true},   // one item in each series
        {L"ChartData(5 6)", false},
        {L"ChartData(5)\rScaling(x;linear;0;2)", false},
        {L"ChartData(5)\rScaling(x;linear;;2)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        ReadChart r(c.calls);
        r.chart.setUp(kView);
        ASSERT_EQ(errorOf(r.chart), L"");
        EXPECT_EQ(r.type->getDoShiftIntervalValues(), c.shifted);
    }
}

TEST(ChartSetUp, LayersFollowTheChartsDrawingOrderUnderItsIndex) {
    ReadChart r(L"ChartData(5 7 10)\rTitleText(\"Sales\")\rAddRect(50;50;20;20)");
    r.chart.setIndex(7);
    r.chart.setUp(kView);
    ASSERT_EQ(errorOf(r.chart), L"");
    EXPECT_EQ(r.type->setUps, 1);
    pzUserSettings settings;
    pzLayerManager layers(&settings);
    r.chart.setUpLayers(&layers);
    ASSERT_EQ(errorOf(r.chart), L"");
    EXPECT_EQ(r.type->layerCalls, 1);
    std::vector<std::int32_t> types;
    for (std::int32_t k = 0; k < layers.getNumOfLayers(); ++k) {
        const std::int32_t i = layers.getDrawingIndices()[static_cast<std::size_t>(k)];
        types.push_back(layers.getTypeID(i));
        EXPECT_EQ(layers.getObjectIndex(i), 7);
    }
    // Axes, the chart type's own (none here), the title, and the additions once, last.
    EXPECT_EQ(types, (std::vector<std::int32_t>{pzLayer::kAxis, pzLayer::kTitle, pzLayer::kAdditions}));
    const pzLayer& additions = *layers.getNthLayer(layers.getDrawingIndices().back());
    EXPECT_EQ(rectOf(additions.getClipRect()), rectOf(r.type->getPlotClipRect()));
    EXPECT_EQ(additions.getNumOfShapes(), 1);
}
