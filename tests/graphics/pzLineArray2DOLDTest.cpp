/*
 * Checks a shape built from separate line segments, in which each two successive points form one
 * segment. The tests build it with the fixture's settings, then read counts, midpoints and bounds,
 * or draw it on a trace device that turns the calls it gets into text lines. Comparing that text
 * checks the order of the passes as well as the numbers handed over.
 */
#include "graphics/pzLineArray2DOLD.h"

#include "graphics/pzShadowOLD.h"
#include "settings/pzUserSettings.h"

#include "pzTraceDevice.h"

#include <gtest/gtest.h>

namespace {

class LineArray2D : public testing::Test {
protected:
    pzUserSettings settings;
};

}  // namespace

TEST_F(LineArray2D, SegmentsPairTheirPoints) {
    pzLineArray2DOLD ticks(&settings);
    ticks.addLine(0, 0, 10, 0);
    ticks.addLine(0, 5, 20, 5);
    EXPECT_EQ(ticks.getNumOfPoints(), 4);
    EXPECT_EQ(ticks.getNumOfLines(), 2);
    // Segment 1 runs from (0, 5) to (20, 5), so its midpoint is (10, 5). Indexes 2 and -1 are out
    // of range and give 0.
    EXPECT_EQ(ticks.getNthMidX(1), 10);
    EXPECT_EQ(ticks.getNthMidY(1), 5);
    EXPECT_EQ(ticks.getNthMidX(2), 0);
    EXPECT_EQ(ticks.getNthMidX(-1), 0);
    const float* b = ticks.getBounds();
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[2], 20);
    EXPECT_EQ(b[3], 5);
}

TEST_F(LineArray2D, UnpairedValuesAndPoints) {
    pzLineArray2DOLD empty(&settings);
    empty.addX(3);
    EXPECT_EQ(empty.getNumOfPoints(), 0);
    EXPECT_TRUE(empty.isEmpty());

    pzLineArray2DOLD three(&settings);
    three.addPoint(0, 0);
    three.addPoint(10, 0);
    three.addPoint(50, 50);   // no partner: not drawn, but in the bounds
    EXPECT_EQ(three.getNumOfLines(), 1);
    EXPECT_EQ(three.getWidth(), 50);
    pztest::TraceDevice device;
    three.draw(&device);
    EXPECT_EQ(device.text(), "drawLineArray2D paint 0.00 0.00 10.00 0.00 50.00 50.00 [0.00 0.00 50.00 50.00]\n");

    pzLineArray2DOLD one(&settings);
    one.addPoint(1, 1);
    device.clear();
    one.draw(&device);
    EXPECT_TRUE(device.lines().empty());

    pzLineArray2DOLD lists(&settings);
    // The shorter list decides: five x and three y values make three points.
    lists.set(std::vector<float>{1, 2, 3, 4, 5}, std::vector<float>{1, 2, 3});
    EXPECT_EQ(lists.getNumOfPoints(), 3);
}

TEST_F(LineArray2D, LookAndCopies) {
    pzLineArray2DOLD ticks(&settings);
    EXPECT_TRUE(ticks.hasBorder());
    EXPECT_FALSE(ticks.hasFill());
    ticks.addLine(0, 0, 10, 10);
    ticks.setDefaults();   // the points go, the stroke and paint stay
    EXPECT_TRUE(ticks.isEmpty());
    EXPECT_TRUE(ticks.hasBorder());

    ticks.addLine(0, 0, 10, 10);
    EXPECT_EQ(ticks.getLeft(), 0);
    // The bounds were already read once, so the move must reach them as well as the points.
    ticks.translate(5.0f, 0.0f);
    EXPECT_EQ(ticks.getLeft(), 5);

    pzLineArray2DOLD vertical(&settings);
    vertical.addLine(4, 0, 4, 10);
    vertical.addLine(4, 20, 4, 30);
    // All x values are 4, so there is no width to scale and they stay. The height of 30 can be
    // scaled to 60, which doubles the last y.
    vertical.setWidth(40);
    EXPECT_EQ(vertical.getNthX(0), 4);
    EXPECT_EQ(vertical.getNthX(3), 4);
    vertical.setHeight(60);
    EXPECT_EQ(vertical.getNthY(3), 60);

    // A copy keeps the bounds and their flag as they stood.
    pzLineArray2DOLD copy(ticks);
    EXPECT_EQ(copy.getNumOfPoints(), 2);
    EXPECT_EQ(copy.getBounds()[0], 5);
}

TEST_F(LineArray2D, ShadowPassComesFirst) {
    pzLineArray2DOLD ticks(&settings);
    ticks.addLine(0, 0, 10, 0);
    pzShadowOLD shadow;
    shadow.setOffsets(1, 2);
    ticks.setShadow(&shadow);
    pztest::TraceDevice device;
    ticks.draw(&device);
    // The shadow pass gets the points unshifted; only its bounds carry the offsets: 0 + 1, 0 + 2,
    // 10 + 1, 0 + 2.
    EXPECT_EQ(device.text(),
              "drawLineArray2D shadow 0.00 0.00 10.00 0.00 [1.00 2.00 11.00 2.00]\n"
              "drawLineArray2D paint 0.00 0.00 10.00 0.00 [0.00 0.00 10.00 0.00]\n");
}
