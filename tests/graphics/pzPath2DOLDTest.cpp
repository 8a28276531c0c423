/*
 * Checks a path kept as a list of verbs beside lists of x and y values, from which bounds,
 * flattened polygons and device calls are derived. The tests build paths in two ways, by calling
 * the shape's own methods or by constructing them from a script call whose function code decides
 * how the arguments are read and which look is the default. They then compare verbs, points and
 * bounds, or the text lines that a trace device records while the path is drawn. Reader errors are
 * kept in the path itself and have to be asked for with isError.
 */
#include "graphics/pzPath2DOLD.h"

#include "errors/pzError.h"
#include "geometry/pzRect2D.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzGradientPaint.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzShadowOLD.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"
#include "text/pzBasicSymbol.h"
#include "values/pzRect.h"
#include "text/pzSymbolArray.h"

#include "pzShapeTestSupport.h"
#include "pzTraceDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using pztest::Arg;
using pztest::makeCall;
using Verbs = std::vector<std::int16_t>;

// The short names keep the expected verb lists readable. In the order given here the values are 2,
// 3, 4, 5 and 1, which the first test spells out as numbers.
constexpr std::int16_t M = pzPath2DOLD::kVerbMoveTo;
constexpr std::int16_t L = pzPath2DOLD::kVerbLineTo;
constexpr std::int16_t Q = pzPath2DOLD::kVerbQuadraticTo;
constexpr std::int16_t C = pzPath2DOLD::kVerbCubicTo;
constexpr std::int16_t Z = pzPath2DOLD::kVerbClose;
constexpr float kPi = 3.14159265358979f;
constexpr float kMax = 3.40282347e+38F;

class Path2D : public testing::Test {
protected:
    pzUserSettings settings;

    // Compares left, top, right and bottom in this order. The tolerance absorbs rounding in curves
    // and turns; a caller passes 0 where the values must match exactly.
    static void expectBounds(pzPath2DOLD& path, float left, float top, float right, float bottom, float tol = 1e-3f) {
        const float* b = path.getBounds();
        EXPECT_NEAR(b[0], left, tol);
        EXPECT_NEAR(b[1], top, tol);
        EXPECT_NEAR(b[2], right, tol);
        EXPECT_NEAR(b[3], bottom, tol);
    }
};

}  // namespace

TEST_F(Path2D, VerbsAndBoundsOfMixedSegments) {
    pzPath2DOLD path(&settings);
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.quadraticTo(15, 5, 10, 10);
    path.cubicTo(8, 12, 2, 12, 0, 10);
    EXPECT_TRUE(path.close());
    EXPECT_EQ(path.getVerbs(), (Verbs{2, 3, 4, 5, 1}));
    // Moves and lines use one point each, a quadratic two, a cubic three and a close none, so 1 +
    // 1 + 2 + 3 gives the seven points. Verb and point indexes therefore drift apart.
    EXPECT_EQ(path.getX(), (std::vector<float>{0, 10, 15, 10, 8, 2, 0}));
    expectBounds(path, 0, 0, 15, 12);
    EXPECT_EQ(path.getNumOfPoints(), 7);
    EXPECT_EQ(path.getNthVerb(-1), pzPath2DOLD::kVerbUnknown);
    EXPECT_EQ(path.getNthVerb(path.getNumOfVerbs()), pzPath2DOLD::kVerbUnknown);
    EXPECT_EQ(path.getNthX(-1), 0.0f);
    EXPECT_EQ(path.getNthY(7), 0.0f);

    // The bounds of a curve hold its control points, not the curve alone.
    pzPath2DOLD curve(&settings);
    curve.moveTo(0, 0);
    curve.cubicTo(0, 100, 100, 100, 100, 0);
    expectBounds(curve, 0, 0, 100, 100);
}

