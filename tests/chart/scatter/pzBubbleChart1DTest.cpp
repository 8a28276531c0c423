/*
 * Tests the one-dimensional bubble chart from its chart call to the layers it draws. BubbleFixture
 * connects a chart to fixed axis scalings, parsed chart data and a layer manager; a test may then
 * change the answers or send options, calls draw() once and inspects the layers, radii or clip
 * rectangle. Options and answers have to be set before draw(), because drawing is where they take
 * effect. The last test needs no data and looks only at how chart and option calls set the chart's
 * properties.
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/types/base/pzChartKind.h"
#include "chart/types/scatter/pzBubbleChart1D.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "support/pzLayerShapes.h"

using Trelvin::pzAlignment;

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;

namespace {

using Bubble = Answering<pzBubbleChart1D>;
using Ids = std::vector<std::pair<std::int32_t, std::int32_t>>;

// A category bubble chart, plot 0,0,500,300: categories 0..5 across 0..500, values 0..10
// across 300..0. Each chart series is a row of values followed by a row of sizes.
struct BubbleFixture {
    // Declared first because the members below are initialised with its address. Members are
    // destroyed in reverse order, so the settings also outlive the chart and the layer manager.
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x = fixedScaling(pzAxisScaling::kLinear, 0, 5, 0, 500);
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
    pzcharttest::DataChart data;
    std::unique_ptr<Bubble> chart;
    pzLayerManager lm{&settings};

    // The steps depend on each other: the scalings must be in the answers and the chart must exist
    // before the data can be set up, since that needs the chart's basic parameters. Only then is
    // there a data manager to hand over as a reference.
    BubbleFixture(const std::wstring& chartData, std::int16_t appearance) {
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kBubbleChart1D);
        call.addShort(appearance);
        chart = std::make_unique<Bubble>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 500, 300};
        // The view reaches 50 beyond the plot on every side, which leaves the plot clip room to
        // grow for bubbles at the edge.
        const float view[4] = {-50, -50, 550, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
    }

    // Arguments are read by position, so the maximum diameter has to precede the type.
    void options(float maxDiameter, std::int16_t type) {
        pzAssign call(&settings, pzFunction::kBubbleChartOptions);
        call.addFloat(maxDiameter);
        call.addShort(type);
        chart->assignOptions(&call);
    }

    // setUpLayers relies on a setUp without errors. The ASSERT leaves only this method, not the
    // calling test, which goes on with an empty layer manager after a failure.
    void draw() {
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << chart->getError()->getErrorCode();
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    // Pairs of layer type and sub type from the bottom of the stack to the top; for series layers
    // the sub type is the series index.
    Ids layerIDs() const {
        Ids ids;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
            ids.emplace_back(lm.getTypeID(k), lm.getNthLayer(k)->getSubTypeID());
        return ids;
    }

    // Looks among the layers of the first object and returns null if the series has no layer of
    // that type.
    const pzLayer* layer(std::int32_t type, std::int32_t series = 0) const {
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        return k < 0 ? nullptr : lm.getNthLayer(k);
    }

    std::int32_t count(std::int32_t type) const {
        return pztest::LayerShapes(layer(type)).size();
    }

    // The width of each bubble drawn for series 0, from its outline.
    std::vector<float> bubbleWidths() const {
        std::vector<float> widths;
        const pztest::LayerShapes shapes(layer(pzLayer::kSeriesBubbles));
        for (std::int32_t k = 0; k < shapes.size(); ++k) {
            const pzPath2DOLD* path = shapes.path(k);
            if (path == nullptr)
                continue;
            const std::vector<float> xs = path->getX();
            const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
            widths.push_back(*hi - *lo);
        }
        return widths;
    }
};

} // namespace

TEST(BubbleChart1D, SizesBecomeAreasOrDiametersUpToTheMaximum) {
    struct Case {
        const char* name;
        std::int16_t type;
        std::vector<float> diameters;
    };
    // The largest size (16) gets the maximum diameter 30; by area a quarter of the size halves
    // the diameter, by diameter it quarters it.
    const Case cases[] = {
        {"by area", pzBubbleChart1D::kAreaProp, {7.5f, 15.0f, 30.0f}},
        {"by diameter", pzBubbleChart1D::kDiameterProp, {1.875f, 7.5f, 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BubbleFixture f(L"ChartData(2 4 6;1 4 16)", 0);
        f.options(30.0f, c.type);
        f.draw();
        // By area the factor is 30 * 30 / 16 = 56.25, so size 4 gives sqrt(4 * 56.25) = 15. By
        // diameter it is 30 / 16 = 1.875, so size 4 gives 7.5. The computed radii are checked
        // first, then the outlines drawn from them.
        for (std::int32_t i = 0; i < 3; ++i)
            EXPECT_NEAR(2 * f.chart->getRadiusDC(0, i), c.diameters[static_cast<std::size_t>(i)], 1e-4);
        const std::vector<float> widths = f.bubbleWidths();
        ASSERT_EQ(widths.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(widths[k], c.diameters[k], 1e-3);
    }
}

TEST(BubbleChart1D, ItemsWithoutABubbleKeepTheirSymbolsAndLabels) {
    struct Case {
        const char* name;
        const wchar_t* data;
        float maxDiameter;
        std::int16_t type;
        std::int32_t bubbles;
        std::int32_t symbols;
    };
    // Symbols and labels depend on the item being present, not on its bubble. Sizes 0 and -3 leave
    // one bubble but three symbols, and with a maximum diameter of 0 or the type 3 no bubble
    // remains. A null size is different: it makes the item itself missing, so its symbol and label
    // go too.
    const Case cases[] = {
        {"a size of 0 and a negative size", L"ChartData(2 4 6;0 -3 16)", 30.0f, 1, 1, 3},
        {"a maximum diameter of 0", L"ChartData(2 4 6;1 4 16)", 0.0f, 1, 0, 3},
        {"an unknown bubble type", L"ChartData(2 4 6;1 4 16)", 30.0f, 3, 0, 3},
        {"all sizes 0", L"ChartData(2 4 6;0 0 0)", 30.0f, 1, 0, 3},
        {"a missing size hides the whole item", L"ChartData(2 4 6;1 null 16)", 30.0f, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BubbleFixture f(c.data, 2 + 4);
        f.answers.labelText = L"DEFAULT_FORMAT";
        f.options(c.maxDiameter, c.type);
        f.draw();
        EXPECT_EQ(f.count(pzLayer::kSeriesBubbles), c.bubbles);
        EXPECT_EQ(f.count(pzLayer::kSeriesSymbols), c.symbols);
        EXPECT_EQ(f.count(pzLayer::kSeriesLabels), c.symbols);
    }
}

TEST(BubbleChart1D, PlotClipGrowsByHalfTheLargestBubbleAndBorder) {
    BubbleFixture f(L"ChartData(2 4 6;1 4 16)", 0);
    // No options call is made, so the default maximum diameter of 30 applies. The fixture has set
    // the clip to the bare plot, and growth by 16 stays below the 50 that the view allows.
    f.answers.maxBorderWidth = 2.0f;
    f.draw();
    // (30 + 2) / 2 = 16 on every side of the plot, within the view -50,-50,550,350.
    const float* clip = f.chart->getPlotClipRect();
    EXPECT_FLOAT_EQ(clip[0], -16);
    EXPECT_FLOAT_EQ(clip[1], -16);
    EXPECT_FLOAT_EQ(clip[2], 516);
    EXPECT_FLOAT_EQ(clip[3], 316);
}

TEST(BubbleChart1D, LayerOrderPerSeriesBubblesUnderSymbolsFirstSeriesOnTop) {
    // Six rows make three series of values and sizes. The appearance adds shadows (1), labels (2)
    // and symbols (4), so every kind of series layer is present.
    BubbleFixture f(L"ChartData(1 2;1 2;3 4;1 2;5 6;1 2)", 1 + 2 + 4);
    for (std::int32_t s : {0, 1, 2}) {
        f.answers.series[s].shadows = true;
        f.answers.series[s].shadowOffsets = {3, 4};
        f.answers.series[s].paint = f.answers.fallback.paint;
        f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
    }
    f.answers.labelText = L"DEFAULT_FORMAT";
    f.draw();
    using L = pzLayer;
    Ids expected;
    // Series are stacked from last to first within each group. All shadows come before any body,
    // so no series casts its shadow onto another's bubbles, and all labels come last.
    for (std::int32_t s : {2, 1, 0}) {
        expected.emplace_back(L::kSeriesBubbleShadows, s);
        expected.emplace_back(L::kSeriesSymbolShadows, s);
    }
    for (std::int32_t s : {2, 1, 0}) {
        expected.emplace_back(L::kSeriesBubbles, s);
        expected.emplace_back(L::kSeriesSymbols, s);
    }
    for (std::int32_t s : {2, 1, 0})
        expected.emplace_back(L::kSeriesLabels, s);
    EXPECT_EQ(f.layerIDs(), expected);
}

TEST(BubbleChart1D, ChartCallAndOptions) {
    pzUserSettings settings;
    Answers answers(&settings);
    struct Case {
        const char* name;
        std::int16_t appearance;
        bool symbol;
        std::int16_t marker;
    };
    // Of these appearance bits only 4 has an effect, adding the symbol to the legend marker. 16
    // and 32 must leave the chart neither stacked nor proportional.
    const Case cases[] = {
        {"without symbols", 0, false, pzBaseChart::kMarkerTypeArea},
        {"with symbols", 4, true, pzBaseChart::kMarkerTypeArea + pzBaseChart::kMarkerTypeSymbol},
        {"stacked and proportional dropped", 16 + 32, false, pzBaseChart::kMarkerTypeArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzAssign call(&settings, pzFunction::kBubbleChart1D);
        call.addShort(c.appearance);
        Bubble chart(answers, &call);
        EXPECT_EQ(chart.getID(), pzChartKind::kBubbleChart1D);
        EXPECT_EQ(chart.getChartID(), pzChartKind::kBubbleChart1D);
        EXPECT_EQ(chart.getHasSymbol(), c.symbol);
        EXPECT_FALSE(chart.getIsStacked());
        EXPECT_FALSE(chart.getIsProportional());
        EXPECT_EQ(chart.getDefaultLegendMarkerType(), c.marker);
        EXPECT_EQ(chart.getDefaultLabelLocation(), pzAlignment::kCenterCenter);
        EXPECT_EQ(chart.getBubbleType(), pzBubbleChart1D::kAreaProp);
        EXPECT_FLOAT_EQ(chart.getMaxDiameterDC(), 30.0f);
    }

    pzAssign call(&settings, pzFunction::kBubbleChart1D);
    Bubble chart(answers, &call);
    pzAssign options(&settings, pzFunction::kBubbleChartOptions);
    // The order is maximum diameter, bubble type, connecting lines, reference value.
    options.addFloat(40.0f);
    options.addShort(2);
    options.addShort(1);
    options.addDouble(1.5);
    chart.assignOptions(&options);
    EXPECT_FLOAT_EQ(chart.getMaxDiameterDC(), 40.0f);
    EXPECT_EQ(chart.getBubbleType(), pzBubbleChart1D::kDiameterProp);
    EXPECT_TRUE(chart.getShowConnectingLines());
    EXPECT_TRUE(chart.getHasReferenceValue());
    EXPECT_EQ(chart.getReferenceValue(), 1.5);

    // Options meant for scatter charts are ignored by a bubble chart: the 0 would otherwise switch
    // the connecting lines off.
    pzAssign scatterOptions(&settings, pzFunction::kScatterChartOptions);
    scatterOptions.addShort(0);
    chart.assignOptions(&scatterOptions);
    EXPECT_TRUE(chart.getShowConnectingLines());

    // Copying has to carry the options over as well, not fall back to diameter 30 and sizes by
    // area.
    Bubble copy(answers, &chart);
    EXPECT_FALSE(copy.isError());
    EXPECT_FLOAT_EQ(copy.getMaxDiameterDC(), 40.0f);
    EXPECT_EQ(copy.getBubbleType(), pzBubbleChart1D::kDiameterProp);
}
