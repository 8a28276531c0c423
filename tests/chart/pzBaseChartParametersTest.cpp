/*
 * Checks how the chart parameters and the depth information turn the values they are given into
 * the ones a chart reads back. Each test builds its own object, sets it directly or through a
 * hand-filled pzAssign, and compares the getters. No script, data or drawing takes part, so a
 * failure points at the setters or their arithmetic.
 */
#include "chart/types/pzBaseChartDepthInfo.h"
#include "chart/types/pzBaseChartParameters.h"

#include "script/pzAssign.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BaseChartParameters, AnglesRadiusAndReferenceValue) {
    pzBaseChartParameters p;
    // Start angles stay within one turn from 0, whatever turn they are given in; rounding
    // may still carry the last half degree up to 360.
    const float starts[][2] = {{-90.0f, 270.0f}, {725.0f, 5.0f},   {-450.0f, 270.0f}, {-720.5f, 360.0f},
                               {-1000.0f, 80.0f}, {-720.0f, 0.0f}, {359.6f, 360.0f}, {-0.5f, 360.0f}};
    for (const auto& c : starts) {
        SCOPED_TRACE(c[0]);
        p.setStartAngle(c[0]);
        EXPECT_FLOAT_EQ(p.getStartAngle(), c[1]);
        // -720 leaves a remainder of -0.0, which EXPECT_FLOAT_EQ takes as equal to 0, so the sign
        // is checked apart.
        EXPECT_FALSE(std::signbit(p.getStartAngle()));
    }
    // An arc rounds as well: 359.6 becomes the full 360 and so is no wedge. A negative arc keeps
    // its sign as the direction.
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
    // A value this near the end of the double range withdraws the reference value although the
    // flag was just set; -1e308 still counts and sets the flag again by itself.
    p.setReferenceValue(-1.78e308);
    EXPECT_FALSE(p.getHasReferenceValue());
    p.setReferenceValue(-1e308);
    EXPECT_TRUE(p.getHasReferenceValue());
}

TEST(BaseChartParameters, AppearanceFlagsFollowTheBitsAndTheFilter) {
    struct Case { std::int16_t value; bool stacked, proportional, oval, horizontal; };
    // 96 is 64 + 32 and adds the oval to what 32 gives. 200 is 128 + 64 + 8, so it holds 64 too
    // and still is not oval: the flags can't be read off single bits alone. -1 has every bit set
    // and must switch nothing on.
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

TEST(BaseChartDepthInfo, DepthAngleTiltAndBarCorners) {
    pzBaseChartDepthInfo depth;
    depth.setDepth(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(depth.getDepth(), 5.0f);
    // The angle points opposite to (3, 4): pi + atan2(4, 3) = 3.141593 + 0.927295.
    EXPECT_NEAR(depth.getDepthAngle(), 4.068888f, 1e-5f);
    EXPECT_TRUE(depth.hasDepth());
    // A length of about 0.07 counts as no depth, and the angle is then 0 instead of a direction.
    depth.setDepth(0.05f, 0.05f);
    EXPECT_FALSE(depth.hasDepth());
    EXPECT_FLOAT_EQ(depth.getDepthAngle(), 0.0f);

    pzAssign call(nullptr, 0);
    const float one[] = {6.0f};
    // A single number in the array serves both x and y.
    call.addFloatArray(1, one);
    depth.assign(&call);
    EXPECT_FLOAT_EQ(depth.getXDepth(), 6.0f);
    EXPECT_FLOAT_EQ(depth.getYDepth(), 6.0f);

    depth.setDepth(2.0f, 3.0f);
    const float rect[] = {10.0f, 20.0f, 30.0f, 60.0f};
    float xs[8], ys[8];
    // The front face is the rectangle moved by (-1, +2): x 10 and 30 become 9 and 29, y 20 and 60
    // become 22 and 62. The back face moves on by the depth, (-2, +3), with its corners in the
    // same order.
    depth.calculateBarBounds(rect, 1.0f, 2.0f, xs, ys);
    const float ex[] = {9, 29, 29, 9, 7, 27, 27, 7};
    const float ey[] = {62, 62, 22, 22, 65, 65, 25, 25};
    for (int k = 0; k < 8; ++k) {
        EXPECT_FLOAT_EQ(xs[k], ex[k]) << k;
        EXPECT_FLOAT_EQ(ys[k], ey[k]) << k;
    }
}
