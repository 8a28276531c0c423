/*
 * Tests the one-dimensional scatter chart: symbols, connecting lines, labels, shadows and their
 * stacking order. ScatterFixture builds a vertical or horizontal chart over fixed scalings, so
 * expected coordinates can be worked out by hand, and turns connecting lines on unless told
 * otherwise. A test sets the answers for line shape, label text or shadows first, then calls
 * draw(), then reads the line path, symbol centres or layer IDs. The last test works without data
 * and covers the chart call, the option calls and copying.
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/base/pzChartKind.h"
#include "chart/types/scatter/pzScatterChart1D.h"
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

using Scatter = Answering<pzScatterChart1D>;
using Ids = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Adds the arguments in order, the appearance first and the interval shift second. An empty list
// gives a call without arguments, which tests the defaults.
std::unique_ptr<pzAssign> chartCall(const pzUserSettings* settings, std::vector<std::int16_t> args) {
    auto call = std::make_unique<pzAssign>(settings, pzFunction::kScatterChart1D);
    for (std::int16_t a : args)
        call->addShort(a);
    return call;
}

// A category scatter chart over the data, plot 0,0,500,300. Vertical: categories 0..5 across
// 0..500 (100 per category), values 0..10 across 300..0 (30 per unit). Horizontal: values
// 0..10 across 0..500 (50 per unit), categories 0..5 across 300..0 (60 per category).
struct ScatterFixture {
    // Comes first because the answers and the layer manager are built with its address and must
    // not outlive it.
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x;
    std::unique_ptr<pzAxisScaling> y;
    pzcharttest::DataChart data;
    std::unique_ptr<Scatter> chart;
    pzLayerManager lm{&settings};

    ScatterFixture(const std::wstring& chartData, std::vector<std::int16_t> args, bool connect = true) {
        // Bit 8 of the appearance makes the chart horizontal. It has to be read here, before args
        // is moved into the call below, and an empty list counts as vertical.
        const bool horizontal = !args.empty() && (args[0] & 8) != 0;
        x = horizontal ? fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 500)
                       : fixedScaling(pzAxisScaling::kLinear, 0, 5, 0, 500);
        y = horizontal ? fixedScaling(pzAxisScaling::kLinear, 0, 5, 300, 0)
                       : fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
        answers.x = x.get();
        answers.y = y.get();
        auto call = chartCall(&settings, std::move(args));
        // The call is only lent to the chart and is destroyed when this constructor ends, so the
        // chart has to take over its arguments right away.
        chart = std::make_unique<Scatter>(answers, call.get());
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 500, 300};
        const float view[4] = {-50, -50, 550, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
        // A chart starts without connecting lines, so tests of the line need this switch and do
        // not have to send an options call.
        chart->setShowConnectingLines(connect);
    }

    // Needs the answers to be complete. A failed ASSERT returns from this method only, and the
    // test then continues without layers.
    void draw() {
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << chart->getError()->getErrorCode();
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    Ids layerIDs() const {
        Ids ids;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
            ids.emplace_back(lm.getTypeID(k), lm.getNthLayer(k)->getSubTypeID());
        return ids;
    }

    const pzLayer* layer(std::int32_t type, std::int32_t series) const {
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        return k < 0 ? nullptr : lm.getNthLayer(k);
    }

    // The line is the first shape of its layer. Null means that the series has no line layer or
    // that the shape is no path; an empty line is a path with no points, so tests check the two
    // separately.
    const pzPath2DOLD* line(std::int32_t series = 0) const {
        const pzLayer* l = layer(pzLayer::kSeriesLines, series);
        return l ? dynamic_cast<const pzPath2DOLD*>(l->getNthShape(0)) : nullptr;
    }

    // Works for symbol shadows too, given their layer type. Shapes that are not symbols are
    // skipped, so the result can be shorter than the layer.
    std::vector<std::array<float, 2>> symbolCentres(std::int32_t type = pzLayer::kSeriesSymbols) const {
        std::vector<std::array<float, 2>> centres;
        const pztest::LayerShapes shapes(layer(type, 0));
        for (std::int32_t k = 0; k < shapes.size(); ++k) {
            const pzBasicSymbol* symbol = shapes.symbol(k);
            if (symbol == nullptr)
                continue;
            float c[2];
            symbol->getCenter(c);
            centres.push_back({c[0], c[1]});
        }
        return centres;
    }
};

using Centres = std::vector<std::array<float, 2>>;

} // namespace

TEST(ScatterChart1D, MissingAndOffAxisItemsLoseSymbolsAndLabelsButNotTheirPlaceInTheLine) {
    struct Case {
        const char* name;
        const wchar_t* data;
        std::vector<float> lineX;
        std::vector<float> lineY;
        Centres symbols;
    };
    // Categories 1..3 at x 100, 200, 300; value v at y 300 - 30 v.
    const Case cases[] = {
        {"a missing middle item: the line joins its neighbours", L"ChartData(2 null 6)", {100, 300}, {240, 120},
         {{100, 240}, {300, 120}}},
        {"a value above the axis: the line still passes through it", L"ChartData(2 12 6)", {100, 200, 300},
         {240, -60, 120}, {{100, 240}, {300, 120}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScatterFixture f(c.data, {2});
        f.answers.labelText = L"DEFAULT_FORMAT";
        f.draw();
        // The line and the symbols treat the two cases differently. For null the line has two
        // points and runs straight from 100 to 300. For 12 it keeps three, with the middle one at
        // 300 - 30 * 12 = -60, outside the plot, where no symbol is drawn.
        const pzPath2DOLD* path = f.line();
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getX(), c.lineX);
        EXPECT_EQ(path->getY(), c.lineY);
        EXPECT_EQ(f.symbolCentres(), c.symbols);
        const pzLayer* labels = f.layer(pzLayer::kSeriesLabels, 0);
        ASSERT_NE(labels, nullptr);
        // Labels are only counted: there must be one for each symbol that is left.
        EXPECT_EQ(labels->getNumOfShapes(), static_cast<std::int32_t>(c.symbols.size()));
    }
}

TEST(ScatterChart1D, StepAndJumpLinesReachByTheirOutdents) {
    struct Case {
        const char* name;
        // The appearance, where 8 means horizontal, followed by 1 for shifted intervals or 0 for
        // unshifted ones.
        std::vector<std::int16_t> args;
        const wchar_t* data;
        std::int16_t shape;
        std::vector<float> along;   // the line's coordinates along the category axis
    };
    // Unshifted categories 1..3 at 100, 200, 300; shifted ones at 50, 150, 250. A lone point
    // has no interval to take a fraction of: its step spans the plot (0..500 across, 300..0 up).
    const Case cases[] = {
        {"unshifted step: no outdent", {0, 0}, L"ChartData(2 4 6)", pzLineShape::kStep,
         {100, 150, 150, 250, 250, 300}},
        {"shifted step: half a category each side", {0, 1}, L"ChartData(2 4 6)", pzLineShape::kStep,
         {0, 100, 100, 200, 200, 300}},
        {"shifted jump", {0, 1}, L"ChartData(2 4 6)", pzLineShape::kJump, {0, 100, 100, 200, 200, 300}},
        {"one valid point, vertical", {0, 0}, L"ChartData(null 4 null)", pzLineShape::kStep, {0, 500}},
        {"one valid point, horizontal", {8, 0}, L"ChartData(null 4 null)", pzLineShape::kStep, {0, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool horizontal = (c.args[0] & 8) != 0;
        ScatterFixture f(c.data, c.args);
        // Steps rise halfway between categories, so each inner riser appears twice: 100 and 200
        // meet at 150. Shifted points at 50, 150, 250 rise at 100 and 200, and the outdent of 50
        // extends the ends to 0 and 300. The jump line has the same positions along this axis.
        f.answers.shape = std::make_unique<pzLineShape>(c.shape);
        f.draw();
        const pzPath2DOLD* path = f.line();
        ASSERT_NE(path, nullptr);
        // The category axis is y in a horizontal chart, so a lone point there spans the plot
        // height of 300 instead of its width of 500.
        EXPECT_EQ(horizontal ? path->getY() : path->getX(), c.along);
    }
}

TEST(ScatterChart1D, HorizontalChartsStepAlongTheYAxis) {
    ScatterFixture f(L"ChartData(2 4 6)", {8});
    f.answers.shape = std::make_unique<pzLineShape>(pzLineShape::kStep);
    f.draw();
    // Values 2, 4, 6 at x 100, 200, 300; categories 1..3 at y 240, 180, 120. The first riser
    // lies halfway between the first two categories, at the first point's value.
    const pzPath2DOLD* path = f.line();
    ASSERT_NE(path, nullptr);
    // Guards the access to the second point, which shows the direction of the step: x stays at 100
    // while y moves to (240 + 180) / 2 = 210.
    ASSERT_GE(path->getNumOfPoints(), 2);
    EXPECT_FLOAT_EQ(path->getNthX(0), 100);
    EXPECT_FLOAT_EQ(path->getNthY(0), 240);
    EXPECT_FLOAT_EQ(path->getNthX(1), 100);
    EXPECT_FLOAT_EQ(path->getNthY(1), 210);
    EXPECT_EQ(f.symbolCentres(), (Centres{{100, 240}, {200, 180}, {300, 120}}));
}

TEST(ScatterChart1D, LayerOrderShadowsFirstLastSeriesUnderFirstLabelsOnTop) {
    // Bit 1 turns shadows on and bit 2 labels. Symbols need no bit in this chart, so all five
    // kinds of series layer appear.
    ScatterFixture f(L"ChartData(1 2 3;4 5 6)", {1 + 2});
    for (std::int32_t s : {0, 1}) {
        f.answers.series[s].shadows = true;
        f.answers.series[s].shadowOffsets = {3, 4};
        f.answers.series[s].paint = f.answers.fallback.paint;
        f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
    }
    f.answers.labelText = L"DEFAULT_FORMAT";
    f.draw();
    using L = pzLayer;
    // Listed from bottom to top. Within a series the line lies under its symbols, in the shadows
    // as in the bodies, and the labels of both series lie above everything else.
    const Ids expected{{L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1}, {L::kSeriesLineShadows, 0},
                       {L::kSeriesSymbolShadows, 0}, {L::kSeriesLines, 1},         {L::kSeriesSymbols, 1},
                       {L::kSeriesLines, 0},         {L::kSeriesSymbols, 0},       {L::kSeriesLabels, 1},
                       {L::kSeriesLabels, 0}};
    EXPECT_EQ(f.layerIDs(), expected);
    // Shadows are the bodies moved by the shadow offsets.
    const Centres bodies = f.symbolCentres();
    const Centres shadows = f.symbolCentres(L::kSeriesSymbolShadows);
    ASSERT_EQ(bodies.size(), 3u);
    ASSERT_EQ(shadows.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(shadows[k][0], bodies[k][0] + 3);
        EXPECT_FLOAT_EQ(shadows[k][1], bodies[k][1] + 4);
    }
}

TEST(ScatterChart1D, WithoutConnectingLinesOrWithShapeNone) {
    {
        SCOPED_TRACE("connecting lines off: symbols only");
        // The false keeps connecting lines off, and then no line layer is created at all, unlike
        // with the shape none below.
        ScatterFixture f(L"ChartData(2 4 6)", {}, false);
        f.draw();
        EXPECT_EQ(f.layerIDs(), (Ids{{pzLayer::kSeriesSymbols, 0}}));
    }
    {
        SCOPED_TRACE("shape none: a line layer holding an empty path");
        ScatterFixture f(L"ChartData(2 4 6)", {});
        // The shape decides what the line looks like, not whether its layer exists. Code that
        // looks up the layer must therefore expect a path without points.
        f.answers.shape = std::make_unique<pzLineShape>(pzLineShape::kNone);
        f.draw();
        EXPECT_EQ(f.layerIDs(), (Ids{{pzLayer::kSeriesLines, 0}, {pzLayer::kSeriesSymbols, 0}}));
        const pzPath2DOLD* path = f.line();
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getNumOfPoints(), 0);
    }
    {
        SCOPED_TRACE("a series with every item missing: no symbols, an empty line, no failure");
        // Both items of the first series are missing. Its symbol layer is left out, its line layer
        // stays with an empty path, and the second series is drawn as usual.
        ScatterFixture f(L"ChartData(null null;1 2)", {});
        f.draw();
        EXPECT_EQ(f.layer(pzLayer::kSeriesSymbols, 0), nullptr);
        const pzPath2DOLD* path = f.line(0);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getNumOfPoints(), 0);
        EXPECT_NE(f.layer(pzLayer::kSeriesSymbols, 1), nullptr);
    }
}

TEST(ScatterChart1D, ChartCallAndOptions) {
    pzUserSettings settings;
    Answers answers(&settings);
    struct Case {
        const char* name;
        std::vector<std::int16_t> args;
        bool shadow, horizontal, shift;
    };
    // Bits 16, 32 and 64 are accepted in the call but have no effect on a scatter chart. Only
    // shadow (1) and horizontal (8) come through, and the shift is read from the second argument.
    // The legend marker is the symbol in every case, even where the call does not ask for symbols.
    const Case cases[] = {
        {"defaults", {}, false, false, false},
        {"stacked and proportional change nothing", {16 + 32}, false, false, false},
        {"shadow alone still draws symbols", {1}, true, false, false},
        {"horizontal with shifted intervals, oval dropped", {8 + 64, 1}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto call = chartCall(&settings, c.args);
        Scatter chart(answers, call.get());
        EXPECT_EQ(chart.getID(), pzChartKind::kScatterChart1D);
        EXPECT_EQ(chart.getChartID(), pzChartKind::kScatterChart1D);
        EXPECT_TRUE(chart.getHasSymbol());
        EXPECT_FALSE(chart.getIsStacked());
        EXPECT_FALSE(chart.getIsProportional());
        EXPECT_FALSE(chart.getIsOval());
        EXPECT_EQ(chart.getHasShadow(), c.shadow);
        EXPECT_EQ(chart.getIsHorizontal(), c.horizontal);
        EXPECT_EQ(chart.getDoShiftIntervalValues(), c.shift);
        EXPECT_EQ(chart.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeSymbol);
        EXPECT_EQ(chart.getGridShape(), pzBaseChart::kGridShapeRect);
        EXPECT_EQ(chart.getNumOfIntervalAxes(), 1);
        EXPECT_FALSE(chart.getHasReferenceValue());
        EXPECT_FALSE(chart.getShowConnectingLines());
    }

    auto call = chartCall(&settings, {});
    Scatter chart(answers, call.get());
    // The first argument switches connecting lines, the second sets the reference value.
    pzAssign options(&settings, pzFunction::kScatterChartOptions);
    options.addShort(1);
    options.addDouble(2.5);
    chart.assignOptions(&options);
    EXPECT_TRUE(chart.getShowConnectingLines());
    EXPECT_TRUE(chart.getHasReferenceValue());
    EXPECT_EQ(chart.getReferenceValue(), 2.5);
    EXPECT_EQ(chart.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeSymbol);

    // Options for line charts have the same argument layout but a different function, so the chart
    // must ignore them; otherwise the lines would go off and the reference value become 7.
    pzAssign other(&settings, pzFunction::kLineChartOptions);
    other.addShort(0);
    other.addDouble(7.0);
    chart.assignOptions(&other);
    EXPECT_TRUE(chart.getShowConnectingLines());
    EXPECT_EQ(chart.getReferenceValue(), 2.5);

    // An options call replaces the earlier options as a whole: leaving out the reference value
    // clears the 2.5 set before instead of keeping it.
    pzAssign firstOnly(&settings, pzFunction::kScatterChartOptions);
    firstOnly.addShort(1);
    chart.assignOptions(&firstOnly);
    EXPECT_FALSE(chart.getHasReferenceValue());
    EXPECT_EQ(chart.getReferenceValue(), 0.0);

    // The copy takes the connecting lines from the source chart, since a new chart would start
    // without them.
    Scatter copy(answers, &chart);
    EXPECT_FALSE(copy.isError());
    EXPECT_TRUE(copy.getShowConnectingLines());
}
