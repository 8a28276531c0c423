/*
 * Pins down the verbs and points that pzPathOutline stores for its building calls, from single
 * segments to polygons, step lines, smooth curves and chains. An outline is one verb list beside
 * two parallel coordinate lists, walked together: a move or line takes one point, a quadratic two,
 * a cubic three and a close none. The tests fill fresh outlines, read the lists back and compare
 * them, and the last one turns such lists into plain polygons.
 */
#include "graphics/pzPathOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Outline = pzPathOutline;
using Points = std::vector<std::pair<float, float>>;

constexpr float kPi = 3.14159265358979f;

Points pointsOf(const Outline& o) {
    Points out;
    for (std::size_t i = 0; i < o.getX().size(); ++i) out.emplace_back(o.getX()[i], o.getY()[i]);
    return out;
}

// The size check is an ASSERT and leaves just this helper, not the calling test, so the loop
// cannot run past a shorter list while later checks in the test still run.
void expectPoints(const Outline& o, const Points& expected, float tolerance = 1e-4f) {
    const Points got = pointsOf(o);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_NEAR(got[i].first, expected[i].first, tolerance);
        EXPECT_NEAR(got[i].second, expected[i].second, tolerance);
    }
}

std::vector<std::int16_t> verbs(std::initializer_list<std::int16_t> v) { return v; }

constexpr std::int16_t M = Outline::kVerbMoveTo;
constexpr std::int16_t L = Outline::kVerbLineTo;
constexpr std::int16_t Q = Outline::kVerbQuadraticTo;
constexpr std::int16_t C = Outline::kVerbCubicTo;
constexpr std::int16_t Z = Outline::kVerbClose;

// Point at angle a (clockwise from the top) of the ellipse inscribed in the box.
std::pair<float, float> onEllipse(float x, float y, float w, float h, float a) {
    // With y growing downwards, angle 0 gives the top middle (x + w/2, y) and a quarter turn gives
    // the right middle (x + w, y + h/2).
    return {x + w / 2 + w / 2 * std::sin(a), y + h / 2 - h / 2 * std::cos(a)};
}

}  // namespace

TEST(PathOutline, VerbsConsumePointsInOrder) {
    Outline o;
    o.moveTo(0, 0);
    o.lineTo(10, 0);
    o.quadraticTo(15, 5, 10, 10);
    o.cubicTo(8, 12, 2, 12, 0, 10);
    EXPECT_TRUE(o.close());
    EXPECT_EQ(o.getVerbs(), verbs({M, L, Q, C, Z}));
    EXPECT_EQ(o.getX(), (std::vector<float>{0, 10, 15, 10, 8, 2, 0}));
    EXPECT_EQ(o.getY(), (std::vector<float>{0, 0, 5, 10, 12, 12, 10}));
}

TEST(PathOutline, MovesCollapseAndRepeatsAreDropped) {
    Outline o;
    o.lineTo(10, 20);   // an empty outline starts at the origin
    EXPECT_EQ(o.getVerbs(), verbs({M, L}));
    expectPoints(o, {{0, 0}, {10, 20}});

    Outline moves;
    moves.moveTo(1, 1);
    moves.moveTo(5, 5);
    EXPECT_EQ(moves.getVerbs(), verbs({M}));
    expectPoints(moves, {{5, 5}});
    moves.lineTo(5, 5);   // a line to the current point is stored all the same
    // A move 0.00005 from the current point counts as no move and the figure goes on, while 0.001
    // away starts a new one.
    moves.moveTo(5, 5.00005f);
    EXPECT_EQ(moves.getVerbs(), verbs({M, L}));
    moves.moveTo(5, 5.001f);
    EXPECT_EQ(moves.getVerbs(), verbs({M, L, M}));
}

