#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"
#include "pzLayerReading.h"

#include "chart/styles/pzLabelStyle.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/histogram/pzHistogram.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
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

using Trelvin::pzAlignment;
using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;

namespace {

using Histogram = Answering<pzHistogram>;
using Ids = std::vector<std::pair<std::int32_t, std::int32_t>>;
using Rect = std::array<float, 4>;

// A histogram on the plot 0,0,500,300: classes 0..M across 0..500 and counts 0..10 up the
// plot (300..0), the y scaling reversed as the axes leave an upward y axis.
struct HistogramFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x;
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 300);
    pzcharttest::DataChart data;
    std::unique_ptr<Histogram> chart;
    pzLayerManager lm{&settings};

    // The chart call's arguments after the appearance: class gap, series gap.
    HistogramFixture(const std::wstring& chartData, std::int16_t appearance, std::vector<float> gaps = {}) {
        y->setDoReverseScaling(true);
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kHistogram);
        call.addShort(appearance);
        for (float g : gaps)
            call.addFloat(g);
        chart = std::make_unique<Histogram>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 500, 300};
        const float view[4] = {-50, -50, 550, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
    }

    // Replaces the values by class counts as the chart object has the data manager do it,
    // and lays the class axis over the classes.
    void countRange(std::int32_t steps) {
        data.manager->setUpRangeFrequencies(0, 0, false, false, steps, chart->getDoMoveHigher(),
                                            chart->getDoIncludeEnds());
        ASSERT_FALSE(data.manager->isError());
        classAxis();
    }

    void classAxis() {
        x = fixedScaling(pzAxisScaling::kLinear, 0, chart->getMaxNumOfItems(), 0, 500);
        answers.x = x.get();
    }

    void options(std::int16_t frequencyLine) {
        pzAssign call(&settings, pzFunction::kHistogramOptions);
        call.addVoid();
        call.addVoid();
        call.addVoid();
        call.addShort(frequencyLine);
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

    std::vector<std::array<float, 2>> symbolCentres(std::int32_t type, std::int32_t series = 0) const {
        return pzlayerreading::symbolCentres(layer(type, series));
    }
};

void expectRect(const Rect& got, const Rect& want) {
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(got[k], want[k], 1e-3) << "edge " << k;
}

} // namespace

