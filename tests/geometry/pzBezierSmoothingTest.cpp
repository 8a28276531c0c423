/*
 * Tests smoothPolygon, which turns polygon vertices into a cubic chain running through them. From
 * three vertices on, an open polygon gives 3n - 2 points and a closed one 3n + 1, with vertex i at
 * index 3i and its control points beside it. The factor scales how far those lie from the vertex.
 * Expected points come from worked examples and, for a long ring, from scipy's periodic spline.
 */
#include "geometry/pzBezierCubic2D.h"

#include "pzGeometryTestSupport.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <vector>

using namespace Trelvin;

namespace {
std::vector<pzPoint2D> smooth(const std::vector<pzPoint2D>& vertices, bool closed, double factor)
{
    pzBezierCubic2D chain({9, 9}, {9, 9}, {9, 9}, {9, 9});   // earlier points must vanish
    chain.smoothPolygon(vertices, closed, factor);
    return chain.getPoints();
}
} // namespace

TEST(PolygonSmoothing, DegenerateInputs)
{
    struct Case { const char* what; std::vector<pzPoint2D> vertices; bool closed; std::vector<pzPoint2D> chain; };
    // The pair 0.0005 apart counts as a repeat and shrinks to one point, and a last vertex equal
    // to the first is dropped. With two vertices left the chain is just those two, closed or not.
    const std::vector<Case> cases = {
        {"none", {}, false, {}},
        {"one vertex", {{1, 1}}, false, {}},
        {"two equal vertices", {{1, 1}, {1.0005, 1}}, false, {{1, 1}}},
        {"two vertices, open", {{1, 1}, {2, 2}}, false, {{1, 1}, {2, 2}}},
        {"two vertices, closed", {{1, 1}, {2, 2}}, true, {{1, 1}, {2, 2}}},
        {"three with repeat", {{0, 0}, {5, 0}, {0, 0}}, false, {{0, 0}, {5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pztest::expectPointsNear(smooth(c.vertices, c.closed, 1.0), c.chain);
    }
}

TEST(PolygonSmoothing, OpenPolygonsReproduceTheWorkedExamplesToTheLastBit)
{
    const std::vector<pzPoint2D> four{{0, 0}, {2, 0}, {4, 2}, {6, 2}};
    // Four vertices give ten points. The end vertices carry their control points on themselves,
    // while at (2, 0) the two lie at plus and minus (0.804, 0.402).
    const std::vector<pzPoint2D> chain = smooth(four, false, 1.0);
    pztest::expectPointsNear(chain, {{0, 0}, {0, 0}, {1.196, -0.402}, {2, 0}, {2.804, 0.402}, {3.196, 1.598},
                                     {4, 2}, {4.804, 2.402}, {6, 2}, {6, 2}},
                             1e-12);
    // EXPECT_EQ asks for the exact double, so a change in the order of the arithmetic can fail
    // here though the 1e-12 checks pass.
    EXPECT_EQ(chain[4].getX(), 2.8040000000000003);

    // Half the factor halves the offsets: 0.804 becomes 0.402 at (2, 0).
    pztest::expectPointsNear(smooth(four, false, 0.5),
                             {{0, 0}, {0, 0}, {1.598, -0.201}, {2, 0}, {2.402, 0.201}, {3.598, 1.799}, {4, 2},
                              {4.402, 2.201}, {6, 2}, {6, 2}},
                             1e-12);

    pztest::expectPointsNear(smooth({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}}, false, 1.0),
                             {{0, 0}, {0, 0}, {0.5712, -0.1786}, {1, 0}, {1.4288, 0.1786}, {1.714, 0.7142},
                              {2, 1}, {2.286, 1.2858}, {2.5712, 1.3214}, {3, 1}, {3.4288, 0.6786}, {4, 0}, {4, 0}},
                             1e-12);

    // Factor 0: every control point on its vertex.
    const std::vector<pzPoint2D> straight = smooth(four, false, 0.0);
    // (i + 1) / 3 maps points 0 and 1 to vertex 0, points 2 to 4 to vertex 1, and so on.
    for (std::size_t i = 0; i < straight.size(); ++i)
        EXPECT_EQ(straight[i], four[(i + 1) / 3]);
}

TEST(PolygonSmoothing, ClosedRings)
{
    // A ring has no free ends: (0, 0) too gets two offset control points, and it is repeated as
    // the thirteenth point.
    pztest::expectPointsNear(smooth({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1.0),
                             {{0, 0}, {0.25, -0.25}, {0.75, -0.25}, {1, 0}, {1.25, 0.25}, {1.25, 0.75}, {1, 1},
                              {0.75, 1.25}, {0.25, 1.25}, {0, 1}, {-0.25, 0.75}, {-0.25, 0.25}, {0, 0}},
                             1e-12);
    // A repeated last vertex closes the ring whatever the flag says; row 0.3333, not 1/3.
    pztest::expectPointsNear(smooth({{0, 0}, {3, 0}, {0, 3}, {0, 0}}, false, 1.0),
                             {{0, 0}, {0.9999, -0.9999}, {3, -0.9999}, {3, 0}, {3, 0.9999}, {0.9999, 3}, {0, 3},
                              {-0.9999, 3}, {-0.9999, 0.9999}, {0, 0}},
                             1e-12);
}

TEST(PolygonSmoothing, LongClosedRingFollowsTheUniformSpline)
{
    // Up to 14 vertices the rows are the closed uniform cubic spline's tangents / 3, to four
    // decimals: compare with scipy's periodic spline through the same ring.
    std::vector<pzPoint2D> ring;
    const double xs[] = {0, 4, 7, 9, 8, 5, 2, -1, -3, -2};
    const double ys[] = {0, -1, 1, 4, 7, 9, 8, 7, 4, 1};
    for (int i = 0; i < 10; ++i)
        ring.emplace_back(xs[i], ys[i]);
    const std::vector<pzPoint2D> chain = smooth(ring, true, 1.0);
    ASSERT_EQ(chain.size(), 31u);
    // The first vertex is repeated in x and y because a periodic spline needs equal ends; a Bezier
    // control point lies a third of the tangent from its vertex, hence the division by 3.
    const pztest::RunResult spline = pztest::runPython(
        "import numpy as np\n"
        "from scipy.interpolate import CubicSpline\n"
        "x=[0,4,7,9,8,5,2,-1,-3,-2,0]; y=[0,-1,1,4,7,9,8,7,4,1,0]\n"
        "t=np.arange(11)\n"
        "d=CubicSpline(t,np.c_[x,y],bc_type='periodic')(t,1)\n"
        "print(' '.join(repr(v) for v in (d[:10]/3).ravel()))\n");
    ASSERT_TRUE(spline.ok()) << spline.output;
    std::istringstream values(spline.output);
    for (std::size_t i = 0; i < 10; ++i) {
        double dx = 0, dy = 0;
        values >> dx >> dy;
        // The control point after vertex i is at 3i + 1.
        const pzPoint2D outgoing = chain[i == 0 ? 1 : 3 * i + 1];
        SCOPED_TRACE(testing::Message() << "vertex " << i);
        EXPECT_NEAR(outgoing.getX() - ring[i].getX(), dx, 2e-3);
        EXPECT_NEAR(outgoing.getY() - ring[i].getY(), dy, 2e-3);
    }
}

TEST(PolygonSmoothing, NaNVertexIsNeverAClosingRepeat)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<pzPoint2D> chain = smooth({{nan, 0}, {1, 0}, {2, 1}, {nan, 0}}, false, 1.0);
    EXPECT_EQ(chain.size(), 10u);   // open form: 3n - 2
}

TEST(PolygonSmoothing, AChainMaySmoothItsOwnPoints)
{
    const std::vector<pzPoint2D> four{{0, 0}, {2, 0}, {4, 2}, {6, 2}};
    pzBezierCubic2D chain(four, 0, 4);
    // The vertices are read from the chain being rewritten; tolerance 0 demands the same result as
    // from a separate vector.
    chain.smoothPolygon(chain.getPoints(), false, 1.0);
    pztest::expectPointsNear(chain.getPoints(), smooth(four, false, 1.0), 0);
    pzBezierCubic2D ring(four, 0, 4);
    ring.smoothClosedPolygon(ring.getPoints(), 1.0);
    // 3 * 4 + 1 points show that the ring was closed.
    EXPECT_EQ(ring.getNumOfPoints(), 13u);
}