TEST_F(Path2D, EmptyPathHasEmptyBoundsAndContainsNothing) {
    pzPath2DOLD path(&settings);
    // With no points the box is inside out, left greater than right, so that a first point
    // replaces both sides and no point can lie inside.
    expectBounds(path, kMax, kMax, -kMax, -kMax, 0);
    EXPECT_FALSE(path.contains(0.0f, 0.0f));
    EXPECT_TRUE(path.isEmpty());
    // An empty path still makes its device calls.
    path.setFillPaint();
    pztest::TraceDevice device;
    path.draw(&device);
    ASSERT_EQ(device.lines().size(), 1u);
    EXPECT_EQ(device.lines()[0].rfind("fillPath2D paint verbs ", 0), 0u);
}

TEST_F(Path2D, ExplicitBoundsMoveWithThePathUntilThePointsChange) {
    pzPath2DOLD path(&settings);
    path.addRect(10, 10, 10, 10);
    // The explicit box replaces the one of the points, (10, 10, 20, 20), and then moves with them:
    // 0 + 5 and 100 + 5.
    path.setBounds(Trelvin::pzRect2D(0, 0, 100, 50));
    path.translate(5.0f, 0.0f);
    expectBounds(path, 5, 0, 105, 50);

    // A copy keeps the explicit box; set on an existing path recomputes it from the points.
    pzPath2DOLD copy(path);
    expectBounds(copy, 5, 0, 105, 50);
    pzPath2DOLD other(&settings);
    other.set(path);
    expectBounds(other, 15, 10, 25, 20);

    // A new point throws the explicit box away; the result spans the moved rectangle and (30, 30).
    path.lineTo(30, 30);
    expectBounds(path, 15, 10, 30, 30);
}

TEST_F(Path2D, ChangesThatDoNothing) {
    pzPath2DOLD path(&settings);
    // The path is only 0.00005 wide. Scaling it to 50 would need a factor of a million, so such a
    // width is left alone.
    path.addLine(5, 0, 5.00005f, 40);
    const std::vector<float> xs = path.getX();
    path.setWidth(50);   // narrower than the tolerance: unchanged
    EXPECT_EQ(path.getX(), xs);
    // A flip kind of 7 is not known, and the angle below is too small to count; both leave the
    // points as they are.
    path.flip(7, 0, 0);
    EXPECT_EQ(path.getX(), xs);
    path.rotate(0.0001f);
    EXPECT_EQ(path.getX(), xs);

    path.setLeft(20);
    EXPECT_FLOAT_EQ(path.getLeft(), 20);
    path.setHeight(80);
    EXPECT_FLOAT_EQ(path.getHeight(), 80);
    EXPECT_FLOAT_EQ(path.getTop(), 0);
}

TEST_F(Path2D, TransformsTurnAndMirrorThePoints) {
    pzPath2DOLD path(&settings);
    path.addRect(0, 0, 10, 20);
    path.flip(pzTransform2DOLD::kFlipHorizontal);   // about its own centre: same box
    expectBounds(path, 0, 0, 10, 20);
    // The box looks the same after the flip, so a point has to prove it: x 0 mirrored about 5 is
    // 10.
    EXPECT_FLOAT_EQ(path.getNthX(0), 10);

    // The turn takes (x, y) to (-y, x), so corner (10, 20) lands on (-20, 10) and the box becomes
    // 20 wide and 10 high.
    path.rotate(kPi / 2, 0, 0);   // a quarter turn clockwise on the y-down drawing
    expectBounds(path, -20, 0, 0, 10);

    // The flag picks the axis: true moves along x, -20 + 3 = -17, and false along y, 0 + 4 = 4.
    path.translate(3.0f, true);
    path.translate(4.0f, false);
    expectBounds(path, -17, 4, 3, 14);
}

