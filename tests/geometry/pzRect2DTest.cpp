/*
 * Covers rectangles, alignment within a frame and line intersections, with results worked out by
 * hand. Rectangles are stored as a corner plus extents that never go below zero, and many cases
 * sit on the resulting edges: zero width, touching sides, empty operands. The alignment test works
 * on plain float arrays holding left, top, right and bottom instead. The line tests treat lines as
 * infinite and check both the returned flag and the output point or list.
 */
#include "geometry/pzAlignment.h"
#include "geometry/pzLine2D.h"
#include "geometry/pzRect2D.h"

#include "pzGeometryTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Trelvin;

namespace {
// The expected numbers pass through the clamping constructor too, so a negative extent given here
// would be compared as 0.
void expectRect(const pzRect2D& r, double left, double top, double width, double height)
{
    EXPECT_EQ(r, pzRect2D(left, top, width, height)) << r.toString().getString();
}
} // namespace

TEST(Rect2D, ConstructorsClampExtentsAndSpanCorners)
{
    // The corners may come in any order: the smaller coordinates, 2 and 1, become left and top,
    // and the differences become the extents.
    expectRect(pzRect2D(pzPoint2D(5, 1), pzPoint2D(2, 4)), 2, 1, 3, 3);
    expectRect(pzRect2D(1, 2, -3, 4), 1, 2, 0, 4);
    expectRect(pzRect2D(-2), 0, 0, 0, 0);
    expectRect(pzRect2D(3, 4, 5), 3, 4, 5, 5);
    EXPECT_FALSE(pzRect2D(3, 3, 0, 10).isEmpty());   // one extent alone does not make it empty
    EXPECT_TRUE(pzRect2D(3, 3, 0, 0).isEmpty());
    EXPECT_EQ(pzRect2D(1, 2, 3, 4).toString().getString(), "L:1  T:2  W:3  H:4");
}

TEST(Rect2D, ContainmentAndOverlapIncludeEdges)
{
    const pzRect2D box(0, 0, 10, 10);
    EXPECT_TRUE(box.isWithin(pzPoint2D(10, 10)));
    // Edges belong to the box, but without the tolerance that point equality allows: 0.0001
    // outside is already out.
    EXPECT_FALSE(box.isWithin(pzPoint2D(10.0001, 5)));
    EXPECT_TRUE(box.doesIntersect(pzRect2D(10, 10, 5, 5)));   // corner contact
    EXPECT_FALSE(box.doesIntersect(pzRect2D(10.5, 0, 5, 5)));

    // The two points are opposite corners of a box from 9 to 12, which overlaps although the first
    // point lies outside.
    EXPECT_TRUE(box.doesIntersect(std::vector<pzPoint2D>{{12, 12}, {9, 9}}));
    EXPECT_FALSE(box.doesIntersect(std::vector<pzPoint2D>{{1, 1}, {2, 2}, {3, 3}}));   // only two points count

    EXPECT_TRUE(pzRect2D(2, 2, 3, 3).doesEnclose(box));   // "lies within the argument"
    EXPECT_FALSE(box.doesEnclose(pzRect2D(2, 2, 3, 3)));
}

TEST(Rect2D, UnionIgnoresEmptyOperandsAndIntersectionTouchesGiveZeroExtent)
{
    struct Case { pzRect2D a, b; pzRect2D unionRect, intersection; };
    // {5, 1, 1, 0} has no height but is not empty, so it widens the union to 6. Boxes that touch
    // at x = 10 intersect in a strip of zero width, {10, 0, 0, 5}, whereas a gap gives the
    // all-zero rectangle. In the last row y runs from 0 to 5 in common, so the height is 5.
    const Case cases[] = {
        {{0, 0, 0, 0}, {5, 5, 2, 2}, {5, 5, 2, 2}, {0, 0, 0, 0}},
        {{5, 5, 2, 2}, {100, 100, 0, 0}, {5, 5, 2, 2}, {0, 0, 0, 0}},
        {{0, 0, 2, 2}, {5, 1, 1, 0}, {0, 0, 6, 2}, {0, 0, 0, 0}},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {0, 0, 15, 10}, {10, 0, 0, 5}},
        {{0, 0, 10, 10}, {11, 0, 5, 5}, {0, 0, 16, 10}, {0, 0, 0, 0}},
        {{0, 0, 10, 10}, {5, -5, 10, 10}, {0, -5, 15, 15}, {5, 0, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.toString().getString() << " with " << c.b.toString().getString());
        // add and intersect change the rectangle they are called on, so each starts from its own
        // copy of the first operand.
        pzRect2D u = c.a;
        u.add(c.b);
        EXPECT_EQ(u, c.unionRect) << u.toString().getString();
        pzRect2D i = c.a;
        i.intersect(c.b);
        EXPECT_EQ(i, c.intersection) << i.toString().getString();
    }
}

TEST(Rect2D, ScaleIndentAndSquare)
{
    pzRect2D r(0, 0, 10, 10);
    // Scaling keeps the centre (5, 5): a width of 20 puts left at 5 - 10 = -5, and a height of 5
    // puts top at 2.5.
    r.scale(2, 0.5);
    expectRect(r, -5, 2.5, 20, 5);

    pzRect2D over(0, 0, 10, 10);
    over.indent(8);   // the corner keeps its full move; the size stops at 0
    expectRect(over, 8, 8, 0, 0);
    pzRect2D grow(0, 0, 10, 10);
    // Each amount applies to both opposite sides: -1 widens 10 to 12, and 2 reduces the height
    // from 10 to 6.
    grow.indent(-1, 2);
    expectRect(grow, -1, 2, 12, 6);

    EXPECT_TRUE(pzRect2D(0, 0, 100, 100.009).isSquare());
    EXPECT_FALSE(pzRect2D(0, 0, 100, 100.011).isSquare());
    // Equal extents are not enough: an empty rectangle does not count as a square.
    EXPECT_FALSE(pzRect2D().isSquare());
}

