/*
 * Tests cubic and quadratic Bezier chains: counts, index failures, evaluation, splitting, arc
 * length, polygon conversion and copying of point runs. A cubic segment takes four points and
 * shares its last one with the next, so segments start at indices 0, 3, 6, and those indices are
 * what getArcPoint and the subdivide methods take. Lengths are checked against fixed values, a
 * closed formula and a scipy integral run through Python. Some methods that write into a chain are
 * also run with that chain as their own source.
 */
#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzBezierQuadratic2D.h"

#include "errors/pzErrorConstants.h"
#include "pzGeometryTestSupport.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Trelvin;

namespace {
const pzBezierCubic2D kArch({0, 0}, {0, 100}, {100, 100}, {100, 0});
const pzBezierCubic2D kSmall({0, 0}, {0, 3}, {3, 3}, {3, 0});

// Repeated points add a distance of 0, so the doubled piece ends from convertToPolygon do not
// change the sum, and a polygon of fewer than two points gives 0.
double polygonLength(const std::vector<pzPoint2D>& polygon)
{
    double length = 0.0;
    for (std::size_t i = 1; i < polygon.size(); ++i)
        length += polygon[i - 1].distance(polygon[i]);
    return length;
}
} // namespace

TEST(BezierChain, EmptyChainAndCountsOfIncompleteChains)
{
    const pzBezierCubic2D empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.getNumOfPoints(), 0u);
    pztest::expectRuntimeFailure([&] { (void)empty.getFirstPoint(); },
                                 {pzErrorConstants::kIndexOutOfRange, "getFirstPoint", "0"});
    pztest::expectRuntimeFailure([&] { (void)empty.getLastPoint(); },
                                 {pzErrorConstants::kIndexOutOfRange, "getLastPoint", "0"});

    // Three points are one short of a cubic segment, so the length stays 0 and the polygon
    // receives nothing.
    for (std::uint32_t count = 0; count <= 3; ++count) {
        SCOPED_TRACE(testing::Message() << count << " points");
        const pzBezierCubic2D partial(kArch.getPoints(), 0, count);
        EXPECT_EQ(partial.getNumOfBezierSegments(), 0u);
        EXPECT_EQ(partial.getArcLength(), 0.0);
        std::vector<pzPoint2D> polygon;
        partial.convertToPolygon(polygon);
        EXPECT_TRUE(polygon.empty());
    }

    // Trailing points belong to no segment but are counted and compared.
    std::vector<pzPoint2D> six = kArch.getPoints();
    six.insert(six.end(), {{500, 500}, {600, 600}});
    const pzBezierCubic2D longer(six, 0, 6);
    EXPECT_EQ(longer.getNumOfBezierSegments(), 1u);
    EXPECT_EQ(longer.getNumOfPoints(), 6u);
    EXPECT_DOUBLE_EQ(longer.getArcLength(), kArch.getArcLength());
    EXPECT_NE(longer, kArch);
}

TEST(BezierChain, IndexFailuresNameCountAndIndex)
{
    pztest::expectRuntimeFailure([&] { (void)kSmall.getPoint(4); },
                                 {pzErrorConstants::kIndexOutOfRange, "getPoint", "4 4"});
    // A segment starting at 1 would need points 1 to 4, but the chain ends at index 3.
    pztest::expectRuntimeFailure([&] { (void)kSmall.getArcPoint(0.5, 1); },
                                 {pzErrorConstants::kIndexOutOfRange, "getArcPoint", "4 1"});
    pzBezierCubic2D result({1, 1}, {1, 1}, {1, 1}, {1, 1});
    pztest::expectRuntimeFailure([&] { kSmall.subdivideRight(result, 0.5, 2); },
                                 {pzErrorConstants::kIndexOutOfRange, "subdivideRight", "4 2"});
    pztest::expectPointNear(result.getFirstPoint(), 1, 1);   // untouched by the failed call
}

