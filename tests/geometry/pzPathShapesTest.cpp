/*
 * Checks the verbs, points and figure types that the shape builders append to a path: rectangles,
 * ovals, polygons, step and jump lines, smooth curves and arcs. Each test builds small shapes with
 * round numbers and compares them with hand-worked lists. endPointsOf drops the control points of
 * curves, so curved shapes can be compared by the places they pass through. The arc tests also
 * depend on what the path held before, since an arc may continue a figure or start one.
 */
#include "geometry/pzPath2D.h"

#include "base/pzMath.h"
#include "errors/pzErrorConstants.h"
#include "geometry/pzArc2D.h"
#include "geometry/pzLine2D.h"
#include "pzGeometryTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Trelvin;

namespace {
using P = pzPath2D;
using pztest::pointsOf;
using pztest::typesOf;
using pztest::verbsOf;
const std::int32_t M = P::kVerbMoveTo, L = P::kVerbLineTo, C = P::kVerbCubicTo, Z = P::kVerbClose;

// The end point of every verb that has one, in order.
std::vector<pzPoint2D> endPointsOf(const pzPath2D& path)
{
    std::vector<pzPoint2D> ends;
    std::uint32_t point = 0;
    for (std::int32_t verb : verbsOf(path)) {
        const std::uint32_t used = verb == C ? 3 : verb == P::kVerbQuadraticTo ? 2 : verb == Z ? 0 : 1;
        point += used;
        if (used > 0)
            ends.push_back(path.getPoint(point - 1));
    }
    return ends;
}

// Shared by the step and jump tests. The spacing of 10 in x and the height of 5 are built into
// their expected numbers.
const std::vector<pzPoint2D> kZigZag{{0, 0}, {10, 5}, {20, 0}};
} // namespace

TEST(PathShapes, RectanglesRunDownTheLeftEdgeFirst)
{
    pzPath2D path;
    path.addRect(0, 0, 10, 5);
    EXPECT_EQ(verbsOf(path), (std::vector<std::int32_t>{M, L, L, L, Z}));
    pztest::expectPointsNear(pointsOf(path), {{0, 0}, {0, 5}, {10, 5}, {10, 0}});
    EXPECT_EQ(path.getType(0), P::kTypeRect);
    EXPECT_EQ(path.getBounds(), pzRect2D(0, 0, 10, 5));

    // A second rectangle from the first one's last point: its move appends no verb.
    path.addRect(10, 0, 5, 5);
    EXPECT_EQ(path.getNumOfTypes(), 2u);
    EXPECT_EQ(path.getType(1), P::kTypeRect);
    // The first rectangle fills verbs 0 to 4, so index 5 would be a move if one had been appended.
    EXPECT_EQ(path.getVerb(5), L);
}

TEST(PathShapes, OvalAndRoundRect)
{
    pzPath2D oval;
    oval.addOval(0, 0, 20, 10);
    EXPECT_EQ(verbsOf(oval), (std::vector<std::int32_t>{M, C, C, C, C, Z}));
    // Starts at the middle of the right side and returns there through (10, 0), (0, 5) and (10,
    // 10). The move and four cubics give five end points; the close adds none.
    pztest::expectPointsNear(endPointsOf(oval), {{20, 5}, {10, 0}, {0, 5}, {10, 10}, {20, 5}});
    EXPECT_EQ(oval.getType(0), P::kTypeOval);
    EXPECT_EQ(oval.getBounds(), pzRect2D(0, 0, 20, 10));

    pzPath2D round;
    // 20 and 10 are the full width and height of a corner's ellipse, so the curves reach 10 in x
    // and 5 in y: the first runs from (100, 5) to (90, 0). The right-hand side has no line of its
    // own; the close draws it from (100, 45).
    round.addRoundRect(0, 0, 100, 50, 20, 10);
    EXPECT_EQ(verbsOf(round), (std::vector<std::int32_t>{M, C, L, C, L, C, L, C, Z}));
    pztest::expectPointsNear(endPointsOf(round),
                             {{100, 5}, {90, 0}, {10, 0}, {0, 5}, {0, 45}, {10, 50}, {90, 50}, {100, 45}});
    EXPECT_EQ(round.getType(0), P::kTypeRoundRect);
}

