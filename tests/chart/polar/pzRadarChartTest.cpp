/*
 * Checks the options of a radar chart and the shapes it draws when item i of a series lies on axis
 * i. The fixture connects a chart, its data and a chosen number of axes; draw() then sets the
 * chart up and fills the layer manager. Expected points come from the same axis manager the chart
 * uses, and a separate distance check ties them to the data values. The cases cover a full series,
 * one with fewer items than axes, one with a gap, and items that span two axes. Options must be
 * assigned before draw().
 */
#include "../types/pzChartTypeTestSupport.h"
#include "../pzChartTestData.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/polar/pzRadarChart.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

using pzcharttypetest::Answering;
using pzcharttypetest::Answers;

namespace {

// Answers yes for every series, so a test asks for arrows through the chart's options, as the one
// for shifted items does.
class ArrowedRadar : public pzRadarChart {
public:
    using pzRadarChart::pzRadarChart;
    bool hasArrows(std::int32_t) const override { return true; }
};

using Radar = Answering<ArrowedRadar>;
using Points = std::vector<std::array<float, 2>>;

// The plot is the square 100,50 .. 300,250 with the values 0..100 on every axis: a value v lies
// v device units from the centre 200,150.
const std::array<float, 2> kCentre{200, 150};

// One unit of value is one device unit, so the result can be compared directly with a data value,
// whatever the direction of the axis.
float distance(const std::array<float, 2>& p) {
    return std::hypot(p[0] - kCentre[0], p[1] - kCentre[1]);
}

// The settings are declared first because later members are built with their address. The chart is
// declared after the data and axes it refers to and is therefore destroyed before them.
struct RadarFixture {
    pzUserSettings settings;
    Answers answers{&settings};
    pzBaseChartDepthInfo depth;
    pzAxisManager axes{&settings};
    pzcharttest::DataChart data;
    std::unique_ptr<Radar> chart;
    pzLayerManager lm{&settings};