TEST_F(Path2D, FlattenedRectangle) {
    pzPath2DOLD path(&settings);
    path.addRect(0, 0, 10, 5);
    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<std::int32_t> starts;
    pzPath2DOLD::toPolygon(xs, ys, starts, path.getVerbs(), path.getX(), path.getY());
    // The start list has one entry more than there are figures, the last being the total: 0 and 5
    // frame one figure. Its fifth point repeats the first, because the close verb is written out
    // as a point.
    EXPECT_EQ(starts, (std::vector<std::int32_t>{0, 5}));
    ASSERT_EQ(xs.size(), 5u);
    EXPECT_EQ(xs[0], 0);
    EXPECT_EQ(ys[0], 5);
    EXPECT_EQ(xs[4], xs[0]);
    EXPECT_EQ(ys[4], ys[0]);
}

TEST_F(Path2D, DrawsShadowFirstThenFillBorderAndSymbols) {
    pzPath2DOLD path(&settings);
    path.addRect(0, 0, 10, 10);
    path.setFillPaint();
    path.setBorderStroke();
    path.setBorderPaint();
    pzShadowOLD shadow;
    shadow.setOffsets(3, 4);
    path.setShadow(&shadow);
    ASSERT_TRUE(path.hasShadow());
    pzBasicSymbol symbol(&settings);
    path.addSymbol(&symbol);

    pztest::TraceDevice device;
    path.draw(&device);
    const auto& lines = device.lines();
    ASSERT_GE(lines.size(), 4u);
    // The shadow's bounds are those of the path moved by (3, 4). Fill and border each cast their
    // own shadow, and both come before the paint lines.
    EXPECT_EQ(lines[0], "fillPath2D shadow verbs 2 3 3 3 1 [3.00 4.00 13.00 14.00] winding 1");
    EXPECT_EQ(lines[1], "drawPath2D shadow verbs 2 3 3 3 1 [3.00 4.00 13.00 14.00]");
    const auto fill = std::find(lines.begin(), lines.end(), "fillPath2D paint verbs 2 3 3 3 1 [0.00 0.00 10.00 10.00] winding 1");
    const auto border = std::find(lines.begin(), lines.end(), "drawPath2D paint verbs 2 3 3 3 1 [0.00 0.00 10.00 10.00]");
    ASSERT_NE(fill, lines.end());
    ASSERT_NE(border, lines.end());
    EXPECT_LT(fill, border);
    EXPECT_LT(border - lines.begin() + 1, static_cast<std::ptrdiff_t>(lines.size()));   // the symbol last

    // Invisibility stops the whole draw, the shadow and the symbol included.
    path.setIsVisible(false);
    device.clear();
    path.draw(&device);
    EXPECT_TRUE(device.lines().empty());
}

TEST_F(Path2D, AttachedSymbols) {
    pzPath2DOLD path(&settings);
    EXPECT_FALSE(path.hasSymbols());
    EXPECT_EQ(path.getNumOfSymbols(), 0);
    EXPECT_EQ(path.getNthSymbol(0), nullptr);
    EXPECT_EQ(path.getSymbols(), nullptr);

    pzBasicSymbol symbol(&settings);
    path.addSymbol(&symbol);
    EXPECT_TRUE(path.hasSymbols());
    EXPECT_EQ(path.getNumOfSymbols(), 1);
    EXPECT_NE(path.getNthSymbol(0), &symbol);   // the list keeps its own copy

    // An empty list passed in counts as no symbols, just as null does further down.
    pzSymbolArray empty(&settings);
    path.setSymbols(&empty);
    EXPECT_FALSE(path.hasSymbols());

    path.addSymbol(&symbol);
    path.setFillPaint();
    path.setDefaults();   // symbols go, the look stays
    EXPECT_FALSE(path.hasSymbols());
    EXPECT_TRUE(path.hasFill());
    path.addSymbol(&symbol);
    path.setSymbols(nullptr);
    EXPECT_FALSE(path.hasSymbols());
}

// ----- script readers -----

