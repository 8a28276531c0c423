/*
 * Tests the conversions that replace a chain's points with ovals, round rectangles, arcs and
 * curves of the other degree. Angles start at the top of the box and grow clockwise, and
 * ellipsePoint gives the expected position by the same convention. Curves are checked by scaling a
 * point by the half axes, after which the true ellipse is the unit circle. Some chains are filled
 * with junk points first, so that leftovers would show.
 */
#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzBezierQuadratic2D.h"
#include "geometry/pzRect2D.h"

#include "base/pzMath.h"
#include "errors/pzErrorConstants.h"
#include "pzGeometryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Trelvin;

namespace {
// The point at angle a on the ellipse in the box: angle 0 at the top, growing clockwise.
pzPoint2D ellipsePoint(double x, double y, double w, double h, double a)
{
    // In the box 0, 0, 2, 2 this gives (1, 0) for angle 0 and (2, 1) for a quarter turn; y grows
    // downwards, hence the minus before the cosine.
    return {x + w * 0.5 + w * 0.5 * std::sin(a), y + h * 0.5 - h * 0.5 * std::cos(a)};
}
} // namespace

TEST(CurveConversion, OvalOfThirteenPointsWhateverTheChainHeld)
{
    pzBezierCubic2D oval({9, 9}, {9, 9}, {9, 9}, {9, 9});
    oval.convertOval(0, 0, 100, 50);
    // Four quarter curves sharing their ends need 4 * 3 + 1 points.
    ASSERT_EQ(oval.getNumOfPoints(), 13u);
    pztest::expectPointNear(oval.getPoint(0), 100, 25);
    EXPECT_EQ(oval.getPoint(1).getX(), 100.0);
    EXPECT_EQ(oval.getPoint(1).getY(), 25 * 0.44771525017);   // the 11-decimal literal, bit for bit
    pztest::expectPointNear(oval.getPoint(3), 50, 0);
    pztest::expectPointNear(oval.getPoint(12), 100, 25);

    pzBezierCubic2D fromRect;
    fromRect.convertOval(pzRect2D(0, 0, 100, 50));
    EXPECT_EQ(fromRect.getPoints(), oval.getPoints());

    // Every curve point stays within a small fraction of the true ellipse.
    for (double t = 0; t <= 1.0; t += 0.125) {
        for (std::uint32_t segment = 0; segment < 4; ++segment) {
            const pzPoint2D p = oval.getArcPoint(t, 3 * segment);
            const double u = (p.getX() - 50) / 50;
            const double v = (p.getY() - 25) / 25;
            // The usual cubic quarter circle strays from the radius by about 2.7e-4, just inside
            // this bound.
            EXPECT_NEAR(std::sqrt(u * u + v * v), 1.0, 3e-4);
        }
    }
}

TEST(CurveConversion, RoundRectCornersAreLimitedToTheSides)
{
    struct Case { double corner; pzPoint2D p3, p4; };
    // The corner size is a full ellipse width, half of it lying at each end: 20 leaves the top
    // side from 10 to 90, 500 is cut to the width of 100 so that both ends meet at 50, and 0
    // leaves plain corners.
    const Case cases[] = {{20, {90, 0}, {10, 0}}, {500, {50, 0}, {50, 0}}, {0, {100, 0}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << c.corner);
        pzBezierCubic2D r;
        r.convertRoundRect(0, 0, 100, 60, c.corner, c.corner);
        // Sixteen points are four per corner; 3 and 4 are the ends of the straight top side.
        ASSERT_EQ(r.getNumOfPoints(), 16u);
        pztest::expectPointNear(r.getPoint(3), c.p3.getX(), c.p3.getY());
        pztest::expectPointNear(r.getPoint(4), c.p4.getX(), c.p4.getY());
    }
    pzBezierCubic2D sharp;
    sharp.convertRoundRect(0, 0, 100, 60, 0, 0);
    for (std::uint32_t i = 0; i < 4; ++i)
        pztest::expectPointNear(sharp.getPoint(i), 100, 0);
}

TEST(CurveConversion, ArcPiecesFollowTheEllipse)
{
    pzBezierCubic2D quarter;
    quarter.convertArc(0, 0, 2, 2, 0, pzMath::kPi050, 0, false);
    pztest::expectPointsNear(quarter.getPoints(),
                             {{1, 0}, {1.5522847498, 0}, {2, 0.4477152501}, {2, 1}}, 1e-9);

    struct Case { double arc; std::uint32_t pieces; };
    // An arc gets one piece per quarter turn begun, counted without its sign, and no more than
    // four: 0.3 takes one, -kPi100 two, and 3 * kPi100 still four, each spanning more.
    const Case cases[] = {{pzMath::kPi050, 1}, {pzMath::kPi100, 2}, {pzMath::kPi150, 3}, {pzMath::kPi200, 4},
                          {3 * pzMath::kPi100, 4}, {-pzMath::kPi100, 2}, {0.3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "arc " << c.arc);
        pzBezierCubic2D arc;
        arc.convertArc(10, 20, 60, 40, 0.4, c.arc, 0, false);
        ASSERT_EQ(arc.getNumOfBezierSegments(), c.pieces);
        ASSERT_EQ(arc.getNumOfPoints(), 3 * c.pieces + 1);
        const pzPoint2D start = ellipsePoint(10, 20, 60, 40, 0.4);
        const pzPoint2D end = ellipsePoint(10, 20, 60, 40, 0.4 + c.arc);
        pztest::expectPointNear(arc.getFirstPoint(), start.getX(), start.getY());
        pztest::expectPointNear(arc.getLastPoint(), end.getX(), end.getY());
        for (std::uint32_t k = 0; k < c.pieces; ++k) {
            // Piece midpoints lie on the ellipse up to the approximation's small error.
            const pzPoint2D mid = arc.getArcPoint(0.5, 3 * k);
            // The box 10, 20, 60, 40 has its centre at (40, 40) and half axes of 30 and 20.
            const double u = (mid.getX() - 40) / 30;
            const double v = (mid.getY() - 40) / 20;
            EXPECT_NEAR(std::sqrt(u * u + v * v), 1.0, 1e-3);
        }
    }
}

