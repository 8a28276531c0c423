/*
 * Checks the polygons and layers of a two-dimensional area chart whose series are drawn over x and
 * y values. A fixture takes the chart through its whole set-up: scalings, chart call, options,
 * data, plot rectangle and finally layers. The scalings are fixed, so expected coordinates can be
 * worked out by hand. One test then rebuilds a series polygon and compares its points, the other
 * compares which layers came out and in what order.
 */
#include "pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/area/pzAreaChart2D.h"
#include "chart/types/base/pzChartKind.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;

namespace {

using Area2D = Answering<pzAreaChart2D>;

// x 0..5 over 0..500 (100 per unit), y 0..10 over 300..0 (30 per unit).
struct XYAreaFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    // The answers hold these scalings as raw pointers, so the fixture owns them and declares them
    // ahead of the chart that uses them.
    std::unique_ptr<pzAxisScaling> x = fixedScaling(pzAxisScaling::kLinear, 0, 5, 0, 500);
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
    pzcharttest::DataChart data;
    std::unique_ptr<Area2D> chart;
    pzLayerManager lm{&settings};

    // Does everything up to the layers, so a test can vary only the closing axis, the line option
    // and the data.
    XYAreaFixture(std::int16_t toAxis, bool lines, const std::wstring& chartData) {
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kAreaChart2D);
        call.addShort(0);
        call.addShort(toAxis);
        chart = std::make_unique<Area2D>(answers, &call);
        pzAssign options(&settings, pzFunction::kAreaChartOptions);
        options.addShort(lines ? 1 : 0);
        chart->assignOptions(&options);
        EXPECT_EQ(data.read(chartData), L"");
        // The data are set up from the chart's own parameters, so the chart has to exist by now.
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // The plot covers the same 500 by 300 as the ranges of the two scalings, so no point
        // within the scales falls outside the clip rectangles.
        const float plot[4] = {0, 0, 500, 300};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(plot);
        chart->setUp();
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    // Keeps the order of the layer manager, so comparing the result checks the drawing order as
    // well as the set of layers.
    std::vector<std::int32_t> layerTypes() const {
        std::vector<std::int32_t> types;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
            types.push_back(lm.getTypeID(k));
        return types;
    }
};

} // namespace

TEST(AreaChart2D, PolygonsClosedToTheXAxis) {
    struct Case {
        const char* name;
        const wchar_t* data;
        std::vector<float> xs;
        std::vector<float> ys;
    };
    // In the sorted case the points (1,2), (2,4), (3,3) map to (100,240), (200,180), (300,210), as
    // y is 300 - 30 * value. The polygon drops from the first point to 300, runs along the axis to
    // x 300, rises to 210 and returns through 180 to its start. In the other case it rises at item
    // 2 and goes on through items 3, 4 and 0 back to item 1.
    const Case cases[] = {
        // Sorted by x, all above the reference 0: down to the axis end, back along the data.
        {"sorted", L"ChartData(1 2 3;2 4 3)", {100, 100, 300, 300, 200, 100}, {240, 300, 300, 210, 180, 240}},
        // Leftmost item 1, rightmost item 2: the longer run goes on past the end and wraps.
        {"runs around", L"ChartData(2 1 5 4 3;1 2 3 4 5)", {100, 100, 500, 500, 400, 300, 200, 100},
         {240, 300, 300, 210, 180, 150, 270, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XYAreaFixture f(pzAreaChart2D::kFillAreaToXAxis, false, c.data);
        // Fills the chart's coordinate arrays for series 0, which are read straight afterwards.
        f.chart->setUpSeriesPolygon(0, true);
        EXPECT_EQ(f.chart->getXDC(), c.xs);
        EXPECT_EQ(f.chart->getYDC(), c.ys);
    }
}

TEST(AreaChart2D, LinesOnlyWhenClosedToAnAxisAndAskedFor) {
    struct Case {
        const char* name;
        std::int16_t toAxis;
        bool lines;
        std::vector<std::int32_t> types;
    };
    // The open case asks for lines too and still gets no line layer: the option alone is not
    // enough.
    const Case cases[] = {
        {"open", pzAreaChart2D::kFillNotAreaToAxis, true, {pzLayer::kSeriesFills, pzLayer::kSeriesBorders}},
        {"closed, no lines", pzAreaChart2D::kFillAreaToXAxis, false, {pzLayer::kSeriesFills, pzLayer::kSeriesBorders}},
        {"closed with lines", pzAreaChart2D::kFillAreaToYAxis, true,
         {pzLayer::kSeriesFills, pzLayer::kSeriesBorders, pzLayer::kSeriesLines}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case starts with an empty layer manager, so layers of earlier
        // cases cannot mix in.
        XYAreaFixture f(c.toAxis, c.lines, L"ChartData(1 2 3;2 4 3)");
        EXPECT_EQ(f.layerTypes(), c.types);
        EXPECT_EQ(f.chart->getID(), pzChartKind::kAreaChart2D);
    }
}
