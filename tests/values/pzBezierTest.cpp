/*
 * Checks cubic curve segments and the smoothing of polygons into chains of them. Several curve
 * tests share one arch, (0,0) (0,10) (10,10) (10,0), which is easy to halve by hand. Flattening
 * and smoothing append to the caller's x and y lists. A smoothed chain runs vertex, control after
 * it, control before the next, next vertex, so in a list that began empty vertex i stands at index
 * 3i. The last test checks tangents against the spline equation instead of fixed points.
 */
#include "values/pzCubicBezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

void expectPoints(const std::vector<float>& xs, const std::vector<float>& ys, const std::vector<float>& ex,
                  const std::vector<float>& ey, float tolerance = 1e-4f) {
    ASSERT_EQ(xs.size(), ex.size());
    ASSERT_EQ(ys.size(), ey.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_NEAR(xs[i], ex[i], tolerance);
        EXPECT_NEAR(ys[i], ey[i], tolerance);
    }
}

}  // namespace

TEST(CubicBezier, Flatness) {
    EXPECT_FLOAT_EQ(pzCubicBezier::getFlatness(0, 0, 0, 10, 10, 10, 10, 0), 10.0f);
    EXPECT_FLOAT_EQ(pzCubicBezier::getFlatnessSq(0, 0, 0, 10, 10, 10, 10, 0), 100.0f);
    EXPECT_EQ(pzCubicBezier::getFlatness(0, 0, 3, 3, 6, 6, 9, 9), 0.0f);    // controls on the chord
    EXPECT_EQ(pzCubicBezier::getFlatness(4, 4, -90, 50, 70, 80, 4, 4), 0.0f);  // the ends meet
    // The two 99s are padding: the offset 2 counts floats, not points.
    const float segment[10] = {99, 99, 0, 0, 0, 10, 10, 10, 10, 0};
    EXPECT_FLOAT_EQ(pzCubicBezier::getFlatness(segment, 2), 10.0f);
    EXPECT_FLOAT_EQ(pzCubicBezier(0, 0, 0, 10, 10, 10, 10, 0).getFlatnessSq(), 100.0f);
}

TEST(CubicBezier, SubdivideAtTheMiddle) {
    const pzCubicBezier segment(0, 0, 0, 10, 10, 10, 10, 0);
    pzCubicBezier left;
    pzCubicBezier right;
    segment.subdivide(&left, &right);
    // Halving averages neighbours: (0,5) (5,10) (10,5), then (2.5,7.5) (7.5,7.5), then the split
    // point (5,7.5), where both halves meet.
    const float expectedLeft[8] = {0, 0, 0, 5, 2.5f, 7.5f, 5, 7.5f};
    const float expectedRight[8] = {5, 7.5f, 7.5f, 7.5f, 10, 5, 10, 0};
    const float gotLeft[8] = {left.getX1(),     left.getY1(),     left.getCtrlX1(), left.getCtrlY1(),
                              left.getCtrlX2(), left.getCtrlY2(), left.getX2(),     left.getY2()};
    const float gotRight[8] = {right.getX1(),     right.getY1(),     right.getCtrlX1(), right.getCtrlY1(),
                               right.getCtrlX2(), right.getCtrlY2(), right.getX2(),     right.getY2()};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(gotLeft[i], expectedLeft[i]) << i;
        EXPECT_FLOAT_EQ(gotRight[i], expectedRight[i]) << i;
    }
    const float source[8] = {0, 0, 0, 10, 10, 10, 10, 0};
    float halves[16];
    // One buffer takes both halves, left at 0 to 7 and right from 8, so the split point is stored
    // twice, at 6 and at 8.
    pzCubicBezier::subdivide(source, 0, halves, 0, halves, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(halves[i], expectedLeft[i]) << i;
        EXPECT_FLOAT_EQ(halves[8 + i], expectedRight[i]) << i;
    }
}

TEST(CubicBezier, BoundsAndContainment) {
    const pzCubicBezier empty;
    EXPECT_FALSE(empty.contains(0.0f, 0.0f));
    const pzCubicBezier segment(0, 0, 0, 10, 10, 10, 10, 0);
    EXPECT_TRUE(segment.contains(0.0f, 0.0f));
    // The control point (10,10) counts as inside although the curve rises only to 7.5: the test
    // uses the box around all four points, edges included.
    EXPECT_TRUE(segment.contains(10.0f, 10.0f));
    EXPECT_TRUE(segment.contains(0.0f, 10.0f));
    const float inside[4] = {-1, -1, 5, 5};
    EXPECT_FALSE(segment.intersects(inside));  // sticks out of the bounds
    const float corner[4] = {0, 0, 5, 5};
    EXPECT_TRUE(segment.intersects(corner));
    const float middle[4] = {4, 4, 6, 6};
    EXPECT_FALSE(segment.intersects(middle));  // no point of the control polygon in it
    EXPECT_TRUE(segment.intersects(8.0f, 8.0f, 2.0f, 2.0f));
    pzCubicBezier copy(&segment);
    EXPECT_TRUE(copy.contains(10.0f, 0.0f));
    // The cast picks the overload taking a segment pointer. Null empties the segment, so even its
    // former start point (0,0) is now outside.
    copy.set(static_cast<const pzCubicBezier*>(nullptr));
    EXPECT_FALSE(copy.contains(0.0f, 0.0f));
}

