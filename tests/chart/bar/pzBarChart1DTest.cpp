/*
 * Checks the geometry, stacking, painting order, errors, copying and logging of pzBarChart1D
 * against numbers worked out by hand. BarFixture joins an assign call, parsed chart data and two
 * axis scalings, and Bars notes the fill styles requested. Tests that inspect painted shapes run
 * set-up first and then fill the layer manager. The expected bar width is axis length / units,
 * scaled by items / axis range, where units = items x (series + category gap + (series - 1) x
 * series gap) and gaps count in bar widths.
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"
#include "pzBarLogLines.h"

#include "chart/types/bar/pzBarChart1D.h"
#include "chart/types/bar/pzBarChartItem.h"
#include "chart/types/bar/pzBarChartItem3D.h"
#include "chart/types/base/pzChartKind.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "support/pzLayerShapes.h"
#include "support/pzTestTools.h"
#include "text/pzBasicSymbol.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;

namespace {

using A = Trelvin::pzAlignment;

// Records the style indices the chart asks fill paints for, in order.
class Bars : public Answering<pzBarChart1D> {
public:
    using Answering<pzBarChart1D>::Answering;
    // Noting the index and then forwarding to the base leaves painting unchanged, so the order of
    // requests shows the order in which bars are painted.
    const pzPaintOLD* getFillPaint(std::int32_t k, std::int32_t i) const override {
        fillAsks.push_back(k);
        return Answering<pzBarChart1D>::getFillPaint(k, i);
    }
    // Mutable because getFillPaint is const. It keeps growing, so tests clear it just before the
    // step they measure.
    mutable std::vector<std::int32_t> fillAsks;
};

// A bar chart over the data, the interval axis 0..m across `length` units and the value axis
// from yMin..yMax across 0..300 (growing downward, as a scaling that is not reversed does).
struct BarFixture {
    // Members are destroyed in reverse order, so the layer manager and the chart go before the
    // data, scalings, answers and settings they were set up with. Reordering the fields would
    // break that.
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x;
    std::unique_ptr<pzAxisScaling> y;
    pzcharttest::DataChart data;
    std::unique_ptr<Bars> chart;
    pzLayerManager lm{&settings};

    // ASSERT macros cannot be used in a constructor, hence EXPECT: a failure to read the data is
    // reported while construction goes on.
    BarFixture(const std::wstring& chartData, std::int16_t appearance, double xMax, float length, double yMin = 0,
               double yMax = 10, float depthPercent = 0) {
        x = fixedScaling(pzAxisScaling::kLinear, 0, xMax, 0, length);
        y = fixedScaling(pzAxisScaling::kLinear, yMin, yMax, 0, 300);
        // The chart gets its scalings through answers, so these pointers must be renewed whenever
        // x or y is replaced.
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kBarChart1D);
        call.addShort(appearance);
        call.addFloat(100);
        // Appearance bits 16 and 32 ask for stacks. A series gap of -100 % cancels the step from
        // one series to the next, so the pieces of an item share one interval offset; otherwise
        // the bars of an item stand edge to edge.
        call.addFloat(appearance & 48 ? -100.0f : 0.0f);
        call.addFloat(depthPercent);
        // The call is a local, so the chart has to take what it needs from it during construction.
        chart = std::make_unique<Bars>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, length, 300};
        const float view[4] = {-50, -50, length + 50, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
    }

    void setUp() {
        chart->setUp();
        // A failed ASSERT returns from this function only; the calling test carries on with the
        // failure recorded.
        ASSERT_FALSE(chart->isError()) << chart->getError()->getErrorCode();
    }
    void draw() {
        setUp();
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }
};

// Edges come in the order left, top, right, bottom, with y growing downward.
void expectRect(const std::array<float, 4>& got, const std::array<float, 4>& want) {
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(got[k], want[k]) << "edge " << k;
}

TEST(BarChart1D, ConstructionReadsAppearanceAndDefaults) {
    pzUserSettings settings;
    struct Case {
        std::int16_t appearance;
        bool stacked;
        float seriesGap;
        std::int16_t labelLocation;
    };
    // Only the appearance is passed, so the gaps and label places are the chart's defaults: 16 and
    // 32 stack, overlap the series fully and centre the labels, while 0 and 64 stay side by side.
    for (const Case& c : {Case{0, false, 0, A::kBarSmartOut}, Case{16, true, -100, A::kBarCenter},
                          Case{32, true, -100, A::kBarCenter}, Case{64, false, 0, A::kBarSmartOut}}) {
        SCOPED_TRACE(c.appearance);
        pzAssign call(&settings, pzFunction::kBarChart1D);
        call.addShort(c.appearance);
        pzBarChart1D chart(&call);
        EXPECT_FALSE(chart.isError());
        EXPECT_EQ(chart.getID(), pzChartKind::kBarChart1D);
        EXPECT_EQ(chart.getIsStacked(), c.stacked);
        EXPECT_FALSE(chart.getIsOval());   // filtered away
        EXPECT_FLOAT_EQ(chart.getCategoryGapPercent(), 100);
        EXPECT_FLOAT_EQ(chart.getSeriesGapPercent(), c.seriesGap);
        EXPECT_EQ(chart.getDefaultLabelLocation(), c.labelLocation);
        EXPECT_TRUE(chart.getUseRelativeDepth());
        EXPECT_TRUE(chart.getHasReferenceValue());
    }
}

TEST(BarChart1D, OptionsActOnlyOnTheirOwnCall) {
    pzUserSettings settings;
    pzAssign make(&settings, pzFunction::kBarChart1D);
    make.addShort(32);   // proportional
    pzBarChart1D chart(&make);
    pzAssign other(&settings, pzFunction::kLineChartOptions);
    other.addShort(1);
    // The call carries a 1 where a bar options call switches connecting lines on, so a chart that
    // did not look at the function would fail the next check.
    chart.assignOptions(&other);
    EXPECT_FALSE(chart.getShowConnectingLines());

    pzAssign options(&settings, pzFunction::kBarChartOptions);
    // Arguments go in by position: connecting lines, reference value, split colours, integer bar
    // width.
    options.addShort(1);
    options.addDouble(7.5);
    options.addShort(1);
    options.addShort(1);
    chart.assignOptions(&options);
    EXPECT_TRUE(chart.getShowConnectingLines());
    EXPECT_DOUBLE_EQ(chart.getReferenceValue(), 0.0);   // proportional stacks from 0
    EXPECT_TRUE(chart.getDoSplitColors());
    EXPECT_TRUE(chart.getDoForceIntegerBarWidth());
}

TEST(BarChart1D, SideBySideBarsShareEachCategory) {
    // 2 series, 3 items, gaps 100 and 0, interval 0..3 across 270: 9 bar widths of 30.
    BarFixture f(L"ChartData(1 2 3;4 5 6)", 0, 3, 270);
    f.setUp();
    EXPECT_FLOAT_EQ(f.chart->getBarWidthDC(), 30);
    EXPECT_FLOAT_EQ(f.chart->getCategoryGapDC(), 30);
    EXPECT_FLOAT_EQ(f.chart->getSeriesGapDC(), 0);
    // Value v maps to 30 v; the base (reference 0) to 0; positive values end at the bottom.
    expectRect(f.chart->getBarRect(1, 2), {225, 0, 255, 180});
    // An item takes 3 bar widths, 90, and starts with half the category gap. Series 0 of item 0
    // therefore begins at 15, and series 1 of item 2 at 2 x 90 + 15 + 30 = 225.
    expectRect(f.chart->getBarRect(0, 0), {15, 0, 45, 30});
    EXPECT_EQ(f.chart->getBarDirection(1, 2), A::kBarDirectionBottom);
    const auto item = f.chart->makeBarItem(1, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getBarDirection(), A::kBarDirectionBottom);
}

TEST(BarChart1D, IntervalRangeScalesTheBarWidth) {
    // Interval axis 0..6 for 3 items: f = 3 / 6 halves the width.
    BarFixture f(L"ChartData(1 2 3;4 5 6)", 0, 6, 270);
    f.setUp();
    EXPECT_FLOAT_EQ(f.chart->getBarWidthDC(), 15);
}

TEST(BarChart1D, StackedPiecesRunFromTheirOwnSideOfTheReference) {
    // 2 series, 3 items stacked: 6 bar widths of 45, both series at one offset per item.
    BarFixture f(L"ChartData(1 2 3;4 5 6)", 16, 3, 270);
    f.setUp();
    // Units are 3 x (2 + 1 - 1) = 6, as the -100 % series gap takes back one bar width per item.
    EXPECT_FLOAT_EQ(f.chart->getBarWidthDC(), 45);
    EXPECT_FLOAT_EQ(f.chart->getSeriesGapDC(), -45);
    // Half a category gap, 22.5, plus 90 per item; the series does not enter.
    const std::array<float, 3> offsets{22.5f, 112.5f, 202.5f};
    for (std::int32_t i = 0; i < 3; ++i) {
        for (std::int32_t s = 0; s < 2; ++s) {
            // Packs series and item into one number: 12 means series 1, item 2.
            SCOPED_TRACE(s * 10 + i);
            EXPECT_FLOAT_EQ(f.chart->getBarRect(s, i)[0], offsets[static_cast<std::size_t>(i)]);
            EXPECT_FLOAT_EQ(f.chart->getIntervalOffsetDC(s, i), offsets[static_cast<std::size_t>(i)]);
        }
    }

    // One item of three series +3, -2, +4 on a value axis -10..10 (15 units per value,
    // reference at 150): pieces 0..3, 0..-2 and 3..7.
    BarFixture g(L"ChartData(3;-2;4)", 16, 1, 100, -10, 10);
    g.setUp();
    // Units are 1 x (3 + 1 - 2) = 2, so the bar is 50 wide and starts after half a gap at 25.
    expectRect(g.chart->getBarRect(0, 0), {25, 150, 75, 195});
    // The -2 hangs from the reference and not from the end of the +3, so each side has its own
    // running sum. The rectangle still lists the smaller y first: 150 - 2 x 15 = 120.
    expectRect(g.chart->getBarRect(1, 0), {25, 120, 75, 150});
    // Starts where series 0 ended, 150 + 3 x 15 = 195, and ends at 150 + 7 x 15 = 255; the -2 in
    // between does not count.
    expectRect(g.chart->getBarRect(2, 0), {25, 195, 75, 255});
    EXPECT_EQ(g.chart->getBarDirection(1, 0), A::kBarDirectionTop);
    EXPECT_EQ(g.chart->getBarDirection(2, 0), A::kBarDirectionBottom);
}

TEST(BarChart1D, HorizontalBarsSwapTheAxes) {
    // Horizontal: the interval axis is y, values run along x.
    BarFixture f(L"ChartData(2 4)", 8, 10, 300);
    // The fixture's y spans 0..10, but two items need 0..2 for a range factor of 1. Units are then
    // 2 x (1 + 1) = 4, and 300 / 4 = 75.
    f.y = fixedScaling(pzAxisScaling::kLinear, 0, 2, 0, 300);
    // The assignment above destroyed the scaling that answers.y pointed to, so the pointer has to
    // be renewed before set-up uses it.
    f.answers.y = f.y.get();
    f.setUp();
    EXPECT_FLOAT_EQ(f.chart->getBarWidthDC(), 75);
    // Item 1 starts at 150 + 37.5 = 187.5 along y, and its value 4 reaches 4 x 30 = 120 along x.
    expectRect(f.chart->getBarRect(0, 1), {0, 187.5f, 120, 262.5f});
    EXPECT_EQ(f.chart->getBarDirection(0, 1), A::kBarDirectionRight);
}

TEST(BarChart1D, NoItemsIsADivisionByZero) {
    pzUserSettings settings;
    pzAssign call(&settings, pzFunction::kBarChart1D);
    pzBarChart1D chart(&call);
    // Called directly on a chart that was given no data, so there are no items to share the axis.
    // The failure is stored on the chart, to be read through isError and getError.
    chart.setUpBarDimensions();
    ASSERT_TRUE(chart.isError());
    EXPECT_EQ(chart.getError()->getErrorCode(), pzError::kDivisionByZero);
    EXPECT_EQ(chart.getError()->getLocation(), L"pzBarChart1D/setUpBarDimensions/1");
}

TEST(BarChart1D, FractionalMetricsForThinBarsOnly) {
    struct Case {
        const wchar_t* data;
        double items;
        float length;
        std::int16_t want;
    };
    // Stacked: units = 2 m, so the bar width and category gap are length / (2 m).
    for (const Case& c : {Case{L"ChartData(1 2 3)", 3, 29.4f, pzLayer::kOn}, Case{L"ChartData(1 2)", 2, 19.6f, pzLayer::kOff},
                          Case{L"ChartData(1 2 3)", 3, 30, pzLayer::kOff}}) {
        SCOPED_TRACE(c.length);
        BarFixture f(c.data, 16, c.items, c.length);
        f.setUp();
        // The first two cases both give bars 4.9 wide (29.4 / 6 and 19.6 / 4) but different flags,
        // so the width alone does not decide. The third has three items again, and its width of 5
        // is already enough to turn the flag off.
        EXPECT_EQ(f.chart->calculateMetricsFlag(), c.want);
    }
}

TEST(BarChart1D, LayersPaintLastSeriesFirstAndSkipZeroValues) {
    BarFixture f(L"ChartData(1 0 3;4 5 6)", 0, 3, 270);
    f.draw();
    ASSERT_EQ(f.lm.getNumOfLayers(), 2);
    EXPECT_EQ(f.lm.getTypeID(0), pzLayer::kSeriesBars);
    // The subtype ID carries the series index, so series 1 fills layer 0 and series 0 comes after
    // it.
    EXPECT_EQ(f.lm.getNthLayer(0)->getSubTypeID(), 1);
    EXPECT_EQ(f.lm.getNthLayer(1)->getSubTypeID(), 0);
    EXPECT_EQ(pztest::LayerShapes(f.lm.getNthLayer(0)).size(), 3);
    const pztest::LayerShapes bars(f.lm.getNthLayer(1));
    EXPECT_EQ(bars.size(), 2);   // the 0 paints no bar
    EXPECT_EQ(f.lm.getNthLayer(1)->getUseFractionalMetricsFlag(), pzLayer::kOff);
    // Paths count painted bars, not items: with the zero skipped, path 1 belongs to item 2.
    const pzPath2DOLD* bar = bars.path(1);
    ASSERT_NE(bar, nullptr);
    // Series 0, item 2: x 195..225, from the base at 0 down to 90.
    EXPECT_EQ(bar->getX(), (std::vector<float>{225, 195, 195, 225}));
    // The corners run along the base edge from right to left, then along the value edge from left
    // to right.
    EXPECT_EQ(bar->getY(), (std::vector<float>{0, 0, 90, 90}));
}

TEST(BarChart1D, SplitColoursPickAStylePerSideOfTheReference) {
    BarFixture f(L"ChartData(1 2;-1 3)", 0, 2, 200, -10, 10);
    pzAssign options(&f.settings, pzFunction::kBarChartOptions);
    options.addShort(0);
    options.addDouble(0);
    options.addShort(1);
    f.chart->assignOptions(&options);
    f.setUp();
    // Drops what was recorded so far, leaving only the requests made while the layers are built.
    f.chart->fillAsks.clear();
    EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
    // Series 1 first: -1 takes 2*1+1, 3 takes 2; then series 0 takes 0 twice.
    EXPECT_EQ(f.chart->fillAsks, (std::vector<std::int32_t>{3, 2, 0, 0}));
}

TEST(BarChart1D, SolidStacksPaintFromTheirBottomEnd) {
    // Category 0: series 0 = 2, series 1 = 3; category 1: -1 and -2. No scaling reversed:
    // at-or-above parts from the outer end inward, then below parts from series 0 outward.
    BarFixture f(L"ChartData(2 -1;3 -2)", 16, 2, 200, -10, 10, 50);
    f.setUp();
    ASSERT_TRUE(f.chart->hasDepth());
    ASSERT_NE(dynamic_cast<const pzBarChartItem3D*>(f.chart->makeBarItem(0, 0).get()), nullptr);
    f.chart->fillAsks.clear();
    EXPECT_FALSE(f.chart->setUpLayers(&f.lm));
    // Category 0 holds 0..2 and 2..5, so its outer piece, series 1, comes first. In category 1
    // series 0 (0..-1) precedes series 1 (-1..-3). Without split colours the style index is the
    // series index.
    EXPECT_EQ(f.chart->fillAsks, (std::vector<std::int32_t>{1, 0, 0, 1}));
    ASSERT_EQ(f.lm.getNumOfLayers(), 1);   // one layer of solid bars for all series
    EXPECT_EQ(f.lm.getNthLayer(0)->getSubTypeID(), 0);
}

TEST(BarChart1D, SymbolsSitOnTheValueEndsOverTheirSeries) {
    // Values -10..10 across 0..300: 15 units per value, the reference 0 at 150.
    BarFixture f(L"ChartData(1 -3;2 4)", 4, 2, 200, -10, 10);
    f.draw();
    using L = pzLayer;
    std::vector<std::pair<std::int32_t, std::int32_t>> ids;
    for (std::int32_t k = 0; k < f.lm.getNumOfLayers(); ++k)
        ids.emplace_back(f.lm.getTypeID(k), f.lm.getNthLayer(k)->getSubTypeID());
    // Bars and symbols alternate per series, so the symbols of series 1 come before the bars of
    // series 0 and not after all bars.
    EXPECT_EQ(ids, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                       {L::kSeriesBars, 1}, {L::kSeriesSymbols, 1}, {L::kSeriesBars, 0}, {L::kSeriesSymbols, 0}}));
    const pztest::LayerShapes symbols(f.lm.getNthLayer(3));
    ASSERT_EQ(symbols.size(), 2);
    const std::array<float, 2> values{1, -3};
    for (std::int32_t i = 0; i < 2; ++i) {
        const pzBasicSymbol* symbol = symbols.symbol(i);
        ASSERT_NE(symbol, nullptr);
        float c[2];
        symbol->getCenter(c);
        const std::array<float, 4> r = f.chart->getBarRect(0, i);
        EXPECT_FLOAT_EQ(c[0], (r[0] + r[2]) / 2);
        // Value 1 gives y = 165 and -3 gives 105, in both cases the bar end away from the
        // reference.
        EXPECT_FLOAT_EQ(c[1], 150 + 15 * values[static_cast<std::size_t>(i)]);
    }
}

TEST(BarChart1D, ErrorBarsMoveAlongTheCategoryAxisToTheBarMiddle) {
    BarFixture f(L"ChartData(1 0 3;4 5 6)", 0, 3, 270);
    f.setUp();
    std::vector<float> xs;
    std::vector<float> ys;
    // Added to the plotted points of series 1, the offsets must land on the bar middles 60, 150
    // and 240.
    f.chart->calculateErrorBarOffsetsDC(1, xs, ys);
    ASSERT_EQ(xs.size(), 3u);
    for (std::int32_t i = 0; i < 3; ++i) {
        float p[2];
        f.chart->getPointDC(1, 1, i, p);
        const std::array<float, 4> r = f.chart->getBarRect(1, i);
        EXPECT_FLOAT_EQ(p[0] + xs[static_cast<std::size_t>(i)], (r[0] + r[2]) / 2);
        EXPECT_FLOAT_EQ(ys[static_cast<std::size_t>(i)], 0);
    }
    // The vectors are used again, so this call must overwrite what series 1 left in them.
    f.chart->calculateErrorBarOffsetsDC(0, xs, ys);
    EXPECT_FLOAT_EQ(xs[1], 0);   // a zero value has no bar to stand on
}

TEST(BarChart1D, CopyKeepsGeometryButMakesNoItems) {
    BarFixture f(L"ChartData(1 2 3;4 5 6)", 0, 3, 270);
    f.setUp();
    // Copied after set-up, so the computed widths and rectangles have to come along with the
    // settings.
    pzBarChart1D copy(f.chart.get());
    EXPECT_FALSE(copy.isError());
    EXPECT_FLOAT_EQ(copy.getBarWidthDC(), 30);
    expectRect(copy.getBarRect(1, 2), f.chart->getBarRect(1, 2));
    EXPECT_EQ(copy.makeBarItem(1, 2), nullptr);
    copy.set(nullptr);
    EXPECT_FLOAT_EQ(copy.getBarWidthDC(), 0);
}

TEST(BarChart1D, DumpWritesTheBarFieldsThenTheBaseChart) {
    // Declared before the fixture and so destroyed after it.
    const pzbartest::LogFolder log(pztest::scratchDir("barlog"));
    BarFixture f(L"ChartData(2 -1;3 -2)", 16, 2, 200, -10, 10, 50);
    // A static switch, not bound to this chart, so it is turned off again once the dump is
    // written.
    pzLogFile::initDebugging(true);
    f.setUp();
    f.chart->dump(0, L"chart");   // level 0 writes nothing
    // Counted after the level 0 dump, so that anything this dump wrote lies before the opening of
    // the next one.
    const std::size_t opening = log.lines().size();
    f.chart->dump(1, L"chart");
    pzLogFile::initDebugging(false);
    const std::vector<std::string> lines = log.lines();
    // The category chart computes its dimensions without writing their steps.
    EXPECT_EQ(pzbartest::lineIndex(lines, "numOfCategories: "), lines.size());
    EXPECT_EQ(pzbartest::lineIndex(lines, "float categoryGapPercent: "), opening + 3);   // after the header
    std::string missing;
    EXPECT_TRUE(pzbartest::inOrder(
        lines,
        {"float categoryGapPercent: ", "float seriesGapPercent: ", "float depthPercent: ", "float barWidthDC: ",
         "float categoryGapDC: ", "float seriesGapDC: ", "barLeftDC: ", "barTopDC: ", "barRightDC: ", "barBottomDC: ",
         "bool doForceIntegerBarWidth: ", "bool useRelativeDepth: ", "bool showConnectingLines: ",
         "bool doSplitColors: ", "short defaultLabelLocation:"},
        &missing))
        << missing;
    // The interval width belongs to the dump of the XY bar chart and must not turn up here; an
    // index of lines.size() means the label was not found.
    EXPECT_EQ(pzbartest::lineIndex(lines, "float mIntervalWidthDC: "), lines.size());
    EXPECT_DOUBLE_EQ(pzbartest::loggedValue(lines, "float seriesGapPercent: "), -100);
    EXPECT_DOUBLE_EQ(pzbartest::loggedValue(lines, "float depthPercent: "), 50);
    EXPECT_DOUBLE_EQ(pzbartest::loggedValue(lines, "float barWidthDC: "), 50);   // 200 / (2 + 2)
}

}  // namespace
