/*
 * Checks how a straight line is turned into the closed contour of its stroke. The corner
 * calculation is tested first, then the caps built at both ends, and finally how the contour
 * accumulates in the object. The outline object starts with an empty contour; each call for a line
 * appends a closed sub-path, which the tests read back as points and close verbs. Degenerate input
 * must add nothing.
 */
#include "elements/paints/pzStrokeOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Trelvin;

namespace {
using C = pzStrokeConstants;

// Only the thickness varies. The flat cap set here does not decide the contours below, because
// outlineSingleLine gets its cap as an argument.
pzStrokeEssentials essentials(double thickness) { return pzStrokeEssentials(thickness, C::kCapFlat, C::kJoinMiter, 10.0); }

pzPath2D line(double x1, double y1, double x2, double y2)
{
    pzPath2D path;
    path.moveTo(pzPoint2D(x1, y1));
    path.lineTo(pzPoint2D(x2, y2));
    return path;
}

// Lists the points of all sub-paths in one sequence, including the control points of curves.
// Closing a sub-path adds no point.
std::vector<pzPoint2D> pointsOf(const pzPath2D& path)
{
    std::vector<pzPoint2D> points;
    for (std::uint32_t i = 0; i < path.getNumOfPoints(); ++i)
        points.push_back(path.getPoint(i));
    return points;
}

// Counts close verbs, which equals the number of closed sub-paths.
std::uint32_t closesOf(const pzPath2D& path)
{
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < path.getNumOfVerbs(); ++i)
        n += path.getVerb(i) == pzPath2D::kVerbClose ? 1u : 0u;
    return n;
}
} // namespace

TEST(StrokeOutline, SegmentCornersAndStep)
{
    const pzStrokeOutline outline(line(0, 0, 10, 0), essentials(2));
    // The list starts with seven entries so that the comparison also proves it is cut to four:
    // both sides of the start, then both sides of the end.
    std::vector<pzPoint2D> corners(7);
    pzPoint2D step;
    ASSERT_TRUE(outline.outlineLineSegment(pzPoint2D(0, 0), pzPoint2D(10, 0), 2.0, corners, step));
    EXPECT_EQ(corners, (std::vector<pzPoint2D>{{0, -1}, {0, 1}, {10, -1}, {10, 1}}));
    EXPECT_EQ(step, pzPoint2D(1, 0));

    std::vector<pzPoint2D> untouched = {pzPoint2D(7, 7)};
    pzPoint2D sameStep(3, 3);
    // The ends are only 0.00005 apart and count as one point. The call reports false and must
    // leave both output arguments as they were.
    EXPECT_FALSE(outline.outlineLineSegment(pzPoint2D(1, 1), pzPoint2D(1.00005, 1), 2.0, untouched, sameStep));
    EXPECT_EQ(untouched.size(), 1u);
    EXPECT_EQ(sameStep, pzPoint2D(3, 3));
}

