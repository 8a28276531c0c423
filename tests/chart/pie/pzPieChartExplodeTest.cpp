/*
 * Checks how explode calls on a pie chart become an offset for each slice. A call is packed into a
 * pzAssign and handed to the manager with assign; setUp then supplies the data item and value of
 * each slice, and the queries read the result. Calls pile up in a manager, so their order matters
 * and each case starts with a new one. Radial and depth explodes are told apart by the function
 * number of the call.
 */
#include "chart/types/pie/pzPieChartExplodeManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One explode call: the distance (none: empty) and the slice names.
void explode(pzPieChartExplodeManager& m, const pzUserSettings& settings, std::int32_t fn,
             std::optional<float> distance, const std::vector<std::int32_t>& names) {
    pzAssign call(&settings, fn);
    // The distance slot is filled even when there is no distance, otherwise the first slice name
    // would sit in its place.
    if (distance)
        call.addFloat(*distance);
    else
        call.addVoid();
    for (std::int32_t n : names)
        call.addLong(n);
    m.assign(&call);
    ASSERT_FALSE(m.isError());
}

std::vector<bool> radialFlags(const pzPieChartExplodeManager& m, std::int32_t n) {
    std::vector<bool> flags;
    for (std::int32_t i = 0; i < n; ++i)
        flags.push_back(m.doRadialExplode(i));
    return flags;
}

} // namespace

TEST(PieExplodes, NoArgumentsAddsTheDefaultDistanceAndExplodesNothing) {
    pzUserSettings settings;
    pzPieChartExplodeManager m;
    explode(m, settings, pzFunction::kPieChartExplodeRadials, std::nullopt, {});
    m.setUp(3, {0, 1, 2}, {1, 2, 3});
    EXPECT_FALSE(m.hasRadialExplodes());
    EXPECT_FALSE(m.hasExplodes());
    EXPECT_FLOAT_EQ(m.getNthRadialRelativeOffset(0), 0.0f);
    EXPECT_FLOAT_EQ(m.getMaxRadialRelativeOffset(), 0.0f);
    // This call goes to the same manager, and setUp runs again to match it to the slices. Name 1
    // is data item 0, so slice 0 gets the default distance.
    explode(m, settings, pzFunction::kPieChartExplodeRadials, std::nullopt, {1});
    m.setUp(3, {0, 1, 2}, {1, 2, 3});
    EXPECT_FLOAT_EQ(m.getNthRadialRelativeOffset(0), pzPieChartExplodeManager::kDefaultRadialRelativeOffset);
}

TEST(PieExplodes, NamesAreDataItemsNotSlicePositions) {
    pzUserSettings settings;
    struct Case {
        std::vector<std::int32_t> indices;   // data item of each slice
        std::vector<double> values;
        std::vector<std::int32_t> names;
        std::vector<bool> exploded;
    };
    // Names count data items from one, indices from zero: name 4 is index 3, which is slice 3 in
    // the first case but slice 2 in the second. Slices that share the largest or smallest value
    // explode together. Names 0, 6 and -7 match none of the five data items and explode nothing.
    const Case cases[] = {
        {{0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}, {2, 4}, {false, true, false, true, false}},
        // Item 3 is zero and no slice: items 2 and 4 are now the second and third slices.
        {{0, 1, 3, 4}, {1, 2, 4, 5}, {2, 4}, {false, true, true, false}},
        {{0, 1, 2}, {5, 9, 9}, {pzPieChartExplodeItem::kExplodeMax}, {false, true, true}},
        {{0, 1, 2}, {5, 9, 5}, {pzPieChartExplodeItem::kExplodeMin}, {true, false, true}},
        {{0, 1, 2}, {5, 9, 1}, {1, pzPieChartExplodeItem::kExplodeMax}, {true, true, false}},
        {{0, 1, 2}, {5, 9, 1}, {0, pzPieChartExplodeItem::kExplodeAll}, {true, true, true}},
        {{0, 1, 2}, {5, 9, 1}, {0, 6, -7}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.names.size() << " names, " << c.values.size() << " slices");
        pzPieChartExplodeManager m;
        explode(m, settings, pzFunction::kPieChartExplodeRadials, 25.0f, c.names);
        m.setUp(5, c.indices, c.values);
        EXPECT_EQ(radialFlags(m, static_cast<std::int32_t>(c.values.size())), c.exploded);
        for (std::size_t i = 0; i < c.exploded.size(); ++i)
            EXPECT_FLOAT_EQ(m.getNthRadialRelativeOffset(static_cast<std::int32_t>(i)), c.exploded[i] ? 25.0f : 0.0f);
        EXPECT_FALSE(m.hasDepthExplodes());
    }
}

