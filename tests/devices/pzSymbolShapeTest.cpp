/*
 * Checks the geometry computed for chart symbols from a type number, a size, a centre and a line
 * width: outline points, fill, caps, bounds and the extra room a stroke needs. Each shape is built
 * once and then only queried, with all expected points worked out by hand. The tests between them
 * cover types 1 to 18, and the numbers just outside that range must give a shape that draws
 * nothing.
 */
#include "devices/pzSymbolShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Outline = pzSymbolShape::Outline;

// The two end points of the bar's centre line, followed by the bounds, which also include the
// line's thickness.
struct BarCase {
    std::int16_t type;
    float x1, y1, x2, y2;
    double left, top, width, height;
};

TEST(SymbolShape, BarsRunFromTheCentreOrAcrossIt) {
    // size 7 at (10, 20), line width 2
    const BarCase cases[] = {
        {13, 6.5f, 20, 13.5f, 20, 6.5, 19, 7, 2},   // kHBar: centred
        {14, 10, 16.5f, 10, 23.5f, 9, 16.5, 2, 7},  // kVBar
        {15, 3, 20, 10, 20, 3, 19, 7, 2},           // kLeftBar: whole size to the left
        {16, 10, 20, 17, 20, 10, 19, 7, 2},         // kRightBar
        {17, 10, 13, 10, 20, 9, 13, 2, 7},          // kTopBar
        {18, 10, 20, 10, 27, 9, 20, 2, 7},          // kBottomBar
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        const pzSymbolShape shape(c.type, 7, 10, 20, 2);
        ASSERT_EQ(shape.getOutline(), Outline::kSegments);
        // Flat caps keep the line from reaching past its end points, so the painted bar matches
        // the bounds checked below.
        EXPECT_TRUE(shape.hasFlatCaps());
        EXPECT_FALSE(shape.isFilled());
        EXPECT_EQ(shape.getXs(), (std::vector<float>{c.x1, c.x2}));
        EXPECT_EQ(shape.getYs(), (std::vector<float>{c.y1, c.y2}));
        EXPECT_DOUBLE_EQ(shape.getBounds().getLeft(), c.left);
        EXPECT_DOUBLE_EQ(shape.getBounds().getTop(), c.top);
        EXPECT_DOUBLE_EQ(shape.getBounds().getWidth(), c.width);
        EXPECT_DOUBLE_EQ(shape.getBounds().getHeight(), c.height);
        // No growth is reported because the bounds of a bar already contain its line width.
        EXPECT_EQ(shape.getStrokeGrowthX(), 0.0);
    }
}