TEST_F(Path2D, OvalAndEllipseReadersShrinkTheBoxByOne) {
    auto oval = makeCall(&settings, pzFunction::kAddOval, {10, 20, 100, 50});
    pzPath2DOLD path(oval.get());
    ASSERT_FALSE(path.isError());
    EXPECT_EQ(path.getVerbs(), (Verbs{M, C, C, C, C, Z}));
    expectBounds(path, 10, 20, 109, 69);   // the box (10, 20, 99, 49)
    EXPECT_TRUE(path.hasFill());
    EXPECT_FALSE(path.hasBorder());

    // The ellipse has the oval's outline but the opposite look: a border and no fill.
    auto ellipse = makeCall(&settings, pzFunction::kAddEllipse, {10, 20, 100, 50});
    pzPath2DOLD outline(ellipse.get());
    EXPECT_EQ(outline.getVerbs(), path.getVerbs());
    EXPECT_EQ(outline.getX(), path.getX());
    EXPECT_FALSE(outline.hasFill());
    EXPECT_TRUE(outline.hasBorder());
}

TEST_F(Path2D, RectangleReaderCorners) {
    auto rect = makeCall(&settings, pzFunction::kAddRect, {10, 20, 100, 50});
    pzPath2DOLD path(rect.get());
    ASSERT_FALSE(path.isError());
    EXPECT_EQ(path.getVerbs(), (Verbs{M, L, L, L, Z}));
    EXPECT_EQ(path.getX(), (std::vector<float>{10, 109, 109, 10}));
    // The corners start at the bottom left and go along the bottom edge, up the right side and
    // back: (10, 69), (109, 69), (109, 20), (10, 20).
    EXPECT_EQ(path.getY(), (std::vector<float>{69, 69, 20, 20}));

    // The clip form reads its box after the clipping mode.
    auto clip = makeCall(&settings, pzFunction::kAddClipRect, {1, 10, 20, 100, 50}, 1);
    pzPath2DOLD clipPath(clip.get());
    EXPECT_EQ(clipPath.getX(), path.getX());
    EXPECT_FALSE(clipPath.hasFill());
    EXPECT_FALSE(clipPath.hasBorder());
}

TEST_F(Path2D, RoundRectanglesAreShrunkOnlyWhenClipping) {
    auto drawn = makeCall(&settings, pzFunction::kAddRoundRect, {0, 0, 100, 50});
    pzPath2DOLD path(drawn.get());
    EXPECT_EQ(path.getVerbs(), (Verbs{M, C, L, C, L, C, L, C, Z}));
    expectBounds(path, 0, 0, 100, 50);
    // 12 x 12 corners: the top edge runs from x 6 to x 94.
    EXPECT_NEAR(path.getNthX(3), 94, 1e-4);
    EXPECT_NEAR(path.getNthX(4), 6, 1e-4);

    auto clip = makeCall(&settings, pzFunction::kAddClipRoundRect, {1, 0, 0, 100, 50}, 1);
    pzPath2DOLD clipPath(clip.get());
    expectBounds(clipPath, 0, 0, 99, 49);
}

