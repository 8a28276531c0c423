#include "geometry/pzMargin2D.h"

#include <gtest/gtest.h>

using namespace Trelvin;

TEST(Margin2D, RelativeMarginsScaleWithTheLengthAndRangesClampOnReading)
{
    pzMargin2D margin(0.1, 0.2, 0.1, 0.2, false);
    EXPECT_DOUBLE_EQ(margin.getLeftMargin(200), 20.0);
    EXPECT_DOUBLE_EQ(margin.getTopMargin(200), 40.0);
    margin.setMarginMax(30);
    EXPECT_DOUBLE_EQ(margin.getTopMargin(200), 30.0);
    EXPECT_DOUBLE_EQ(margin.getTopMargin(), 0.2);   // without a length the fraction itself is clamped

    pzMargin2D absolute(2, 7, 12, 3, true);
    absolute.setMarginRange(5, 10);
    EXPECT_EQ(absolute.getLeftMargin(), 5.0);
    EXPECT_EQ(absolute.getTopMargin(1000), 7.0);   // absolute: the length plays no part
    EXPECT_EQ(absolute.getRightMargin(), 10.0);
    absolute.setMarginMin(0);
    EXPECT_EQ(absolute.getBottomMargin(), 3.0);
    // The stored margin stays 2: equality compares the stored values, not the clamped ones.
    EXPECT_EQ(absolute, pzMargin2D(2, 7, 12, 3, true));
}

TEST(Margin2D, EqualityAndScale)
{
    EXPECT_EQ(pzMargin2D(0, true), pzMargin2D(0.00009, true));
    EXPECT_NE(pzMargin2D(0, true), pzMargin2D(0.0001, true));
    EXPECT_NE(pzMargin2D(1, true), pzMargin2D(1, false));

    pzMargin2D margin(1, true);
    margin.scale(2, 3);
    EXPECT_EQ(margin, pzMargin2D(2, 3, true));
    EXPECT_EQ(margin.getRightMargin(), 2.0);
    EXPECT_EQ(margin.getBottomMargin(), 3.0);
}