TEST(PathOutline, CloseOnlyAfterASegment) {
    Outline o;
    // Closing is refused, with false and no verb, when there is nothing to close: on an empty
    // outline, after a lone move, and straight after another close.
    EXPECT_FALSE(o.close());
    o.moveTo(3, 3);
    EXPECT_FALSE(o.close());
    o.lineTo(4, 4);
    EXPECT_TRUE(o.close());
    EXPECT_FALSE(o.close());
    EXPECT_EQ(o.getVerbs(), verbs({M, L, Z}));
}

TEST(PathOutline, DerivedControlPoints) {
    Outline afterLine;
    afterLine.lineTo(10, 0);
    afterLine.quadraticTo(20, 10);
    expectPoints(afterLine, {{0, 0}, {10, 0}, {10, 0}, {20, 10}});

    // After a curve the control mirrors the previous one about the current point.
    Outline afterCurve;
    afterCurve.moveTo(0, 0);
    afterCurve.quadraticTo(5, 10, 10, 0);
    // The left-out first control is twice the current point minus the last control: (2 * 10 - 5, 2
    // * 0 - 10) = (15, -10).
    afterCurve.cubicTo(18, 2, 20, 0);
    expectPoints(afterCurve, {{0, 0}, {5, 10}, {10, 0}, {15, -10}, {18, 2}, {20, 0}});
}

TEST(PathOutline, BoxArcSplitsBeyondAHalfTurn) {
    Outline three;
    three.moveTo(50, 0);
    // The arc starts at (50, 0), where the outline already stands, so no joining line appears. A
    // sweep of 1.5 pi takes two cubics and ends at (0, 50); exactly pi still fits one.
    three.arcTo(0, 0, 100, 100, 0, 1.5f * kPi);
    EXPECT_EQ(three.getVerbs(), verbs({M, C, C}));
    const auto end = onEllipse(0, 0, 100, 100, 1.5f * kPi);
    EXPECT_NEAR(three.getX().back(), end.first, 1e-3);
    EXPECT_NEAR(three.getY().back(), end.second, 1e-3);

    Outline half;
    half.moveTo(50, 0);
    half.arcTo(0, 0, 100, 100, 0, kPi);
    EXPECT_EQ(half.getVerbs(), verbs({M, C}));

    Outline dot;   // too small to see, whichever side is longer
    dot.moveTo(0, 0);
    // A sweep of 0.005 over a half side of at most 5 covers about 0.025 units. Not even the line
    // to the arc's start at (0.5, 0) is added.
    dot.arcTo(0, 0, 1, 10, 0, 0.005f);
    dot.arcTo(0, 0, 10, 1, 0, 0.005f);
    EXPECT_EQ(dot.getVerbs(), verbs({M}));
}

TEST(PathOutline, CircleToEnlargesATooSmallRadius) {
    Outline o;
    o.moveTo(0, 0);
    // The ends are 100 apart, which needs a radius of at least 50, so the given 10 is raised to
    // that.
    o.circleTo(100, 0, 10, true);
    ASSERT_GE(o.getVerbs().size(), 2u);
    EXPECT_NEAR(o.getX().back(), 100, 1e-3);
    EXPECT_NEAR(o.getY().back(), 0, 1e-3);
    // A half circle of radius 50 about (50, 0): every end point lies on it.
    for (std::size_t i = 3; i < o.getX().size(); i += 3) {
        EXPECT_NEAR(std::hypot(o.getX()[i] - 50, o.getY()[i]), 50, 1e-2);
    }
}

TEST(PathOutline, RectangleAndQuad) {
    Outline o;
    o.addRect(10, 20, 30, 40);
    EXPECT_EQ(o.getVerbs(), verbs({M, L, L, L, Z}));
    expectPoints(o, {{10, 60}, {40, 60}, {40, 20}, {10, 20}});

    Outline quad;
    quad.addQuad(0, 100, 100, 100, 100, 0, 0, 0);
    expectPoints(quad, {{0, 100}, {100, 100}, {100, 0}, {0, 0}});
    EXPECT_EQ(quad.getVerbs().back(), Z);
}