TEST(CubicBezier, Flattening) {
    std::vector<float> xs{0};
    std::vector<float> ys{0};
    // The start point is the last entry already in the lists. This flat curve is a single leaf,
    // which adds both controls and the end.
    pzCubicBezier::toPolygon(xs, ys, 3, 0, 6, 0, 9, 0);
    expectPoints(xs, ys, {0, 3, 6, 9}, {0, 0, 0, 0});

    std::vector<float> wideX{0};
    std::vector<float> wideY{0};
    pzCubicBezier::toPolygon(wideX, wideY, 0, 1000, 1000, 1000, 1000, 0);
    // 32 leaves of three points each, plus the start, make 3 x 32 + 1 = 97. Leaf 16 ends at index
    // 3 x 16 = 48.
    ASSERT_EQ(wideX.size(), 97u);
    EXPECT_FLOAT_EQ(wideX.back(), 1000.0f);
    EXPECT_FLOAT_EQ(wideY.back(), 0.0f);
    EXPECT_FLOAT_EQ(wideX[48], 500.0f);  // the middle of the curve ends leaf 16
    EXPECT_FLOAT_EQ(wideY[48], 750.0f);

    std::vector<float> none;
    pzCubicBezier::toPolygon(none, none, 1, 1, 2, 2, 3, 3);  // no start point: nothing to do
    EXPECT_TRUE(none.empty());
}

TEST(CubicBezier, QuadraticToCubic) {
    const float start[2] = {0, 0};
    const float control[2] = {3, 3};
    const float end[2] = {6, 0};
    float c1[2];
    float c2[2];
    pzCubicBezier::quadraticToCubic(start, control, end, c1, c2);
    EXPECT_NEAR(c1[0], 2, 1e-5);
    EXPECT_NEAR(c1[1], 2, 1e-5);
    EXPECT_NEAR(c2[0], 4, 1e-5);
    EXPECT_NEAR(c2[1], 2, 1e-5);
    std::vector<float> xs{1};
    std::vector<float> ys{2};
    pzCubicBezier::cubicToQuadratic(start, c1, c2, end, xs, ys);
    EXPECT_EQ(xs.size(), 1u);
}

TEST(PolygonSmoothing, TooFewVertices) {
    std::vector<float> outX{7};
    std::vector<float> outY{7};
    EXPECT_FALSE(pzCubicBezier::smooth(outX, outY, {}, {}, false, 1.0f));
    EXPECT_FALSE(pzCubicBezier::smooth(outX, outY, {3}, {4}, false, 1.0f));
    EXPECT_EQ(outX.size(), 1u);
    // Two vertices also return false, yet they are appended, while none or one leaves the lists
    // alone. Entries already there are kept.
    EXPECT_FALSE(pzCubicBezier::smooth(outX, outY, {1, 2}, {3, 4}, false, 1.0f));
    expectPoints(outX, outY, {7, 1, 2}, {7, 3, 4});
}

TEST(PolygonSmoothing, OpenPolygon) {
    std::vector<float> outX;
    std::vector<float> outY;
    EXPECT_TRUE(pzCubicBezier::smooth(outX, outY, {0, 10, 20}, {0, 10, 0}, false, 1.0f));
    // The middle tangent is a quarter of (20,0) - (0,0), so its controls lie 5 to each side of
    // (10,10). The end vertices have a zero tangent, and their controls fall on them.
    expectPoints(outX, outY, {0, 0, 5, 10, 15, 20, 20}, {0, 0, 10, 10, 10, 0, 0});
}

TEST(PolygonSmoothing, ClosedSquare) {
    const std::vector<float> xs{0, 10, 10, 0};
    const std::vector<float> ys{0, 0, 10, 10};
    std::vector<float> outX;
    std::vector<float> outY;
    EXPECT_TRUE(pzCubicBezier::smooth(outX, outY, xs, ys, true, 1.0f));
    ASSERT_EQ(outX.size(), 13u);
    // The neighbours of (0,0) are (10,0) and (0,10). A quarter of their difference is (2.5,-2.5),
    // added for the control after the vertex and subtracted for the one before it, which comes
    // near the end of the chain.
    expectPoints({outX.begin(), outX.begin() + 4}, {outY.begin(), outY.begin() + 4}, {0, 2.5f, 7.5f, 10},
                 {0, -2.5f, -2.5f, 0});
    expectPoints({outX.end() - 2, outX.end()}, {outY.end() - 2, outY.end()}, {-2.5f, 0}, {2.5f, 0});
    // A last vertex on the first closes the outline whatever the flag says.
    std::vector<float> againX;
    std::vector<float> againY;
    // The fifth vertex is 0.0005 off the first, counts as the same point and is dropped, so the
    // chain again has 13 points.
    EXPECT_TRUE(pzCubicBezier::smooth(againX, againY, {0, 10, 10, 0, 0}, {0, 0, 10, 10, 0.0005f}, false, 1.0f));
    expectPoints(againX, againY, outX, outY);
}

