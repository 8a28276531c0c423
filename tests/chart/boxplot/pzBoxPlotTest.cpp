#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"
#include "../histogram/pzLayerReading.h"

#include "chart/types/base/pzChartKind.h"
#include "chart/types/boxplot/pzBoxPlot.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzBasicSymbol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;

namespace {

using BoxPlot = Answering<pzBoxPlot>;
using Ids = std::vector<std::pair<std::int32_t, std::int32_t>>;
using Rect = std::array<float, 4>;
using Segment = std::array<float, 4>;

// A box plot on a plot 400 wide and 300 high: series s sits at s + 0.5 on a class axis 0..S
// across 0..400, values run from 0 at y 300 up to `top` at y 0 (the y scaling reversed, as the
// axes leave an upward y axis).
struct BoxFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x;
    std::unique_ptr<pzAxisScaling> y;
    pzcharttest::DataChart data;
    std::unique_ptr<BoxPlot> chart;
    pzLayerManager lm{&settings};

    BoxFixture(const std::wstring& chartData, std::int16_t appearance, double top = 10.0, float plotWidth = 400) {
        y = fixedScaling(pzAxisScaling::kLinear, 0, top, 0, 300);
        y->setDoReverseScaling(true);
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kBoxPlot);
        call.addShort(appearance);
        chart = std::make_unique<BoxPlot>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        x = fixedScaling(pzAxisScaling::kLinear, 0, chart->getNumOfChartSeries(), 0, plotWidth);
        answers.x = x.get();
        const float plot[4] = {0, 0, plotWidth, 300};
        const float view[4] = {-50, -50, plotWidth + 50, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
    }

    // The options call: item gap, percentile graph, fill, mean, median, outliers only, caps
    // only, cap length; then the notch's confidence level and indent when given.
    void options(std::vector<bool> flags, std::vector<float> notch = {}) {
        pzAssign call(&settings, pzFunction::kBoxPlotOptions);
        call.addFloat(100.0f);
        for (bool f : flags)
            call.addShort(f ? 1 : 0);
        while (call.getNumOfArguments() < 7)
            call.addVoid();
        call.addFloat(50.0f);
        for (float n : notch)
            call.addFloat(n);
        chart->assignOptions(&call);
    }

    void draw() {
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << chart->getError()->getErrorCode();
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    Ids layerIDs() const { return pzlayerreading::layerIDs(lm); }

    const pzLayer* layer(std::int32_t type, std::int32_t series = 0) const {
        return pzlayerreading::findLayer(lm, type, series);
    }

    std::vector<Rect> quads(std::int32_t type, std::int32_t series = 0) const {
        return pzlayerreading::pathBounds(layer(type, series));
    }

    std::vector<Segment> lines(std::int32_t type, std::int32_t series = 0) const {
        std::vector<Segment> out;
        const pzLayer* l = layer(type, series);
        for (std::int32_t k = 0; l != nullptr && k < l->getNumOfShapes(); ++k)
            if (const auto* line = dynamic_cast<const pzLine2DOLD*>(l->getNthShape(k)))
                out.push_back({line->getX1(), line->getY1(), line->getX2(), line->getY2()});
        return out;
    }

    std::vector<std::array<float, 2>> symbolCentres(std::int32_t type, std::int32_t series = 0) const {
        return pzlayerreading::symbolCentres(layer(type, series));
    }
};

void expectNear4(const std::array<float, 4>& got, const std::array<float, 4>& want) {
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(got[k], want[k], 1e-3) << "entry " << k;
}

const wchar_t* kOneToTen = L"ChartData(1 2 3 4 5 6 7 8 9 10)";

} // namespace

