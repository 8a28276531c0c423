/*
 * Exercises how a path grows from moves, lines, curves, closes and whole shapes, and what it then
 * reports. Most tests append to a fresh path and compare its verbs, figure types and points,
 * flattened by the support helpers, with literal lists. Order matters throughout: the same call
 * can add a verb, replace a point or change a figure type depending on what was appended before
 * it. The last tests turn to construction from other geometry, tolerant equality, the winding rule
 * and the bounds.
 */
#include "geometry/pzPath2D.h"

#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzLineArray2D.h"
#include "geometry/pzRectArray2D.h"

#include "errors/pzErrorConstants.h"
#include "pzGeometryTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Trelvin;

namespace {
using P = pzPath2D;
using pztest::pointsOf;
using pztest::typesOf;
using pztest::verbsOf;

// Gives points (0, 0), (1, 10), (2, 20) and so on. They are all distinct, so an expected point
// shows which chain index it came from.
std::vector<pzPoint2D> numbered(int count)
{
    std::vector<pzPoint2D> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(i, 10 * i);
    return points;
}
} // namespace

TEST(Path2D, DefaultPathAndImplicitStart)
{
    const pzPath2D empty;
    EXPECT_TRUE(empty.isEmpty());
    // A path without verbs still has one figure entry, of undefined type, which the first append
    // then updates.
    EXPECT_EQ(typesOf(empty), std::vector<std::int32_t>{P::kTypeUndefined});
    EXPECT_EQ(empty.getLastVerb(), P::kVerbUnknown);
    EXPECT_EQ(empty.getBounds(), pzRect2D(0, 0, 0, 0));
    EXPECT_EQ(empty.getWindingRule(), 0);
    EXPECT_TRUE(empty.toString().isEmpty());
    EXPECT_FALSE(empty.isWithin(pzPoint2D()));

    pzPath2D path;
    // With no current point, lineTo first puts in a move to (0, 0), so one call yields two verbs
    // and two points.
    path.lineTo(pzPoint2D(3, 4));
    EXPECT_EQ(verbsOf(path), (std::vector<std::int32_t>{P::kVerbMoveTo, P::kVerbLineTo}));
    pztest::expectPointsNear(pointsOf(path), {{0, 0}, {3, 4}});
    EXPECT_EQ(typesOf(path), std::vector<std::int32_t>{P::kTypeLine});
    EXPECT_EQ(path.getBounds(), pzRect2D(0, 0, 3, 4));

    // The path holds points 0 and 1, so index 2 is the first one out of range. The rejected index
    // travels as the detail text, and no OS error code is set.
    pztest::expectRuntimeFailure([&] { (void)path.getPoint(2); }, {pzErrorConstants::kIndexOutOfRange, "getPoint", "2"});
    pztest::expectRuntimeFailure([&] { (void)path.getVerb(5); }, {pzErrorConstants::kIndexOutOfRange, "getVerb", "5"});
    pztest::expectRuntimeFailure([&] { (void)path.getType(1); }, {pzErrorConstants::kIndexOutOfRange, "getType", "1"});
}

TEST(Path2D, MovesRelocateOrOpenFiguresWithoutVerbs)
{
    pzPath2D path;
    path.moveTo(pzPoint2D(1, 1));
    // No segment separates the two moves, so the second overwrites the stored point instead of
    // adding a verb.
    path.moveTo(pzPoint2D(2, 2));
    EXPECT_EQ(verbsOf(path), std::vector<std::int32_t>{P::kVerbMoveTo});
    pztest::expectPointNear(path.getPoint(0), 2, 2);

    pzPath2D joined;
    joined.moveTo(pzPoint2D(0, 0));
    joined.lineTo(pzPoint2D(5, 5));
    joined.moveTo(pzPoint2D(5.0005, 4.9995));   // at the last point: no verb, but a new figure entry
    joined.lineTo(pzPoint2D(9, 9));
    EXPECT_EQ(verbsOf(joined), (std::vector<std::int32_t>{P::kVerbMoveTo, P::kVerbLineTo, P::kVerbLineTo}));
    EXPECT_EQ(typesOf(joined), (std::vector<std::int32_t>{P::kTypeLine, P::kTypeLine}));
    // The comparison is with the last point, (9, 9): a shift of 0.0005 counts as the same point,
    // one of 0.01 as a new one.
    EXPECT_FALSE(joined.isNewPoint(pzPoint2D(9.0005, 9)));
    EXPECT_TRUE(joined.isNewPoint(pzPoint2D(9.01, 9)));
}

