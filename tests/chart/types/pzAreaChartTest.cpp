/*
 * Checks the area chart over categories: its fill polygons, stacking, labels, layer order and the
 * answers of its chart call. Most tests build a fixture from data text and an appearance number,
 * may adjust options or the prepared answers, and then call draw(), which sets up data, chart and
 * layers. Results are read back from the layer manager, with pixel coordinates turned back into
 * values. Appearance numbers are sums of flags, so 2 + 32 asks for labels on a proportional chart.
 * The last test leaves the fixture aside and uses a subclass that supplies a style for stack
 * totals.
 */
#include "pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/styles/pzLabelStyle.h"
#include "chart/types/area/pzAreaChart1D.h"
#include "chart/types/base/pzChartKind.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "geometry/pzAlignment.h"
#include "settings/pzUserSettings.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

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

using Area = Answering<pzAreaChart1D>;

// Categories 1.. on x (0..5 across 0..500); values on y (-10..10 across 300..0, 15 per unit,
// 0 at 150).
struct AreaFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    // Owned here because the answers only hold raw pointers to the scalings.
    std::unique_ptr<pzAxisScaling> x = fixedScaling(pzAxisScaling::kLinear, 0, 5, 0, 500);
    std::unique_ptr<pzAxisScaling> y = fixedScaling(pzAxisScaling::kLinear, -10, 10, 300, 0);
    pzcharttest::DataChart data;
    std::unique_ptr<Area> chart;
    pzLayerManager lm{&settings};

    // Stops short of setting up data and chart, so that a test can still assign options or change
    // the answers before draw().
    AreaFixture(const std::wstring& chartData, std::int16_t appearance) {
        answers.x = x.get();
        answers.y = y.get();
        pzAssign call(&settings, pzFunction::kAreaChart1D);
        call.addShort(appearance);
        chart = std::make_unique<Area>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        const float plot[4] = {0, 0, 500, 300};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(plot);
    }

    // Call it once options and answers are final: the data set-up takes its parameters from the
    // chart as it stands now.
    void draw() {
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        chart->setReferences(data.manager.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        chart->setUp();
        // A failed ASSERT leaves draw() only, not the test that called it, which is why callers
        // check the paths they fetch before using them.
        ASSERT_FALSE(chart->isError());
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    // Pairs of layer type and sub-type, the latter being the series index, in the order of the
    // layer manager.
    std::vector<std::pair<std::int32_t, std::int32_t>> layerIDs() const {
        std::vector<std::pair<std::int32_t, std::int32_t>> ids;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
            ids.emplace_back(lm.getTypeID(k), lm.getNthLayer(k)->getSubTypeID());
        return ids;
    }

    // Returns the first shape of the series' layer of this type, or null if there is no such layer
    // or the shape is no path. The object index is taken from layer 0, so at least one layer must
    // exist.
    const pzPath2DOLD* path(std::int32_t type, std::int32_t series) const {
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        return k < 0 ? nullptr : dynamic_cast<const pzPath2DOLD*>(lm.getNthLayer(k)->getNthShape(0));
    }

    // The texts of the label layers' labels, layer by layer.
    std::vector<std::wstring> labelTexts() const {
        std::vector<std::wstring> texts;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k) {
            const pzLayer* layer = lm.getNthLayer(k);
            if (layer->getTypeID() != pzLayer::kSeriesLabels)
                continue;
            for (std::int32_t n = 0; n < layer->getNumOfShapes(); ++n) {
                const auto* label = dynamic_cast<const pzLabelOLD*>(layer->getNthShape(n));
                // ASSERT cannot be used in a function that returns a value, so a wrong shape is
                // recorded as a failure and then skipped.
                EXPECT_NE(label, nullptr);
                if (label != nullptr)
                    texts.push_back(label->getText()->getInputString());
            }
        }
        return texts;
    }

    // The polygon's value coordinates (y) turned back into values.
    static std::vector<float> values(const pzPath2DOLD* p) {
        // Inverts the y scaling, which has 0 at pixel 150 and 15 pixels per unit: value 2 lies at
        // 120, and (150 - 120) / 15 gives 2 again.
        std::vector<float> v;
        for (float yDC : p->getY())
            v.push_back((150.0f - yDC) / 15.0f);
        return v;
    }
};

} // namespace

