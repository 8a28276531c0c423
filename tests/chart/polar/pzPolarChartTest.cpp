/*
 * Checks a polar chart without drawing it: the values it takes from a script call, the effect of
 * an options call, the range of its spoke setter and the mapping of items to device points. Charts
 * are built from a call object, and options are assigned afterwards in a separate call. The
 * options test runs its calls on one chart in sequence, so each step starts from the state the
 * previous one left. The mapping test needs data and scaled axes connected to the chart before it
 * can ask for a point.
 */
#include "../pzChartTestData.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "chart/types/polar/pzPolarChart.h"
#include "chart/data/pzDataConstants.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// A PolarChart call with an appearance and, when given, start and arc angles.
std::unique_ptr<pzAssign> polarCall(const pzUserSettings* settings, std::int16_t appearance,
                                    std::vector<float> angles = {}) {
    // With no angles the call ends after the appearance, and the chart falls back to start 0 and
    // arc 360. The angles are positional, so an arc can be given only after a start, as in {0,
    // 359.6f}.
    auto call = std::make_unique<pzAssign>(settings, pzFunction::kPolarChart);
    call->addShort(appearance);
    for (float a : angles)
        call->addFloat(a);
    return call;
}

} // namespace

TEST(PolarChart, DefaultsOfAPlainCall) {
    pzUserSettings settings;
    // Not even an appearance is added, so every value below is a default of the chart.
    pzAssign call(&settings, pzFunction::kPolarChart);
    pzPolarChart chart(&call);
    EXPECT_FALSE(chart.isError());
    EXPECT_EQ(chart.getID(), pzChartKind::kPolarChart);
    EXPECT_EQ(chart.getChartID(), pzChartKind::kPolarChart);
    EXPECT_EQ(chart.getCoordinateSystem(), Trelvin::pzDataConstants::kPolar);
    EXPECT_FLOAT_EQ(chart.getStartAngle(), 0.0f);
    EXPECT_FLOAT_EQ(chart.getArcAngle(), 360.0f);
    EXPECT_FALSE(chart.getIsWedge());
    EXPECT_EQ(chart.getGridShape(), pzBaseChart::kGridShapeOval);
    EXPECT_EQ(chart.getNumOfSpokes(), 12);
    EXPECT_TRUE(chart.getDoClose());
    EXPECT_FALSE(chart.getDoAddArrows());
    EXPECT_EQ(chart.getScalingAxisIndices(), (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(chart.getHasShadow());
    EXPECT_FALSE(chart.getHasLabel());
    EXPECT_FALSE(chart.getHasSymbol());
    EXPECT_FALSE(chart.getIsOval());
    EXPECT_EQ(chart.getDefaultLegendMarkerType(), pzBaseChart::kMarkerTypeArea);
    EXPECT_EQ(chart.getNumOfDimensions(), 2);
}

TEST(PolarChart, AppearanceAndAngles) {
    pzUserSettings settings;
    struct Case {
        const char* name;
        std::int16_t appearance;
        std::vector<float> angles;
        float start;
        float arc;
        bool wedge;
        bool symbol;
        bool oval;
        std::int16_t marker;
    };
    // The start angle is brought into one turn: -90 + 360 gives 270, and 360 gives 0. The arc
    // 359.6 becomes 360 and thus no wedge, whereas -180 keeps its sign and makes one. In the
    // second case the appearance is the sum 120, from which the oval flag alone survives.
    const Case cases[] = {
        {"symbol", 4, {}, 0, 360, false, true, false, 3},
        {"oval kept, horizontal, stacked and proportional dropped", 64 + 8 + 16 + 32, {}, 0, 360, false, false, true,
         1},
        {"start -90", 0, {-90}, 270, 360, false, false, false, 1},
        {"start 360", 0, {360}, 0, 360, false, false, false, 1},
        {"arc 359.6 rounds to a full circle", 0, {0, 359.6f}, 0, 360, false, false, false, 1},
        {"arc -180: a wedge", 0, {0, -180}, 0, -180, true, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto call = polarCall(&settings, c.appearance, c.angles);
        pzPolarChart chart(call.get());
        EXPECT_FLOAT_EQ(chart.getStartAngle(), c.start);
        EXPECT_FLOAT_EQ(chart.getArcAngle(), c.arc);
        EXPECT_EQ(chart.getIsWedge(), c.wedge);
        EXPECT_EQ(chart.getHasSymbol(), c.symbol);
        EXPECT_EQ(chart.getIsOval(), c.oval);
        // These three are false in every case, so the table has no column for them.
        EXPECT_FALSE(chart.getIsHorizontal());
        EXPECT_FALSE(chart.getIsStacked());
        EXPECT_FALSE(chart.getIsProportional());
        EXPECT_EQ(chart.getDefaultLegendMarkerType(), c.marker);
    }
}

TEST(PolarChart, OptionsSetEverySettingAgain) {
    pzUserSettings settings;
    auto call = polarCall(&settings, 0);
    pzPolarChart chart(call.get());

    // The 3 appears twice and the order is not ascending, which shows that the list is neither
    // sorted nor freed of duplicates.
    const std::int32_t listed[] = {3, 1, 3};
    pzAssign full(&settings, pzFunction::kPolarChartOptions);
    full.addLongArray(3, listed);
    full.addShort(pzBaseChart::kGridShapePolygonal);
    // The arguments are read by position. This one turns arrows on; the next one, also 1, turns
    // closing off, so its sense is the opposite of getDoClose. The last one is the number of
    // spokes.
    full.addShort(1);
    full.addShort(1);
    full.addLong(7);
    chart.assignOptions(&full);
    EXPECT_EQ(chart.getScalingAxisIndices(), (std::vector<std::int32_t>{3, 1, 3}));   // as given
    EXPECT_EQ(chart.getGridShape(), pzBaseChart::kGridShapePolygonal);
    EXPECT_TRUE(chart.getDoAddArrows());
    EXPECT_FALSE(chart.getDoClose());
    EXPECT_EQ(chart.getNumOfSpokes(), 7);

    // A copy takes the options over.
    pzPolarChart copy(&chart);
    EXPECT_FALSE(copy.isError());
    EXPECT_EQ(copy.getScalingAxisIndices(), (std::vector<std::int32_t>{3, 1, 3}));
    EXPECT_EQ(copy.getNumOfSpokes(), 7);
    EXPECT_FALSE(copy.getDoClose());

    // Another function's call changes nothing.
    pzAssign other(&settings, pzFunction::kRadarChartOptions);
    other.addLongArray(0, listed);
    // Had this call been accepted, its missing spoke argument would have put the number back to
    // 12, as the call with the empty list does below. Staying at 7 proves that it was ignored.
    chart.assignOptions(&other);
    EXPECT_EQ(chart.getNumOfSpokes(), 7);

    // Only the first argument, an empty list: every other setting back to its default.
    pzAssign empty(&settings, pzFunction::kPolarChartOptions);
    // The count of 0 makes the list empty, although the pointer leads to three numbers. An empty
    // list gives the default axis list {1}.
    empty.addLongArray(0, listed);
    chart.assignOptions(&empty);
    EXPECT_EQ(chart.getScalingAxisIndices(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(chart.getGridShape(), pzBaseChart::kGridShapeOval);
    EXPECT_FALSE(chart.getDoAddArrows());
    EXPECT_TRUE(chart.getDoClose());
    EXPECT_EQ(chart.getNumOfSpokes(), 12);

    // Both numbers differ from the default: a missing shape argument gives the oval grid, while a
    // 0 or 1 that is present gives an undefined one.
    for (std::int16_t shape : {std::int16_t{0}, std::int16_t{1}}) {
        SCOPED_TRACE(shape);
        pzAssign grid(&settings, pzFunction::kPolarChartOptions);
        grid.addLongArray(0, listed);
        grid.addShort(shape);
        chart.assignOptions(&grid);
        EXPECT_EQ(chart.getGridShape(), pzBaseChart::kGridShapeUndefined);   // "none" and "rect"
    }
}

TEST(PolarChart, SpokeSetterKeepsTheScriptRange) {
    pzUserSettings settings;
    auto call = polarCall(&settings, 0);
    pzPolarChart chart(call.get());
    // The two arrays run in parallel. Values are clamped to 2 to 100 rather than rejected: 1
    // becomes 2, 101 becomes 100 and -5 becomes 2, while both limits stay as they are.
    const std::int16_t given[] = {0, 1, 2, 50, 100, 101, -5};
    const std::int16_t kept[] = {2, 2, 2, 50, 100, 100, 2};
    for (std::size_t k = 0; k < std::size(given); ++k) {
        SCOPED_TRACE(given[k]);
        chart.setNumOfSpokes(given[k]);
        EXPECT_EQ(chart.getNumOfSpokes(), kept[k]);
    }
    // The setter replaces the whole list by one entry and keeps a negative index as given.
    chart.setScalingAxisIndex(-1);
    EXPECT_EQ(chart.getScalingAxisIndices(), (std::vector<std::int32_t>{-1}));
}

TEST(PolarChart, ItemsMapThroughTheAxesPolarMapping) {
    pzUserSettings settings;
    auto call = polarCall(&settings, 0);
    pzPolarChart chart(call.get());
    pzcharttest::DataChart data;
    // The first row holds the x values and the second the y values, so the items are (0, 100),
    // (-50, 50) and (100, 0).
    ASSERT_EQ(data.read(L"ChartData(0 -50 100;100 50 0)"), L"");
    // This needs the chart's basic parameters, which is why the chart is created before the data
    // are set up.
    ASSERT_EQ(data.setUp(*chart.getBasicParameters()), L"");
    // Four spokes on the square 100,50 .. 300,250, radius 0..100: the centre at 200,150 and
    // one device unit per unit of value.
    pzBaseChartDepthInfo depth;
    pzAxisManager axes(&settings);
    axes.setUpPolarAxes(4);
    axes.setDepthInfo(&depth);
    const float square[4] = {100.0f, 50.0f, 300.0f, 250.0f};
    axes.setUpPolarScalings(square, 0.0f, 360.0f, 0.0f, {0.0}, {100.0}, {Trelvin::pzDataConstants::kNumber}, {0},
                            {0}, 14);
    ASSERT_FALSE(axes.isError());
    // Connects the data and the axes; getPointDC depends on both.
    chart.setReferences(data.manager.get(), &axes, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Item 1 at (-50, 50) lies at 200 - 50 = 150 and 150 - 50 = 100. Items 0 and 2 have the
    // largest value on one axis and land on the edge of the square.
    const float expected[3][2] = {{200, 50}, {150, 100}, {300, 150}};
    for (std::int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        float p[2];
        chart.getPointDC(0, i, p);
        EXPECT_NEAR(p[0], expected[i][0], 1e-3);
        EXPECT_NEAR(p[1], expected[i][1], 1e-3);
    }
    // Without axes a point is the origin rather than a crash.
    pzPolarChart bare(call.get());
    // Filled with 7 so that the zeros checked below must have been written by the call.
    float p[2] = {7, 7};
    bare.getPointDC(0, 0, p);
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(p[1], 0.0f);
}