TEST(Alignment, RectWithinFramePlacesBySingleFloatCodes)
{
    const float frame[4] = {0, 0, 100, 50};
    const float margins[4] = {1, 2, 3, 4};
    struct Case { std::int16_t code; std::array<float, 4> expected; };
    // The margins are left 1, top 2, right 3 and bottom 4. Bottom right gives right = 100 - 3 = 97
    // and bottom = 50 - 4 = 46, less the size of 4 by 2 for the other corner. Centring ignores the
    // margins: (100 - 4) / 2 = 48. The last three codes leave the rectangle where it was.
    const Case cases[] = {
        {pzAlignment::kBottomRight, {93, 44, 97, 46}},
        {pzAlignment::kCenterCenter, {48, 24, 52, 26}},
        {pzAlignment::kTopLeft, {1, 2, 5, 4}},
        {pzAlignment::kTopCenter, {48, 2, 52, 4}},
        {pzAlignment::kCenterRight, {93, 24, 97, 26}},
        {pzAlignment::kBottomLeft, {1, 44, 5, 46}},
        {pzAlignment::kUserDefined, {0, 0, 4, 2}},
        {pzAlignment::kUndefined, {0, 0, 4, 2}},
        {10, {0, 0, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        // Rebuilt for each code because rectWithinFrame writes its result into this array.
        float rect[4] = {0, 0, 4, 2};
        pzAlignment::rectWithinFrame(c.code, rect, frame, margins);
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(rect[k], c.expected[static_cast<std::size_t>(k)]);
    }
}

TEST(Line2D, IntersectionsOfInfiniteLines)
{
    pzPoint2D crossing(9, 9);
    EXPECT_TRUE(pzLine2D(0, 0, 1, 1).intersectLine(pzLine2D(0, 1, 1, 0), crossing));
    pztest::expectPointNear(crossing, 0.5, 0.5);
    // Beyond both segments: the lines are infinite.
    EXPECT_TRUE(pzLine2D(0, 0, 1, 0).intersectLine(pzLine2D(5, 1, 5, 2), crossing));
    pztest::expectPointNear(crossing, 5, 0);
    // Parallel lines return false and also overwrite the output with (0, 0), so the previous
    // crossing does not survive a miss.
    EXPECT_FALSE(pzLine2D(0, 0, 1, 1).intersectLine(pzLine2D(0, 1, 1, 2), crossing));
    pztest::expectPointNear(crossing, 0, 0);
}

TEST(Line2D, IntersectionsWithTheInscribedEllipseAppendInRootOrder)
{
    // The seeded point shows that hits are appended and that earlier entries stay in place.
    std::vector<pzPoint2D> hits{{-1, -1}};
    EXPECT_TRUE(pzLine2D(5, -20, 5, 20).intersectEllipse(pzRect2D(0, -5, 10, 10), hits));
    pztest::expectPointsNear(hits, {{-1, -1}, {5, 5}, {5, -5}});

    hits.clear();
    // The hit farther along the line's direction comes first: the line runs from x = -20 upwards,
    // yet 10 precedes 0.
    EXPECT_TRUE(pzLine2D(-20, 0, 20, 0).intersectEllipse(pzRect2D(0, -5, 10, 10), hits));
    pztest::expectPointsNear(hits, {{10, 0}, {0, 0}});

    hits.clear();
    EXPECT_FALSE(pzLine2D(0, 50, 1, 50).intersectEllipse(pzRect2D(-10, -5, 20, 10), hits));
    EXPECT_TRUE(hits.empty());

    // Degenerate input reports no hit instead of NaN points.
    EXPECT_FALSE(pzLine2D(1, 1, 1, 1).intersectEllipse(pzRect2D(-10, -5, 20, 10), hits));
    EXPECT_FALSE(pzLine2D(-20, 0, 20, 0).intersectEllipse(pzRect2D(-10, 0, 20, 0), hits));
    EXPECT_TRUE(hits.empty());

    // A slanted line: each hit lies on the ellipse and on the line.
    hits.clear();
    ASSERT_TRUE(pzLine2D(-3, -4, 6, 2).intersectEllipse(pzRect2D(-8, -3, 16, 6), hits));
    ASSERT_EQ(hits.size(), 2u);
    for (const pzPoint2D& p : hits) {
        // The box gives half axes 8 and 3, hence the divisors 64 and 9. The next check is the
        // cross product of the line's direction (9, 6) with the offset from (-3, -4), which is 0
        // for a point on the line.
        EXPECT_NEAR(p.getX() * p.getX() / 64 + p.getY() * p.getY() / 9, 1.0, 1e-12);
        EXPECT_NEAR((p.getY() + 4) * 9 - (p.getX() + 3) * 6, 0.0, 1e-9);
    }
}

TEST(Line2D, EqualityIsOrderedAndTolerant)
{
    const pzLine2D line(0, 0, 1, 1);
    EXPECT_EQ(line, pzLine2D(0.0005, 0, 1, 1.0005));
    // The same segment with its ends swapped is a different line.
    EXPECT_NE(line, pzLine2D(1, 1, 0, 0));
    pztest::expectPointNear(line.getMidPoint(), 0.5, 0.5);
    EXPECT_EQ(line.toString().getString(), "X0:0  Y0:0  X1:1  Y1:1");
}
