/*
 * Checks the lines, ticks, layer order and clip of high-low charts in one and two dimensions. The
 * fixture builds a chart from a script call, reads the data with that chart's parameters and sets
 * its rectangles; draw() then sets the chart up and fills the layer manager. Tests change answers
 * after the fixture is built but before draw(), and afterwards look up layers by type and series.
 * Expected coordinates are worked out by hand from the fixed scalings.
 */
#include "pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/base/pzChartKind.h"
#include "chart/types/highlow/pzHighLowChart.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzLineArray2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;
using Trelvin::pzAlignment;

namespace {

using Segment = std::array<float, 4>;

// Reads the layer's first shape back as x1, y1, x2, y2 per line. A null layer or a shape of
// another class gives an empty list, so the comparison fails without a crash.
std::vector<Segment> segments(const pzLayer* layer) {
    std::vector<Segment> out;
    const auto* lines = layer ? dynamic_cast<const pzLineArray2DOLD*>(layer->getNthShape(0)) : nullptr;
    if (lines == nullptr)
        return out;
    for (std::int32_t k = 0; k < lines->getNumOfLines(); ++k)
        out.push_back({lines->getNthX(2 * k), lines->getNthY(2 * k), lines->getNthX(2 * k + 1),
                       lines->getNthY(2 * k + 1)});
    return out;
}

template <class Chart>
struct HighLowFixture {
    // Declared first because answers and the layer manager are built from it. Members are
    // destroyed in reverse order, so the chart goes before the data, scalings and answers it
    // refers to.
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x;
    // One unit is 30 device units and y grows downwards: value 8 lies at 300 - 240 = 60, value 2
    // at 240.
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
    pzcharttest::DataChart data;
    std::unique_ptr<Answering<Chart>> chart;
    pzLayerManager lm{&settings};

    HighLowFixture(std::int32_t fn, std::vector<std::int16_t> args, double xMax, const std::wstring& chartData) {
        x = fixedScaling(pzAxisScaling::kLinear, 0, xMax, 0, 400);
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, fn);
        for (std::int16_t a : args)
            call.addShort(a);
        chart = std::make_unique<Answering<Chart>>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        // The chart must exist by now, because its basic parameters decide how the data is set up.
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        // Only the data manager is given; questions about axes and styles go to the answers
        // instead.
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 400, 300};
        // Leaves 100 on each side of the plot, room enough for the clip that the long-tick test
        // widens by 90.
        const float view[4] = {-100, -100, 500, 400};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
    }

    // setUp() has to come before setUpLayers(). A failed ASSERT leaves draw() but not the test
    // that called it.
    void draw() {
        chart->setUp();
        ASSERT_FALSE(chart->isError());
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    // Null when the chart made no such layer; the index search reports that with a negative
    // number.
    const pzLayer* layer(std::int32_t type, std::int32_t series) const {
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        return k < 0 ? nullptr : lm.getNthLayer(k);
    }
};

} // namespace