TEST(PathShapes, PolygonsClipTheirRunAndCloseUnlessBackAtTheStart)
{
    pzPath2D square;
    // Closing is requested, but the last point already equals the first, so no close verb follows.
    // The triangle below does not return to its start and gets one.
    square.addPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true, 0, 4);
    EXPECT_EQ(verbsOf(square), (std::vector<std::int32_t>{M, L, L, L}));
    EXPECT_EQ(square.getType(0), P::kTypePolygon);
    pzPath2D triangle;
    triangle.addPolygon({{0, 0}, {10, 0}, {10, 10}}, true, 0, 3);
    EXPECT_EQ(verbsOf(triangle), (std::vector<std::int32_t>{M, L, L, Z}));

    std::vector<pzPoint2D> ten;
    for (int i = 0; i < 10; ++i)
        ten.emplace_back(i, i * i);
    struct Case { std::uint32_t start, count; std::size_t points; };
    // The run is cut to the points that exist: from start 8 only points 8 and 9 remain of the 5
    // requested, and start 10 leaves none.
    for (const Case& c : {Case{2, 5, 5}, Case{8, 5, 2}, Case{10, 5, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " count " << c.count);
        pzPath2D path;
        path.addPolygon(ten, false, c.start, c.count);
        // Fatal, because the next check reads point 0.
        ASSERT_EQ(path.getNumOfPoints(), c.points);
        if (c.points > 0)
            pztest::expectPointNear(path.getPoint(0), c.start, c.start * c.start);
    }
}

