#include "chart/types/pzBaseChartParameters.h"

#include "script/pzAssign.h"

#include <gtest/gtest.h>

TEST(BaseChartParameters, AnglesRadiusAndReferenceValue) {
    pzBaseChartParameters p;
    const float starts[][2] = {{-90.0f, 270.0f}, {725.0f, 5.0f}, {-450.0f, -90.0f}};
    for (const auto& c : starts) {
        SCOPED_TRACE(c[0]);
        p.setStartAngle(c[0]);
        EXPECT_FLOAT_EQ(p.getStartAngle(), c[1]);
    }
    p.setArcAngle(359.6f);
    EXPECT_FLOAT_EQ(p.getArcAngle(), 360.0f);
    EXPECT_FALSE(p.getIsWedge());
    p.setArcAngle(-90.0f);
    EXPECT_TRUE(p.getIsWedge());
    EXPECT_FALSE(p.getGoClockwise());
    p.setInnerRadiusPercent(150.0f);
    EXPECT_FLOAT_EQ(p.getInnerRadiusPercent(), 100.0f);
    p.setInnerRadiusPercent(0.0005f);
    EXPECT_FALSE(p.getIsDoughnut());
    p.setInnerRadiusPercent(0.002f);
    EXPECT_TRUE(p.getIsDoughnut());
    p.setHasReferenceValue(true);
    p.setReferenceValue(-1.78e308);
    EXPECT_FALSE(p.getHasReferenceValue());
    p.setReferenceValue(-1e308);
    EXPECT_TRUE(p.getHasReferenceValue());
}

TEST(BaseChartParameters, AppearanceFlagsFollowTheBitsAndTheFilter) {
    struct Case { std::int16_t value; bool stacked, proportional, oval, horizontal; };
    const Case cases[] = {
        {32, true, true, false, false},
        {96, true, true, true, false},
        {200, false, false, false, true},
        {-1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        pzAssign call(nullptr, 0);
        call.addShort(c.value);
        pzBaseChartParameters p;
        p.assignAppearance(&call);
        EXPECT_EQ(call.getArgumentOffset(), 1);
        EXPECT_EQ(p.getIsStacked(), c.stacked);
        EXPECT_EQ(p.getIsProportional(), c.proportional);
        EXPECT_EQ(p.getIsOval(), c.oval);
        EXPECT_EQ(p.getIsHorizontal(), c.horizontal);
    }
    // A histogram allows stacking but not proportions: a proportional request stays stacked.
    pzAssign call(nullptr, 0);
    call.addShort(32);
    pzBaseChartParameters p;
    p.assignAppearance(&call);
    const bool histogram[7] = {true, true, true, true, true, false, false};
    p.filterAppearance(histogram);
    EXPECT_TRUE(p.getIsStacked());
    EXPECT_FALSE(p.getIsProportional());
}