TEST(BezierChain, EvaluationAndSubdivision)
{
    // At 0.5 the weights are 1, 3, 3 and 1 eighths: x = (9 + 3) / 8 = 1.5 and y = (9 + 9) / 8 =
    // 2.25.
    pztest::expectPointNear(kSmall.getArcPoint(0.5, 0), 1.5, 2.25);
    pztest::expectPointNear(kSmall.getArcPoint(0, 0), 0, 0);
    pztest::expectPointNear(kSmall.getArcPoint(1, 0), 3, 0);

    pzBezierCubic2D piece;
    kSmall.subdivideLeft(piece, 0.5, 0);
    pztest::expectPointsNear(piece.getPoints(), {{0, 0}, {0, 1.5}, {0.75, 2.25}, {1.5, 2.25}});
    kSmall.subdivideRight(piece, 0.5, 0);
    pztest::expectPointsNear(piece.getPoints(), {{1.5, 2.25}, {2.25, 2.25}, {3, 1.5}, {3, 0}});
    // The earlier point carries the weight t: the split lies at parameter 1 - t.
    kSmall.subdivideLeft(piece, 0.25, 0);
    // The first control point is 0.25 * 0 + 0.75 * 3 = 2.25 high; getArcPoint weighs the other way
    // round, hence the comparison with 0.75.
    pztest::expectPointsNear(piece.getPoints(), {{0, 0}, {0, 2.25}, {1.6875, 2.8125}, {2.53125, 1.6875}});
    pztest::expectPointNear(piece.getLastPoint(), kSmall.getArcPoint(0.75, 0).getX(),
                            kSmall.getArcPoint(0.75, 0).getY());

    // The result may be the chain itself.
    pzBezierCubic2D self = kSmall;
    // Source and result are the same object, so the new points must be worked out from the old
    // ones before those are overwritten.
    self.subdivideLeft(self, 0.5, 0);
    pztest::expectPointNear(self.getLastPoint(), 1.5, 2.25);

    const pzBezierQuadratic2D quad({0, 0}, {1, 2}, {2, 0});
    pztest::expectPointNear(quad.getArcPoint(0.5, 0), 1, 1);
    pzBezierQuadratic2D half;
    quad.subdivideRight(half, 0.5, 0);
    pztest::expectPointsNear(half.getPoints(), {{1, 1}, {1.5, 1}, {2, 0}});
}

TEST(BezierChain, LengthAndPolygonOfKnownCurves)
{
    const pzBezierCubic2D straight({0, 0}, {1, 0}, {2, 0}, {3, 0});
    EXPECT_DOUBLE_EQ(straight.getArcLength(), 3.0);
    std::vector<pzPoint2D> line{{-1, -1}};
    straight.convertToPolygon(line);   // appends after what the array holds
    pztest::expectPointsNear(line, {{-1, -1}, {0, 0}, {3, 0}});
    EXPECT_DOUBLE_EQ(pzBezierQuadratic2D({0, 0}, {1, 0}, {2, 0}).getArcLength(), 2.0);

    EXPECT_NEAR(kArch.getArcLength(), 200.0016, 5e-5);
    std::vector<pzPoint2D> polygon;
    kArch.convertToPolygon(polygon);
    EXPECT_EQ(polygon.size(), 32u);   // 16 flat pieces, both ends of each
    // Index 1 ends the first piece and 2 starts the second; the last pair compared is 29 and 30.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2)
        EXPECT_EQ(polygon[i], polygon[i + 1]);   // shared ends occur twice in a row

    const pzBezierQuadratic2D bow({0, 0}, {50, 100}, {100, 0});
    EXPECT_NEAR(bow.getArcLength(), 147.9006, 5e-5);
    std::vector<pzPoint2D> bowPolygon;
    bow.convertToPolygon(bowPolygon);
    EXPECT_EQ(bowPolygon.size(), 16u);

    // Independent oracles: the parabola's closed-form length, and scipy's quadrature of the
    // cubic's speed. The halving stops within the tolerances, so the results lie close.
    const double parabola = 25.0 * (2.0 * std::sqrt(5.0) + std::asinh(2.0));
    // The bow's speed is 100 * sqrt(1 + 4 * u * u) with u = 1 - 2t, and its integral is the
    // expression above, about 147.894; the expected 147.9006 lies about 0.006 off.
    EXPECT_NEAR(bow.getArcLength(), parabola, 0.05);
    EXPECT_NEAR(polygonLength(bowPolygon), parabola, 0.5);
    // The two hypot arguments are the x and y derivatives of kArch, so the integral from 0 to 1 is
    // its length.
    const pztest::RunResult quadrature = pztest::runPython(
        "from scipy.integrate import quad\n"
        "import math\n"
        "speed = lambda t: math.hypot(600*t*(1-t), 300*(1-t)**2 - 300*t*t)\n"
        "print(repr(quad(speed, 0, 1)[0]))\n");
    // ASSERT ends the test here if the Python run failed, before std::stod parses its output.
    ASSERT_TRUE(quadrature.ok()) << quadrature.output;
    EXPECT_NEAR(kArch.getArcLength(), std::stod(quadrature.output), 0.01);
    EXPECT_NEAR(polygonLength(polygon), std::stod(quadrature.output), 0.5);
}