TEST(Path2D, FigureTypesFollowTheSegments)
{
    pzPath2D path;
    path.moveTo(pzPoint2D(0, 0));
    // One line makes a line figure; from the second line on it is a polygon. The type is read
    // after each append, so the change is seen where it happens.
    const std::int32_t expected[] = {P::kTypeLine, P::kTypePolygon, P::kTypePolygon, P::kTypePolygon};
    for (int i = 0; i < 4; ++i) {
        path.lineTo(pzPoint2D(i + 1, i % 2));
        EXPECT_EQ(path.getType(0), expected[i]);
    }
    // A curve added to a polygon figure turns it into a general path, still in the same entry.
    path.quadraticTo(pzPoint2D(1, 1), pzPoint2D(2, 2));
    EXPECT_EQ(path.getType(0), P::kTypeGeneralPath);

    pzPath2D curves;
    // The curve starts at the implicit (0, 0) and rises no higher than y = 7.5, yet the box
    // reaches 10 because control points count towards the bounds.
    curves.cubicTo(pzPoint2D(0, 10), pzPoint2D(10, 10), pzPoint2D(10, 0));
    EXPECT_EQ(curves.getType(0), P::kTypeCubicBezier);
    EXPECT_EQ(curves.getBounds(), pzRect2D(0, 0, 10, 10));   // the control polygon's box
    // The rectangle opens a second figure entry. The line after it downgrades that entry alone,
    // and the cubic entry before it keeps its type.
    curves.addRect(20, 0, 5, 5);
    curves.lineTo(pzPoint2D(0, 0));   // a segment on a typed figure
    EXPECT_EQ(typesOf(curves), (std::vector<std::int32_t>{P::kTypeCubicBezier, P::kTypeGeneralPath}));
}

TEST(Path2D, CloseOnlyAfterASegment)
{
    pzPath2D path;
    // close() reports whether it appended a verb. It refuses on an empty path, straight after a
    // move, and straight after another close.
    EXPECT_FALSE(path.close());
    path.moveTo(pzPoint2D(1, 1));
    EXPECT_FALSE(path.close());
    path.lineTo(pzPoint2D(2, 2));
    EXPECT_TRUE(path.close());
    EXPECT_FALSE(path.close());
    // Move, line and close make three verbs, but a close stores no point, so verb and point
    // indices drift apart from here on.
    EXPECT_EQ(path.getNumOfVerbs(), 3u);
    EXPECT_EQ(path.getNumOfPoints(), 2u);
    path.lineTo(pzPoint2D(3, 3));   // continues after the close, without a move
    EXPECT_EQ(path.getVerb(3), P::kVerbLineTo);
}

