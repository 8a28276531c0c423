/*
 * Checks the geometry queries of a grid item, with grid lines as the concrete class. Without axes
 * the queries fall back to fixed answers, and with faked axes the number and spread of the spokes
 * decide whether arcs need extra points, which interpolateArc then supplies. Plane and direction
 * together pick the two axes an item works with. Copying with set passes on either the state or
 * the error of the source. Angles start at the top of the oval and grow clockwise, while y grows
 * downwards.
 */
#include "chart/grid/pzGridLines.h"

#include "pzGridTestAxes.h"
#include "settings/pzUserSettings.h"
#include "values/pzPoint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

TEST(GridItem, WithoutAxesTheQueriesAnswerAnEmptyFlatPlot) {
    pzUserSettings settings;
    const pzGridLines item(&settings, 1, 0, 1);
    // Both arrays start at 7, so zeros afterwards prove that the queries wrote to them and did not
    // just return early.
    float p[2] = {7, 7};
    float r[4] = {7, 7, 7, 7};
    EXPECT_EQ(item.getNumOfAxes(), 0);
    EXPECT_EQ(item.getNumOfMajorTickMarks(0), 0);
    EXPECT_EQ(item.getNumOfMinorTickMarks(1), 0);
    EXPECT_EQ(item.getNumOfRadialMinorIntervals(0), 0);
    EXPECT_FALSE(item.isWedge());
    EXPECT_TRUE(item.goClockwise());
    EXPECT_FALSE(item.getIsDoughnut());
    EXPECT_FALSE(item.hasDepth());
    EXPECT_FALSE(item.doRelocateAxis(0));
    EXPECT_FALSE(item.isDateTimeScaling(0));
    EXPECT_FALSE(item.isMinorWeekScaling(0));
    EXPECT_TRUE(item.getNumOfMinorDateTimeIntervals(0).empty());
    EXPECT_FLOAT_EQ(item.getArcAngle(), 360.0f);
    // Axis 3 does not exist, like the other indices asked for here. The queries have to answer
    // such an index with a neutral value.
    EXPECT_FLOAT_EQ(item.getAxisAngle(3), 0.0f);
    EXPECT_FLOAT_EQ(item.getXDepth(), 0.0f);
    item.getMajorTickMarkDC(0, 2, p);
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(p[1], 0.0f);
    item.getMinorTickMarkFrameDC(1, r);
    EXPECT_EQ(r[2], 0.0f);
    EXPECT_EQ(r[3], 0.0f);
}

// Plane 1 pairs the axes 0 and 1, plane 2 the axes 0 and 2, plane 3 the axes 1 and 2. Direction 0
// takes the first of the pair as direction axis and the second as distance axis, and direction 1
// swaps them. A plane outside 1 to 3 or a direction outside 0 to 1 gives -1 for both, so the
// result must be tested before it is used as an index.
TEST(GridItem, PlaneAndDirectionNameTheDirectionAndDistanceAxes) {
    struct Case {
        std::int16_t plane, direction;
        std::int32_t dir, dist;
    };
    const Case cases[] = {
        {1, 0, 0, 1}, {1, 1, 1, 0}, {2, 0, 0, 2}, {2, 1, 2, 0}, {3, 0, 1, 2}, {3, 1, 2, 1},
        {0, 0, -1, -1}, {4, 1, -1, -1}, {1, 2, -1, -1}, {2, -1, -1, -1},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plane " << c.plane << " direction " << c.direction);
        pzGridLines item(&settings, 1, 0, 1);
        // The item is built with plane 1 and direction 0 and changed by the setters, so the
        // answers have to follow later changes too.
        item.setPlaneIndex(c.plane);
        item.setGridDirection(c.direction);
        EXPECT_EQ(item.getDirAxisIndex(), c.dir);
        EXPECT_EQ(item.getDistAxisIndex(), c.dist);
    }
}

// The sign of the arc does not count. 360 / 24 = 15 degrees is not above the limit, whereas 360 /
// 23 is about 15.7 and is. With three axes or fewer the spacing plays no part: three spokes over
// 30 degrees still interpolate.
TEST(GridItem, ArcsAreInterpolatedWhileSpokesStandMoreThanFifteenDegreesApart) {
    struct Case {
        int axes;
        float arc;
        bool interpolate;
    };
    const Case cases[] = {
        {1, 10.0f, true}, {2, 0.0f, true}, {3, 30.0f, true},      // few axes: always
        {24, 360.0f, false},                                      // exactly 15 degrees
        {23, 360.0f, true}, {24, -360.0f, false}, {4, -90.0f, true}, {12, 90.0f, false},
    };
    pzUserSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axes << " axes over " << c.arc);
        // The axes are built for at least two spokes and the lines then cut to the wanted number,
        // so that a single axis can be tested as well.
        gridtest::Axes axes = gridtest::polar(c.axes < 2 ? 2 : c.axes);
        axes.lines.resize(static_cast<std::size_t>(c.axes));
        axes.arc = c.arc;
        const gridtest::Faked<pzGridLines> item(axes, &settings, std::int16_t{1}, std::int16_t{0}, std::int16_t{1});
        EXPECT_EQ(item.doInterpolate(), c.interpolate);
    }
}