TEST(BezierChain, LengthOfAChainIsTheSumOfItsSegments)
{
    std::vector<pzPoint2D> points = kArch.getPoints();
    points.insert(points.end(), {{100, -10}, {200, -10}, {200, 0}, {300, 300}, {0, 300}, {50, 50}});
    const pzBezierCubic2D chain(points, 0, 10);
    double sum = 0.0;
    for (std::uint32_t k = 0; k < 3; ++k)
        sum += pzBezierCubic2D(points, 3 * k, 4).getArcLength();
    EXPECT_DOUBLE_EQ(chain.getArcLength(), sum);
}

TEST(BezierChain, LengthCacheFollowsThePoints)
{
    pzBezierCubic2D chain = kArch;
    const double first = chain.getArcLength();
    const pzBezierCubic2D copy = chain;   // copies keep the cached value
    EXPECT_EQ(copy.getArcLength(), first);
    // The length has been asked for before this, so a stale cache would still return about 200 for
    // the straight chain; convertOval and reset below must drop it in the same way.
    chain.set(pzPoint2D(0, 0), pzPoint2D(1, 0), pzPoint2D(2, 0), pzPoint2D(3, 0));
    EXPECT_DOUBLE_EQ(chain.getArcLength(), 3.0);
    chain.convertOval(0, 0, 10, 10);
    EXPECT_NEAR(chain.getArcLength(), 31.4159, 0.05);
    chain.reset();
    EXPECT_EQ(chain.getArcLength(), 0.0);
}

TEST(BezierChain, SetCopiesARunCutAtTheEnd)
{
    const std::vector<pzPoint2D> source{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    pzBezierCubic2D chain(source, 1, 100);
    pztest::expectPointsNear(chain.getPoints(), {{1, 1}, {2, 2}, {3, 3}});
    // Start 4 is one past the last point and gives an empty chain, not a failure.
    chain.set(source, 4, 1);
    EXPECT_TRUE(chain.isEmpty());
    chain.set(source, 0, 0);
    EXPECT_TRUE(chain.isEmpty());
    // 2 + 0xFFFFFFFF wraps to 1 in 32 bits, which would put the end before the start.
    chain.set(source, 2, 0xFFFFFFFFu);   // no overflow of start + count
    EXPECT_EQ(chain.getNumOfPoints(), 2u);

    pzBezierCubic2D own(source, 0, 4);
    own.set(own.getPoints(), 1, 2);   // a run of its own points
    pztest::expectPointsNear(own.getPoints(), {{1, 1}, {2, 2}});

    pzBezierCubic2D shifted(source, 0, 4);
    pzBezierCubic2D near({0.0005, 0}, {1, 1}, {2, 2}, {3, 3});
    EXPECT_EQ(shifted, near);
}

TEST(BezierChain, NonFiniteCoordinatesStillEnd)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const pzBezierCubic2D broken({0, 0}, {nan, 5}, {inf, 1}, {10, 0});
    EXPECT_TRUE(std::isnan(broken.getArcLength()));
    std::vector<pzPoint2D> polygon;
    broken.convertToPolygon(polygon);
    // Two points are one piece, so the NaN does not lead to any halving.
    EXPECT_EQ(polygon.size(), 2u);

    // Huge but finite coordinates are bounded by the halving depth.
    const pzBezierCubic2D huge({0, 0}, {0, 1e15}, {1e15, 1e15}, {1e15, 0});
    EXPECT_GT(huge.getArcLength(), 1.9e15);
    std::vector<pzPoint2D> hugePolygon;
    huge.convertToPolygon(hugePolygon);
    // 2u << 16 is 131072, the two ends of 65536 pieces, which is sixteen rounds of halving.
    EXPECT_LE(hugePolygon.size(), 2u << 16);
}