TEST_F(Path2D, ArcAndSliceReaders) {
    // Without angles the arc runs a quarter turn, from the top to the right side. The box is one
    // smaller than given, so the centre is 49.5. Point 3 is the end of the curve, as points 1 and
    // 2 are its controls.
    auto arc = makeCall(&settings, pzFunction::kAddArc, {0, 0, 100, 100});
    pzPath2DOLD open(arc.get());
    EXPECT_EQ(open.getVerbs(), (Verbs{M, C}));
    EXPECT_NEAR(open.getNthX(0), 49.5f, 1e-4);   // top of the ellipse in (0, 0, 99, 99)
    EXPECT_NEAR(open.getNthY(0), 0, 1e-4);
    EXPECT_NEAR(open.getNthX(3), 99, 1e-3);
    EXPECT_NEAR(open.getNthY(3), 49.5f, 1e-3);
    EXPECT_TRUE(open.hasBorder());

    // A slice keeps the full box, so its centre is (50, 50). Point 4 is that centre, reached by
    // the line after the arc.
    auto slice = makeCall(&settings, pzFunction::kAddSlice, {0, 0, 100, 100, 0.0f, kPi / 2});
    pzPath2DOLD pie(slice.get());
    EXPECT_EQ(pie.getVerbs(), (Verbs{M, C, L, Z}));
    EXPECT_FLOAT_EQ(pie.getNthX(4), 50);
    EXPECT_FLOAT_EQ(pie.getNthY(4), 50);
    EXPECT_TRUE(pie.hasFill());

    auto ringSegment = makeCall(&settings, pzFunction::kAddSlice, {0, 0, 100, 100, 0.0f, kPi / 2, 50});
    pzPath2DOLD segment(ringSegment.get());
    // Points 0 to 3 belong to the outer arc, point 4 is where the line meets the inner arc, and
    // points 5 to 7 are the curve back.
    EXPECT_EQ(segment.getVerbs(), (Verbs{M, C, L, C, Z}));
    // The inner arc lies in (25, 25, 50, 50) and runs back to the top.
    EXPECT_NEAR(segment.getNthX(4), 75, 1e-3);
    EXPECT_NEAR(segment.getNthY(4), 50, 1e-3);
    EXPECT_NEAR(segment.getNthX(7), 50, 1e-3);
    EXPECT_NEAR(segment.getNthY(7), 25, 1e-3);

    auto ring = makeCall(&settings, pzFunction::kAddSlice, {0, 0, 100, 100, 0.0f, 2 * kPi, 50});
    pzPath2DOLD whole(ring.get());
    const Verbs verbs = whole.getVerbs();
    // A full ring has an outer and an inner outline, each begun by a move of its own and neither
    // ended by a close verb.
    EXPECT_EQ(std::count(verbs.begin(), verbs.end(), M), 2);
    EXPECT_EQ(std::count(verbs.begin(), verbs.end(), Z), 0);
}

TEST_F(Path2D, SmoothCurveReaders) {
    // Order 1 lists all x values and then all y values: (0, 0), (50, 100), (100, 0). Order 2 below
    // takes the same six numbers as pairs, so the first point becomes (0, 50).
    auto order1 = makeCall(&settings, pzFunction::kAddSmoothPolyline, {1, std::vector<float>{0, 50, 100, 0, 100, 0}});
    pzPath2DOLD curve(order1.get());
    EXPECT_EQ(curve.getVerbs(), (Verbs{M, C, C}));
    EXPECT_FLOAT_EQ(curve.getNthX(0), 0);
    EXPECT_FLOAT_EQ(curve.getNthY(0), 0);
    EXPECT_FLOAT_EQ(curve.getNthX(3), 50);
    EXPECT_FLOAT_EQ(curve.getNthY(3), 100);

    auto order2 = makeCall(&settings, pzFunction::kAddSmoothPolyline, {2, std::vector<float>{0, 50, 100, 0, 100, 0}});
    pzPath2DOLD pairs(order2.get());
    EXPECT_FLOAT_EQ(pairs.getNthX(0), 0);
    EXPECT_FLOAT_EQ(pairs.getNthY(0), 50);

    auto twoPoints = makeCall(&settings, pzFunction::kAddSmoothPolyline, {1, std::vector<float>{0, 10, 0, 10}});
    pzPath2DOLD straight(twoPoints.get());
    EXPECT_EQ(straight.getVerbs(), (Verbs{M, L}));

    // For a polygon two points are too few, which leaves the path empty without stopping the
    // reader from setting the fill.
    auto twoPointPolygon = makeCall(&settings, pzFunction::kAddSmoothPolygon, {1, std::vector<float>{0, 10, 0, 10}});
    pzPath2DOLD none(twoPointPolygon.get());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.hasFill());

    // The last point repeats the first: a closed curve through the distinct points.
    auto closed = makeCall(&settings, pzFunction::kAddSmoothPolygon,
                           {2, std::vector<float>{0, 0, 100, 0, 100, 100, 0, 0}});
    // Four points with a repeated end give three curves. Point 9 is the end of the third, 3 * 3 =
    // 9, and lies on the start again.
    pzPath2DOLD loop(closed.get());
    EXPECT_EQ(loop.getVerbs(), (Verbs{M, C, C, C}));
    EXPECT_FLOAT_EQ(loop.getNthX(9), 0);
    EXPECT_FLOAT_EQ(loop.getNthY(9), 0);

    auto clip = makeCall(&settings, pzFunction::kAddClipSmoothPolygon, {1, 2, std::vector<float>{0, 0, 100, 0, 50, 80}}, 1);
    pzPath2DOLD clipped(clip.get());
    // Here the last point differs from the first, so three points give two curves, and a close
    // verb supplies the last side.
    EXPECT_EQ(clipped.getVerbs(), (Verbs{M, C, C, Z}));
}