TEST(CurveConversion, ArcCentreRotationAndNegligibleArcs)
{
    pzBezierCubic2D full;
    full.convertArc(0, 0, 40, 20, 0, pzMath::kPi200, 0.1, true);
    // Four pieces give 13 points and the requested centre adds the last one.
    ASSERT_EQ(full.getNumOfPoints(), 14u);
    pztest::expectPointNear(full.getLastPoint(), 20, 10);   // the rotation keeps the centre
    pztest::expectPointNear(full.getFirstPoint(), 20 + 10 * std::sin(0.1), 10 - 10 * std::cos(0.1));

    for (bool centre : {false, true}) {
        pzBezierCubic2D none({1, 1}, {1, 1}, {1, 1}, {1, 1});
        // An arc of 0 empties the chain, even when the centre is asked for.
        none.convertArc(0, 0, 40, 20, 1, 0, 0, centre);
        EXPECT_TRUE(none.isEmpty());
    }

    // A piece of angle 0 called directly puts its control points on its ends.
    pzBezierCubic2D flat({0, 0}, {0, 0}, {0, 0}, {0, 0});
    flat.convertArcSegment(0, 0, 2, 2, 0, 0, 0);
    for (const pzPoint2D& p : flat.getPoints())
        pztest::expectPointNear(p, 1, 0);
}

TEST(CurveConversion, ArcSegmentWritesWhatFitsThenFails)
{
    std::vector<pzPoint2D> five(5, pzPoint2D(-7, -7));
    pzBezierCubic2D chain(five, 0, 5);
    // Writing starts at index 3, so points 3 and 4 fit and 5 does not; those two stay changed
    // after the failure.
    pztest::expectRuntimeFailure([&] { chain.convertArcSegment(0, 0, 2, 2, 0, pzMath::kPi050, 3); },
                                 {pzErrorConstants::kIndexOutOfRange, "convertArcSegment", "5"});
    pztest::expectPointNear(chain.getPoint(2), -7, -7);
    pztest::expectPointNear(chain.getPoint(3), 1, 0);   // written before the failure
    EXPECT_NE(chain.getPoint(4), pzPoint2D(-7, -7));
}

TEST(CurveConversion, QuadraticRaisedToCubicKeepsTheCurve)
{
    const std::vector<pzPoint2D> points{{0, 0}, {50, 100}, {100, 0}, {150, -50}, {200, 0}};
    const pzBezierQuadratic2D quad(points, 0, 5);
    pzBezierCubic2D cubic;
    cubic.convertQuadraticBezier(quad);
    ASSERT_EQ(cubic.getNumOfPoints(), 7u);
    for (double t = 0; t <= 1.0; t += 0.25) {
        for (std::uint32_t k = 0; k < 2; ++k) {
            // Raising the degree leaves the parameter unchanged, so both curves can be compared at
            // the same t; segments start 2 points apart in one chain and 3 in the other.
            const pzPoint2D q = quad.getArcPoint(t, 2 * k);
            pztest::expectPointNear(cubic.getArcPoint(t, 3 * k), q.getX(), q.getY(), 1e-9);
        }
    }
    cubic.convertQuadraticBezier(pzBezierQuadratic2D(points, 0, 4));
    EXPECT_EQ(cubic.getNumOfPoints(), 4u);
    cubic.convertQuadraticBezier(pzBezierQuadratic2D(points, 0, 2));
    EXPECT_TRUE(cubic.isEmpty());
}

TEST(CurveConversion, CubicApproximatedByQuadraticPieces)
{
    pzBezierQuadratic2D quad;
    quad.convertCubicBezier(pzBezierCubic2D({0, 0}, {0, 100}, {100, 100}, {100, 0}));
    // The curve is cut at t = 0.25, 0.5 and 0.75, and a control point lies where the end tangents
    // of its piece meet: with slope 4 / 3 at (15.625, 56.25), the first is at 56.25 - 15.625 * 4 /
    // 3 = 35.4167 on x = 0.
    pztest::expectPointsNear(quad.getPoints(),
                             {{0, 0}, {0, 35.416666666666664}, {15.625, 56.25}, {29.6875, 75}, {50, 75},
                              {70.3125, 75}, {84.375, 56.25}, {100, 35.416666666666664}, {100, 0}},
                             1e-9);

    // A control point on its end point: the quadratic through the other control point.
    quad.convertCubicBezier(pzBezierCubic2D({0, 0}, {0, 0}, {2, 2}, {4, 0}));
    pztest::expectPointsNear(quad.getPoints(), {{0, 0}, {2, 2}, {4, 0}});

    // Parallel end tangents (a straight segment) keep the piece instead of dropping it.
    quad.convertCubicBezier(pzBezierCubic2D({0, 0}, {10, 0}, {20, 0}, {30, 0}));
    // The tangents coincide and have no single meeting point, so the control point falls midway
    // between the ends.
    pztest::expectPointsNear(quad.getPoints(), {{0, 0}, {15, 0}, {30, 0}});

    quad.convertCubicBezier(pzBezierCubic2D(std::vector<pzPoint2D>{{0, 0}, {1, 1}, {2, 2}}, 0, 3));
    EXPECT_TRUE(quad.isEmpty());
}