TEST(HighLowChart, DefaultsAndTheirLimits) {
    pzUserSettings settings;
    Answers answers(&settings);
    pzAssign call(&settings, pzFunction::kHighLowChart1D);
    Answering<pzHighLowChart1D> chart(answers, &call);
    EXPECT_EQ(chart.getID(), pzChartKind::kHighLowChart1D);
    EXPECT_EQ(chart.getNumOfQuantities(), 2);
    EXPECT_EQ(chart.getMinNumOfDataSeries(), 2);
    EXPECT_FALSE(chart.getDoShiftIntervalValues());
    for (std::int16_t q = 0; q < 4; ++q) {
        EXPECT_EQ(chart.getTickMarkLengthPercent(q), 25.0f);
        EXPECT_EQ(chart.getTickMarkLocation(q), pzAlignment::kCenter);
    }
    // The number of quantities is held within 2 to 4: 7 becomes 4 and 1 becomes 2.
    chart.setNumOfQuantities(7);
    EXPECT_EQ(chart.getNumOfQuantities(), 4);
    chart.setNumOfQuantities(1);
    EXPECT_EQ(chart.getNumOfQuantities(), 2);
    // The setter ignores an index outside 0 to 3. Had 4 wrapped round to 0, location 0 would now
    // be left.
    chart.setTickMarkLocation(4, pzAlignment::kLeft);
    chart.setTickMarkLocation(-1, pzAlignment::kLeft);
    EXPECT_EQ(chart.getTickMarkLocation(0), pzAlignment::kCenter);
    chart.setTickMarkLocation(1, pzAlignment::kRight);
    EXPECT_EQ(chart.getTickMarkLocation(5), pzAlignment::kRight);   // modulo 4
    // Wrapping -3 upwards would give 1, which is now right; centre shows that a negative index is
    // not wrapped that way.
    EXPECT_EQ(chart.getTickMarkLocation(-3), pzAlignment::kCenter);  // no reading before the array
    EXPECT_EQ(chart.getTickMarkLengthPercent(-1), 25.0f);
    EXPECT_EQ(chart.getTickMarkLengthDC(-1), 0.0f);

    // 2-D: quantities from the first argument after the appearance; one more series for x.
    pzAssign call2(&settings, pzFunction::kHighLowChart2D);
    // Appearance 28 asks for symbols, horizontal and stacked; the checks below expect stacked to
    // be dropped.
    call2.addShort(4 + 8 + 16);
    // The argument is the number of quantities less one, so 3 means four, and with the x series
    // the chart needs at least five.
    call2.addShort(3);
    Answering<pzHighLowChart2D> chart2(answers, &call2);
    EXPECT_EQ(chart2.getNumOfQuantities(), 4);
    EXPECT_EQ(chart2.getMinNumOfDataSeries(), 5);
    EXPECT_TRUE(chart2.getIsHorizontal());
    EXPECT_FALSE(chart2.getIsStacked());
    EXPECT_EQ(chart2.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeLine + pzBaseChart::kMarkerTypeSymbol);
}

// After appearance, shift and quantity count, the call gives pairs of tick length in percent and
// location: 25 and 1 is left, 25 and 2 centre, 25 and 3 right. The third pair has length 0, so
// value 5 gets no tick.
TEST(HighLowChart, LinesFromLowToHighWithTicksAtEveryQuantity) {
    // Four quantities (argument 3 = four less one), ticks left, centre, none (location 0), right.
    // Items: high 8, low 2, 5, 9 and high 6, low 3, 0 (no tick), 4. Categories 1 and 2 on
    // x 0..4 over 0..400: one interval is 100, a 25 % tick 25.
    HighLowFixture<pzHighLowChart1D> f(pzFunction::kHighLowChart1D,
                                       {0, 0, 3, 25, 1, 25, 2, 0, 2, 25, 3}, 4,
                                       L"ChartData(8 6;2 3;5 0;9 4)");
    f.draw();
    // Each item gives its low-to-high line first and then its ticks in quantity order. For item 0,
    // high 8 lies at y 60, low 2 at 240 and the fourth value 9 at 30. The left tick runs from 75
    // to 100, the centre one reaches 12.5 to each side.
    const std::vector<Segment> expected{
        {100, 240, 100, 60},                                       // low to high
        {75, 60, 100, 60}, {87.5f, 240, 112.5f, 240}, {100, 30, 125, 30},   // left, centre, right
        {200, 210, 200, 120},
        {175, 120, 200, 120}, {187.5f, 210, 212.5f, 210}, {200, 180, 225, 180},
    };
    EXPECT_EQ(segments(f.layer(pzLayer::kSeriesHighLows, 0)), expected);
}