TEST_F(Path2D, PolygonReaderNeedsThreePoints) {
    auto polygon = makeCall(&settings, pzFunction::kAddPolygon, {2, std::vector<float>{0, 0, 10, 0, 10, 10, 0}});
    pzPath2DOLD path(polygon.get());   // the odd last item is ignored
    EXPECT_EQ(path.getVerbs(), (Verbs{M, L, L, Z}));
    EXPECT_TRUE(path.hasFill());

    // Two points are too few, but unlike a bad path code this is no error.
    auto tooFew = makeCall(&settings, pzFunction::kAddClipPolygon, {1, 1, std::vector<float>{0, 10, 0, 10}}, 1);
    pzPath2DOLD empty(tooFew.get());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isError());
}

TEST_F(Path2D, PathReaderCodesAndErrors) {
    struct Case {
        const char* name;
        std::vector<float> items;
        Verbs verbs;
        std::wstring errorAt;   // empty: no error
    };
    // Codes 1 to 6 are close, move, line, quadratic, cubic and arc. The number at the end of the
    // error location tells which case failed, from 1 for a move to 5 for an arc, and 6 for an
    // unknown code. Segments read before the error stay, so a cut line still leaves its move.
    const Case cases[] = {
        {"square", {2, 0, 0, 3, 100, 0, 3, 100, 100, 1}, {M, L, L, Z}, L""},
        {"line cut short", {2, 0, 0, 3, 100}, {M}, L"pzPath2DOLD/assignPath/2"},
        {"move cut short", {2, 0}, {}, L"pzPath2DOLD/assignPath/1"},
        {"quadratic cut short", {4, 1, 2, 3}, {}, L"pzPath2DOLD/assignPath/3"},
        {"cubic cut short", {5, 1, 2, 3, 4, 5}, {}, L"pzPath2DOLD/assignPath/4"},
        {"arc cut short", {6, 1, 2, 3, 4, 5, 6}, {}, L"pzPath2DOLD/assignPath/5"},
        {"unknown code", {2, 0, 0, 7}, {M}, L"pzPath2DOLD/assignPath/6"},
        {"fractional code", {2.9f, 5, 5, 3, 6, 6}, {M, L}, L""},
        {"quadratic", {4, 5, 5, 10, 0}, {M, Q}, L""},
    };
    // The fraction of a code is cut off, so 2.9 is a move. A path that begins with a quadratic
    // gets a move put before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto call = makeCall(&settings, pzFunction::kAddPath, {c.items});
        pzPath2DOLD path(call.get());
        EXPECT_EQ(path.getVerbs(), c.verbs);
        if (c.errorAt.empty()) {
            EXPECT_FALSE(path.isError());
            EXPECT_TRUE(path.hasBorder());   // a free path always has a border
            EXPECT_FALSE(path.hasFill());    // and a fill only when one is given
        } else {
            ASSERT_TRUE(path.isError());
            EXPECT_EQ(path.getError()->getErrorCode(), pzError::kPathError);
            EXPECT_EQ(path.getError()->getLocation(), c.errorAt);
            EXPECT_FALSE(path.hasBorder());   // no look after an error
        }
    }
}