TEST(AreaChart, PlainAreasReturnToTheReferenceLine) {
    AreaFixture f(L"ChartData(2 4 6)", 0);
    f.draw();
    const pzPath2DOLD* fill = f.path(pzLayer::kSeriesFills, 0);
    ASSERT_NE(fill, nullptr);
    // The polygon runs along the data from left to right and then back along the reference line
    // from right to left, so each category appears twice.
    EXPECT_EQ(fill->getX(), (std::vector<float>{100, 200, 300, 300, 200, 100}));
    EXPECT_EQ(AreaFixture::values(fill), (std::vector<float>{2, 4, 6, 0, 0, 0}));
}

TEST(AreaChart, AMissingItemLiesOnTheReferenceLineAtItsCategory) {
    AreaFixture f(L"ChartData(2 null 6)", 0);
    f.draw();
    const pzPath2DOLD* fill = f.path(pzLayer::kSeriesFills, 0);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getX(), (std::vector<float>{100, 200, 300, 300, 200, 100}));
    // The gap keeps its point at x 200 with value 0, so the polygon has as many points as one
    // without a gap.
    EXPECT_EQ(AreaFixture::values(fill), (std::vector<float>{2, 0, 6, 0, 0, 0}));
}

TEST(AreaChart, SplitStacksNeverOverlap) {
    // Series 0: 3, -2; series 1: -4, 5; series 2: 2, -1 (appearance 16: stacked).
    AreaFixture f(L"ChartData(3 -2;-4 5;2 -1)", 16);
    f.draw();
    struct Band {
        std::int32_t series;
        std::vector<float> values;   // top edge items 0, 1, then the bottom back
    };
    // The first value of each sign starts at 0, so series 0 and 1 both return along 0. Series 2
    // adds 2 to the 3 at item 0, reaching 5, and -1 to the -2 at item 1, reaching -3. Its way back
    // starts at item 1, hence -2 before 3.
    const Band bands[] = {
        {0, {3, -2, 0, 0}},
        {1, {-4, 5, 0, 0}},
        {2, {5, -3, -2, 3}},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(b.series);
        const pzPath2DOLD* fill = f.path(pzLayer::kSeriesFills, b.series);
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(AreaFixture::values(fill), b.values);
    }

    // Without splitting one running edge carries every series.
    AreaFixture joined(L"ChartData(3 -2;-4 5;2 -1)", 16);
    pzAssign options(&joined.settings, pzFunction::kAreaChartOptions);
    // The two empty arguments leave the line option and the reference value alone; the 0 in third
    // place turns the splitting by sign off.
    options.addVoid();
    options.addVoid();
    options.addShort(0);
    joined.chart->assignOptions(&options);
    joined.draw();
    EXPECT_EQ(joined.chart->getPositiveValuesDC(), joined.chart->getNegativeValuesDC());
    const pzPath2DOLD* top = joined.path(pzLayer::kSeriesFills, 2);
    ASSERT_NE(top, nullptr);
    // The sums now run through both signs: 3 - 4 + 2 = 1 at item 0 and -2 + 5 - 1 = 2 at item 1.
    // The way back follows the sums before series 2, which are 3 at item 1 and -1 at item 0.
    EXPECT_EQ(AreaFixture::values(top), (std::vector<float>{1, 2, 3, -1}));
}

