/*
 * Checks category line charts: gaps, clipping of symbols, shadows, step shapes, horizontal layout,
 * layer order and the reading of calls. LineFixture builds the chart and its data but leaves
 * drawing to draw(), so that a test can first change styles, line shape or scalings in the answers
 * the chart reads. Afterwards tests find layers by type and series, and pathOf reads a layer's
 * line. The last test needs no data and looks only at what calls and options set.
 */
#include "pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/base/pzChartKind.h"
#include "chart/types/line/pzLineChart1D.h"
#include "errors/pzError.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "support/pzLayerShapes.h"
#include "text/pzBasicSymbol.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;

namespace {

using Line = Answering<pzLineChart1D>;

// The first short is the appearance and the second, if given, the shift of the categories. An
// empty list leaves the call without arguments, which tests the defaults.
std::unique_ptr<pzAssign> chartCall(const pzUserSettings* settings, std::int32_t fn, std::vector<std::int16_t> args) {
    auto call = std::make_unique<pzAssign>(settings, fn);
    for (std::int16_t a : args)
        call->addShort(a);
    return call;
}

// A category line chart over the data, with x 0..5 across 0..500 (100 per category) and
// y 0..10 across 300..0 (30 per unit, y growing downwards), plot 0,0,500,300.
struct LineFixture {
    // The answers and the layer manager take its address, so settings must stay declared ahead of
    // both.
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x = fixedScaling(pzAxisScaling::kLinear, 0, 5, 0, 500);
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
    pzcharttest::DataChart data;
    std::unique_ptr<Line> chart;
    pzLayerManager lm{&settings};

    LineFixture(const std::wstring& chartData, std::vector<std::int16_t> args) {
        answers.x = x.get();
        answers.y = y.get();
        auto call = chartCall(&settings, pzFunction::kLineChart1D, std::move(args));
        // The call is destroyed when this constructor ends; the chart gets it for construction
        // only.
        chart = std::make_unique<Line>(answers, call.get());
        EXPECT_EQ(data.read(chartData), L"");
        // Uses the parameters the chart took from its call, so the chart has to be built first.
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 500, 300};
        // Reaches 50 beyond the plot on every side, so a test can tell from a layer's clip which
        // of the two rectangles it was given.
        const float view[4] = {-50, -50, 550, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
    }

    // Call once the answers are final. A failed ASSERT returns from here only, and the test goes
    // on with an empty layer manager.
    void draw() {
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << chart->getError()->getErrorCode();
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    // Type and series of each layer in stacking order, the bottom one first.
    std::vector<std::pair<std::int32_t, std::int32_t>> layerIDs() const {
        std::vector<std::pair<std::int32_t, std::int32_t>> ids;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
            ids.emplace_back(lm.getTypeID(k), lm.getNthLayer(k)->getSubTypeID());
        return ids;
    }

    const pzLayer* layer(std::int32_t type, std::int32_t series) const {
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        return k < 0 ? nullptr : lm.getNthLayer(k);
    }
};

// Null for a missing layer as well as for a shape that is not a path, so callers check one
// pointer.
const pzPath2DOLD* pathOf(const pzLayer* layer, std::int32_t n) {
    return layer ? dynamic_cast<const pzPath2DOLD*>(layer->getNthShape(n)) : nullptr;
}

} // namespace

TEST(LineChart, MissingValuesBreakTheLineAndHiddenPointsLoseTheirSymbols) {
    // Items: 1, missing, 3, 4, 12 (above the y axis).
    LineFixture f(L"ChartData(1 null 3 4 12)", {4});
    f.draw();
    const pzLayer* lines = f.layer(pzLayer::kSeriesLines, 0);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->getNumOfShapes(), 1);   // item 0 stands alone: no path
    const pzPath2DOLD* path = pathOf(lines, 0);
    ASSERT_NE(path, nullptr);
    // Categories count from 1, so items 2, 3 and 4 lie at 300, 400 and 500.
    EXPECT_EQ(path->getX(), (std::vector<float>{300, 400, 500}));
    // Value 12 lies at 300 - 360 = -60, above the plot. The path keeps the point, so the line
    // still leaves the plot at the right slope.
    EXPECT_EQ(path->getY(), (std::vector<float>{210, 180, -60}));

    const pzLayer* symbols = f.layer(pzLayer::kSeriesSymbols, 0);
    ASSERT_NE(symbols, nullptr);
    const pztest::LayerShapes shapes(symbols);
    ASSERT_EQ(shapes.size(), 3);   // items 0, 2 and 3; item 4 lies off the axis
    // Item 0 with value 1 lies at category 1 and y 300 - 30 = 270. It has no neighbour to join,
    // yet its symbol is drawn.
    const std::array<std::array<float, 2>, 3> centres{{{100, 270}, {300, 210}, {400, 180}}};
    for (std::int32_t k = 0; k < 3; ++k) {
        const pzBasicSymbol* symbol = shapes.symbol(k);
        ASSERT_NE(symbol, nullptr);
        float c[2];
        symbol->getCenter(c);
        EXPECT_FLOAT_EQ(c[0], centres[static_cast<std::size_t>(k)][0]);
        EXPECT_FLOAT_EQ(c[1], centres[static_cast<std::size_t>(k)][1]);
    }
    EXPECT_EQ(f.layer(pzLayer::kSeriesLabels, 0), nullptr);   // label flag off
}