TEST_F(Path2D, PathReaderArcSegment) {
    // An arc needs seven values after its code 6, one more than the cut-short case above has. The
    // first two are its end point, (100, 0).
    auto call = makeCall(&settings, pzFunction::kAddPath, {std::vector<float>{6, 100, 0, 50, 50, 30, 0, 1}});
    pzPath2DOLD path(call.get());
    ASSERT_FALSE(path.isError());
    const Verbs verbs = path.getVerbs();
    ASSERT_GE(verbs.size(), 2u);
    EXPECT_EQ(verbs[0], M);
    for (std::size_t i = 1; i < verbs.size(); ++i) EXPECT_EQ(verbs[i], C);
    EXPECT_NEAR(path.getX().back(), 100, 1e-3);
    EXPECT_NEAR(path.getY().back(), 0, 1e-3);
}

TEST_F(Path2D, SeriesBuildersOnTheShape) {
    pzPath2DOLD step(&settings);
    step.addStepPolygon({0, 10, 20}, {10, 20, 15}, 1);
    // The steps lie halfway between the samples, at 5 and 15, where y jumps from 10 to 20 and from
    // 20 to 15.
    EXPECT_EQ(step.getX(), (std::vector<float>{0, 5, 5, 15, 15, 20}));
    EXPECT_EQ(step.getY(), (std::vector<float>{10, 10, 20, 20, 15, 15}));

    pzPath2DOLD run(&settings);
    // A run of one sample draws nothing, while the run of two below gives the four points of a
    // single step, from x 0 to 10.
    run.addStepPolygon({0, 10, 20}, {10, 20, 15}, 0, 1, 1);
    EXPECT_TRUE(run.isEmpty());
    run.addJumpPolygon({0, 10, 20}, {10, 20, 15}, 0, 2, 1);
    EXPECT_EQ(run.getX(), (std::vector<float>{0, 5, 5, 10}));

    pzPath2DOLD chain(&settings);
    chain.moveTo(0, 0);
    // A cubic uses three points, so seven hold two curves and the one left over adds no verb.
    chain.cubicTo(std::vector<float>{0, 1, 2, 3, 4, 5, 6}, std::vector<float>(7, 0.0f));
    EXPECT_EQ(chain.getVerbs(), (Verbs{M, C, C}));

    pzPath2DOLD star(&settings);
    star.addMultigon(5, 0, 50, 50, 50, 50, 0.5f);
    EXPECT_EQ(star.getNumOfPoints(), 10);
}

TEST_F(Path2D, RadialGradientsOnEllipsesReachTheEllipse) {
    const std::vector<float> gradient{2, 0, 0, 0, 255, 0, 0, 255, 1, 0, 0, 255, 255};
    auto slice = makeCall(&settings, pzFunction::kAddSlice,
                          {0, 0, 100, 100, 0.0f, kPi / 2, Arg::empty(), gradient});
    pzPath2DOLD wedge(slice.get());
    ASSERT_FALSE(wedge.isError());
    ASSERT_NE(wedge.getFillPaint(), nullptr);
    ASSERT_EQ(wedge.getFillPaint()->getID(), pzPaintOLD::kRadialGradient);
    // The quarter wedge spans (50, 0, 100, 50); its gradient is laid over the whole ellipse.
    expectBounds(wedge, 0, 0, 100, 100);
    const auto* radial = dynamic_cast<const pzGradientPaint*>(wedge.getFillPaint());
    ASSERT_NE(radial, nullptr);
    // The last offset shrinks from 1 to the ratio of half a side to half a diagonal, 50 / 70.71 =
    // 0.7071, so the last colour falls on the ellipse and not in the corner of the box.
    EXPECT_NEAR(radial->getNthOffset(1), 0.7071, 1e-4);

    auto oval = makeCall(&settings, pzFunction::kAddOval, {0, 0, 100, 100, gradient});
    pzPath2DOLD filled(oval.get());
    ASSERT_FALSE(filled.isError());
    const auto* ovalRadial = dynamic_cast<const pzGradientPaint*>(filled.getFillPaint());
    ASSERT_NE(ovalRadial, nullptr);
    EXPECT_NEAR(ovalRadial->getNthOffset(1), 0.7071, 1e-4);
    expectBounds(filled, 0, 0, 99, 99);   // the oval keeps its own bounds
}