TEST(AreaChart, ProportionalAreasGrowFromZero) {
    AreaFixture f(L"ChartData(1 3;3 1)", 32);
    // The flag 32 makes the chart stacked without the flag 16.
    EXPECT_TRUE(f.chart->getIsStacked());
    pzAssign options(&f.settings, pzFunction::kAreaChartOptions);
    options.addVoid();
    // A proportional chart does not take over a reference value, so the 5 has no effect and the
    // value stays 0.
    options.addDouble(5.0);
    f.chart->assignOptions(&options);
    EXPECT_EQ(f.chart->getReferenceValue(), 0.0);
    // Options addressed to line charts are ignored, even though the same argument in an area chart
    // call would turn the line styles on.
    pzAssign other(&f.settings, pzFunction::kLineChartOptions);
    other.addShort(1);
    f.chart->assignOptions(&other);
    EXPECT_FALSE(f.chart->getUseLineStyles());
    f.draw();
    // Shares of each item's stack: series 0 reaches 0.25 and 0.75, series 1 tops both at 1.
    const pzPath2DOLD* top = f.path(pzLayer::kSeriesFills, 1);
    ASSERT_NE(top, nullptr);
    const std::vector<float> v = AreaFixture::values(top);
    ASSERT_EQ(v.size(), 4u);
    // The top edge is 1 at both items. The way back follows series 0, first at item 1 with 3 / (3
    // + 1) = 0.75, then at item 0 with 1 / (1 + 3) = 0.25.
    EXPECT_NEAR(v[0], 1.0, 1e-5);
    EXPECT_NEAR(v[1], 1.0, 1e-5);
    EXPECT_NEAR(v[2], 0.75, 1e-5);
    EXPECT_NEAR(v[3], 0.25, 1e-5);
}