TEST(StrokeOutline, CapsCloseOneSubPathEach)
{
    // Corners of a line 2 thick from (0,0) to (10,0) and of a line 4 thick from (0,0) up to (0,10),
    // worked out by hand: half the thickness to each side, square and triangle caps reach
    // half a thickness past the ends.
    struct Case {
        const char* what;
        pzPoint2D p, q;
        double thickness;
        std::int32_t cap;
        std::vector<pzPoint2D> points;
    };
    // In the upward case half the thickness is 2, so the sides lie at x = 2 and x = -2 and the
    // square caps run from y = -2 to y = 12. Cap values 0 and 5 are unknown and add nothing.
    const Case cases[] = {
        {"flat", {0, 0}, {10, 0}, 2, C::kCapFlat, {{0, -1}, {10, -1}, {10, 1}, {0, 1}}},
        {"square", {0, 0}, {10, 0}, 2, C::kCapSquare, {{-1, -1}, {11, -1}, {11, 1}, {-1, 1}}},
        {"triangle", {0, 0}, {10, 0}, 2, C::kCapTriangle, {{0, -1}, {10, -1}, {11, 0}, {10, 1}, {0, 1}, {-1, 0}}},
        {"square, upward", {0, 0}, {0, 10}, 4, C::kCapSquare, {{2, -2}, {2, 12}, {-2, 12}, {-2, -2}}},
        {"cap 0", {0, 0}, {10, 0}, 2, 0, {}},
        {"cap 5", {0, 0}, {10, 0}, 2, 5, {}},
        {"degenerate", {3, 3}, {3, 3.00001}, 2, C::kCapFlat, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pzStrokeOutline outline(line(c.p.getX(), c.p.getY(), c.q.getX(), c.q.getY()), essentials(c.thickness));
        // The outline is const, yet this call extends the contour it holds.
        outline.outlineSingleLine(c.p, c.q, c.thickness, c.cap);
        const pzPath2D& path = outline.getOutlinePath();
        EXPECT_EQ(pointsOf(path), c.points);
        EXPECT_EQ(closesOf(path), c.points.empty() ? 0u : 1u);
    }
}

TEST(StrokeOutline, RoundCapRunsHalfCirclesAroundBothEnds)
{
    const pzStrokeOutline outline(line(0, 0, 10, 0), essentials(2));
    outline.outlineSingleLine(pzPoint2D(0, 0), pzPoint2D(10, 0), 2.0, C::kCapRound);
    const pzPath2D& path = outline.getOutlinePath();
    EXPECT_EQ(closesOf(path), 1u);
    // Every point lies within the stadium of radius 1 around the segment; the caps reach
    // one unit past each end.
    double minX = 100, maxX = -100;
    for (const pzPoint2D& pt : pointsOf(path)) {
        // Clamping x finds the nearest point of the segment, so the distance to it is measured.
        // For (11, 0) that point is (10, 0) and the distance is 1.
        const double cx = std::clamp(pt.getX(), 0.0, 10.0);
        EXPECT_LE(std::hypot(pt.getX() - cx, pt.getY()), 1.0 + 0.5);   // control points bulge a little
        minX = std::min(minX, pt.getX());
        maxX = std::max(maxX, pt.getX());
    }
    EXPECT_LT(minX, -0.9);
    EXPECT_GT(maxX, 10.9);
    EXPECT_EQ(path.getPoint(0), pzPoint2D(0, -1));
}

TEST(StrokeOutline, OutlineGrowsOnlyByCallsAndTakesNoPartInEquality)
{
    const pzStrokeOutline a(line(0, 0, 10, 0), essentials(2));
    const pzStrokeOutline b(line(0, 0, 10, 0), essentials(2));
    EXPECT_TRUE(a.getOutlinePath().isEmpty());   // the whole path is not outlined by itself
    a.outlineSingleLine(pzPoint2D(0, 0), pzPoint2D(10, 0), 2.0, C::kCapFlat);
    a.outlineSingleLine(pzPoint2D(0, 5), pzPoint2D(10, 5), 2.0, C::kCapSquare);
    EXPECT_EQ(closesOf(a.getOutlinePath()), 2u);
    // One object has two sub-paths and the other none, yet they are equal. Path and thickness
    // count, the collected contour does not, though a copy carries it along.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, pzStrokeOutline(line(0, 0, 10, 0), essentials(3)));
    const pzStrokeOutline copy = a;
    EXPECT_EQ(pointsOf(copy.getOutlinePath()), pointsOf(a.getOutlinePath()));

    std::vector<pzPoint2D> points = {pzPoint2D(1, 2)};
    struct Case { pzPoint2D prev, corner, next; bool proper; };
    // A corner is proper only if it differs from both neighbours, because otherwise one leg has no
    // direction. The point list stays as it is in each case.
    const Case cases[] = {
        {{0, 0}, {5, 0}, {5, 5}, true},
        {{5, 0}, {5, 0}, {5, 5}, false},
        {{0, 0}, {5, 0}, {5, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.outlineCornerPoint(c.prev, c.corner, c.next, 2.0, C::kJoinRound, 4.0, points), c.proper);
        EXPECT_EQ(points, std::vector<pzPoint2D>{pzPoint2D(1, 2)});
    }
}