TEST(PathShapes, StepLines)
{
    struct Case { const char* what; double a, b, c; std::vector<pzPoint2D> points; };
    // The third number places the riser between two neighbours: 0.5 puts it at x = 5 and x = 15, 0
    // at the earlier point's x. The first two lengthen the ends by a share of the neighbouring
    // spacing, so 0.5 of 10 moves 0 to -5 and 20 to 25.
    const std::vector<Case> cases = {
        {"halfway risers", 0, 0, 0.5, {{0, 0}, {5, 0}, {5, 5}, {15, 5}, {15, 0}, {20, 0}}},
        {"extended ends", 0.5, 0.5, 0.5, {{-5, 0}, {5, 0}, {5, 5}, {15, 5}, {15, 0}, {25, 0}}},
        {"risers at the points", 0, 0, 0, {{0, 0}, {0, 0}, {0, 5}, {10, 5}, {10, 0}, {20, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pzPath2D path;
        path.addStepPolygon(kZigZag, pzLine2D::kDirectionX, c.a, c.b, c.c, false, 0, 3);
        // A riser of zero length still appends its line: compare the end points of each verb.
        pztest::expectPointsNear(endPointsOf(path), c.points);
        EXPECT_EQ(path.getType(0), P::kTypePolygon);
    }

    // Along Y the axes swap roles: the path goes to y = 5, halfway from 0 to 10, crosses to x = 5
    // and then goes on to y = 10.
    pzPath2D alongY;
    alongY.addStepPolygon({{0, 0}, {5, 10}}, pzLine2D::kDirectionY, 0, 0, 0.5, false, 0, 2);
    pztest::expectPointsNear(endPointsOf(alongY), {{0, 0}, {0, 5}, {5, 5}, {5, 10}});

    // A lone point has no spacing to scale by, so the two extensions act as plain lengths: 3 - 1 =
    // 2 and 3 + 2 = 5.
    pzPath2D single;
    single.addStepPolygon({{3, 4}}, pzLine2D::kDirectionX, 1, 2, 0.5, false, 0, 1);
    pztest::expectPointsNear(pointsOf(single), {{2, 4}, {5, 4}});
    // Neither a lone point without extensions nor a direction of 3 appends anything; one path
    // serves both calls.
    pzPath2D nothing;
    nothing.addStepPolygon({{3, 4}}, pzLine2D::kDirectionX, 0, 0, 0.5, false, 0, 1);
    nothing.addStepPolygon(kZigZag, 3, 0, 0, 0.5, false, 0, 3);
    EXPECT_TRUE(nothing.isEmpty());
}

TEST(PathShapes, JumpLines)
{
    // Every point gets a level line of its own with no risers between them, hence three line
    // figures whose points match the halfway step line.
    pzPath2D full;
    full.addJumpPolygon(kZigZag, pzLine2D::kDirectionX, 0, 0, 0.5, 1, 0, 3);
    EXPECT_EQ(full.getNumOfTypes(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(full.getType(i), P::kTypeLine);
    pztest::expectPointsNear(pointsOf(full), {{0, 0}, {5, 0}, {5, 5}, {15, 5}, {15, 0}, {20, 0}});

    // The last fraction shrinks each line about its middle: the second runs from 5 to 15 at full
    // length and from 7.5 to 12.5 at half.
    pzPath2D half;
    half.addJumpPolygon(kZigZag, pzLine2D::kDirectionX, 0, 0, 0.5, 0.5, 0, 3);
    pztest::expectPointNear(half.getPoint(2), 7.5, 5);
    pztest::expectPointNear(half.getPoint(3), 12.5, 5);

    pzPath2D none;
    none.addJumpPolygon(kZigZag, 0, 0, 0, 0.5, 1, 0, 3);
    EXPECT_TRUE(none.isEmpty());
}

TEST(PathShapes, SmoothPolygons)
{
    // Two points produce no curve, yet the figure entry is still marked as a smooth polygon.
    pzPath2D two;
    two.addSmoothPolygon({{0, 0}, {5, 5}}, false, 1, 0, 2);
    EXPECT_TRUE(two.isEmpty());
    EXPECT_EQ(two.getType(0), P::kTypeSmoothPolygon);

    // The exception names addCubicBezier, which shows that the smooth polygon hands its points on
    // to that method.
    pzPath2D one;
    pztest::expectRuntimeFailure([&] { one.addSmoothPolygon({{0, 0}}, false, 1, 0, 1); },
                                 {pzErrorConstants::kIndexOutOfRange, "addCubicBezier", "0 3 4"});

    pzPath2D curve;
    // Start 1 skips (9, 9), and the count of 10 is cut to the four points left. Three cubics join
    // them, passing through each one.
    curve.addSmoothPolygon({{9, 9}, {0, 0}, {2, 0}, {4, 2}, {6, 2}}, false, 1, 1, 10);
    EXPECT_EQ(verbsOf(curve), (std::vector<std::int32_t>{M, C, C, C}));
    pztest::expectPointsNear(endPointsOf(curve), {{0, 0}, {2, 0}, {4, 2}, {6, 2}});
}

TEST(PathShapes, ArcsContinueOrStartFigures)
{
    pzPath2D pie;
    pie.addArc(0, 0, 100, 100, 0, pzMath::kPi050, 0, pzArc2D::kShapePie);
    EXPECT_EQ(verbsOf(pie), (std::vector<std::int32_t>{M, C, L, Z}));
    // Angle 0 lies at (50, 0) and the quarter turn ends at (100, 50); the pie then adds a line to
    // the centre. The tolerance is wider than usual because the expected control points are
    // rounded to four decimals.
    pztest::expectPointsNear(pointsOf(pie), {{50, 0}, {77.6142, 0}, {100, 22.3858}, {100, 50}, {50, 50}}, 5e-5);
    EXPECT_EQ(pie.getType(0), P::kTypeArc);
    EXPECT_EQ(pie.getBounds(), pzRect2D(50, 0, 50, 50));

    pzPath2D chord;
    chord.addArc(pzRect2D(0, 0, 100, 100), 0, pzMath::kPi050, 0, pzArc2D::kShapeChord);
    EXPECT_EQ(verbsOf(chord), (std::vector<std::int32_t>{M, C, Z}));
    pzPath2D open;
    open.addArc(pzArc2D(0, 0, 100, 100, 0, pzMath::kPi050, 0, 99));   // any other shape: open
    EXPECT_EQ(verbsOf(open), (std::vector<std::int32_t>{M, C}));

    pzPath2D continued;
    continued.moveTo(pzPoint2D(0, 0));
    // A quarter circle fits in one cubic, so with the move at index 0 the arc's end is point 3.
    continued.arcTo(pzPoint2D(10, 10), 10, true);
    EXPECT_EQ(verbsOf(continued), (std::vector<std::int32_t>{M, C}));
    pztest::expectPointNear(continued.getPoint(3), 10, 10);
    EXPECT_EQ(continued.getType(0), P::kTypeArc);

    pzPath2D implicitStart;
    implicitStart.arcTo(pzPoint2D(10, 10), 10, false);
    EXPECT_EQ(implicitStart.getVerb(0), M);
    pztest::expectPointNear(implicitStart.getPoint(0), 0, 0);

    // The box form of arcTo starts its own figure; the seven-number form continues.
    pzPath2D boxed;
    boxed.moveTo(pzPoint2D(-5, -5));
    boxed.lineTo(pzPoint2D(-1, -1));
    // The arc begins at (5, 0), away from the last point (-1, -1), so a second move is needed.
    boxed.arcTo(pzRect2D(0, 0, 10, 10), 0, pzMath::kPi050, 0);
    EXPECT_EQ(verbsOf(boxed), (std::vector<std::int32_t>{M, L, M, C}));
    pzPath2D onward;
    onward.moveTo(pzPoint2D(-5, -5));
    onward.lineTo(pzPoint2D(-1, -1));
    onward.arcTo(0, 0, 10, 10, 0, pzMath::kPi050, 0);
    EXPECT_EQ(verbsOf(onward), (std::vector<std::int32_t>{M, L, C}));
    EXPECT_EQ(onward.getType(0), P::kTypeGeneralPath);

    // A zero angle leaves no curve to append, and the failure surfaces from addCubicBezier. The
    // detail text differs between the two entry points.
    pzPath2D negligible;
    pztest::expectRuntimeFailure([&] { negligible.addArc(0, 0, 10, 10, 0, 0, 0, pzArc2D::kShapeChord); },
                                 {pzErrorConstants::kIndexOutOfRange, "addCubicBezier", "0 3 7"});
    pztest::expectRuntimeFailure([&] { negligible.arcTo(0, 0, 10, 10, 0, 0, 0); },
                                 {pzErrorConstants::kIndexOutOfRange, "addCubicBezier", "0 2 4"});
}

TEST(PathShapes, ArcTypeUpdates)
{
    // before is the type handed to updateTypeArc, now is what the last entry holds at the call,
    // and after is the expected result. A cubic on a previously undefined figure becomes an arc,
    // while a general path there stays general. An earlier arc, cubic or rectangle type is
    // retained in these rows.
    struct Case { std::int32_t before, now, after; };
    const Case cases[] = {
        {P::kTypeArc, P::kTypeGeneralPath, P::kTypeArc},
        {P::kTypeCubicBezier, P::kTypeUndefined, P::kTypeCubicBezier},
        {P::kTypeCubicBezier, P::kTypeCubicBezier, P::kTypeCubicBezier},
        {P::kTypeUndefined, P::kTypeCubicBezier, P::kTypeArc},
        {P::kTypeUndefined, P::kTypeGeneralPath, P::kTypeGeneralPath},
        {P::kTypeRect, P::kTypeUndefined, P::kTypeRect},
        {P::kTypeLine, P::kTypeGeneralPath, P::kTypeGeneralPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.now);
        pzPath2D path;
        // Bring the last entry to "now" through ordinary appends.
        if (c.now == P::kTypeCubicBezier)
            path.cubicTo(pzPoint2D(1, 1), pzPoint2D(2, 2), pzPoint2D(3, 3));
        else if (c.now == P::kTypeGeneralPath) {
            // The line ahead of the cubic is what makes the entry a general path. For an undefined
            // entry nothing is appended, as a new path already has one.
            path.lineTo(pzPoint2D(1, 1));
            path.cubicTo(pzPoint2D(1, 1), pzPoint2D(2, 2), pzPoint2D(3, 3));
        }
        path.updateTypeArc(c.before);
        EXPECT_EQ(path.getType(path.getNumOfTypes() - 1), c.after);
    }
}
