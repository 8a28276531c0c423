/*
 * Checks how a two-dimensional line chart turns x and y vectors into paths and symbols, and which
 * parts of a call it keeps. The fixture does all the work in its constructor, from script call
 * through data to finished layers, so a test only looks up layers and reads their shapes. The
 * first data vector holds x, so layer series 0 is the second vector. The last test builds a chart
 * without data and asks about its settings alone.
 */
#include "pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/base/pzChartKind.h"
#include "chart/types/line/pzLineChart2D.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "support/pzLayerShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;

namespace {

using Line2D = Answering<pzLineChart2D>;

// x 0..10 across 0..500, y 0..10 across 300..0.
struct XYFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 500);
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
    pzcharttest::DataChart data;
    std::unique_ptr<Line2D> chart;
    pzLayerManager lm{&settings};

    // Drawing happens here, so changing the answers afterwards has no effect on the layers already
    // made.
    XYFixture(const std::wstring& chartData, std::int16_t appearance) {
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kLineChart2D);
        call.addShort(appearance);
        chart = std::make_unique<Line2D>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        // Runs after the chart is built, since the chart's parameters say how the vectors are to
        // be read.
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 500, 300};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        // View and plot are the same rectangle here, so this fixture cannot tell clipping to one
        // from clipping to the other.
        chart->setViewClipRect(plot);
        chart->setUp();
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    const pzLayer* layer(std::int32_t type, std::int32_t series) const {
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        return k < 0 ? nullptr : lm.getNthLayer(k);
    }
};

} // namespace

TEST(LineChart2D, RunsOfValidPointsFromCompactVectors) {
    // Points (1,1), missing, (3,3), (4,4), (5,1): item 0 stands alone.
    XYFixture f(L"ChartData(1 2 3 4 5;1 null 3 4 1)", 4);
    const pzLayer* lines = f.layer(pzLayer::kSeriesLines, 0);
    ASSERT_NE(lines, nullptr);
    // The missing point splits the data into a run of one, which gives no path, and a run of
    // three, which gives this one.
    ASSERT_EQ(lines->getNumOfShapes(), 1);
    const auto* path = dynamic_cast<const pzPath2DOLD*>(lines->getNthShape(0));
    ASSERT_NE(path, nullptr);
    // One x unit is 50 device units: 3, 4 and 5 lie at 150, 200 and 250. One y unit is 30 upwards
    // from 300, so values 3, 4 and 1 lie at 210, 180 and 270.
    EXPECT_EQ(path->getX(), (std::vector<float>{150, 200, 250}));
    EXPECT_EQ(path->getY(), (std::vector<float>{210, 180, 270}));
    const pzLayer* symbols = f.layer(pzLayer::kSeriesSymbols, 0);
    ASSERT_NE(symbols, nullptr);
    // The lone first point keeps its symbol; only the missing point has none.
    EXPECT_EQ(pztest::LayerShapes(symbols).size(), 4);
}

TEST(LineChart2D, ARunThatReturnsToItsStartCloses) {
    struct Case {
        const char* name;
        const wchar_t* data;
        std::int32_t points;
        bool closed;
    };
    // In the first case the fourth point repeats (1,1), so the path keeps three points and a close
    // verb. In the second the last y equals the first but x is 4, so all four points stay and the
    // path is open.
    const Case cases[] = {
        {"back to the start", L"ChartData(1 2 3 1;1 3 1 1)", 3, true},
        {"open", L"ChartData(1 2 3 4;1 3 1 1)", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XYFixture f(c.data, 0);
        const pzLayer* lines = f.layer(pzLayer::kSeriesLines, 0);
        ASSERT_NE(lines, nullptr);
        const auto* path = dynamic_cast<const pzPath2DOLD*>(lines->getNthShape(0));
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getNumOfPoints(), c.points);
        const std::vector<std::int16_t> verbs = path->getVerbs();
        EXPECT_EQ(std::count(verbs.begin(), verbs.end(), pzPath2DOLD::kVerbClose) > 0, c.closed);
    }
}

TEST(LineChart2D, ChartCallKeepsOnlyShadowLabelAndSymbol) {
    pzUserSettings settings;
    Answers answers(&settings);
    pzAssign call(&settings, pzFunction::kLineChart2D);
    // 127 sets all seven bits from 1 to 64, so what reads false below was asked for and dropped.
    call.addShort(127);
    Line2D chart(answers, &call);
    EXPECT_EQ(chart.getID(), pzChartKind::kLineChart2D);
    EXPECT_TRUE(chart.getHasShadow());
    EXPECT_TRUE(chart.getHasLabel());
    EXPECT_TRUE(chart.getHasSymbol());
    EXPECT_FALSE(chart.getIsHorizontal());
    EXPECT_FALSE(chart.getIsStacked());
    EXPECT_EQ(chart.getNumOfDimensions(), 2);
    // Both axes carry values, so neither is divided into category intervals.
    EXPECT_EQ(chart.getNumOfIntervalAxes(), 0);
    EXPECT_EQ(chart.getMinNumOfDataSeries(), 2);
    EXPECT_EQ(chart.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeLine + pzBaseChart::kMarkerTypeSymbol);
    pzAssign options(&settings, pzFunction::kLineChartOptions);
    options.addDouble(4.0);
    chart.assignOptions(&options);
    // The same options call gives a one-dimensional line chart a reference value; here the 4.0 is
    // not taken.
    EXPECT_FALSE(chart.getHasReferenceValue());
}