TEST(HighLowChart, TwoDimensionalIntervalsAreOneXUnitAndDatesSitMidDay) {
    // x 10, 20, 30 on 0..40 over 0..400: one x unit is 10 device units, a 25 % tick 2.5.
    HighLowFixture<pzHighLowChart2D> f(pzFunction::kHighLowChart2D, {0}, 40, L"ChartData(10 20 30;8 6 7;2 3 4)");
    f.draw();
    EXPECT_FLOAT_EQ(f.chart->getIntervalWidthDC(), 10.0f);
    EXPECT_FLOAT_EQ(f.chart->getTickMarkLengthDC(0), 2.5f);
    const std::vector<Segment> lines = segments(f.layer(pzLayer::kSeriesHighLows, 0));
    // Three items, each with one low-to-high line and two ticks.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], (Segment{100, 240, 100, 60}));
    // A centred tick of 2.5 reaches 1.25 to each side of x 100, at the height of the high value 8.
    EXPECT_EQ(lines[1], (Segment{98.75f, 60, 101.25f, 60}));

    // Dates without times: every point moves half a day along x (back on a reversed axis).
    f.x->setHasDateComponents(true);
    float p[2];
    f.chart->getPointDC(0, 1, 0, p);
    // x 10 lies at 100 and half a day is 0.5 units, or 5 device units.
    EXPECT_FLOAT_EQ(p[0], 105.0f);
    f.x->setDoReverseScaling(true);
    // The scaling was already set up by the fixture, so its factor is worked out again after the
    // direction changes. Value 10 then lies at 400 - 100 = 300.
    f.x->calculateScalingFactor();
    f.chart->getPointDC(0, 1, 0, p);
    EXPECT_FLOAT_EQ(p[0], 300.0f - 5.0f);
    f.x->setHasTimeComponents(true);
    f.chart->getPointDC(0, 1, 0, p);
    // With a time part the point already has its place within the day, so the half-day move is
    // gone.
    EXPECT_FLOAT_EQ(p[0], 300.0f);
}

TEST(HighLowChart, ShadowsFirstThenBodiesThenLabelsAndLongTicksWidenTheClip) {
    HighLowFixture<pzHighLowChart1D> f(pzFunction::kHighLowChart1D, {1 + 2 + 4, 0, 1, 90}, 4,
                                       L"ChartData(8 6;2 3;9 9;1 1)");
    f.answers.label->setString(L"DEFAULT_FORMAT");   // high-low labels format with the label's own text
    // The call's 1 means two quantities, so four data series make two high-low series, 0 and 1.
    for (std::int32_t s : {0, 1}) {
        f.answers.series[s].shadows = true;
        f.answers.series[s].paint = f.answers.fallback.paint;
        f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
    }
    f.draw();
    using L = pzLayer;
    std::vector<std::pair<std::int32_t, std::int32_t>> ids;
    for (std::int32_t k = 0; k < f.lm.getNumOfLayers(); ++k)
        ids.emplace_back(f.lm.getTypeID(k), f.lm.getNthLayer(k)->getSubTypeID());
    // Within each pass series 1 comes before series 0, which leaves the earlier series on top. All
    // shadows come before the first body, so no shadow falls on another series' lines.
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{
        {L::kSeriesHighLowShadows, 1}, {L::kSeriesSymbolShadows, 1}, {L::kSeriesHighLowShadows, 0},
        {L::kSeriesSymbolShadows, 0}, {L::kSeriesHighLows, 1}, {L::kSeriesSymbols, 1},
        {L::kSeriesHighLows, 0}, {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}};
    EXPECT_EQ(ids, expected);
    // A 90 % tick of a 100-unit interval reaches 90 past the plot: the clip grows by it.
    const float* clip = f.chart->getPlotClipRect();
    // The clip grows by 90 on each side checked: the left edge goes from 0 to -90 and the bottom
    // from 300 to 390.
    EXPECT_FLOAT_EQ(clip[0], -90.0f);
    EXPECT_FLOAT_EQ(clip[3], 390.0f);
    EXPECT_EQ(f.layer(L::kSeriesLabels, 0)->getNumOfShapes(), 4);   // two quantities, two items
}
