/*
 * Pins down the value semantics of points, sizes and point arrays: how they compare, calculate,
 * print and reject bad input. Points compare with a small tolerance and arrays inherit it, while
 * sizes compare exactly and clamp negative extents. The array tests change one array step by step,
 * so each expected size depends on the calls before it.
 */
#include "geometry/pzPoint2D.h"
#include "geometry/pzPointArray2D.h"
#include "geometry/pzSize2D.h"

#include "errors/pzErrorConstants.h"
#include "pzGeometryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Trelvin;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

TEST(Point2D, EqualityToleratesAThousandthPerCoordinateInclusive)
{
    struct Case { pzPoint2D a, b; bool equal; };
    // The limit applies to each coordinate separately: the first pair is equal although its points
    // lie about 0.0014 apart.
    const Case cases[] = {
        {{0, 0}, {0.001, -0.001}, true},
        {{0, 0}, {0.0011, 0}, false},
        {{0, 0}, {0, 0.0011}, false},
        {{5, 5}, {5.0005, 4.9995}, true},
        {{kNaN, 0}, {kNaN, 0}, false},   // NaN equals nothing, itself included
        {{0, kNaN}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << pztest::pointText(c.a) << " vs " << pztest::pointText(c.b));
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    // Not transitive: each neighbour is within the tolerance, the ends are not.
    EXPECT_TRUE(pzPoint2D(0, 0) == pzPoint2D(0.001, 0));
    // As doubles, 0.002 is exactly twice 0.001, so the difference lands on the inclusive limit
    // without rounding past it.
    EXPECT_TRUE(pzPoint2D(0.001, 0) == pzPoint2D(0.002, 0));
    EXPECT_FALSE(pzPoint2D(0, 0) == pzPoint2D(0.002, 0));
}

TEST(Point2D, ArithmeticAndDistances)
{
    const pzPoint2D p(1, 1);
    const pzPoint2D q(4, 5);
    // errorDiff adds the absolute differences, 3 + 4 = 7, where distance takes the root of 9 + 16.
    EXPECT_DOUBLE_EQ(p.errorDiff(q), 7.0);
    EXPECT_DOUBLE_EQ(p.distance(q), 5.0);
    EXPECT_DOUBLE_EQ(p.distanceSq(q), 25.0);
    EXPECT_DOUBLE_EQ(p.distance(4, 5), 5.0);

    // The two division forms are not mirror images.
    pztest::expectPointNear(2.0 / pzPoint2D(4, 8), 0.5, 0.25);
    // Here each coordinate is divided by the number; in the form above, the number is divided by
    // each coordinate, 2 / 4 and 2 / 8.
    pztest::expectPointNear(pzPoint2D(4, 8) / 2.0, 2, 4);
    pztest::expectPointNear(2.0 * q - p, 7, 9);
    pztest::expectPointNear(q * 0.5 + p, 3, 3.5);

    // The compound operators chain on r itself: x goes 1, 2, 1.5 and y goes 2, 3, 3.
    pzPoint2D r(1, 2);
    (r += pzPoint2D(1, 1)) -= pzPoint2D(0.5, 0);
    pztest::expectPointNear(r, 1.5, 3);
    r.offset(1, -1);
    pztest::expectPointNear(r, 2.5, 2);
}

TEST(Point2D, DebugTextsSeparateGroupsByTwoBlanks)
{
    EXPECT_EQ(pzPoint2D(1.5, 2).toString().getString(), "X:1.5  Y:2");
    // Numbers keep six significant digits, so 1234567 turns to exponent form and loses its last
    // digit.
    EXPECT_EQ(pzSize2D(3, 1234567).toString().getString(), "W:3  H:1.23457e+06");
}

TEST(Size2D, NegativeExtentsBecomeZeroAndComparisonIsExact)
{
    EXPECT_EQ(pzSize2D(-3, 4), pzSize2D(0, 4));
    pzSize2D s(1, 1);
    s.setHeight(-0.5);
    EXPECT_EQ(s.getHeight(), 0.0);
    EXPECT_EQ(pzSize2D(pzPoint2D(-1, -1)), pzSize2D(0, 0));
    // The clamp lets NaN through instead of turning it into 0.
    EXPECT_TRUE(std::isnan(pzSize2D(kNaN, 1).getWidth()));
    EXPECT_NE(pzSize2D(1, 2), pzSize2D(1.0005, 2));   // no point tolerance for sizes
}

TEST(PointArray2D, IndexedAccessThrowsWithTheIndexAsSecondCode)
{
    pzPointArray2D points;
    for (int i = 0; i < 3; ++i)
        points.add(pzPoint2D(i, i));
    points.insert(3, pzPoint2D(9, 9));   // index == size appends
    EXPECT_EQ(points.getSize(), 4u);
    pztest::expectPointNear(points.getLastPoint(), 9, 9);
    // Brings the array back to three points, the size that the failing indices below rely on.
    points.remove(3);

    // The array reports the index as the OS error code and leaves the detail empty, unlike the
    // path, which puts the index in the text.
    const auto failure = [](const char* method, std::int32_t second) {
        return pztest::ExpectedFailure{pzErrorConstants::kIndexOutOfRange, method, "", second};
    };
    // insert accepts an index equal to the size, so its first bad index is 4, while getPoint and
    // set already fail at 3.
    pztest::expectRuntimeFailure([&] { points.insert(4, pzPoint2D()); }, failure("insert", 4));
    pztest::expectRuntimeFailure([&] { (void)points.getPoint(3); }, failure("getPoint", 3));
    pztest::expectRuntimeFailure([&] { points.set(3, pzPoint2D()); }, failure("set", 3));
    pztest::expectRuntimeFailure([&] { points.remove(7); }, failure("remove", 7));
    EXPECT_EQ(points.getSize(), 3u);   // failed calls change nothing

    const pzPointArray2D empty;
    pztest::expectRuntimeFailure([&] { (void)empty.getFirstPoint(); }, failure("getFirstPoint", 0));
    // On an empty array the last point is reported with index 0, not -1.
    pztest::expectRuntimeFailure([&] { (void)empty.getLastPoint(); }, failure("getLastPoint", 0));
}

TEST(PointArray2D, SizingAndTolerantComparison)
{
    pzPointArray2D points;
    points.add(pzPoint2D(1, 1));
    points.add(pzPoint2D(2, 2));
    // Growing fills the new places with points at (0, 0); shrinking drops points from the end and
    // keeps the first.
    points.setSize(5);
    ASSERT_EQ(points.getSize(), 5u);
    pztest::expectPointNear(points.getPoint(4), 0, 0);
    points.setSize(1);
    ASSERT_EQ(points.getSize(), 1u);
    pztest::expectPointNear(points.getFirstPoint(), 1, 1);

    pzPointArray2D near;
    near.add(pzPoint2D(1.0005, 1));
    EXPECT_EQ(points, near);
    // One extra point breaks equality, even though the points in common still match within the
    // tolerance.
    near.add(pzPoint2D());
    EXPECT_NE(points, near);
    EXPECT_EQ(pzPointArray2D(), pzPointArray2D());
}
