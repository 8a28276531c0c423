/*
 * Checks which layers a polar chart hands to a layer manager and where the points of its fills,
 * borders and arrows land in device units. A fixture builds the chart from a script call, reads
 * chart data, scales the axes and connects all of them. Tests change options, style answers or the
 * arrow template before draw(), because that call sets the chart up and creates the layers.
 * Afterwards the helpers look up a layer by type and series and turn its paths into point lists,
 * which are compared with known positions on a ring.
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/polar/pzPolarChart.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzArrowSymbol.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;

namespace {

// The style registry gives every series an arrow; its shadow follows the series' shadows.
class ArrowedPolar : public pzPolarChart {
public:
    using pzPolarChart::pzPolarChart;
    // With this answer fixed, the tests switch arrows on through the chart itself, either by the
    // third option or by setDoAddArrows.
    bool hasArrows(std::int32_t) const override { return true; }
    bool hasArrowShadows(std::int32_t s) const override { return hasShadows(s); }
    // Null until a test sets a template, so arrows can also be requested with no template at all,
    // as the layer order test does.
    const pzLine2DOLD* getArrow(std::int32_t) const override { return arrowStyle; }
    const pzLine2DOLD* arrowStyle = nullptr;   // not owned: the test's arrow template
};

using Polar = Answering<ArrowedPolar>;
using Ids = std::vector<std::pair<std::int32_t, std::int32_t>>;
using Points = std::vector<std::array<float, 2>>;

// Six items at the corners of a hexagon-like ring around the centre 200,150 of the square
// 100,50 .. 300,250 (one device unit per unit): item k at (x_k, y_k) lies at 200 + x, 150 - y.
const wchar_t* kSix = L"ChartData(0 80 80 0 -80 -80;90 40 -40 -90 -40 40)";
// Item 1 has the values 80 and 40, so it lies at 200 + 80 = 280 and 150 - 40 = 110. The y value is
// subtracted because device y grows downwards.
const Points kSixDC{{200, 60}, {280, 110}, {280, 190}, {200, 240}, {120, 190}, {120, 110}};
const std::array<float, 2> kCentre{200, 150};

// The settings come first because the initialisers of later members take their address. Members
// are destroyed in reverse order, so the layer manager goes before the chart, and the chart goes
// before the axes and data it holds references to.
struct PolarFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    pzBaseChartDepthInfo depth;
    pzAxisManager axes{&settings};
    pzcharttest::DataChart data;
    std::unique_ptr<Polar> chart;
    pzLayerManager lm{&settings};

    // The checks in here are EXPECT macros because the ASSERT ones contain a return that a
    // constructor does not allow. A failed step is reported and the remaining steps still run.
    PolarFixture(const std::wstring& chartData, std::int16_t appearance, float arc = 360.0f) {
        pzAssign call(&settings, pzFunction::kPolarChart);
        // The arguments are positional: appearance, start angle, arc angle.
        call.addShort(appearance);
        call.addFloat(0.0f);
        call.addFloat(arc);
        chart = std::make_unique<Polar>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        // The data are set up with the chart's basic parameters, so the chart has to exist by now.
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        axes.setUpPolarAxes(4);
        axes.setDepthInfo(&depth);
        // Both sides are 200 long, which gives a radius of 100. With the value range 0 to 100
        // below, one unit of value is one device unit.
        const float square[4] = {100.0f, 50.0f, 300.0f, 250.0f};
        axes.setUpPolarScalings(square, 0.0f, 360.0f, 0.0f, {0.0}, {100.0}, {Trelvin::pzDataConstants::kNumber},
                                {0}, {0}, 14);
        EXPECT_FALSE(axes.isError());
        chart->setReferences(data.manager.get(), &axes, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float view[4] = {0, 0, 400, 300};
        chart->setPlotBounds(square);
        chart->setPlotClipRect(square);
        chart->setViewClipRect(view);
    }

    void draw() {
        chart->setUp();
        // A failure here leaves draw() but not the calling test, which goes on and may report
        // missing layers too.
        ASSERT_FALSE(chart->isError());
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    Ids layerIDs() const {
        Ids ids;
        for (std::int32_t k = 0; k < lm.getNumOfLayers(); ++k)
            ids.emplace_back(lm.getTypeID(k), lm.getNthLayer(k)->getSubTypeID());
        return ids;
    }

    const pzLayer* layer(std::int32_t type, std::int32_t series = 0) const {
        // The object index is read from the first layer, which is enough because one chart fills
        // this manager. A negative result means there is no such layer; it becomes null, and tests
        // use that to check absence.
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        return k < 0 ? nullptr : lm.getNthLayer(k);
    }

    // The points of every path of a layer, path by path.
    std::vector<Points> paths(std::int32_t type) const {
        std::vector<Points> out;
        const pzLayer* l = layer(type);
        // A missing layer yields an empty list, so a check on the number of paths also covers the
        // layer's presence. Shapes of another class are skipped.
        for (std::int32_t k = 0; l != nullptr && k < l->getNumOfShapes(); ++k) {
            const auto* path = dynamic_cast<const pzPath2DOLD*>(l->getNthShape(k));
            if (path == nullptr)
                continue;
            Points points;
            for (std::int32_t p = 0; p < path->getNumOfPoints(); ++p)
                points.push_back({path->getNthX(p), path->getNthY(p)});
            out.push_back(points);
        }
        return out;
    }
};

void expectPoints(const Points& actual, const Points& expected) {
    // The size check is fatal so that the loop cannot index past the end of the expected list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(actual[k][0], expected[k][0], 1e-3);
        EXPECT_NEAR(actual[k][1], expected[k][1], 1e-3);
    }
}

} // namespace

TEST(PolarChartLayers, AFullCircleIsOneClosedFillAndBorder) {
    PolarFixture f(kSix, 0);
    f.draw();
    const auto fills = f.paths(pzLayer::kSeriesFills);
    ASSERT_EQ(fills.size(), 1u);
    // Just a lower bound, since the first six points are what matters; points after them, if
    // present, are not compared.
    ASSERT_GE(fills[0].size(), 6u);
    expectPoints(Points(fills[0].begin(), fills[0].begin() + 6), kSixDC);
    const auto borders = f.paths(pzLayer::kSeriesBorders);
    ASSERT_EQ(borders.size(), 1u);
    ASSERT_GE(borders[0].size(), 6u);
    expectPoints(Points(borders[0].begin(), borders[0].begin() + 6), kSixDC);
}

TEST(PolarChartLayers, AnInvalidItemCutsTheBorderAndTakesTheFillThroughTheCentre) {
    // Item 3 is null in both rows. The other five form one unbroken run once the order wraps from
    // 5 to 0, so a single border path is enough.
    PolarFixture f(L"ChartData(0 80 80 null -80 -80;90 40 -40 null -40 40)", 0);
    f.draw();
    const Points& p = kSixDC;
    // The list starts after the gap: 4, 5, 0, 1, 2, then the centre and back to 4.
    const auto fills = f.paths(pzLayer::kSeriesFills);
    ASSERT_EQ(fills.size(), 1u);
    expectPoints(fills[0], {p[4], p[5], p[0], p[1], p[2], kCentre, p[4]});
    // The border is one open line 4, 5, 0, 1, 2 with flat caps; nothing crosses the gap.
    const auto borders = f.paths(pzLayer::kSeriesBorders);
    ASSERT_EQ(borders.size(), 1u);
    expectPoints(borders[0], {p[4], p[5], p[0], p[1], p[2]});
    // The layer cannot be null here, because paths() has just found a path in it. Its first shape
    // might still be of another class, so the cast is checked.
    const auto* path = dynamic_cast<const pzPath2DOLD*>(f.layer(pzLayer::kSeriesBorders)->getNthShape(0));
    ASSERT_NE(path, nullptr);
    ASSERT_NE(path->getBorderStroke(), nullptr);
    EXPECT_EQ(path->getBorderStroke()->getLineCap(), pzStrokeOLD::kCapFlat);
}

TEST(PolarChartLayers, AClosedWedgeGetsItsArcAndTwoRadii) {
    // Three items on a half circle: the last is not joined straight to the first. The fill returns
    // through the centre, and the border is split into the line along the items and a second path
    // with both radii, from item 2 to the centre to item 0.
    PolarFixture f(L"ChartData(0 80 80;90 40 -40)", 0, 180.0f);
    f.draw();
    const Points& p = kSixDC;
    const auto fills = f.paths(pzLayer::kSeriesFills);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_GE(fills[0].size(), 4u);
    expectPoints(Points(fills[0].begin(), fills[0].begin() + 4), {p[0], p[1], p[2], kCentre});
    const auto borders = f.paths(pzLayer::kSeriesBorders);
    ASSERT_EQ(borders.size(), 2u);
    expectPoints(borders[0], {p[0], p[1], p[2]});
    expectPoints(borders[1], {p[2], kCentre, p[0]});
}

TEST(PolarChartLayers, AllInvalidGivesAnEmptyFillAndNoBorder) {
    // Four rows make two series, as each takes an x row and a y row. Series 0 has no valid item
    // and keeps a fill layer whose path has no points, while its border layer is not created.
    // Series 1 shows that its neighbour is unaffected.
    PolarFixture f(L"ChartData(null null;null null;0 80;90 40)", 0);
    f.draw();
    const auto fills = f.paths(pzLayer::kSeriesFills);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_TRUE(fills[0].empty());
    EXPECT_EQ(f.layer(pzLayer::kSeriesBorders, 0), nullptr);
    EXPECT_EQ(f.layer(pzLayer::kSeriesSymbols, 0), nullptr);
    EXPECT_NE(f.layer(pzLayer::kSeriesBorders, 1), nullptr);
}

TEST(PolarChartLayers, ShadowsFillsThenPerSeriesBordersSymbolsArrows) {
    PolarFixture f(L"ChartData(0 80;90 40;-80 0;-40 90)", 1 + 4);
    pzAssign options(&f.settings, pzFunction::kPolarChartOptions);
    const std::int32_t one[] = {1};
    options.addLongArray(1, one);
    options.addShort(pzBaseChart::kGridShapeOval);
    options.addShort(1);   // arrows
    f.chart->assignOptions(&options);
    // Shadows are switched on per series. The arrow shadows come along, since hasArrowShadows
    // returns hasShadows.
    for (std::int32_t s : {0, 1}) {
        f.answers.series[s].shadows = true;
        f.answers.series[s].shadowOffsets = {3, 4};
        f.answers.series[s].paint = f.answers.fallback.paint;
        f.answers.series[s].shadowPaint = f.answers.fallback.shadowPaint;
    }
    f.draw();
    using L = pzLayer;
    // Shadows come before everything else, and series 1 comes before series 0 in each group. Fills
    // of both series are placed together, ahead of the borders, symbols and arrows, which are
    // grouped by series. With 8 layer types and 2 series this makes 16 entries.
    const Ids expected{{L::kSeriesFillShadows, 1}, {L::kSeriesFillShadows, 0}, {L::kSeriesBorderShadows, 1},
                       {L::kSeriesSymbolShadows, 1}, {L::kSeriesArrowShadows, 1}, {L::kSeriesBorderShadows, 0},
                       {L::kSeriesSymbolShadows, 0}, {L::kSeriesArrowShadows, 0}, {L::kSeriesFills, 1},
                       {L::kSeriesFills, 0}, {L::kSeriesBorders, 1}, {L::kSeriesSymbols, 1},
                       {L::kSeriesArrows, 1}, {L::kSeriesBorders, 0}, {L::kSeriesSymbols, 0},
                       {L::kSeriesArrows, 0}};
    EXPECT_EQ(f.layerIDs(), expected);
    const pzLayer* arrows = f.layer(L::kSeriesArrows, 0);
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->getNumOfShapes(), 2);   // one line from the centre per valid point
}

TEST(PolarChartLayers, ArrowsTakeTheHeadOfTheSeriesArrowStyle) {
    struct Case {
        const char* name;
        bool head;
    };
    const Case cases[] = {{"style arrow with a head", true}, {"style arrow without one", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolarFixture f(L"ChartData(0 80;90 40)", 0);
        pzLine2DOLD style(&f.settings);
        if (c.head)
            style.addArrow(pzLine2DOLD::kArrowOnTheEnd, 12.0f, 8.0f, 2.0f, false);
        // The chart keeps a plain pointer, so the style has to stay alive until draw() has
        // finished.
        f.chart->arrowStyle = &style;
        f.chart->setDoAddArrows(true);
        f.draw();
        const pzLayer* arrows = f.layer(pzLayer::kSeriesArrows, 0);
        ASSERT_NE(arrows, nullptr);
        ASSERT_EQ(arrows->getNumOfShapes(), 2);
        for (std::int32_t k = 0; k < 2; ++k) {
            const auto* line = dynamic_cast<const pzLine2DOLD*>(arrows->getNthShape(k));
            ASSERT_NE(line, nullptr);
            // Each line runs from the centre to its item; a head sits on the item's end only.
            EXPECT_NEAR(line->getX1(), kCentre[0], 1e-3);
            EXPECT_NEAR(line->getY1(), kCentre[1], 1e-3);
            EXPECT_NEAR(line->getX2(), kSixDC[static_cast<std::size_t>(k)][0], 1e-3);
            EXPECT_NEAR(line->getY2(), kSixDC[static_cast<std::size_t>(k)][1], 1e-3);
            EXPECT_EQ(line->getNthSymbol(0), nullptr);
            const auto* head = dynamic_cast<const pzArrowSymbol*>(line->getNthSymbol(1));
            // Compares presence in both directions: a missing head fails the first case, and an
            // unexpected one fails the second.
            ASSERT_EQ(head != nullptr, c.head);
            if (head == nullptr)
                continue;
            EXPECT_FLOAT_EQ(head->getHeadLength(), 12.0f);
            EXPECT_FLOAT_EQ(head->getHeadWidth(), 8.0f);
            EXPECT_FLOAT_EQ(head->getHeadInset(), 2.0f);
            float centre[2];
            head->getCenter(centre);
            EXPECT_NEAR(centre[0], line->getX2(), 1e-3);
            EXPECT_NEAR(centre[1], line->getY2(), 1e-3);
        }
    }
}