TEST(PathOutline, OvalControlPoints) {
    Outline o;
    // Four quarter curves start at the right middle. Their controls stand 0.5522847 of the half
    // axis from the curve's end points: 25 - 25 * 0.5522847 = 11.192882 and 50 + 50 * 0.5522847 =
    // 77.614235.
    o.addOval(0, 0, 100, 50);
    EXPECT_EQ(o.getVerbs(), verbs({M, C, C, C, C, Z}));
    EXPECT_FLOAT_EQ(o.getX()[0], 100);
    EXPECT_FLOAT_EQ(o.getY()[0], 25);
    EXPECT_FLOAT_EQ(o.getX()[1], 100);
    EXPECT_FLOAT_EQ(o.getY()[1], 11.192882f);
    EXPECT_FLOAT_EQ(o.getX()[2], 77.614235f);
    EXPECT_FLOAT_EQ(o.getY()[2], 0);
    EXPECT_FLOAT_EQ(o.getX()[3], 50);
    EXPECT_FLOAT_EQ(o.getY()[3], 0);
    EXPECT_FLOAT_EQ(o.getX().back(), 100);
    EXPECT_FLOAT_EQ(o.getY().back(), 25);
}

TEST(PathOutline, RoundRectangleCornersStayInsideTheBox) {
    Outline o;
    o.addRoundRect(0, 0, 100, 50, 200, 12);
    // Point 3 ends the first corner and point 4 ends the line after it. Both are (50, 0), and the
    // line verb stays although it has no length.
    EXPECT_EQ(o.getVerbs(), verbs({M, C, L, C, L, C, L, C, Z}));
    // The corner width is clamped to the box: the straight top edge has no length.
    EXPECT_FLOAT_EQ(o.getX()[3], 50);
    EXPECT_FLOAT_EQ(o.getX()[4], 50);
    EXPECT_FLOAT_EQ(o.getY()[3], 0);
    EXPECT_FLOAT_EQ(o.getY()[4], 0);
    for (std::size_t i = 0; i < o.getX().size(); ++i) {
        EXPECT_GE(o.getX()[i], 0);
        EXPECT_LE(o.getX()[i], 100);
        EXPECT_GE(o.getY()[i], 0);
        EXPECT_LE(o.getY()[i], 50);
    }
}

TEST(PathOutline, ArcKinds) {
    Outline pie;
    pie.addArc(0, 0, 100, 100, 0, kPi / 2, Outline::kArcPie);
    EXPECT_EQ(pie.getVerbs(), verbs({M, C, L, Z}));
    EXPECT_NEAR(pie.getX()[0], 50, 1e-4);
    EXPECT_NEAR(pie.getY()[0], 0, 1e-4);
    EXPECT_NEAR(pie.getX()[3], 100, 1e-4);
    EXPECT_NEAR(pie.getY()[3], 50, 1e-4);
    EXPECT_FLOAT_EQ(pie.getX()[4], 50);
    EXPECT_FLOAT_EQ(pie.getY()[4], 50);

    struct Case {
        float sweep;
        std::size_t pieces;
    };
    // Here a cubic covers at most a quarter turn, unlike arcTo's half: 1.2 pi is 2.4 quarters and
    // so needs 3 pieces.
    for (const Case c : {Case{kPi / 2, 1}, Case{kPi, 2}, Case{1.2f * kPi, 3}, Case{2 * kPi, 4}}) {
        SCOPED_TRACE(c.sweep);
        Outline chord;
        chord.addArc(0, 0, 100, 100, 0, c.sweep, Outline::kArcChord);
        EXPECT_EQ(chord.getVerbs().size(), 1 + c.pieces + 1);
        const auto end = onEllipse(0, 0, 100, 100, c.sweep);
        const std::size_t last = chord.getX().size() - 1;
        EXPECT_NEAR(chord.getX()[last], end.first, 1e-3);
        EXPECT_NEAR(chord.getY()[last], end.second, 1e-3);
        EXPECT_EQ(chord.getVerbs().back(), Z);
    }

    Outline tiny;
    tiny.addArc(0, 0, 10, 10, 0, 0.005f, Outline::kArcPie);
    EXPECT_EQ(tiny.getVerbs(), verbs({M, L, Z}));
    expectPoints(tiny, {{5, 0}, {5, 5}});

    Outline joined;   // the added arc joins the empty outline's origin with a line
    joined.addArc(0, 0, 100, 100, 0, kPi / 2, Outline::kArcAdd);
    EXPECT_EQ(joined.getVerbs(), verbs({M, L, C}));
    EXPECT_FLOAT_EQ(joined.getX()[0], 0);
}