// The sweep is cut into the fewest equal steps of at most 15 degrees. 90 degrees give 6 steps and
// 7 points; counter-clockwise the same ends are 270 degrees apart, which gives 18 steps and 19
// points. 20 degrees become two steps of 10. Leaving out one end takes away one point, leaving out
// both takes away two. From 270 to 90 degrees clockwise the arc passes the top: 180 degrees, 13
// points.
TEST(GridItem, ArcPointsLieOnTheOvalAtEqualStepsOfAtMostFifteenDegrees) {
    struct Case {
        double start, end;
        bool clockwise;
        std::int16_t selection;
        std::int32_t count;   // points appended
        double sweep;         // signed, radians
    };
    const Case cases[] = {
        {0, kPi / 2, true, pzPoint::kAddStartAndEndPoint, 7, kPi / 2},
        {0, kPi / 2, false, pzPoint::kAddStartAndEndPoint, 19, -1.5 * kPi},
        {0, kPi / 2, true, pzPoint::kAddStartPoint, 6, kPi / 2},
        {0, kPi / 2, true, pzPoint::kAddEndPoint, 6, kPi / 2},
        {0, kPi / 2, true, pzPoint::kAddNoStartAndEndPoint, 5, kPi / 2},
        {0.2, 0.2 + 20.0 * kPi / 180.0, true, pzPoint::kAddStartAndEndPoint, 3, 20.0 * kPi / 180.0},
        {1.0, 1.0, true, pzPoint::kAddStartAndEndPoint, 1, 0.0},   // no sweep: the start alone
        {1.0, 1.0, true, pzPoint::kAddStartPoint, 0, 0.0},
        {3 * kPi / 2, kPi / 2, true, pzPoint::kAddStartAndEndPoint, 13, kPi},
    };
    pzUserSettings settings;
    const pzGridLines item(&settings, 1, 0, 1);
    const float oval[4] = {0, 0, 200, 100};   // centre (100, 50), half axes 100 and 50
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << (c.clockwise ? " cw" : " ccw")
                                        << " selection " << c.selection);
        // The lists are new for each case because interpolateArc appends to them.
        std::vector<float> xs, ys;
        const std::int32_t n = item.interpolateArc(oval, static_cast<float>(c.start), static_cast<float>(c.end),
                                                   c.clockwise, c.selection, xs, ys);
        ASSERT_EQ(n, c.count);
        ASSERT_EQ(xs.size(), static_cast<std::size_t>(c.count));
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // Divided by the half axes, a point of the oval lies on the unit circle. y is
            // subtracted from the centre because it grows downwards.
            const double u = (xs[i] - 100.0) / 100.0;
            const double v = (50.0 - ys[i]) / 50.0;
            EXPECT_NEAR(u * u + v * v, 1.0, 1e-4);
        }
        // A single point has no steps, and count - 1 would be a division by zero below.
        if (c.selection == pzPoint::kAddStartAndEndPoint && c.count > 1) {
            // First point at the start angle, last at the end; equal steps between.
            EXPECT_NEAR(std::atan2(xs.front() - 100.0, (50.0 - ys.front()) * 2.0), std::remainder(c.start, 2 * kPi), 1e-4);
            // Doubling the y distance stretches the half axis of 50 to 100, so atan2 gives back
            // the angle on the circle. std::remainder brings the wanted angle into the range of
            // atan2: 3 pi / 2 becomes -pi / 2.
            const double end = c.start + c.sweep;
            EXPECT_NEAR(std::atan2(xs.back() - 100.0, (50.0 - ys.back()) * 2.0), std::remainder(end, 2 * kPi), 1e-4);
            const double step = std::fabs(c.sweep) / (c.count - 1);
            EXPECT_LE(step, 15.0 * kPi / 180.0 + 1e-6);
        }
    }
    std::vector<float> xs, ys;
    item.interpolateArc(oval, 0.0f, static_cast<float>(kPi / 2), true, pzPoint::kAddStartAndEndPoint, xs, ys);
    EXPECT_NEAR(xs.front(), 100.0f, 1e-3);   // top of the oval
    EXPECT_NEAR(ys.front(), 0.0f, 1e-3);
    EXPECT_NEAR(xs.back(), 200.0f, 1e-3);    // its right end
    EXPECT_NEAR(ys.back(), 50.0f, 1e-3);
}

TEST(GridItem, CopyingAnItemInErrorTakesTheErrorAndKeepsTheIdentity) {
    pzUserSettings settings;
    pzGridLines source(&settings, 2, 1, 2);
    pzGridLines target(&settings, 3, 0, 1);
    // This copy has to come before the error is set. A source without error passes on its plane,
    // direction and order, which replace 3, 0 and major.
    target.set(source);
    EXPECT_EQ(target.getPlaneIndex(), 2);
    EXPECT_EQ(target.getGridDirection(), 1);
    EXPECT_TRUE(target.isMinor());

    source.setError(static_cast<std::int16_t>(1234), L"x/y/1");
    pzGridLines other(&settings, 3, 0, 1);
    // From a source in error, plane 2, direction 1 and the minor order do not arrive, so the item
    // keeps the values of its constructor.
    other.set(source);
    EXPECT_TRUE(other.isError());
    EXPECT_EQ(other.getPlaneIndex(), 3);
    EXPECT_EQ(other.getGridDirection(), 0);
    EXPECT_TRUE(other.isMajor());
}

}  // namespace