TEST(AreaChart, ProportionalLabelsShowTheValueAndItsShareOfItsOwnStack) {
    // Appearance 2 + 32: labels on a proportional chart, whose stacks split by sign. Each label
    // formats the item's own value with two decimals, then its share of the stack of its sign
    // in percent with none. Series come from the last to the first.
    struct Case {
        const char* name;
        const wchar_t* data;
        std::vector<std::wstring> texts;
    };
    // In the last case 3 and 1 form a positive stack of 4, giving 75 and 25 percent, while -1 is
    // alone in its stack and so has 100 percent. A format with no decimals still writes the
    // decimal point, hence "25.%".
    const Case cases[] = {
        {"positive stack of 3 and 1", L"ChartData(3;1)", {L"1.00 (25.%)", L"3.00 (75.%)"}},
        {"negative stack of -3 and -1", L"ChartData(-3;-1)", {L"-1.00 (25.%)", L"-3.00 (75.%)"}},
        {"both stacks at one item", L"ChartData(3;-1;1)", {L"1.00 (25.%)", L"-1.00 (100.%)", L"3.00 (75.%)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AreaFixture f(c.data, 2 + 32);
        // The template has to be in place before draw(), since the label texts are made while the
        // layers are set up.
        f.answers.labelText = L"|f2| (|f0|%)";
        f.answers.label->setString(f.answers.labelText);
        f.draw();
        EXPECT_EQ(f.labelTexts(), c.texts);
    }
}

TEST(AreaChart, ShapeNoneFillsOnlyAndLayersComeInTheirOrder) {
    AreaFixture f(L"ChartData(2 4;1 1)", 1 + 4);
    f.answers.shape = std::make_unique<pzLineShape>(pzLineShape::kNone);
    // Both series need shadows switched on and their paints filled in, here with those of the
    // fallback, for the shadow layers to appear.
    for (std::int32_t s : {0, 1}) {
        f.answers.series[s].shadows = true;
        f.answers.series[s].paint = f.answers.fallback.paint;
        f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
    }
    f.draw();
    using L = pzLayer;
    // All shadows come before all fills and symbols, so no shadow covers another series' area.
    // Within a type the last series comes first. With the shape kNone there are neither border nor
    // line layers.
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{
        {L::kSeriesFillShadows, 1}, {L::kSeriesFillShadows, 0}, {L::kSeriesSymbolShadows, 1},
        {L::kSeriesSymbolShadows, 0}, {L::kSeriesFills, 1}, {L::kSeriesFills, 0},
        {L::kSeriesSymbols, 1}, {L::kSeriesSymbols, 0}};
    EXPECT_EQ(f.layerIDs(), expected);

    AreaFixture poly(L"ChartData(2 4)", 0);
    pzAssign options(&poly.settings, pzFunction::kAreaChartOptions);
    // The first option switches the line styles on, which adds a line layer after the borders.
    options.addShort(1);
    poly.chart->assignOptions(&options);
    poly.draw();
    using L = pzLayer;
    const std::vector<std::pair<std::int32_t, std::int32_t>> lines{
        {L::kSeriesFills, 0}, {L::kSeriesBorders, 0}, {L::kSeriesLines, 0}};
    EXPECT_EQ(poly.layerIDs(), lines);
}

TEST(AreaChart, ChartCall) {
    pzUserSettings settings;
    Answers answers(&settings);
    pzAssign call(&settings, pzFunction::kAreaChart1D);
    // The sum is 84. The 16 makes the chart stacked, and the 4 adds the symbol to the legend
    // marker.
    call.addShort(16 + 4 + 64);
    // Built without data, scalings or set-up, so the checks below see what the constructor alone
    // has derived from the call.
    Area chart(answers, &call);
    EXPECT_EQ(chart.getID(), pzChartKind::kAreaChart1D);
    EXPECT_TRUE(chart.getIsStacked());
    EXPECT_FALSE(chart.getIsOval());
    EXPECT_TRUE(chart.getHasReferenceValue());
    EXPECT_EQ(chart.getDefaultLabelLocation(), Trelvin::pzAlignment::kCenterCenter);
    EXPECT_EQ(chart.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeArea + pzBaseChart::kMarkerTypeSymbol);
    Area copy(answers, &chart);
    EXPECT_FALSE(copy.isError());
}

namespace {
// A stacked area chart whose registry holds a stacked-total label style.
class TotalsArea : public Area {
public:
    // The style is only pointed to, so it must outlive the chart; the test declares it first.
    TotalsArea(const Answers& answers, pzAssign* call, const pzLabelStyle* totals)
        : Area(answers, call), mTotals(totals) {}
    const pzLabelStyle* getStackedLabelStyle() const override { return mTotals; }
    bool hasStackedLabelStyle() const override { return true; }

private:
    const pzLabelStyle* mTotals;
};
} // namespace

TEST(AreaChart, TotalsOnlyOnEachStacksLastSeries) {
    pzUserSettings settings;
    Answers answers(&settings);
    auto x = fixedScaling(pzAxisScaling::kLinear, 0, 5, 0, 500);
    auto y = fixedScaling(pzAxisScaling::kLinear, -10, 10, 300, 0);
    answers.x = x.get();
    answers.y = y.get();
    const pzLabelStyle totals(&settings, -1);   // the stacked totals' style: outside the stack
    pzAssign call(&settings, pzFunction::kAreaChart1D);
    // Stacked and with labels, but without the proportional flag, so the totals are plain sums.
    call.addShort(16 + 2);
    TotalsArea chart(answers, &call, &totals);
    // Item 0: 3, -4, 2 (positive stack ends with series 2, negative with 1);
    // item 1: -2, 5, -1 (positive ends with series 1, negative with 2).
    pzcharttest::DataChart data;
    ASSERT_EQ(data.read(L"ChartData(3 -2;-4 5;2 -1)"), L"");
    ASSERT_EQ(data.setUp(*chart.getBasicParameters()), L"");
    // Gives the chart the 500 by 300 plot that the scalings above assume; this has to happen
    // before setUp().
    data.place(chart, 500, 300);
    chart.setUp();
    pzLayerManager lm(&settings);
    EXPECT_FALSE(chart.setUpLayers(&lm));

    // Value labels have no text here; the totals' layers carry no series.
    std::vector<std::wstring> texts;
    std::vector<std::array<float, 2>> anchors;
    for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k) {
        const pzLayer* layer = lm.getNthLayer(k);
        if (layer->getTypeID() != pzLayer::kSeriesLabels)
            continue;
        // Each label layer found must be one for totals, so a layer with the value labels of a
        // series would fail here.
        EXPECT_EQ(layer->getSubTypeID(), -1);
        for (std::int32_t n = 0; n < layer->getNumOfShapes(); ++n) {
            const auto* label = dynamic_cast<const pzLabelOLD*>(layer->getNthShape(n));
            ASSERT_NE(label, nullptr);
            texts.push_back(label->getText()->getInputString());
        }
    }
    // Series 2 ends item 0's positive stack (5) and item 1's negative one (-3); series 1 ends
    // item 0's negative stack (-4) and item 1's positive one (5); series 0 ends none.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"5", L"-3", L"-4", L"5"}));
}
