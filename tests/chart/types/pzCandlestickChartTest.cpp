#include "pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/base/pzChartKind.h"
#include "chart/types/candlestick/pzCandlestickChart.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;
using Trelvin::pzAlignment;

namespace {

// y 0..10 over 300..0 (30 per unit); x as each test needs, over 0..400.
template <class Chart>
struct CandleFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x;
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
    pzcharttest::DataChart data;
    std::unique_ptr<Answering<Chart>> chart;
    pzLayerManager lm{&settings};

    CandleFixture(std::int32_t fn, std::int16_t appearance, std::vector<float> args, double xMax,
                  const std::wstring& chartData) {
        x = fixedScaling(pzAxisScaling::kLinear, 0, xMax, 0, 400);
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, fn);
        call.addShort(appearance);
        for (float a : args)
            call.addFloat(a);
        chart = std::make_unique<Answering<Chart>>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 400, 300};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(plot);
        chart->setUp();
        EXPECT_FALSE(chart->isError());
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    const pzLayer* layer(std::int32_t type, std::int32_t series) const {
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        return k < 0 ? nullptr : lm.getNthLayer(k);
    }
};

using Candle1D = CandleFixture<pzCandlestickChart1D>;
using Candle2D = CandleFixture<pzCandlestickChart2D>;

} // namespace

TEST(CandlestickChart, FallingItemsAreFilledAndUnchangedOnesAreFlatHollowBoxes) {
    // Item 0: high 9, low 1, close 5, open 5 (unchanged); item 1: high 8, low 2, close 3,
    // open 7 (falling). Categories sit mid-interval at 0.5 and 1.5 on x 0..2 (200 each).
    Candle1D f(pzFunction::kCandlestickChart1D, 0, {}, 2, L"ChartData(9 8;1 2;5 3;5 7)");
    EXPECT_FLOAT_EQ(f.chart->getBoxWidthDC(), 100.0f);   // half the interval with the default gap
    const pzLayer* layer = f.layer(pzLayer::kSeriesCandleSticks, 0);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getNumOfShapes(), 3);   // outline; body, then outline
    const auto* flat = dynamic_cast<const pzPath2DOLD*>(layer->getNthShape(0));
    ASSERT_NE(flat, nullptr);
    const std::vector<float> ys = flat->getY();
    ASSERT_GE(ys.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(ys[k], 150.0f) << "box corner " << k;   // open = close: a flat box
    // The layer keeps the body as a path through its four corners.
    const auto* body = dynamic_cast<const pzPath2DOLD*>(layer->getNthShape(1));
    ASSERT_NE(body, nullptr);
    const std::vector<float> bx = body->getX();
    const std::vector<float> by = body->getY();
    ASSERT_FALSE(bx.empty());
    const float left = *std::min_element(bx.begin(), bx.end());
    const float right = *std::max_element(bx.begin(), bx.end());
    const float top = *std::min_element(by.begin(), by.end());
    const float bottom = *std::max_element(by.begin(), by.end());
    EXPECT_FLOAT_EQ(left, 250.0f);
    EXPECT_FLOAT_EQ(right, 350.0f);
    EXPECT_FLOAT_EQ(top, 90.0f);      // open 7
    EXPECT_FLOAT_EQ(bottom, 210.0f);  // close 3
    EXPECT_NE(dynamic_cast<const pzPath2DOLD*>(layer->getNthShape(2)), nullptr);
}