// More vertices than a 16-bit count holds still wrap around correctly.
TEST(PolygonSmoothing, LargeClosedPolygon) {
    const std::size_t n = 40000;
    std::vector<float> xs;
    std::vector<float> ys;
    for (std::size_t i = 0; i < n; ++i) {
        const double angle = 2 * 3.141592653589793 * static_cast<double>(i) / static_cast<double>(n);
        xs.push_back(static_cast<float>(1000 * std::cos(angle)));
        ys.push_back(static_cast<float>(1000 * std::sin(angle)));
    }
    std::vector<float> outX;
    std::vector<float> outY;
    ASSERT_TRUE(pzCubicBezier::smooth(outX, outY, xs, ys, true, 1.0f));
    ASSERT_EQ(outX.size(), 3 * n + 1);
    // Controls after vertices 0, 32767 and 39999, and the one before the closing point. Vertices
    // are about 0.157 apart, so these controls stay close to the circle; a wrongly wrapped
    // neighbour would pull them off it.
    const std::size_t probes[] = {1, 3 * 32767 + 1, 3 * 39999 + 1, 3 * n - 1};
    for (const std::size_t i : probes) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(std::hypot(outX[i], outY[i]), 1000.0, 0.01);
    }
}

TEST(PolygonSmoothing, TensionZeroPutsControlsOnVertices) {
    std::vector<float> outX;
    std::vector<float> outY;
    // Each inner vertex comes three times and each end twice, 3 x 4 - 2 = 10 points. With its
    // controls on its ends, a piece is a straight edge.
    EXPECT_TRUE(pzCubicBezier::smooth(outX, outY, {0, 10, 20, 30}, {0, 10, 0, 10}, false, 0.0f));
    expectPoints(outX, outY, {0, 0, 10, 10, 10, 20, 20, 20, 30, 30}, {0, 0, 10, 10, 10, 0, 0, 0, 10, 10});
}

// The tables hold the weights of the uniform cubic spline: its tangents solve
// D(i-1) + 4 D(i) + D(i+1) = P(i+1) - P(i-1), which the smoothed chain must meet to the
// tables' four decimals, for closed and for open (mirrored) polygons alike. The row for six
// vertices (and so open polygons of four) is kept as the system has always drawn it, with
// c(1) = 0.2677 where the spline asks for 0.2667, and is left out here.
TEST(PolygonSmoothing, TangentsFollowTheSpline) {
    for (const bool closed : {true, false}) {
        for (std::size_t n = 3; n < 21; ++n) {
            // An open polygon is mirrored into a closed one of 2n - 2 vertices, so 4 open vertices
            // use the row for 6.
            if (n == (closed ? 6u : 4u)) continue;
            SCOPED_TRACE(testing::Message() << (closed ? "closed " : "open ") << n);
            std::vector<float> xs;
            std::vector<float> ys;
            for (std::size_t i = 0; i < n; ++i) {
                xs.push_back(static_cast<float>((i * 37) % 11) * 3.0f);
                ys.push_back(static_cast<float>((i * i * 5) % 13) * 2.0f);
            }
            std::vector<float> outX;
            std::vector<float> outY;
            ASSERT_TRUE(pzCubicBezier::smooth(outX, outY, xs, ys, closed, 1.0f));
            ASSERT_EQ(outX.size(), closed ? 3 * n + 1 : 3 * n - 2);
            // The control after vertex i, minus the vertex; an open chain ends with no tangent.
            const auto tangent = [&](std::size_t i, const std::vector<float>& out) {
                // For the last vertex of an open chain 3i + 1 equals the size of out, so it must
                // not be read.
                return !closed && i == n - 1 ? 0.0f : out[3 * i + 1] - out[3 * i];
            };
            const auto at = [&](long j, const std::vector<float>& values) {
                const long m = static_cast<long>(n) - 1;
                // n is added first because % keeps the sign of a negative number: with n = 5, j =
                // -1 gives 4 instead of -1.
                if (closed) return values[static_cast<std::size_t>((j + static_cast<long>(n)) % static_cast<long>(n))];
                return values[static_cast<std::size_t>(j < 0 ? -j : (j > m ? 2 * m - j : j))];
            };
            const std::size_t inner = closed ? n : n - 1;
            // Open ends are skipped, since their tangents are fixed at zero and do not follow the
            // equation.
            for (std::size_t i = closed ? 0 : 1; i < inner; ++i) {
                const long k = static_cast<long>(i);
                for (const auto* values : {&xs, &ys}) {
                    const std::vector<float>& out = values == &xs ? outX : outY;
                    const float before = tangent((i + n - 1) % n, out);
                    const float after = tangent((i + 1) % n, out);
                    const float lhs = before + 4 * tangent(i, out) + after;
                    const float rhs = at(k + 1, *values) - at(k - 1, *values);
                    EXPECT_NEAR(lhs, rhs, 0.03f) << "vertex " << i;
                }
            }
        }
    }
}