    RadarFixture(const std::wstring& chartData, std::int32_t numOfAxes, bool shifted) {
        // The arguments are positional: appearance, start angle, arc angle and, as the fourth,
        // whether items are shifted to lie between two axes.
        pzAssign call(&settings, pzFunction::kRadarChart);
        call.addShort(0);
        call.addFloat(0.0f);
        call.addFloat(360.0f);
        call.addShort(shifted ? 1 : 0);
        chart = std::make_unique<Radar>(answers, &call);
        EXPECT_EQ(data.read(chartData), L"");
        EXPECT_EQ(data.setUp(*chart->getBasicParameters()), L"");
        // The tests choose this number to match their longest series, so that a full series has an
        // item on every axis.
        axes.setUpPolarAxes(numOfAxes);
        axes.setDepthInfo(&depth);
        const float square[4] = {100.0f, 50.0f, 300.0f, 250.0f};
        axes.setUpPolarScalings(square, 0.0f, 360.0f, 0.0f, {0.0}, {100.0}, {Trelvin::pzDataConstants::kNumber},
                                {0}, {0}, 15);
        EXPECT_FALSE(axes.isError());
        chart->setReferences(data.manager.get(), &axes, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const float view[4] = {0, 0, 400, 300};
        chart->setPlotBounds(square);
        chart->setPlotClipRect(square);
        chart->setViewClipRect(view);
    }

    void draw() {
        chart->setUp();
        // Leaves draw() alone on failure; the calling test continues with whatever layers exist.
        ASSERT_FALSE(chart->isError());
        EXPECT_FALSE(chart->setUpLayers(&lm));
    }

    const pzLayer* layer(std::int32_t type, std::int32_t series) const {
        const std::int32_t k = lm.findLayerIndexByID(lm.getObjectIndex(0), type, series);
        // No such layer gives null, which paths() turns into an empty list.
        return k < 0 ? nullptr : lm.getNthLayer(k);
    }

    std::vector<Points> paths(std::int32_t type, std::int32_t series) const {
        std::vector<Points> out;
        const pzLayer* l = layer(type, series);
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

    // Where the value v lies on axis p, as the axis manager places it.
    std::array<float, 2> onAxis(std::int32_t p, double v) const {
        // Asking the axis manager keeps angles out of the tests. The array starts at zero and is
        // filled by the call.
        std::array<float, 2> point{};
        axes.mapPolarValue(p, v, point.data());
        return point;
    }
};

void expectPoints(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(actual[k][0], expected[k][0], 1e-3);
        EXPECT_NEAR(actual[k][1], expected[k][1], 1e-3);
    }
}

} // namespace

TEST(RadarChart, DefaultsAndTheFourSharedOptions) {
    pzUserSettings settings;
    pzAssign call(&settings, pzFunction::kRadarChart);
    pzRadarChart chart(&call);
    // The fixture passes the same number as the last argument of the polar scalings.
    EXPECT_EQ(chart.getID(), 15);
    EXPECT_FLOAT_EQ(chart.getStartAngle(), 0.0f);
    EXPECT_FLOAT_EQ(chart.getArcAngle(), 360.0f);
    EXPECT_FALSE(chart.getDoShiftIntervalValues());
    EXPECT_TRUE(chart.getDoClose());
    EXPECT_FALSE(chart.getDoAddArrows());
    EXPECT_EQ(chart.getGridShape(), pzBaseChart::kGridShapeOval);
    EXPECT_EQ(chart.getScalingAxisIndices(), std::vector<std::int32_t>{1});

    // One short and no axis list. The function of the call decides whether it is read at all, so
    // the contents do not matter.
    pzAssign polarOptions(&settings, pzFunction::kPolarChartOptions);
    polarOptions.addShort(0);
    chart.assignOptions(&polarOptions);   // another chart's options change nothing
    EXPECT_EQ(chart.getScalingAxisIndices(), std::vector<std::int32_t>{1});

    pzAssign options(&settings, pzFunction::kRadarChartOptions);
    const std::int32_t list[] = {3, 1, 3};
    options.addLongArray(3, list);
    options.addShort(pzBaseChart::kGridShapePolygonal);
    // The first 1 turns arrows on; the second turns closing off, so getDoClose is false
    // afterwards.
    options.addShort(1);
    options.addShort(1);
    chart.assignOptions(&options);
    EXPECT_EQ(chart.getScalingAxisIndices(), (std::vector<std::int32_t>{3, 1, 3}));
    EXPECT_EQ(chart.getGridShape(), pzBaseChart::kGridShapePolygonal);
    EXPECT_TRUE(chart.getDoAddArrows());
    EXPECT_FALSE(chart.getDoClose());

    pzRadarChart copy(&chart);
    EXPECT_FALSE(copy.isError());
    EXPECT_EQ(copy.getID(), 15);
    EXPECT_EQ(copy.getScalingAxisIndices(), (std::vector<std::int32_t>{3, 1, 3}));
    EXPECT_FALSE(copy.getDoClose());
}

// Item i of every series lies on axis i; the longer series is a closed pentagon, the shorter
// one returns through the centre and its border gets the two radii.
TEST(RadarChartLayers, AFullSeriesIsAPolygonAndAShortOneClosesThroughTheCentre) {
    // A series takes one row here, since its position comes from the item index. Series 0 fills
    // all five axes, while series 1 ends on axis 2 and leaves axes 3 and 4 empty.
    RadarFixture f(L"ChartData(10 20 30 40 50;60 70 80)", 5, false);
    f.draw();
    const std::vector<double> values{10, 20, 30, 40, 50};
    Points pentagon;
    for (std::int32_t i = 0; i < 5; ++i)
        pentagon.push_back(f.onAxis(i, values[static_cast<std::size_t>(i)]));
    // The expected points come from the axis manager, so this makes sure that they really lie 10,
    // 20, 30, 40 and 50 units from the centre.
    for (std::size_t i = 0; i < pentagon.size(); ++i)
        EXPECT_NEAR(distance(pentagon[i]), values[i], 1e-3);
    const auto fill0 = f.paths(pzLayer::kSeriesFills, 0);
    ASSERT_EQ(fill0.size(), 1u);
    ASSERT_GE(fill0[0].size(), 5u);
    expectPoints(Points(fill0[0].begin(), fill0[0].begin() + 5), pentagon);

    const Points p{f.onAxis(0, 60), f.onAxis(1, 70), f.onAxis(2, 80)};
    const auto fill1 = f.paths(pzLayer::kSeriesFills, 1);
    ASSERT_EQ(fill1.size(), 1u);
    ASSERT_GE(fill1[0].size(), 4u);
    expectPoints(Points(fill1[0].begin(), fill1[0].begin() + 4), {p[0], p[1], p[2], kCentre});
    const auto border1 = f.paths(pzLayer::kSeriesBorders, 1);
    // The arc is a full 360 here; the missing items alone cause the split. The first path joins
    // the three items, and the second runs from the last item through the centre back to the
    // first.
    ASSERT_EQ(border1.size(), 2u);
    expectPoints(border1[0], {p[0], p[1], p[2]});
    expectPoints(border1[1], {p[2], kCentre, p[0]});
}

// An invalid fill point stays on its own axis at value 0 (the centre here) and breaks the border.
TEST(RadarChartLayers, AnInvalidItemBreaksTheBorder) {
    // Item 2 of four is null. The border starts after the gap with item 3 and wraps to items 0 and
    // 1, so one open line covers all valid items.
    RadarFixture f(L"ChartData(10 20 null 40)", 4, false);
    f.draw();
    const auto borders = f.paths(pzLayer::kSeriesBorders, 0);
    ASSERT_EQ(borders.size(), 1u);
    expectPoints(borders[0], {f.onAxis(3, 40), f.onAxis(0, 10), f.onAxis(1, 20)});
}

// Shifted, each item spans its axis and the next (the last item ends on axis 0); arrows end
// midway between the two.
TEST(RadarChartLayers, ShiftedItemsSpanTheirSector) {
    RadarFixture f(L"ChartData(10 20 30 40)", 4, true);
    // Assigned after the fixture has built the chart but before draw(), which creates the arrow
    // layer. The axis list and grid shape are given because the arrow flag is the third argument.
    pzAssign options(&f.settings, pzFunction::kRadarChartOptions);
    const std::int32_t one[] = {1};
    options.addLongArray(1, one);
    options.addShort(pzBaseChart::kGridShapeOval);
    options.addShort(1);   // arrows
    f.chart->assignOptions(&options);
    f.draw();
    const std::vector<double> v{10, 20, 30, 40};
    Points expected;
    for (std::int32_t i = 0; i < 4; ++i) {
        expected.push_back(f.onAxis(i, v[static_cast<std::size_t>(i)]));
        // Item 0 with the value 10 gives a point on axis 0 and one on axis 1, both 10 units out.
        // For item 3 the remainder (3 + 1) % 4 = 0 leads back to axis 0.
        expected.push_back(f.onAxis((i + 1) % 4, v[static_cast<std::size_t>(i)]));
    }
    const auto fills = f.paths(pzLayer::kSeriesFills, 0);
    ASSERT_EQ(fills.size(), 1u);
    // Four items with two points each make eight.
    ASSERT_GE(fills[0].size(), 8u);
    expectPoints(Points(fills[0].begin(), fills[0].begin() + 8), expected);
    // Two neighbouring points share a value, hence k / 2: points 0 and 1 belong to item 0, points
    // 6 and 7 to item 3.
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_NEAR(distance(fills[0][k]), v[k / 2], 1e-3);

    const pzLayer* arrows = f.layer(pzLayer::kSeriesArrows, 0);
    ASSERT_NE(arrows, nullptr);
    ASSERT_EQ(arrows->getNumOfShapes(), 4);
    for (std::int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto* line = dynamic_cast<const pzLine2DOLD*>(arrows->getNthShape(i));
        ASSERT_NE(line, nullptr);
        float end[2];
        line->getP2(end);
        // Points 2i and 2i + 1 are the two ends of item i. The arrow ends at the middle of the
        // straight line between them, which is nearer to the centre than the value itself.
        const auto a = expected[static_cast<std::size_t>(2 * i)];
        const auto b = expected[static_cast<std::size_t>(2 * i + 1)];
        EXPECT_NEAR(end[0], (a[0] + b[0]) / 2, 1e-3);
        EXPECT_NEAR(end[1], (a[1] + b[1]) / 2, 1e-3);
    }
}
