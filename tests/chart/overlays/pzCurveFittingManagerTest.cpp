// The curve-fitting manager: routing of the script calls to the all-series template and the
// per-series items, which series get a drawn fit, and the records of the result table.

#include "pzOverlayTestSupport.h"

#include "chart/overlays/pzCurveFittingData.h"
#include "chart/overlays/pzCurveFittingItem.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <vector>

using pzoverlaytest::OverlayChart;

namespace {

const wchar_t* kThreeSeries = L"ChartData(1 2 3 4 5;2 4 6 8 10;1 2 3 4 5;3 1 4 1 5;1 2 3 4 5;9 8 7 6 5)";

// Draws series 0..2 (as a chart type would, last first) and answers, per layer, its series.
std::vector<std::int32_t> drawnSeries(OverlayChart& chart) {
    pzLayerManager layers(chart.settings.get());
    for (std::int32_t s = 2; s >= 0; --s)
        chart.curveFittings->setUpLayer(&layers, s, false);
    std::vector<std::int32_t> series;
    for (std::int32_t i = 0; i < layers.getNumOfLayers(); ++i) {
        const pzLayer* layer = layers.getNthLayer(i);
        EXPECT_EQ(layer->getTypeID(), pzLayer::kSeriesCurveFittings);
        EXPECT_EQ(layer->getNumOfShapes(), 1);
        series.push_back(layer->getSubTypeID());
    }
    return series;
}

TEST(CurveFittingManagerTest, TemplateDrawsEverySeriesUntilOneHasItsOwnFit) {
    struct Case {
        const char* name;
        std::wstring calls;
        std::vector<std::int32_t> drawn;     // series of the layers, in drawing order
        std::vector<std::int16_t> recorded;  // fit types of the records
    };
    const Case cases[] = {
        {"template alone", L"\rCurveFitting()", {3, 2, 1}, {}},
        {"cubic on series 2", L"\rCurveFitting(0;1)\rCurveFitting(2;3)", {2}, {3}},
        {"two series, two kinds", L"\rCurveFitting(2;1)\rCurveFitting(1;-3)", {2, 1}, {1, -3}},
        {"none draws nothing", L"\rCurveFitting(0;0)", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayChart chart;
        ASSERT_EQ(chart.read(kThreeSeries + c.calls), L"");
        ASSERT_EQ(chart.setUpXY(), L"");
        EXPECT_EQ(drawnSeries(chart), c.drawn);
        EXPECT_FALSE(chart.curveFittings->isError());
        pzCurveFittingData table;
        chart.curveFittings->collectData(&table);
        std::vector<std::int16_t> types;
        for (std::int32_t i = 0; i < table.getNumOfItems(); ++i) {
            types.push_back(table.getNthItem(i)->fitType);
            EXPECT_EQ(table.getNthItem(i)->chartIndex, 1);
        }
        EXPECT_EQ(types, c.recorded);
    }
}

TEST(CurveFittingManagerTest, AllSeriesCallsReachEveryFitOfTheirType) {
    OverlayChart chart;
    ASSERT_EQ(chart.read(std::wstring(kThreeSeries) + L"\rCurveFitting(3;1)\rCurveFitting(2;2)"
                                                       L"\rCurveFittingOptions(0;1;0;0;1)"),
              L"");
    pzCurveFittingManager& m = *chart.curveFittings;
    ASSERT_EQ(m.getNumOfCurveFittings(), 3);
    EXPECT_EQ(m.getNthCurveFitting(0)->getType(), pzCurveFittingItem::kLinear);   // the retyped template
    EXPECT_TRUE(m.getNthCurveFitting(0)->getDoForceThruZero());
    EXPECT_TRUE(m.getCurveFitting(3, 1)->getDoForceThruZero());
    EXPECT_FALSE(m.getCurveFitting(2, 2)->getDoForceThruZero());
    // A second call for the same series and type changes the item, adds none.
    ASSERT_EQ(chart.read(L"\rCurveFittingOptions(2;2;1)"), L"");
    EXPECT_EQ(m.getNumOfCurveFittings(), 3);
    EXPECT_TRUE(m.getCurveFitting(2, 2)->getDoSwitchAxes());
}

// A fit type outside the language's range is refused before it reaches the manager, which
// keeps what it had.
TEST(CurveFittingManagerTest, OutOfRangeTypeIsRefusedAndChangesNothing) {
    OverlayChart chart;
    ASSERT_EQ(chart.read(std::wstring(kThreeSeries) + L"\rCurveFitting()"), L"");
    const std::wstring message = chart.read(L"\rCurveFitting(2;11)");
    EXPECT_NE(message.find(L"Value out of range."), std::wstring::npos) << message;
    EXPECT_EQ(chart.curveFittings->getNumOfCurveFittings(), 1);
    ASSERT_EQ(chart.setUpXY(), L"");
    EXPECT_EQ(drawnSeries(chart), (std::vector<std::int32_t>{3, 2, 1}));
}

// A series too short for the template loses its curve; the others keep theirs and nothing
// is reported.
TEST(CurveFittingManagerTest, ShortSeriesSkipsOnlyItsOwnTemplateFit) {
    OverlayChart chart;
    ASSERT_EQ(chart.read(L"ChartData(1 2 3 4;1 4 9 16;1 2;1 2;1 2 3 4;1 8 27 64)\rCurveFitting(0;2)"), L"");
    ASSERT_EQ(chart.setUpXY(), L"");
    EXPECT_EQ(drawnSeries(chart), (std::vector<std::int32_t>{3, 1}));
    EXPECT_FALSE(chart.curveFittings->isError());
}

TEST(CurveFittingManagerTest, ResultTableNumbersChartsWithRecordsOnly) {
    pzCurveFittingData table;
    EXPECT_EQ(table.getNextChartIndex(), 1);
    EXPECT_EQ(table.getNthItem(0), nullptr);
    for (const wchar_t* calls : {L"\rCurveFitting()", L"\rCurveFitting(1;1)", L"\rCurveFitting(2;1)"}) {
        OverlayChart chart;
        ASSERT_EQ(chart.read(kThreeSeries + std::wstring(calls)), L"");
        ASSERT_EQ(chart.setUpXY(), L"");
        drawnSeries(chart);
        chart.curveFittings->collectData(&table);
    }
    ASSERT_EQ(table.getNumOfItems(), 2);
    EXPECT_EQ(table.getNthItem(0)->chartIndex, 1);
    EXPECT_EQ(table.getNthItem(1)->chartIndex, 2);
    EXPECT_DOUBLE_EQ(table.getNthCoefficient(1, 1, 1, 1), 2.0);   // series 1: y = 2x
    EXPECT_NEAR(table.getCorrCoefficient(2, 2, 1), 0.125, 1e-12);   // 3 1 4 1 5 on 1..5
    EXPECT_NEAR(table.getNthCoefficient(2, 2, 1, 1), 0.4, 1e-12);
}

} // namespace