TEST(PieExplodes, LatestCallWinsPerSliceWhileTheMaximumCountsEveryCall) {
    pzUserSettings settings;
    // With 30 last, the latest and the largest distance agree. Only 30 followed by 10 tells the
    // two rules apart: 10 on the slice, 30 as the maximum.
    for (bool tenFirst : {true, false}) {
        SCOPED_TRACE(tenFirst);
        pzPieChartExplodeManager m;
        explode(m, settings, pzFunction::kPieChartExplodeRadials, tenFirst ? 10.0f : 30.0f, {1});
        explode(m, settings, pzFunction::kPieChartExplodeRadials, tenFirst ? 30.0f : 10.0f, {1});
        m.setUp(2, {0, 1}, {1, 1});
        EXPECT_FLOAT_EQ(m.getNthRadialRelativeOffset(0), tenFirst ? 30.0f : 10.0f);
        EXPECT_FLOAT_EQ(m.getMaxRadialRelativeOffset(), 30.0f);
        // Before any factor is set the absolute offset equals the relative one.
        EXPECT_FLOAT_EQ(m.getNthRadialAbsoluteOffset(0), m.getNthRadialRelativeOffset(0));
        m.setRadialAbsoluteFactor(0.5f);
        EXPECT_FLOAT_EQ(m.getNthRadialAbsoluteOffset(0), 0.5f * m.getNthRadialRelativeOffset(0));
        EXPECT_FLOAT_EQ(m.getMaxRadialAbsoluteOffset(), 15.0f);
        EXPECT_FLOAT_EQ(m.getNthRadialAbsoluteOffset(1), 0.0f);
    }
}

TEST(PieExplodes, DepthCallsKeepTheirSlantAndFactorPerSlice) {
    pzUserSettings settings;
    pzPieChartExplodeManager m;
    pzAssign call(&settings, pzFunction::kPieChartExplodeDepths);
    // Distance and slant travel as one array, which the explode helper cannot send, so the call is
    // built by hand.
    const float first[] = {40.0f, 1.0f};
    call.addFloatArray(2, first);
    call.addLong(2);
    m.assign(&call);
    m.setUp(3, {0, 1, 2}, {1, 2, 3});
    EXPECT_TRUE(m.hasDepthExplodes());
    EXPECT_FALSE(m.hasRadialExplodes());
    EXPECT_TRUE(m.doDepthExplode(1));
    EXPECT_FLOAT_EQ(m.getNthDepthRelativeOffset(1), 40.0f);
    // Depth factors are set slice by slice, factor first and slice second: 0.25 times 40 gives 10.
    m.setNthDepthAbsoluteFactor(0.25f, 1);
    EXPECT_FLOAT_EQ(m.getNthDepthAbsoluteOffset(1), 10.0f);
    // A copy is deep and starts without an error.
    pzPieChartExplodeManager copy(m);
    EXPECT_FALSE(copy.isError());
    // Ten comes out only if the copy took over both the distance 40 and the factor 0.25.
    EXPECT_FLOAT_EQ(copy.getNthDepthAbsoluteOffset(1), 10.0f);
    EXPECT_EQ(copy.getNumOfSlices(), 3);
}