TEST(Histogram, ChartCallReadsGapsDepthAndAppearance) {
    pzUserSettings settings;
    struct Case {
        const char* name;
        std::int16_t appearance;
        std::vector<float> gaps;
        float categoryGap;
        float seriesGap;
        std::int16_t labelLocation;
        std::int16_t legendMarker;
    };
    // Proportional (32) and oval (64) are cleared; stacking shares one bar position.
    const Case cases[] = {
        {"defaults", 0, {}, 0.0f, 0.0f, pzAlignment::kBarSmartOut, 1},
        {"stacked without a series gap", 16 + 32 + 64, {}, 0.0f, -100.0f, pzAlignment::kBarCenter, 1},
        {"gaps given, symbols", 4, {50.0f, 10.0f}, 50.0f, 10.0f, pzAlignment::kBarSmartOut, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzAssign call(&settings, pzFunction::kHistogram);
        call.addShort(c.appearance);
        for (float g : c.gaps)
            call.addFloat(g);
        pzHistogram chart(&call);
        EXPECT_EQ(chart.getID(), pzChartKind::kHistogram);
        EXPECT_FALSE(chart.getIsProportional());
        EXPECT_FALSE(chart.getIsOval());
        EXPECT_EQ(chart.getIsStacked(), (c.appearance & 16) != 0);
        EXPECT_FLOAT_EQ(chart.getCategoryGapPercent(), c.categoryGap);
        EXPECT_FLOAT_EQ(chart.getSeriesGapPercent(), c.seriesGap);
        EXPECT_EQ(chart.getDefaultLabelLocation(), c.labelLocation);
        EXPECT_EQ(chart.getDefaultLegendMarkerType(), c.legendMarker);
        EXPECT_TRUE(chart.getDoShiftIntervalValues());
        EXPECT_TRUE(chart.getUseRelativeDepth());
        EXPECT_EQ(chart.getNumOfSteps(), 10);
        EXPECT_TRUE(chart.getDoMoveHigher());
        EXPECT_TRUE(chart.getDoIncludeEnds());
        EXPECT_FALSE(chart.getHasUserDefinedMinValue());
    }
}

TEST(Histogram, OptionsAndRangeCallsSetTheCountingRules) {
    pzUserSettings settings;
    pzAssign chartCall(&settings, pzFunction::kHistogram);
    chartCall.addShort(0);
    pzHistogram chart(&chartCall);

    struct SortCase {
        std::int32_t sort;
        std::int16_t flag;
        std::int32_t series;
    };
    // The sign picks the order, the size the series counted from 1.
    const SortCase sorts[] = {{-2, pzHistogram::kSortDescending, 1},
                              {0, pzHistogram::kNoSort, -1},
                              {3, pzHistogram::kSortAscending, 2}};
    for (const SortCase& c : sorts) {
        SCOPED_TRACE(c.sort);
        pzAssign call(&settings, pzFunction::kHistogramOptions);
        call.addShort(1);
        call.addShort(0);
        call.addShort(0);
        call.addShort(pzHistogram::kReverseOgive);
        call.addLong(c.sort);
        chart.assignOptions(&call);
        EXPECT_TRUE(chart.getDoCountData());
        EXPECT_FALSE(chart.getDoMoveHigher());
        EXPECT_FALSE(chart.getDoIncludeEnds());
        EXPECT_EQ(chart.getFrequencyLineType(), pzHistogram::kReverseOgive);
        EXPECT_TRUE(chart.doDrawOgives());
        EXPECT_EQ(chart.getSortFlag(), c.flag);
        EXPECT_EQ(chart.getSortSeriesIndex(), c.series);
    }

    // An empty minimum keeps the data's own start even when a maximum is given.
    pzAssign range(&settings, pzFunction::kHistogramRange);
    range.addVoid();
    range.addDouble(20.0);
    range.addLong(4);
    chart.assignOptions(&range);
    EXPECT_FALSE(chart.getHasUserDefinedMinValue());
    EXPECT_TRUE(chart.getHasUserDefinedMaxValue());
    EXPECT_DOUBLE_EQ(chart.getRangeMaxValue(), 20.0);
    EXPECT_EQ(chart.getNumOfSteps(), 4);

    // Another function changes nothing; the step setter keeps at least one class.
    pzAssign other(&settings, pzFunction::kBarChartOptions);
    other.addShort(0);
    chart.assignOptions(&other);
    EXPECT_TRUE(chart.getDoCountData());
    chart.setNumOfSteps(0);
    EXPECT_EQ(chart.getNumOfSteps(), 1);

    // A copy keeps every option.
    pzHistogram copy(&chart);
    EXPECT_FALSE(copy.isError());
    EXPECT_EQ(copy.getFrequencyLineType(), pzHistogram::kReverseOgive);
    EXPECT_EQ(copy.getSortSeriesIndex(), 2);
    EXPECT_DOUBLE_EQ(copy.getRangeMaxValue(), 20.0);
}

TEST(Histogram, CountedClassesBecomeBarsOverTheClassAxis) {
    // Ten values in 3 classes of width 3 from 1 to 10, a value on a limit moving up; the
    // range's maximum (10) is a high outlier: classes below, [1,4), [4,7), [7,10), above
    // hold 0, 4, 5, 0, 1.
    HistogramFixture f(L"ChartData(1 2 2 3 4 5 5 5 6 10)", 4);
    f.countRange(3);
    ASSERT_EQ(f.chart->getMaxNumOfItems(), 5);
    f.draw();
    // One series, no gaps: 5 bars of 100 side by side; a count c reaches y = 300 - 30 c.
    EXPECT_FLOAT_EQ(f.chart->getBarWidthDC(), 100.0f);
    const std::vector<Rect> bars = f.quads(pzLayer::kSeriesBars);
    ASSERT_EQ(bars.size(), 3u);   // classes with count 0 get no bar
    expectRect(bars[0], {100, 180, 200, 300});
    expectRect(bars[1], {200, 150, 300, 300});
    expectRect(bars[2], {400, 270, 500, 300});
    // Every class keeps its symbol in the middle of its bar's end, an empty one on the base.
    const auto centres = f.symbolCentres(pzLayer::kSeriesSymbols);
    const std::vector<std::array<float, 2>> expected{{50, 300}, {150, 180}, {250, 150}, {350, 300}, {450, 270}};
    EXPECT_EQ(centres, expected);
}

TEST(Histogram, BarsOfSeveralSeriesSideBySideOrStacked) {
    struct Case {
        const char* name;
        std::int16_t appearance;
        std::vector<float> gaps;
        float barWidth;
        Rect series1Class2;
    };
    // Side by side, class gap 100: 5 classes hold 15 bar widths of 500 / 15. Series 1 of
    // class 2 starts after 2 whole classes (3 widths each), half a gap and one bar: 7.5 widths.
    // Stacked: one bar per class, series 1 on series 0's count 4 up to 4 + 2.
    const float w = 500.0f / 15.0f;
    const Case cases[] = {
        {"side by side", 0, {100.0f}, w, {7.5f * w, 240, 8.5f * w, 300}},
        {"stacked", 16, {}, 100.0f, {200, 120, 300, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistogramFixture f(L"ChartData(1 3 4 2 1;2 1 2 1 1)", c.appearance, c.gaps);
        f.classAxis();
        f.draw();
        EXPECT_NEAR(f.chart->getBarWidthDC(), c.barWidth, 1e-3);
        expectRect(f.chart->getBarRect(1, 2), c.series1Class2);
    }
}

TEST(Histogram, ClassAxisWithoutRoomStopsTheSetUp) {
    // A class gap of -100 percent with one series leaves no bar width to divide by, however
    // many classes there are: no rounding residue of the sum may pass for a length.
    std::wstring values;
    for (int classes = 1; classes <= 12; ++classes) {
        SCOPED_TRACE(classes);
        values += (classes > 1 ? L" " : L"") + std::to_wstring(classes);
        HistogramFixture f(L"ChartData(" + values + L")", 0, {-100.0f});
        f.classAxis();
        f.chart->setUp();
        ASSERT_TRUE(f.chart->isError()) << "bar width " << f.chart->getBarWidthDC();
        EXPECT_EQ(f.chart->getError()->getErrorCode(), pzError::kDivisionByZero);
        EXPECT_EQ(f.chart->getError()->getLocation(), L"pzHistogram/setUpBarDimensions/1");
    }
}

TEST(Histogram, OgivesRunThroughTheClassLimitsWithRunningTotals) {
    struct Case {
        const char* name;
        std::int16_t type;
        std::vector<float> y;
    };
    // Counts 2, 3, 5 over 3 classes of 500 / 3: totals 0, 2, 5, 10 upwards, 10, 8, 5, 0 from
    // the last class down, at y = 300 - 30 * total.
    const Case cases[] = {
        {"ogive", pzHistogram::kOgive, {300, 240, 150, 0}},
        {"reverse ogive", pzHistogram::kReverseOgive, {0, 60, 150, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistogramFixture f(L"ChartData(2 3 5)", 4);
        f.classAxis();
        f.options(c.type);
        f.draw();
        std::vector<float> x;
        std::vector<float> y;
        f.chart->getOgivePoints(0, c.type == pzHistogram::kReverseOgive, x, y);
        ASSERT_EQ(x.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(x[k], 500.0f * static_cast<float>(k) / 3.0f, 1e-3);
            EXPECT_NEAR(y[k], c.y[k], 1e-3);
        }
        // The line's symbols sit on its points; no symbols on the bars then.
        const auto centres = f.symbolCentres(pzLayer::kSeriesSymbols);
        ASSERT_EQ(centres.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(centres[k][1], c.y[k], 1e-3);
        const pzLayer* line = f.layer(pzLayer::kSeriesLines);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getNumOfShapes(), 1);
    }
}

TEST(Histogram, FrequencyPolygonAndLineShapeNone) {
    HistogramFixture f(L"ChartData(2 3 5)", 4);
    f.classAxis();
    f.options(pzHistogram::kFrequency);
    std::vector<float> x;
    std::vector<float> y;
    f.draw();
    f.chart->getFrequencyPolygonPoints(0, x, y);
    // The middles of the three bars' ends.
    const float wantX[3] = {500.0f / 6.0f, 250.0f, 2500.0f / 6.0f};
    const float wantY[3] = {240, 210, 150};
    ASSERT_EQ(x.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(x[k], wantX[k], 1e-3);
        EXPECT_NEAR(y[k], wantY[k], 1e-3);
    }

    // Shape none: neither line nor its symbols, symbols on or not.
    HistogramFixture none(L"ChartData(2 3 5)", 4);
    none.classAxis();
    none.options(pzHistogram::kFrequency);
    none.answers.shape = std::make_unique<pzLineShape>(pzLineShape::kNone);
    none.draw();
    EXPECT_EQ(none.layer(pzLayer::kSeriesLines), nullptr);
    EXPECT_EQ(none.layer(pzLayer::kSeriesSymbols), nullptr);
}

TEST(Histogram, LayerOrderShadowsBarsLinesLabels) {
    struct Case {
        const char* name;
        std::int16_t line;
        Ids expected;
    };
    using L = pzLayer;
    const Case cases[] = {
        {"bars with symbols",
         pzHistogram::kNone,
         {{L::kSeriesBarShadows, 1}, {L::kSeriesBarShadows, 0}, {L::kSeriesSymbolShadows, 1},
          {L::kSeriesSymbolShadows, 0}, {L::kSeriesBars, 1}, {L::kSeriesBars, 0}, {L::kSeriesSymbols, 1},
          {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}},
        // A line's shadow lies with the bar shadows' type; its symbols follow it.
        {"bars under a frequency polygon",
         pzHistogram::kFrequency,
         {{L::kSeriesBarShadows, 1}, {L::kSeriesBarShadows, 0}, {L::kSeriesBars, 1}, {L::kSeriesBars, 0},
          {L::kSeriesBarShadows, 1}, {L::kSeriesSymbolShadows, 1}, {L::kSeriesBarShadows, 0},
          {L::kSeriesSymbolShadows, 0}, {L::kSeriesLines, 1}, {L::kSeriesSymbols, 1}, {L::kSeriesLines, 0},
          {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistogramFixture f(L"ChartData(1 3 4;2 1 2)", 1 + 2 + 4 + 16);
        for (std::int32_t s : {0, 1}) {
            f.answers.series[s].shadows = true;
            f.answers.series[s].shadowOffsets = {3, 4};
            f.answers.series[s].paint = f.answers.fallback.paint;
            f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
        }
        f.answers.labelText = L"DEFAULT_FORMAT";
        f.classAxis();
        f.options(c.line);
        f.draw();
        EXPECT_EQ(f.layerIDs(), c.expected);
        // Shadows move by the series' offsets.
        const std::vector<Rect> shadows = f.quads(L::kSeriesBarShadows, 0);
        ASSERT_FALSE(shadows.empty());
        expectRect(shadows[0], {3, 274, 500.0f / 3.0f + 3.0f, 304});
    }
}

namespace {

// A chart whose style registry has a stacked label style (totals outside the stacks).
class WithTotals : public Histogram {
public:
    using Histogram::Histogram;
    const pzLabelStyle* getStackedLabelStyle() const override { return totals.get(); }
    bool hasStackedLabelStyle() const override { return totals != nullptr; }
    std::unique_ptr<pzLabelStyle> totals;
};

} // namespace

TEST(Histogram, StackTotalsStandOnceAtTheEndOfEachStack) {
    HistogramFixture f(L"ChartData(1 3 4;2 1 2)", 2 + 16);
    f.answers.labelText = L"DEFAULT_FORMAT";
    f.classAxis();
    pzAssign call(&f.settings, pzFunction::kHistogram);
    call.addShort(2 + 16);
    auto chart = std::make_unique<WithTotals>(f.answers, &call);
    chart->totals = std::make_unique<pzLabelStyle>(&f.settings, pzLabelStyle::kStackedSeriesIndex);
    ASSERT_EQ(chart->totals->getLocation(), pzAlignment::kTotalsOut);
    chart->setReferences(f.data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const float plot[4] = {0, 0, 500, 300};
    const float view[4] = {-50, -50, 550, 350};
    chart->setPlotBounds(plot);
    chart->setPlotClipRect(plot);
    chart->setViewClipRect(view);
    chart->setUp();
    ASSERT_FALSE(chart->isError());
    EXPECT_FALSE(chart->setUpLayers(&f.lm));
    ASSERT_FALSE(chart->isError()) << chart->getError()->getLocation();
    // Per-bar labels of both series, then one layer of the three class totals.
    const pzlayerreading::Ids ids = pzlayerreading::layerIDs(f.lm);
    ASSERT_GE(ids.size(), 3u);
    const std::int32_t last = f.lm.getNumOfLayers() - 1;
    EXPECT_EQ(f.lm.getTypeID(last), pzLayer::kSeriesLabels);
    EXPECT_EQ(f.lm.getNthLayer(last)->getNumOfShapes(), 3);
    EXPECT_EQ(f.lm.getTypeID(last - 1), pzLayer::kSeriesLabels);
    EXPECT_EQ(f.lm.getTypeID(last - 2), pzLayer::kSeriesLabels);
}
