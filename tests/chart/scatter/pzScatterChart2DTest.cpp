/*
 * Checks the x/y scatter chart from its chart call to the layers it fills: line paths, symbol
 * centres, label counts, layer order and option flags. The fixture's constructor builds the chart
 * from a call and a data string, a test may then change the scripted answers, and draw() sets up
 * the chart and fills the layer manager. The lookup helpers read that manager, so they find
 * nothing before draw(). The last test needs no data and questions the chart object directly.
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/base/pzChartKind.h"
#include "chart/types/scatter/pzScatterChart2D.h"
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

using Scatter2D = Answering<pzScatterChart2D>;
using Ids = std::vector<std::pair<std::int32_t, std::int32_t>>;
using Centres = std::vector<std::array<float, 2>>;

// An x/y scatter chart: x 0..10 across 0..500 (50 per unit), y 0..10 across 300..0 (30 per
// unit), plot 0,0,500,300. Each chart series is a row of x values and a row of y values.
struct XYFixture {
    // Stays first: answers and lm take its address when they are initialised, and members are
    // destroyed in reverse order.
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 500);
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
    pzcharttest::DataChart data;
    std::unique_ptr<Scatter2D> chart;
    pzLayerManager lm{&settings};

    XYFixture(const std::wstring& chartData, std::int16_t appearance) {
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kScatterChart2D);
        call.addShort(appearance);
        chart = std::make_unique<Scatter2D>(answers, &call);
        // Both steps return a text that is empty on success.
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 500, 300};
        const float view[4] = {-50, -50, 550, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
        chart->setShowConnectingLines(true);
    }

    // ASSERT_FALSE leaves only this function, so after a failed setUp the test body runs on
    // without setUpLayers having been called. Callers must still check what they look up.
    void draw() {
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << chart->getError()->getErrorCode();
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    // For series layers the sub type is the zero-based series index, so {kSeriesLines, 1} is the
    // line of the second series.
    Ids layerIDs() const {
        Ids ids;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
            ids.emplace_back(lm.getTypeID(k), lm.getNthLayer(k)->getSubTypeID());
        return ids;
    }

    const pzLayer* layer(std::int32_t type, std::int32_t series = 0) const {
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        return k < 0 ? nullptr : lm.getNthLayer(k);
    }

    // Null means either that the series has no line layer or that its first shape is not a
    // pzPath2DOLD. A line without points is not null but a path of size zero.
    const pzPath2DOLD* line(std::int32_t series = 0) const {
        const pzLayer* l = layer(pzLayer::kSeriesLines, series);
        return l ? dynamic_cast<const pzPath2DOLD*>(l->getNthShape(0)) : nullptr;
    }

    // Looks at series 0 only. The centres keep the order of the shapes, so comparing them checks
    // the sequence as well as the positions.
    Centres symbolCentres() const {
        Centres centres;
        const pztest::LayerShapes shapes(layer(pzLayer::kSeriesSymbols));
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

} // namespace

// A null item is left out of both line and symbols. A value outside the axis keeps its place in
// the line at the same scale: x 12 gives 12 x 50 = 600, y -1 gives 300 + 30 = 330. It gets no
// symbol, not even at 330, which still lies inside the view rectangle.
TEST(ScatterChart2D, PointsAtTheirOwnValuesLinesThroughTheValidOnes) {
    struct Case {
        const char* name;
        const wchar_t* data;
        std::vector<float> lineX;
        std::vector<float> lineY;
        Centres symbols;
    };
    // x v at 50 v, y v at 300 - 30 v; the x values need not be ordered.
    const Case cases[] = {
        {"unordered x values", L"ChartData(4 2 6;1 3 5)", {200, 100, 300}, {270, 210, 150},
         {{200, 270}, {100, 210}, {300, 150}}},
        {"a missing middle item: the line joins its neighbours", L"ChartData(2 4 6;1 null 5)", {100, 300},
         {270, 150}, {{100, 270}, {300, 150}}},
        {"an x value beyond the axis: the line passes through it", L"ChartData(2 12 6;1 3 5)", {100, 600, 300},
         {270, 210, 150}, {{100, 270}, {300, 150}}},
        {"a y value below the axis", L"ChartData(2 4 6;1 -1 5)", {100, 200, 300}, {270, 330, 150},
         {{100, 270}, {300, 150}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XYFixture f(c.data, 2);
        f.answers.labelText = L"DEFAULT_FORMAT";
        f.draw();
        const pzPath2DOLD* path = f.line();
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getX(), c.lineX);
        EXPECT_EQ(path->getY(), c.lineY);
        EXPECT_EQ(f.symbolCentres(), c.symbols);
        const pzLayer* labels = f.layer(pzLayer::kSeriesLabels);
        ASSERT_NE(labels, nullptr);
        // Labels follow the symbols, not the line: with x 12 the path has three points, but two
        // labels are expected.
        EXPECT_EQ(labels->getNumOfShapes(), static_cast<std::int32_t>(c.symbols.size()));
    }
}

// The points lie at x 100, 200 and 300. The level changes halfway, at 150 and 250, and each change
// puts two path points at the same x, one at the old y and one at the new.
TEST(ScatterChart2D, StepsRunAlongXWithoutOutdents) {
    XYFixture f(L"ChartData(2 4 6;1 3 5)", 0);
    f.answers.shape = std::make_unique<pzLineShape>(pzLineShape::kStep);
    f.draw();
    const pzPath2DOLD* path = f.line();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->getX(), (std::vector<float>{100, 150, 150, 250, 250, 300}));
    EXPECT_EQ(path->getY(), (std::vector<float>{270, 270, 210, 210, 150, 150}));
}

TEST(ScatterChart2D, LayerOrderAndEmptySeries) {
    {
        SCOPED_TRACE("shadows under bodies, last series under first, labels on top");
        // Four rows make two series, and 1 + 2 turns on shadows and labels together.
        XYFixture f(L"ChartData(1 2;1 2;3 4;3 4)", 1 + 2);
        for (std::int32_t s : {0, 1}) {
            f.answers.series[s].shadows = true;
            f.answers.series[s].shadowOffsets = {3, 4};
            f.answers.series[s].paint = f.answers.fallback.paint;
            f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
        }
        f.answers.labelText = L"DEFAULT_FORMAT";
        f.draw();
        using L = pzLayer;
        // Two series with five kinds of layer each give ten entries, listed from the bottom up.
        // With the shadows of both series first, neither series can cast its shadow over the
        // other's body.
        const Ids expected{{L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1}, {L::kSeriesLineShadows, 0},
                           {L::kSeriesSymbolShadows, 0}, {L::kSeriesLines, 1},         {L::kSeriesSymbols, 1},
                           {L::kSeriesLines, 0},         {L::kSeriesSymbols, 0},       {L::kSeriesLabels, 1},
                           {L::kSeriesLabels, 0}};
        EXPECT_EQ(f.layerIDs(), expected);
    }
    {
        SCOPED_TRACE("a series of missing items: an empty line, no symbols, no labels");
        XYFixture f(L"ChartData(null null;null null;1 2;1 2)", 2);
        f.answers.labelText = L"DEFAULT_FORMAT";
        f.draw();
        // The line layer exists even without a valid item, while the symbol and label layers are
        // not created at all.
        const pzPath2DOLD* path = f.line(0);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->getNumOfPoints(), 0);
        EXPECT_EQ(f.layer(pzLayer::kSeriesSymbols, 0), nullptr);
        EXPECT_EQ(f.layer(pzLayer::kSeriesLabels, 0), nullptr);
        EXPECT_NE(f.layer(pzLayer::kSeriesSymbols, 1), nullptr);
    }
}

TEST(ScatterChart2D, ChartCallAndOptions) {
    pzUserSettings settings;
    Answers answers(&settings);
    // 0 clears the shadow and label bits and 3 sets both. 127 sets higher bits as well, yet must
    // give the same answers as 3.
    for (std::int16_t appearance : {std::int16_t{0}, std::int16_t{3}, std::int16_t{127}}) {
        SCOPED_TRACE(appearance);
        pzAssign call(&settings, pzFunction::kScatterChart2D);
        call.addShort(appearance);
        Scatter2D chart(answers, &call);
        EXPECT_EQ(chart.getID(), pzChartKind::kScatterChart2D);
        EXPECT_EQ(chart.getChartID(), pzChartKind::kScatterChart2D);
        EXPECT_TRUE(chart.getHasSymbol());
        EXPECT_EQ(chart.getHasShadow(), (appearance & 1) != 0);
        EXPECT_EQ(chart.getHasLabel(), (appearance & 2) != 0);
        EXPECT_FALSE(chart.getIsHorizontal());
        EXPECT_FALSE(chart.getIsStacked());
        EXPECT_FALSE(chart.getIsOval());
        EXPECT_EQ(chart.getNumOfDimensions(), 2);
        EXPECT_EQ(chart.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeSymbol);
    }
    pzAssign call(&settings, pzFunction::kScatterChart2D);
    Scatter2D chart(answers, &call);
    pzAssign options(&settings, pzFunction::kScatterChartOptions);
    options.addShort(1);
    options.addDouble(4.0);
    chart.assignOptions(&options);
    EXPECT_TRUE(chart.getShowConnectingLines());
    EXPECT_FALSE(chart.getHasReferenceValue());   // the x/y chart reads the flag only
    EXPECT_EQ(chart.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeSymbol);
    // Built from the chart instead of a call, the copy must carry over the flag that assignOptions
    // set.
    Scatter2D copy(answers, &chart);
    EXPECT_FALSE(copy.isError());
    EXPECT_TRUE(copy.getShowConnectingLines());
}