TEST(CandlestickChart, XYBoxesAreHalfAnXUnitWideAndTicksFollowTheirLocation) {
    // x 10, 20, 30 on 0..40 over 0..400: one x unit is 10, a box 5; ticks 100 % of the box:
    // left at the high end, right at the low end.
    Candle2D f(pzFunction::kCandlestickChart2D, 0, {100, 100, pzAlignment::kLeft, 100, pzAlignment::kRight}, 40,
               L"ChartData(10 20 30;9 9 9;1 1 1;4 4 4;6 6 6)");
    EXPECT_FLOAT_EQ(f.chart->getIntervalWidthDC(), 10.0f);
    EXPECT_FLOAT_EQ(f.chart->getBoxWidthDC(), 5.0f);
    EXPECT_FLOAT_EQ(f.chart->getTickMarkLengthDC(0), 5.0f);
    const pzLayer* layer = f.layer(pzLayer::kSeriesCandleSticks, 0);
    ASSERT_NE(layer, nullptr);
    const auto* outline = dynamic_cast<const pzPath2DOLD*>(layer->getNthShape(1));   // after item 0's body
    ASSERT_NE(outline, nullptr);
    const std::vector<float> xs = outline->getX();
    const std::vector<float> ys = outline->getY();
    ASSERT_GE(xs.size(), 8u);
    // The box spans 97.5..102.5; the high wick runs to (100, 30) and its tick 5 to the left.
    EXPECT_FLOAT_EQ(*std::min_element(xs.begin(), xs.begin() + 4), 97.5f);
    EXPECT_FLOAT_EQ(*std::max_element(xs.begin(), xs.begin() + 4), 102.5f);
    const std::size_t n = xs.size();
    EXPECT_FLOAT_EQ(xs[n - 1], 105.0f);   // the low tick ends 5 to the right of the wick end
    EXPECT_FLOAT_EQ(ys[n - 1], 270.0f);
}

TEST(CandlestickChart, ShadowsComeFirstAndRisingItemsCastOnlyOutlines) {
    Candle1D f(pzFunction::kCandlestickChart1D, 1 + 2 + 4, {}, 2, L"ChartData(9 8;1 2;6 3;4 7;9;1;6;4)");
    Candle1D g(pzFunction::kCandlestickChart1D, 1, {}, 2, L"ChartData(9 8;1 2;6 3;4 7;9 9;1 1;6 6;4 4)");
    for (std::int32_t s : {0, 1}) {
        g.answers.series[s].shadows = true;
        g.answers.series[s].paint = g.answers.fallback.paint;
        g.answers.series[s].shadowPaint = g.answers.fallback.shadowPaint;
    }
    while (g.lm.getNumOfLayers() > 0)   // drawn once without shadow styles: start again
        g.lm.deleteNthLayer(0);
    EXPECT_FALSE(g.chart->setUpLayers(&g.lm));
    using L = pzLayer;
    std::vector<std::pair<std::int32_t, std::int32_t>> ids;
    for (std::int32_t k = 0; k < g.lm.getNumOfLayers(); ++k)
        ids.emplace_back(g.lm.getTypeID(k), g.lm.getNthLayer(k)->getSubTypeID());
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{
        {L::kSeriesCandleStickShadows, 1}, {L::kSeriesCandleStickShadows, 0},
        {L::kSeriesCandleSticks, 1}, {L::kSeriesCandleSticks, 0}};
    EXPECT_EQ(ids, expected);
    // Series 0: item 0 rises (close 6 over open 4): outline only; item 1 falls: body and outline.
    EXPECT_EQ(g.layer(L::kSeriesCandleStickShadows, 0)->getNumOfShapes(), 3);
    EXPECT_EQ(g.layer(L::kSeriesCandleStickShadows, 1)->getNumOfShapes(), 2);   // both items rise

    // Label and symbol flags never survive the chart call.
    EXPECT_FALSE(f.chart->getHasLabel());
    EXPECT_FALSE(f.chart->getHasSymbol());
    EXPECT_TRUE(f.chart->getHasShadow());
    f.chart->setTickMarkLocation(2, pzAlignment::kLeft);
    EXPECT_EQ(f.chart->getTickMarkLocation(0), pzAlignment::kCenter);
    f.chart->setTickMarkLocation(1, pzAlignment::kRight);
    EXPECT_EQ(f.chart->getTickMarkLocation(3), pzAlignment::kRight);
    EXPECT_EQ(f.chart->getTickMarkLocation(-1), pzAlignment::kCenter);
    EXPECT_EQ(f.chart->getID(), pzChartKind::kCandlestickChart1D);
}