TEST(LineChart, ShadowsUnderBodiesLaterSeriesUnderEarlierLabelsOnTop) {
    LineFixture f(L"ChartData(1 2 3;4 5 6)", {1 + 2 + 4});
    // A new series entry starts without paints and with shadows off, so each is filled in here
    // before drawing.
    for (std::int32_t s : {0, 1}) {
        f.answers.series[s].shadows = true;
        f.answers.series[s].shadowOffsets = {3, 4};
        f.answers.series[s].paint = f.answers.fallback.paint;
        f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
    }
    f.answers.labelText = L"DEFAULT_FORMAT";
    // The largest offsets are a separate answer and do not follow from the series' offsets, so the
    // test keeps the two in step by hand.
    f.answers.maxShadowOffsets = {0, 0, 3, 4};
    f.draw();
    using L = pzLayer;
    // Three passes, each from the last series to the first: shadows, then bodies, then labels.
    // Within a series the line comes before its symbols, so the symbols lie on the line.
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{
        {L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1}, {L::kSeriesLineShadows, 0},
        {L::kSeriesSymbolShadows, 0}, {L::kSeriesLines, 1}, {L::kSeriesSymbols, 1},
        {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}};
    EXPECT_EQ(f.layerIDs(), expected);

    // Shadows are the bodies moved by the shadow offsets; labels carry the formatted values.
    const pzPath2DOLD* shadow = pathOf(f.layer(L::kSeriesLineShadows, 0), 0);
    const pzPath2DOLD* body = pathOf(f.layer(L::kSeriesLines, 0), 0);
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(body, nullptr);
    // Three points per series; each shadow point must lie 3 to the right of its body point and 4
    // below it.
    for (std::int32_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(shadow->getNthX(k), body->getNthX(k) + 3);
        EXPECT_FLOAT_EQ(shadow->getNthY(k), body->getNthY(k) + 4);
    }
    const pzLayer* labels = f.layer(L::kSeriesLabels, 1);
    ASSERT_NE(labels, nullptr);
    ASSERT_EQ(labels->getNumOfShapes(), 3);
    const float* clip = labels->getClipRect();
    EXPECT_FLOAT_EQ(clip[0], -50);   // labels clip to the view, not the plot
    EXPECT_FLOAT_EQ(clip[2], 550);
}

TEST(LineChart, StepLinesReachHalfACategoryBeyondShiftedEnds) {
    struct Case {
        const char* name;
        std::int16_t shift;
        std::int16_t shape;
        bool horizontal;
        float firstAlong;   // first coordinate along the category axis
        float lastAlong;
    };
    // Shifted categories sit at 0.5, 1.5, 2.5 (50, 150, 250); unshifted at 1, 2, 3.
    const Case cases[] = {
        {"shifted step", 1, pzLineShape::kStep, false, 0, 300},
        {"unshifted step", 0, pzLineShape::kStep, false, 100, 300},
        {"shifted jump", 1, pzLineShape::kJump, false, 0, 300},
        {"shifted poly", 1, pzLineShape::kPoly, false, 50, 250},
    };
    // A step or jump draws a level piece as wide as the category. With shifted categories it
    // starts at 50 - 50 = 0 and ends at 250 + 50 = 300. Unshifted it runs from 100 to 300, centre
    // to centre, and a poly line never goes past its points, hence 50 to 250.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineFixture f(L"ChartData(2 4 6)", {0, c.shift});
        // The chart asks for its line shape through the answers, so a shape put in before draw()
        // is the one it uses.
        f.answers.shape = std::make_unique<pzLineShape>(c.shape);
        f.draw();
        const pzPath2DOLD* path = pathOf(f.layer(pzLayer::kSeriesLines, 0), 0);
        ASSERT_NE(path, nullptr);
        const std::vector<float> xs = path->getX();
        ASSERT_FALSE(xs.empty());
        EXPECT_FLOAT_EQ(xs.front(), c.firstAlong);
        EXPECT_FLOAT_EQ(xs.back(), c.lastAlong);
    }
}

TEST(LineChart, HorizontalChartsRunTheirCategoriesDownTheYAxis) {
    LineFixture f(L"ChartData(2 4 6)", {8});
    // Horizontal: values along x (0..10 over 0..500), categories along y (0..5 over 300..0).
    f.x = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 500);
    f.y = fixedScaling(pzAxisScaling::kLinear, 0, 5, 300, 0);
    // Assigning f.x and f.y destroyed the scalings the answers pointed to, so both pointers must
    // be set again before the chart reads them.
    f.answers.x = f.x.get();
    f.answers.y = f.y.get();
    f.answers.shape = std::make_unique<pzLineShape>(pzLineShape::kStep);
    f.draw();
    const pzPath2DOLD* path = pathOf(f.layer(pzLayer::kSeriesLines, 0), 0);
    ASSERT_NE(path, nullptr);
    // Value 2 times 50 device units gives 100. Category 1 lies at 300 - 60 = 240 and category 3 at
    // 300 - 180 = 120; the call has no shift, so the steps end at the category centres.
    EXPECT_FLOAT_EQ(path->getX().front(), 100);   // value 2
    EXPECT_FLOAT_EQ(path->getY().front(), 240);   // category 1
    EXPECT_FLOAT_EQ(path->getY().back(), 120);    // category 3: the steps run along y
}