TEST(SymbolShape, ClosedShapesAndTheirFill) {
    struct Case {
        std::int16_t type;
        bool filled;
        std::vector<float> xs, ys;
    };
    // size 4 at (10, 20): L 8, R 12, T 18, B 22
    const Case cases[] = {
        {3, true, {8, 12, 12, 8}, {22, 22, 18, 18}},   // square from the bottom-left corner
        {9, false, {8, 12, 12, 8}, {22, 22, 18, 18}},
        {4, true, {10, 12, 10, 8}, {18, 20, 22, 20}},
        {10, false, {10, 12, 10, 8}, {18, 20, 22, 20}},
        {5, true, {8, 12, 10}, {18, 18, 22}},
        {11, false, {8, 12, 10}, {18, 18, 22}},
        {6, true, {10, 12, 8}, {18, 22, 22}},
        {12, false, {10, 12, 8}, {18, 22, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        const pzSymbolShape shape(c.type, 4, 10, 20, 1);
        EXPECT_EQ(shape.getOutline(), Outline::kPolygon);
        EXPECT_EQ(shape.isFilled(), c.filled);
        EXPECT_FALSE(shape.hasFlatCaps());
        EXPECT_EQ(shape.getXs(), c.xs);
        EXPECT_EQ(shape.getYs(), c.ys);
        // Unlike those of the bars, these bounds leave the line width out: they span 8 to 12
        // exactly, though the line is 1 wide.
        EXPECT_DOUBLE_EQ(shape.getBounds().getLeft(), 8);
        EXPECT_DOUBLE_EQ(shape.getBounds().getTop(), 18);
        EXPECT_DOUBLE_EQ(shape.getBounds().getWidth(), 4);
    }
}

TEST(SymbolShape, CrossPlusAndCircles) {
    const pzSymbolShape cross(1, 4, 10, 20, 1);
    // Points are read in pairs, one pair per stroke: (8, 18) to (12, 22), then (12, 18) to (8,
    // 22).
    EXPECT_EQ(cross.getXs(), (std::vector<float>{8, 12, 12, 8}));
    EXPECT_EQ(cross.getYs(), (std::vector<float>{18, 22, 18, 22}));
    EXPECT_TRUE(cross.hasFlatCaps());
    const pzSymbolShape plus(7, 4, 10, 20, 1);
    EXPECT_EQ(plus.getXs(), (std::vector<float>{10, 10, 8, 12}));   // vertical first
    EXPECT_EQ(plus.getYs(), (std::vector<float>{18, 22, 20, 20}));
    const pzSymbolShape bullet(2, 4, 10, 20, 1);
    EXPECT_TRUE(bullet.isCircle());
    EXPECT_TRUE(bullet.isFilled());
    EXPECT_FALSE(bullet.hasFlatCaps());
    EXPECT_EQ(bullet.getRadius(), 2.0f);
    EXPECT_DOUBLE_EQ(bullet.getBounds().getWidth(), 4);
    EXPECT_DOUBLE_EQ(bullet.getRasterBounds().getWidth(), 5);   // one unit wider on raster devices
    // The left edge stays at 8, so the extra unit is added on the right and not shared between
    // both sides.
    EXPECT_DOUBLE_EQ(bullet.getRasterBounds().getLeft(), 8);
    const pzSymbolShape circle(8, 4, 10, 20, 1);
    EXPECT_TRUE(circle.isCircle());
    EXPECT_FALSE(circle.isFilled());
    EXPECT_DOUBLE_EQ(circle.getRasterBounds().getWidth(), 4);
}

TEST(SymbolShape, UnknownTypesDrawNothing) {
    // 0 and 19 are the direct neighbours of the known range; -1 and 200 lie further out.
    for (const std::int16_t type : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{19}, std::int16_t{200}}) {
        SCOPED_TRACE(type);
        const pzSymbolShape shape(type, 4, 10, 20, 1);
        EXPECT_FALSE(shape.isDrawn());
        EXPECT_TRUE(shape.getXs().empty());
    }
}

TEST(SymbolShape, StrokeGrowthCoversTheOutline) {
    struct Case {
        std::int16_t type;
        double x, y;
    };
    // With line width 2 half the stroke is 1, which is what the cross, the squares and the bullet
    // need. Diamonds and triangles need more because their mitred corners reach further out, and
    // the plus needs none.
    const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {9, 1, 1}, {4, 1.414, 1.414}, {10, 1.414, 1.414},
                          {8, 1.1, 1.1}, {5, 2, 2.236}, {12, 2, 2.236}, {7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const pzSymbolShape shape(c.type, 4, 10, 20, 2);
        // The tolerance only absorbs floating-point noise. The factors are the rounded ones in the
        // table: the exact square root of 2 would differ from 1.414 by far more than 1e-12.
        EXPECT_NEAR(shape.getStrokeGrowthX(), c.x, 1e-12);
        EXPECT_NEAR(shape.getStrokeGrowthY(), c.y, 1e-12);
    }
    std::vector<double> xs, ys;
    pzSymbolShape(7, 4, 10, 20, 2).getGradientPoints(xs, ys);
    // The plus gives its four tips in the order top, right, bottom, left, not in the order of its
    // strokes.
    EXPECT_EQ(xs, (std::vector<double>{10, 12, 10, 8}));
    EXPECT_EQ(ys, (std::vector<double>{18, 20, 22, 20}));
    // The vectors still hold the four points of the plus, so finding them empty shows that the
    // call clears its output.
    pzSymbolShape(3, 4, 10, 20, 2).getGradientPoints(xs, ys);
    EXPECT_TRUE(xs.empty());
}

} // namespace