TEST(Path2D, ChainAppendsWithFirstAndLastPointModes)
{
    struct Case {
        const char* what;
        int points;
        bool cubic;
        std::int32_t first, last;
        std::vector<std::int32_t> verbs;
    };
    const std::int32_t M = P::kVerbMoveTo, C = P::kVerbCubicTo, Q = P::kVerbQuadraticTo, Z = P::kVerbClose;
    // With a move, the first point is the start and the rest feed segments: 13 points give 1 + 4 *
    // 3, so four cubics. With a regular first point, the path supplies its own start and all 4
    // points feed two quadratics. An ignored last point is taken off before segments are counted:
    // 4 cubic points leave 3, too few for a move and a curve, while 5 leave 4, enough for one.
    const std::vector<Case> cases = {
        {"13 cubic, move and close", 13, true, P::kFirstPointMoveTo, P::kLastPointClose, {M, C, C, C, C, Z}},
        {"4 quadratic, regular", 4, false, P::kFirstPointRegular, P::kLastPointRegular, {M, Q, Q}},
        {"4 quadratic, move", 4, false, P::kFirstPointMoveTo, P::kLastPointRegular, {M, Q}},
        {"3 cubic, no segment", 3, true, P::kFirstPointMoveTo, P::kLastPointIgnore, {}},
        {"empty, regular", 0, true, P::kFirstPointRegular, P::kLastPointRegular, {}},
        {"4 cubic ignore and close", 4, true, P::kFirstPointMoveTo, P::kLastPointIgnoreAndClose, {}},
        {"5 cubic ignore and close", 5, true, P::kFirstPointMoveTo, P::kLastPointIgnoreAndClose, {M, C, Z}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The path is rebuilt for each case, since a regular first point would otherwise continue
        // from the previous case.
        pzPath2D path;
        const std::vector<pzPoint2D> chain = numbered(c.points);
        if (c.cubic)
            path.addCubicBezier(chain, c.first, c.last);
        else
            path.addQuadraticBezier(chain, c.first, c.last);
        EXPECT_EQ(verbsOf(path), c.verbs);
    }

    pzPath2D oval;
    oval.addCubicBezier(numbered(13), P::kFirstPointMoveTo, P::kLastPointClose);
    EXPECT_EQ(oval.getType(0), P::kTypeCubicBezier);
    pzPath2D fromQuad;
    fromQuad.addQuadraticBezier(numbered(4), P::kFirstPointMoveTo, P::kLastPointRegular);
    pztest::expectPointsNear(pointsOf(fromQuad), {{0, 0}, {1, 10}, {2, 20}});   // point 3 unused

    // An empty chain that should begin with a move throws, whereas the table's empty chain with a
    // regular first point just appends nothing.
    pzPath2D failing;
    pztest::expectRuntimeFailure(
        [&] { failing.addCubicBezier(std::vector<pzPoint2D>{}, P::kFirstPointMoveTo, P::kLastPointRegular); },
        {pzErrorConstants::kIndexOutOfRange, "addCubicBezier", "0 3 4"});
}

TEST(Path2D, BuiltFromLinesAndRectangles)
{
    const pzPath2D line(pzLine2D(1, 2, 3, 4));
    EXPECT_EQ(typesOf(line), std::vector<std::int32_t>{P::kTypeLine});
    pztest::expectPointsNear(pointsOf(line), {{1, 2}, {3, 4}});

    pzRectArray2D rects;
    rects.add(pzRect2D(0, 0, 10, 5));
    rects.add(pzRect2D(10, 0, 1, 1));   // starts at the first one's last point: still its own move
    const pzPath2D fromRects(rects);
    EXPECT_EQ(typesOf(fromRects), (std::vector<std::int32_t>{P::kTypeRect, P::kTypeRect}));
    // Each rectangle contributes a move, three lines and a close, so two give 10 verbs but 8
    // points.
    EXPECT_EQ(fromRects.getNumOfVerbs(), 10u);
    const std::vector<pzPoint2D> corners = pointsOf(fromRects);
    pztest::expectPointsNear(corners, {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {10, 0}, {10, 1}, {11, 1}, {11, 0}});

    // Empty arrays keep an open figure entry, so later appends have one to update.
    pzPath2D fromNoLines{pzLineArray2D()};
    EXPECT_EQ(typesOf(fromNoLines), std::vector<std::int32_t>{P::kTypeUndefined});
    fromNoLines.lineTo(pzPoint2D(1, 1));
    EXPECT_EQ(typesOf(fromNoLines), std::vector<std::int32_t>{P::kTypeLine});
    // The braces matter: with parentheses the line would declare a function instead of a path. The
    // oval then takes over the undefined entry, so one type remains rather than two.
    pzPath2D fromNoRects{pzRectArray2D()};
    fromNoRects.addOval(0, 0, 2, 2);
    EXPECT_EQ(typesOf(fromNoRects), std::vector<std::int32_t>{P::kTypeOval});
}

TEST(Path2D, EqualityWindingAndBoundsCache)
{
    pzPath2D rect;
    rect.addRect(0, 0, 10, 5);
    // Follows the corner order of addRect exactly, so the figure type is the one thing left to
    // differ.
    pzPath2D polygon;
    polygon.moveTo(pzPoint2D(0, 0));
    polygon.lineTo(pzPoint2D(0, 5));
    polygon.lineTo(pzPoint2D(10, 5));
    polygon.lineTo(pzPoint2D(10, 0));
    polygon.close();
    EXPECT_NE(rect, polygon);   // same verbs and points, different figure types

    pzPath2D near;
    near.addRect(0.0005, 0, 10, 5);
    EXPECT_EQ(rect, near);
    near.setWindingRule(P::kWindingNonZero);
    EXPECT_NE(rect, near);

    pzPath2D rule;
    // Values 0, 7 and 1 all read back as even-odd, so an unknown number is accepted without an
    // exception.
    for (std::int32_t value : {0, 7, 1}) {
        rule.setWindingRule(value);
        EXPECT_EQ(rule.getWindingRule(), P::kWindingEvenOdd);
    }
    // 2 reads back as non-zero winding, and reset() keeps the rule.
    rule.setWindingRule(2);
    rule.reset();
    EXPECT_EQ(rule.getWindingRule(), P::kWindingNonZero);

    // Nothing asks for the bounds before the copy is made. A getBounds() call on the source first
    // would leave the copy's own computation untested.
    pzPath2D stale;
    stale.lineTo(pzPoint2D(4, 4));
    const pzPath2D copy = stale;   // copied while stale: computes on first request
    EXPECT_EQ(copy.getBounds(), pzRect2D(0, 0, 4, 4));
}