TEST(LineChart, LineShapeNoneLeavesSymbolsShadowsAndLabels) {
    LineFixture f(L"ChartData(2 4 6)", {1 + 2 + 4});
    // This removes the line and the line's shadow, but not the series itself: symbols, their
    // shadows and labels still get layers.
    f.answers.shape = std::make_unique<pzLineShape>(pzLineShape::kNone);
    f.answers.series[0].shadows = true;
    f.answers.series[0].paint = f.answers.fallback.paint;
    f.answers.series[0].shadowPaint = f.answers.fallback.shadowPaint;
    f.answers.labelText = L"DEFAULT_FORMAT";
    f.draw();
    using L = pzLayer;
    // Neither the line layer nor the line shadow layer may exist, not even as an empty one.
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{
        {L::kSeriesSymbolShadows, 0}, {L::kSeriesSymbols, 0}, {L::kSeriesLabels, 0}};
    EXPECT_EQ(f.layerIDs(), expected);
}

TEST(LineChart, ChartCallAndOptions) {
    pzUserSettings settings;
    Answers answers(&settings);
    struct Case {
        const char* name;
        std::vector<std::int16_t> args;
        bool stacked, symbol, horizontal, shift;
        std::int16_t marker;
    };
    // Bits 16 and 32 ask for stacked and proportional, 8 for horizontal, 64 for oval and 4 for
    // symbols. The shift is no bit but the second argument, as in {4, 1}. Symbols also add their
    // marker to the legend's line marker.
    const Case cases[] = {
        {"defaults", {}, false, false, false, false, pzBaseChart::kMarkerTypeLine},
        {"stacked and proportional are accepted and dropped", {16 + 32}, false, false, false, false,
         pzBaseChart::kMarkerTypeLine},
        {"symbols and shift", {4, 1}, false, true, false, true,
         pzBaseChart::kMarkerTypeLine + pzBaseChart::kMarkerTypeSymbol},
        {"horizontal kept, oval dropped", {8 + 64}, false, false, true, false, pzBaseChart::kMarkerTypeLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto call = chartCall(&settings, pzFunction::kLineChart1D, c.args);
        Line chart(answers, call.get());
        EXPECT_EQ(chart.getID(), pzChartKind::kLineChart1D);
        EXPECT_EQ(chart.getChartID(), pzChartKind::kLineChart1D);
        EXPECT_EQ(chart.getIsStacked(), c.stacked);
        EXPECT_FALSE(chart.getIsProportional());
        EXPECT_FALSE(chart.getIsOval());
        EXPECT_EQ(chart.getHasSymbol(), c.symbol);
        EXPECT_EQ(chart.getIsHorizontal(), c.horizontal);
        EXPECT_EQ(chart.getDoShiftIntervalValues(), c.shift);
        EXPECT_EQ(chart.getDefaultLegendMarkerType(), c.marker);
        EXPECT_EQ(chart.getGridShape(), pzBaseChart::kGridShapeRect);
        EXPECT_EQ(chart.getNumOfIntervalAxes(), 1);
        EXPECT_EQ(chart.getNumOfDimensions(), 1);
        EXPECT_FALSE(chart.getHasReferenceValue());
    }

    auto call = chartCall(&settings, pzFunction::kLineChart1D, {});
    Line chart(answers, call.get());
    pzAssign options(&settings, pzFunction::kLineChartOptions);
    options.addDouble(2.5);
    // The first double of the options call becomes the reference value.
    chart.assignOptions(&options);
    EXPECT_TRUE(chart.getHasReferenceValue());
    EXPECT_EQ(chart.getReferenceValue(), 2.5);
    pzAssign other(&settings, pzFunction::kAreaChartOptions);
    other.addDouble(7.0);
    // Options meant for area charts are ignored, so the value stays 2.5 and does not become 7.
    chart.assignOptions(&other);
    EXPECT_EQ(chart.getReferenceValue(), 2.5);
    pzAssign empty(&settings, pzFunction::kLineChartOptions);
    // An empty first argument takes the reference value away again, and the stored number goes
    // back to 0 with it.
    empty.addVoid();
    chart.assignOptions(&empty);
    EXPECT_FALSE(chart.getHasReferenceValue());
    EXPECT_EQ(chart.getReferenceValue(), 0.0);

    // A copy keeps the base's choices and the mapped vectors.
    Line copy(answers, &chart);
    EXPECT_FALSE(copy.isError());
    EXPECT_EQ(copy.getGridShape(), pzBaseChart::kGridShapeRect);
}