TEST_F(Path2D, SettersAndCopies) {
    pzPath2DOLD path(&settings, 64);
    const pzRect box(10, 20, 30, 40);
    path.set(&box);
    EXPECT_EQ(path.getX(), (std::vector<float>{10, 40, 40, 10}));
    const float xs[] = {0, 10, 10};
    const float ys[] = {0, 0, 10};
    path.set(3, xs, ys, true);
    EXPECT_EQ(path.getVerbs(), (Verbs{M, L, L, Z}));
    path.set(3, xs, ys);
    EXPECT_EQ(path.getVerbs(), (Verbs{M, L, L}));

    const float inside[4] = {2, 2, 20, 20};   // one corner inside the bounds
    path.getBounds();
    EXPECT_TRUE(path.intersects(inside));
    const float around[4] = {-5, -5, 15, 15};
    EXPECT_FALSE(path.intersects(around));
    EXPECT_FALSE(path.contains(-5.0f, -5.0f, 5.0f, 5.0f));
    const float within[4] = {1, 1, 9, 9};
    EXPECT_TRUE(path.contains(within));

    path.setWindingRule(pzGObject2D::kWindingNonZero);
    // The source grows while it is being added, so the count of 6 shows that just the original
    // three verbs are repeated.
    path.addPath(path);   // onto itself: the figure twice
    EXPECT_EQ(path.getNumOfVerbs(), 6);
    pzPath2DOLD copy(&path);
    EXPECT_EQ(copy.getWindingRule(), pzGObject2D::kWindingNonZero);
    EXPECT_EQ(copy.getVerbs(), path.getVerbs());
    // An unknown rule does not leave the old one in place; it falls back to even-odd.
    copy.setWindingRule(7);
    EXPECT_EQ(copy.getWindingRule(), pzGObject2D::kWindingEvenOdd);
    copy.reset();
    EXPECT_TRUE(copy.isEmpty());

    // A path in error cannot be copied: construction fails and the creator records it.
    auto broken = makeCall(&settings, pzFunction::kAddPath, {std::vector<float>{9}});
    pzPath2DOLD failed(broken.get());
    ASSERT_TRUE(failed.isError());
    EXPECT_ANY_THROW(pzPath2DOLD{failed});
}

TEST_F(Path2D, PathReaderReadsItsShadowWhenTheCallReachesIt) {
    const std::vector<float> square{2, 0, 0, 3, 100, 0, 3, 100, 100, 1};
    // The second argument is the fill, the fourth the line width, and the shadow would be the
    // seventh. This call ends after the sixth, so no shadow is made.
    auto six = makeCall(&settings, pzFunction::kAddPath,
                        {square, 255, Arg::empty(), 2, Arg::empty(), Arg::empty()});
    pzPath2DOLD plain(six.get());
    ASSERT_FALSE(plain.isError());
    EXPECT_TRUE(plain.hasFill());
    EXPECT_EQ(plain.getBorderStroke()->getLineWidth(), 2);
    EXPECT_FALSE(plain.hasShadow());

    auto seven = makeCall(&settings, pzFunction::kAddPath,
                          {square, Arg::empty(), Arg::empty(), Arg::empty(), Arg::empty(), Arg::empty(), 4});
    pzPath2DOLD shadowed(seven.get());
    ASSERT_FALSE(shadowed.isError());
    EXPECT_TRUE(shadowed.hasShadow());
    EXPECT_FLOAT_EQ(shadowed.getShadow()->getXOffset(), 4);
}