TEST(PathOutline, Polygons) {
    // The fourth point repeats the first, so a count of 3 gives a plain triangle and a count of 4
    // one that already ends on its start.
    const float xs[] = {0, 10, 10, 0};
    const float ys[] = {0, 0, 10, 0};
    Outline open;
    open.addPolygon(3, xs, ys, false);
    EXPECT_EQ(open.getVerbs(), verbs({M, L, L}));

    Outline endsOnStart;   // the last point repeats the first: no close verb
    endsOnStart.addPolygon(4, xs, ys, true);
    EXPECT_EQ(endsOnStart.getVerbs(), verbs({M, L, L, L}));

    Outline closed;
    closed.addPolygon(3, xs, ys, true);
    EXPECT_EQ(closed.getVerbs(), verbs({M, L, L, Z}));

    const std::vector<float> lx{0, 1, 2, 3, 4};
    const std::vector<float> ly{5, 6, 7, 8, 9};
    Outline range;
    range.addPolygon(lx, ly, 2, 3, false);
    EXPECT_EQ(range.getVerbs(), verbs({M, L, L}));
    expectPoints(range, {{2, 7}, {3, 8}, {4, 9}});

    Outline outside;   // a range that starts beyond the lists appends nothing
    outside.addPolygon(lx, ly, 7, 2, false);
    EXPECT_TRUE(outside.isEmpty());
}

TEST(PathOutline, Multigons) {
    Outline diamond;
    // A factor of 1 leaves out the inner points, which gives a plain four-corner figure clockwise
    // from the top.
    diamond.addMultigon(4, 0, 50, 50, 50, 50, 1, 0.5f);
    EXPECT_EQ(diamond.getVerbs(), verbs({M, L, L, L, Z}));
    expectPoints(diamond, {{50, 0}, {100, 50}, {50, 100}, {0, 50}});

    Outline star;
    // A factor of 0.5 puts an inner point at radius 25 between two tips. Tips are 0.4 pi apart, so
    // the first inner one sits at 0.2 pi.
    star.addMultigon(5, 0, 50, 50, 50, 50, 0.5f, 0.5f);
    ASSERT_EQ(star.getX().size(), 10u);
    EXPECT_NEAR(star.getX()[1], 50 + 25 * std::sin(0.2f * kPi), 1e-4);
    EXPECT_NEAR(star.getY()[1], 50 - 25 * std::cos(0.2f * kPi), 1e-4);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(std::hypot(star.getX()[i] - 50, star.getY()[i] - 50), i % 2 ? 25 : 50, 1e-3);
    }
    EXPECT_EQ(star.getVerbs().back(), Z);

    Outline spokes;
    // At factor 0 the inner points fall together in the centre, and the figure becomes six
    // separate lines: 6 moves plus 6 lines make 12 verbs, with no close.
    spokes.addMultigon(6, 0, 50, 50, 50, 50, 0, 0.5f);
    EXPECT_EQ(spokes.getVerbs().size(), 12u);
    for (std::size_t i = 0; i < 12; i += 2) {
        EXPECT_EQ(spokes.getVerbs()[i], M);
        EXPECT_FLOAT_EQ(spokes.getX()[i + 1], 50);
        EXPECT_FLOAT_EQ(spokes.getY()[i + 1], 50);
    }
}

