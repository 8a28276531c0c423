/*
 * Tests the bubble chart whose items have an x value, a y value and a size. Bubble2DFixture sets
 * up chart, data, scalings and layer manager, after which a test sends options, calls draw() and
 * reads back layer IDs and the bounds of the drawn ovals. Bubbles are stored in layers of the
 * label type here, so a search for that type finds bubbles before it finds labels. The label
 * limits are replaced by a fixed rule to make their effect predictable.
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"
#include "../histogram/pzLayerReading.h"

#include "chart/types/base/pzChartKind.h"
#include "chart/types/scatter/pzBubbleChart2D.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

using Trelvin::pzAlignment;
using pzcharttypetest::Answering;
using pzcharttypetest::Answers;
using pzcharttypetest::fixedScaling;

namespace {

// Label limits that take only values up to 5.
class LimitedLabels : public Answering<pzBubbleChart2D> {
public:
    using Answering<pzBubbleChart2D>::Answering;
    // The axis argument is ignored, so x, y and size are all held to the same limit, and 5 itself
    // still passes.
    bool isValidLabel(std::int32_t, double v) const override { return v <= 5.0; }
};

using Ids = std::vector<std::pair<std::int32_t, std::int32_t>>;

// An x/y bubble chart on the plot 0,0,500,300: x 0..10 across 0..500, y 0..10 up 300..0.
// Each chart series is a row of x values, a row of y values and a row of sizes.
struct Bubble2DFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    std::unique_ptr<pzAxisScaling> x = fixedScaling(pzAxisScaling::kLinear, 0, 10, 0, 500);
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, 0, 10, 300, 0);
    pzcharttest::DataChart data;
    std::unique_ptr<LimitedLabels> chart;
    pzLayerManager lm{&settings};

    // The chart comes before data.setUp, which takes its basic parameters, and the data manager
    // exists only after that. The call is local, so the chart must take its arguments during
    // construction.
    Bubble2DFixture(const std::wstring& chartData, std::int16_t appearance) {
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kBubbleChart2D);
        call.addShort(appearance);
        chart = std::make_unique<LimitedLabels>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float plot[4] = {0, 0, 500, 300};
        const float view[4] = {-50, -50, 550, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
    }

    void options(float maxDiameter, std::int16_t type) {
        pzAssign call(&settings, pzFunction::kBubbleChartOptions);
        call.addFloat(maxDiameter);
        call.addShort(type);
        chart->assignOptions(&call);
    }

    // Options must have been assigned by now, as setUp derives the bubble scaling from them and
    // from the largest size.
    void draw() {
        chart->setUp();
        ASSERT_FALSE(chart->isError()) << chart->getError()->getErrorCode();
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    Ids layerIDs() const { return pzlayerreading::layerIDs(lm); }

    // Bounds are left, top, right, bottom, one entry per path. With kSeriesLabels this returns the
    // bubbles even when the series also has labels, because the bubble layer lies lower in the
    // stack.
    std::vector<std::array<float, 4>> ovals(std::int32_t type, std::int32_t series = 0) const {
        return pzlayerreading::pathBounds(pzlayerreading::findLayer(lm, type, series));
    }
};

} // namespace

TEST(BubbleChart2D, ChartCallAndOptions) {
    pzUserSettings settings;
    pzAssign call(&settings, pzFunction::kBubbleChart2D);
    // All five bits are set on purpose: 8 asks for a horizontal chart and 16 for a stacked one,
    // and both have to be dropped.
    call.addShort(1 + 2 + 4 + 8 + 16);
    pzBubbleChart2D chart(&call);
    EXPECT_EQ(chart.getID(), pzChartKind::kBubbleChart2D);
    EXPECT_FALSE(chart.getIsHorizontal());
    EXPECT_FALSE(chart.getIsStacked());
    EXPECT_EQ(chart.getNumOfDimensions(), 2);
    // One series takes three rows, for x, y and size. Both axes carry values, so there is no
    // interval axis.
    EXPECT_EQ(chart.getMinNumOfDataSeries(), 3);
    EXPECT_EQ(chart.getNumOfIntervalAxes(), 0);
    EXPECT_EQ(chart.getDefaultLegendMarkerType(), 3);
    EXPECT_EQ(chart.getDefaultLabelLocation(), pzAlignment::kCenterCenter);

    pzAssign options(&settings, pzFunction::kBubbleChartOptions);
    options.addFloat(40.0f);
    options.addShort(pzBubbleChart1D::kDiameterProp);
    options.addShort(1);
    chart.assignOptions(&options);
    EXPECT_FLOAT_EQ(chart.getMaxDiameterDC(), 40.0f);
    EXPECT_EQ(chart.getBubbleType(), pzBubbleChart1D::kDiameterProp);
    EXPECT_TRUE(chart.getShowConnectingLines());
    pzBubbleChart2D copy(&chart);
    EXPECT_EQ(copy.getID(), pzChartKind::kBubbleChart2D);
    EXPECT_FLOAT_EQ(copy.getMaxDiameterDC(), 40.0f);
}

TEST(BubbleChart2D, BubblesCentredOnTheirOwnValues) {
    struct Case {
        const char* name;
        std::int16_t type;
        float factor;
        std::array<float, 2> radii;
    };
    // Sizes 4 and 1 with the maximum diameter 30: by area 30 * 30 / 4 = 225 and radii
    // sqrt(4 * 225) / 2 = 15, sqrt(225) / 2 = 7.5; by diameter 30 / 4 = 7.5, radii 15, 3.75.
    const Case cases[] = {
        {"by area", pzBubbleChart1D::kAreaProp, 225.0f, {15.0f, 7.5f}},
        {"by diameter", pzBubbleChart1D::kDiameterProp, 7.5f, {15.0f, 3.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bubble2DFixture f(L"ChartData(2 6;8 4;4 1)", 0);
        f.options(30.0f, c.type);
        f.draw();
        // The factor multiplies the size before the root by area and gives the diameter directly
        // otherwise, which is why 225 and 7.5 lead to the same largest radius.
        EXPECT_FLOAT_EQ(f.chart->getBubbleScalingFactor(), c.factor);
        // (2, 8) -> (100, 60); (6, 4) -> (300, 180).
        const auto ovals = f.ovals(pzLayer::kSeriesLabels);
        ASSERT_EQ(ovals.size(), 2u);
        const float r0 = c.radii[0];
        const float r1 = c.radii[1];
        // Each rectangle is the centre plus and minus the radius. By area the second bubble spans
        // 292.5 to 307.5 across and 172.5 to 187.5 down.
        const std::array<std::array<float, 4>, 2> want{{{100 - r0, 60 - r0, 100 + r0, 60 + r0},
                                                        {300 - r1, 180 - r1, 300 + r1, 180 + r1}}};
        for (std::size_t k = 0; k < 2; ++k)
            for (std::size_t e = 0; e < 4; ++e)
                EXPECT_NEAR(ovals[k][e], want[k][e], 1e-3);
    }
}

TEST(BubbleChart2D, LayerOrderPerSeriesBubblesUnderSymbols) {
    // Nine rows make three series. The last series is drawn first, and each one is finished with
    // its symbols before the next begins, so a later bubble can cover an earlier series' symbols.
    Bubble2DFixture f(L"ChartData(1 2;1 2;3 4;3 4;3 4;1 2;5 6;5 6;1 2)", 4);
    f.draw();
    // Bubbles carry the label layers' type, so front grids and axes go beneath them.
    using L = pzLayer;
    const Ids expected{{L::kSeriesLabels, 2}, {L::kSeriesSymbols, 2}, {L::kSeriesLabels, 1},
                       {L::kSeriesSymbols, 1}, {L::kSeriesLabels, 0}, {L::kSeriesSymbols, 0}};
    EXPECT_EQ(f.layerIDs(), expected);
}

TEST(BubbleChart2D, LabelsNeedEveryValueWithinTheLabelLimits) {
    // The label shows the size, yet an x or y beyond the limit (5) drops it too; a size of 0
    // keeps its symbol and label without a bubble.
    Bubble2DFixture f(L"ChartData(1 6 2 3;2 2 7 3;3 3 3 0)", 2 + 4);
    // Reading the columns, (1, 2) with size 3 passes, x 6 and y 7 fail for the next two items, and
    // (3, 3) with size 0 passes. That leaves two labels, from the first and last items, and three
    // bubbles, from the first three.
    f.answers.labelText = L"DEFAULT_FORMAT";
    f.draw();
    // Bubbles come first among the layers of the label type, labels last.
    const std::int32_t lastIndex = f.lm.getNumOfLayers() - 1;
    const pzLayer* last = f.lm.getNthLayer(lastIndex);
    EXPECT_EQ(f.lm.getTypeID(lastIndex), pzLayer::kSeriesLabels);
    EXPECT_EQ(last->getNumOfShapes(), 2);
    EXPECT_EQ(f.ovals(pzLayer::kSeriesLabels).size(), 3u);
}