TEST(BoxPlot, ChartCallAndOptions) {
    pzUserSettings settings;
    pzAssign call(&settings, pzFunction::kBoxPlot);
    call.addShort(1 + 2 + 4 + 8 + 16);
    call.addFloat(80.0f);
    call.addVoid();
    call.addFloat(95.0f);
    pzBoxPlot chart(&call);
    EXPECT_EQ(chart.getID(), pzChartKind::kBoxPlot);
    // The label and stacked flags never stay; shadow, symbol and horizontal do.
    EXPECT_FALSE(chart.getHasLabel());
    EXPECT_FALSE(chart.getIsStacked());
    EXPECT_TRUE(chart.getHasShadow() && chart.getHasSymbol() && chart.getIsHorizontal());
    EXPECT_TRUE(chart.getDoShowOneSeriesPerInterval());
    EXPECT_FLOAT_EQ(chart.getUpperBoxPercentile(), 80.0f);
    EXPECT_FLOAT_EQ(chart.getLowerBoxPercentile(), 25.0f);
    EXPECT_FLOAT_EQ(chart.getUpperWhiskerPercentile(), 95.0f);
    EXPECT_FLOAT_EQ(chart.getLowerWhiskerPercentile(), 10.0f);
    EXPECT_FLOAT_EQ(chart.getMinPercentile(), 10.0f);
    EXPECT_FLOAT_EQ(chart.getMaxPercentile(), 95.0f);

    struct Case {
        const char* name;
        std::vector<bool> giveNotch;   // level given, indent given
        bool notched;
    };
    // Either notch argument turns the notch on; without both it stays as it was.
    const Case cases[] = {
        {"eight arguments", {false, false}, false},
        {"level only", {true, false}, true},
        {"indent only", {false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzBoxPlot box(&call);
        pzAssign options(&settings, pzFunction::kBoxPlotOptions);
        options.addFloat(50.0f);
        for (int k = 0; k < 6; ++k)
            options.addShort(1);
        options.addFloat(40.0f);
        if (c.giveNotch[0])
            options.addDouble(90.0);
        else
            options.addVoid();
        if (c.giveNotch[1])
            options.addFloat(10.0f);
        box.assignOptions(&options);
        EXPECT_EQ(box.getDoShowConfidenceInterval(), c.notched);
        EXPECT_FLOAT_EQ(box.getItemGapPercent(), 50.0f);
        EXPECT_TRUE(box.getIsPercentileGraph() && box.getDoFillBox() && box.getShowMean() && box.getShowMedian() &&
                    box.getShowOutliersOnly() && box.getShowCapsOnly());
        EXPECT_FLOAT_EQ(box.getCapLengthPercent(), 40.0f);
        pzBoxPlot copy(&box);
        EXPECT_EQ(copy.getDoShowConfidenceInterval(), c.notched);
        EXPECT_FLOAT_EQ(copy.getCapLengthPercent(), 40.0f);
    }
}

TEST(BoxPlot, BoxWidthIsAnEvenShareOfTheIntervalWidth) {
    struct Case {
        float intervalWidth;
        float gapPercent;
        float boxWidth;
    };
    // W + W * gap / 100 = interval width, rounded to an even number (21 -> 20, 21.5 -> 22);
    // a gap of -100 percent or less gives the box the whole interval.
    const Case cases[] = {{40, 100, 20}, {42, 100, 20}, {43, 100, 22}, {40, -100, 40}, {40, -150, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intervalWidth << " " << c.gapPercent);
        // Two series one interval apart: the plot holds two intervals.
        BoxFixture f(L"ChartData(1 2 3;4 5 6)", 0, 10.0, 2 * c.intervalWidth);
        f.chart->setItemGapPercent(c.gapPercent);
        f.chart->setUp();
        ASSERT_FALSE(f.chart->isError());
        EXPECT_FLOAT_EQ(f.chart->getBoxWidthDC(), c.boxWidth);
    }
}

TEST(BoxPlot, PercentilePositionsOfTwoSamples) {
    struct Case {
        const wchar_t* data;
        double top;
        // Values of the lower whisker, lower box, median, upper box and upper whisker.
        std::array<double, 5> values;
    };
    // Percentiles by the inverted empirical distribution with interpolation: h = p n / 100,
    // x_k + (h - k)(x_k+1 - x_k).
    const Case cases[] = {
        {kOneToTen, 10.0, {1, 2.5, 5.5, 7.5, 9}},
        {L"ChartData(2 4 4 5 7 9 12 30)", 30.0, {2, 4, 6, 9, 15.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top);
        BoxFixture f(c.data, 0, c.top);
        f.draw();
        const float unit = 300.0f / static_cast<float>(c.top);
        auto at = [&](double v) { return 300.0f - unit * static_cast<float>(v); };
        EXPECT_NEAR(f.chart->getPercentilePositionDC(0, 1, 10), at(c.values[0]), 1e-3);
        EXPECT_NEAR(f.chart->getPercentilePositionDC(0, 1, 25), at(c.values[1]), 1e-3);
        EXPECT_NEAR(f.chart->getMedianPositionDC(0, 1), at(c.values[2]), 1e-3);
        EXPECT_NEAR(f.chart->getPercentilePositionDC(0, 1, 75), at(c.values[3]), 1e-3);
        EXPECT_NEAR(f.chart->getPercentilePositionDC(0, 1, 90), at(c.values[4]), 1e-3);
        EXPECT_FLOAT_EQ(f.chart->getCenterPositionDC(0), 200.0f);
    }
}

TEST(BoxPlot, PlainBoxWithWhiskersCapsAndMedian) {
    BoxFixture f(kOneToTen, 0);
    f.options({false, true, false, true});
    f.draw();
    // One series across the whole plot: box width 200 around x 200; values 1..10 at
    // y = 300 - 30 v: box 2.5..7.5, whiskers 1..9, median 5.5.
    const std::vector<Rect> quads = f.quads(pzLayer::kSeriesBoxAndWiskers);
    ASSERT_EQ(quads.size(), 2u);   // fill, frame
    expectNear4(quads[0], {100, 75, 300, 225});
    expectNear4(quads[1], {100, 75, 300, 225});
    const std::vector<Segment> lines = f.lines(pzLayer::kSeriesBoxAndWiskers);
    ASSERT_EQ(lines.size(), 5u);   // median, two whiskers, two caps of half the box width
    expectNear4(lines[0], {100, 135, 300, 135});
    expectNear4(lines[1], {200, 75, 200, 30});
    expectNear4(lines[2], {200, 270, 200, 225});
    expectNear4(lines[3], {150, 30, 250, 30});
    expectNear4(lines[4], {150, 270, 250, 270});
}

TEST(BoxPlot, OutliersOnlyShowValuesBeyondTheWhiskers) {
    struct Case {
        const wchar_t* data;
        double top;
        std::vector<std::array<float, 2>> centres;
    };
    // Only values strictly outside the whisker percentiles: 10 (above 9); 30 (above 15.6),
    // while 2, on the lower whisker, is none.
    const Case cases[] = {
        {kOneToTen, 10.0, {{200, 0}}},
        {L"ChartData(2 4 4 5 7 9 12 30)", 30.0, {{200, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top);
        BoxFixture f(c.data, 4, c.top);
        f.options({false, false, false, false, true});
        f.draw();
        EXPECT_EQ(f.symbolCentres(pzLayer::kSeriesSymbols), c.centres);
    }
}

TEST(BoxPlot, ConfidenceIntervalOfTheMeanCountsValidValues) {
    // 1..10: population deviation 2.8723, t(0.975, 9) = 2.262157: half-width 2.054706, 30
    // device units per value. A missing item is no sample.
    for (const wchar_t* data : {kOneToTen, L"ChartData(1 2 3 4 null 5 6 7 8 9 10)"}) {
        SCOPED_TRACE(data);
        BoxFixture f(data, 0);
        f.options({}, {95.0f});
        f.draw();
        EXPECT_NEAR(f.chart->getUpperConfidenceIntervalDC(0, 1), 2.054706f * 30.0f, 1e-3);
        EXPECT_NEAR(f.chart->getLowerConfidenceIntervalDC(0, 1), 2.054706f * 30.0f, 1e-3);
    }
}

TEST(BoxPlot, NotchNarrowsMarkersAroundTheMean) {
    BoxFixture f(kOneToTen, 0);
    f.options({false, false, true, true}, {95.0f, 25.0f});
    f.draw();
    const float w = f.chart->getBoxWidthDC();
    ASSERT_FLOAT_EQ(w, 200.0f);
    const float indent = f.chart->getNotchIndentDC();
    EXPECT_FLOAT_EQ(indent, 50.0f);
    const float mean = 300.0f - 30.0f * 5.5f;
    const float ci = 2.054706f * 30.0f;
    // At the mean the notch takes the indent off both sides; halfway to the notch's end half
    // of it; beyond the notch the full width.
    EXPECT_NEAR(f.chart->getMarkerLengthDC(mean, 200, mean, indent, ci, ci), w - 2 * indent, 1e-3);
    EXPECT_NEAR(f.chart->getMarkerLengthDC(mean - ci / 2, 200, mean, indent, ci, ci), w - indent, 1e-2);
    EXPECT_NEAR(f.chart->getMarkerLengthDC(mean + ci / 2, 200, mean, indent, ci, ci), w - indent, 1e-2);
    EXPECT_NEAR(f.chart->getMarkerLengthDC(mean - 2 * ci, 200, mean, indent, ci, ci), w, 1e-3);
    // The notched frame is one closed outline of ten corners reaching the indent at the mean.
    const pzLayer* l = f.layer(pzLayer::kSeriesBoxAndWiskers);
    ASSERT_NE(l, nullptr);
    const pzPath2DOLD* frame = nullptr;
    for (std::int32_t k = 0; k < l->getNumOfShapes(); ++k)
        if (const auto* p = dynamic_cast<const pzPath2DOLD*>(l->getNthShape(k)))
            frame = p;
    ASSERT_NE(frame, nullptr);
    const std::vector<float> xs = frame->getX();
    const std::vector<float> ys = frame->getY();
    ASSERT_GE(xs.size(), 10u);
    // On an upward value axis the outline starts on the right side.
    EXPECT_NEAR(xs[2], 300 - indent, 1e-3);
    EXPECT_NEAR(ys[2], mean, 1e-3);
    EXPECT_NEAR(xs[7], 100 + indent, 1e-3);
    // The mean marker spans the notch's waist, the median (at the mean) likewise.
    const std::vector<Segment> lines = f.lines(pzLayer::kSeriesBoxAndWiskers);
    ASSERT_GE(lines.size(), 2u);
    expectNear4(lines[0], {150, mean, 250, mean});
    expectNear4(lines[1], {150, mean, 250, mean});
}

TEST(BoxPlot, LayerOrderAndShadowsMovedByBothOffsets) {
    BoxFixture f(L"ChartData(1 2 3 4 5 6 7 8 9 10;1 2 3)", 1 + 4);
    for (std::int32_t s : {0, 1}) {
        f.answers.series[s].shadows = true;
        f.answers.series[s].shadowOffsets = {3, 5};
        f.answers.series[s].paint = f.answers.fallback.paint;
        f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
    }
    f.draw();
    using L = pzLayer;
    // Symbol shadows are numbered one past their series.
    const Ids expected{{L::kSeriesBoxAndWiskerShadows, 1}, {L::kSeriesSymbolShadows, 2},
                       {L::kSeriesBoxAndWiskerShadows, 0}, {L::kSeriesSymbolShadows, 1},
                       {L::kSeriesBoxAndWiskers, 1},       {L::kSeriesSymbols, 1},
                       {L::kSeriesBoxAndWiskers, 0},       {L::kSeriesSymbols, 0}};
    EXPECT_EQ(f.layerIDs(), expected);
    // Series 0 at x 100, box width 100: the frame's shadow is the frame moved 3 right, 5 down.
    const std::vector<Rect> body = f.quads(L::kSeriesBoxAndWiskers, 0);
    const std::vector<Rect> shadow = f.quads(L::kSeriesBoxAndWiskerShadows, 0);
    ASSERT_EQ(body.size(), 1u);
    ASSERT_EQ(shadow.size(), 1u);
    expectNear4(body[0], {50, 75, 150, 225});
    expectNear4(shadow[0], {53, 80, 153, 230});
}

TEST(BoxPlot, EmptyAndSingleValueSeriesDrawWithoutFault) {
    for (const wchar_t* data : {L"ChartData(5)", L"ChartData(null 4)", L"ChartData(3 3 3)"}) {
        SCOPED_TRACE(data);
        BoxFixture f(data, 4);
        f.options({false, true, true, true}, {95.0f});
        f.chart->setUp();
        f.chart->setUpLayers(&f.lm);
        EXPECT_FALSE(f.chart->isError());
    }
}