TEST(PathOutline, StepLines) {
    const std::vector<float> xs{0, 10, 20};
    const std::vector<float> ys{10, 20, 15};
    struct Case {
        const char* name;
        float start, end, shift;
        Points expected;
    };
    // The shift places the riser between two neighbours: 0 at the first, 1 at the second, 0.5
    // midway, so x 5 between 0 and 10. Outdents are a share of the distance to the neighbour: 0.5
    // * 10 moves the ends to -5 and 25. Points that coincide are kept, so six come out in each
    // case.
    const Case cases[] = {
        {"defaults", 0, 0, 0.5f, {{0, 10}, {5, 10}, {5, 20}, {15, 20}, {15, 15}, {20, 15}}},
        {"outdents", 0.5f, 0.5f, 0.5f, {{-5, 10}, {5, 10}, {5, 20}, {15, 20}, {15, 15}, {25, 15}}},
        {"shift 0", 0, 0, 0, {{0, 10}, {0, 10}, {0, 20}, {10, 20}, {10, 15}, {20, 15}}},
        {"shift 1", 0, 0, 1, {{0, 10}, {10, 10}, {10, 20}, {20, 20}, {20, 15}, {20, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outline o;
        o.addStepPolygon(xs, ys, Outline::kAlongX, c.start, c.end, c.shift);
        expectPoints(o, c.expected);
        EXPECT_EQ(o.getVerbs(), verbs({M, L, L, L, L, L}));
    }

    Outline alongY;
    alongY.addStepPolygon({10, 20, 15}, {0, 10, 20}, Outline::kAlongY, 0, 0, 0.5f);
    expectPoints(alongY, {{10, 0}, {10, 5}, {20, 5}, {20, 15}, {15, 15}, {15, 20}});

    Outline lone;
    // A lone point has no neighbour to measure by, so the outdents count as plain lengths: 7 - 2 =
    // 5 and 7 + 4 = 11. With both at 0 nothing is stored.
    lone.addStepPolygon({7}, {3}, Outline::kAlongX, 2, 4, 0.5f);
    expectPoints(lone, {{5, 3}, {11, 3}});
    Outline loneFlat;
    loneFlat.addStepPolygon({7}, {3}, Outline::kAlongX, 0, 0, 0.5f);
    EXPECT_TRUE(loneFlat.isEmpty());
    Outline badOrientation;
    badOrientation.addStepPolygon(xs, ys, 3, 0, 0, 0.5f);
    EXPECT_TRUE(badOrientation.isEmpty());
}

TEST(PathOutline, JumpLines) {
    const std::vector<float> xs{0, 10, 20};
    const std::vector<float> ys{10, 20, 15};
    Outline full;
    full.addJumpPolygon(xs, ys, Outline::kAlongX, 0, 0, 0.5f, 1);
    EXPECT_EQ(full.getVerbs(), verbs({M, L, M, L, M, L}));
    expectPoints(full, {{0, 10}, {5, 10}, {5, 20}, {15, 20}, {15, 15}, {20, 15}});

    Outline shortDashes;
    // Each tread shrinks towards its own data point: 5 to 15 around x 10 becomes 7.5 to 12.5,
    // while the end treads keep their outer ends at 0 and 20.
    shortDashes.addJumpPolygon(xs, ys, Outline::kAlongX, 0, 0, 0.5f, 0.5f);
    expectPoints(shortDashes, {{0, 10}, {2.5f, 10}, {7.5f, 20}, {12.5f, 20}, {17.5f, 15}, {20, 15}});

    Outline none;
    none.addJumpPolygon(xs, ys, Outline::kAlongX, 0, 0, 0.5f, 0.00005f);
    EXPECT_TRUE(none.isEmpty());
}

TEST(PathOutline, SmoothCurves) {
    Outline two;
    // Two points give no bend to smooth, so this call falls back to a line; appendSmoothChain
    // below refuses the same points and leaves the outline untouched.
    two.addSmoothPolygon({0, 10}, {0, 10}, false, 1);
    EXPECT_EQ(two.getVerbs(), verbs({M, L}));

    Outline open;
    open.addSmoothPolygon({0, 50, 100}, {0, 100, 0}, false, 1);
    EXPECT_EQ(open.getVerbs(), verbs({M, C, C}));
    EXPECT_FLOAT_EQ(open.getX().back(), 100);
    EXPECT_FLOAT_EQ(open.getY().back(), 0);

    Outline closed;   // the last point repeats the first: a closed chain without close verb
    closed.addSmoothPolygon({0, 100, 100, 0}, {0, 0, 100, 0}, false, 1);
    EXPECT_EQ(closed.getVerbs(), verbs({M, C, C, C}));
    EXPECT_FLOAT_EQ(closed.getX().back(), 0);
    EXPECT_FLOAT_EQ(closed.getY().back(), 0);

    Outline refused;
    EXPECT_FALSE(refused.appendSmoothChain({0, 10}, {0, 10}, false, 1));
    EXPECT_TRUE(refused.isEmpty());
}

TEST(PathOutline, ChainsForwardsAndBackwards) {
    const std::vector<float> xs{0, 1, 2, 3, 4, 5, 6};
    const std::vector<float> ys{0, 0, 0, 0, 0, 0, 0};
    Outline forwards;
    forwards.moveTo(0, 0);
    // The list holds a start point and then three points per cubic. The start is skipped because
    // the outline already stands there, so 7 entries give 2 cubics.
    forwards.appendChain(xs, ys, 0, 0, true);
    EXPECT_EQ(forwards.getVerbs(), verbs({M, C, C}));
    EXPECT_EQ(forwards.getX(), (std::vector<float>{0, 1, 2, 3, 4, 5, 6}));

    Outline backwards;
    backwards.moveTo(6, 0);
    // Walked from the end, the list skips its entry 6 and adds the offset to the rest: 5 + 10 = 15
    // down to 0 + 10 = 10, with y 0 + 1 = 1. The current point (6, 0) stays as it is.
    backwards.appendChain(xs, ys, 10, 1, false);
    EXPECT_EQ(backwards.getX(), (std::vector<float>{6, 15, 14, 13, 12, 11, 10}));
    EXPECT_EQ(backwards.getY().back(), 1);
}

TEST(PathOutline, FlattenedFigures) {
    Outline rect;
    rect.addRect(0, 0, 10, 5);
    std::vector<float> outX;
    std::vector<float> outY;
    std::vector<std::int32_t> starts;
    Outline::toPolygon(outX, outY, starts, rect.getVerbs(), rect.getX(), rect.getY());
    // One start per figure is followed by the total count, so figure k spans starts[k] to starts[k
    // + 1]. The rectangle has 5 points because its first is repeated at the end.
    EXPECT_EQ(starts, (std::vector<std::int32_t>{0, 5}));
    ASSERT_EQ(outX.size(), 5u);
    EXPECT_EQ(outX[0], 0);
    EXPECT_EQ(outY[0], 5);
    EXPECT_EQ(outX[4], outX[0]);
    EXPECT_EQ(outY[4], outY[0]);

    // A flattened oval keeps its points on the ellipse.
    Outline oval;
    oval.addOval(0, 0, 100, 100);
    outX.clear();
    outY.clear();
    starts.clear();
    Outline::toPolygon(outX, outY, starts, oval.getVerbs(), oval.getX(), oval.getY());
    ASSERT_GT(outX.size(), 12u);
    // A control point let through would show: (100, 22.4) is about 57 from the centre, far outside
    // the tolerance of 0.5.
    for (std::size_t i = 0; i < outX.size(); ++i) EXPECT_NEAR(std::hypot(outX[i] - 50, outY[i] - 50), 50, 0.5);

    // A verb list that runs out of points stops there and still closes the start list.
    outX.clear();
    outY.clear();
    starts.clear();
    // Move and line use up two of the three points, and the cubic needs three but finds one, so it
    // is dropped.
    Outline::toPolygon(outX, outY, starts, {M, L, C}, {0, 1, 2}, {0, 1, 2});
    EXPECT_EQ(outX.size(), 2u);
    EXPECT_EQ(starts, (std::vector<std::int32_t>{0, 2}));
}
