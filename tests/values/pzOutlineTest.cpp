/*
 * Checks the control points that pzCubicBezier writes for ovals, rounded rectangles and arcs, in
 * two ways. Fixed shapes are compared with literal coordinates through expectChain. Ovals and
 * appended arcs are also measured against the ellipse: pointAt evaluates a segment, polarOf turns
 * the point into a radius and an angle, and turnBetween gives the step from one sample to the
 * next. In these sampled chains neighbouring segments share their joint, so segment k starts at
 * index 3k.
 */
#include "values/pzCubicBezier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

// The coordinates sit in two parallel arrays, as the converter wants them. An open chain of n
// segments has 3n + 1 points, while a closed oval has 3n because its last segment ends on point 0.
struct Chain {
    std::vector<float> xs;
    std::vector<float> ys;
};

void expectChain(const Chain& chain, const std::vector<float>& ex, const std::vector<float>& ey, float tolerance) {
    // Only the x count is compared, so ys and ey must be at least as long as ex. A mismatch leaves
    // this helper before anything is indexed, but the calling test goes on.
    ASSERT_EQ(chain.xs.size(), ex.size());
    for (std::size_t i = 0; i < ex.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_NEAR(chain.xs[i], ex[i], tolerance);
        EXPECT_NEAR(chain.ys[i], ey[i], tolerance);
    }
}

// The chain starts empty, so a chain that comes back empty tells the caller that no arc was
// produced.
Chain endpointArc(float ax, float ay, float bx, float by, float rx, float ry, float rotation, bool large, bool sweep) {
    Chain chain;
    pzCubicBezier::convertArc(chain.xs, chain.ys, ax, ay, bx, by, rx, ry, rotation, large, sweep);
    return chain;
}

// The oracle of the outlines is the ellipse itself. A point of a chain, mapped into the
// ellipse's unit circle, must lie on the circle within the error of a cubic quarter arc
// (2.7e-4 of the radius), and its angle (0 at the top, growing clockwise on the y-down
// device) must run from the start through the sweep without turning back.
struct Ellipse {
    // Centre and half axes, not a corner and a size. Neither half axis may be zero, because
    // polarOf divides by them.
    double cx, cy, rx, ry;
};

struct Polar {
    double radius;
    double angle;
};

Polar polarOf(const Ellipse& e, double x, double y) {
    const double u = (x - e.cx) / e.rx;
    const double v = (y - e.cy) / e.ry;
    // Passing (u, -v) instead of the usual (y, x) puts angle 0 at the top. With centre (50, 25)
    // and half axes 50 and 25, the point (100, 25) gives u = 1 and v = 0, so the radius is 1 and
    // the angle pi/2.
    return {std::hypot(u, v), std::atan2(u, -v)};
}

// The point at t of the cubic segment that starts at index `first` of the chain; the chain
// may close on its first point.
void pointAt(const Chain& chain, std::size_t first, double t, double& x, double& y) {
    const std::size_t n = chain.xs.size();
    const double s = 1 - t;
    // The Bernstein weights, which add up to 1 for every t. At t = 0.5 they are 1/8, 3/8, 3/8 and
    // 1/8.
    const double w[4] = {s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
    x = 0;
    y = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        // The modulo closes an oval: with 12 points the fourth segment reads 9, 10, 11 and then 0.
        // An open chain has its own end point and never wraps.
        x += w[k] * chain.xs[(first + k) % n];
        y += w[k] * chain.ys[(first + k) % n];
    }
}

// The angle difference brought into (-pi, pi].
double turnBetween(double from, double to) {
    // The remainder picks the nearest multiple of a full turn, so crossing the bottom gives no
    // jump. From 3.1 to -3.1 the plain difference is -6.2, and the result is about +0.083.
    double d = std::remainder(to - from, 2 * 3.14159265358979323846);
    return d;
}

// Samples every segment densely; checks the radius, that the angle moves only in the
// sweep's direction, and that it covers the sweep from the start angle.
void expectOnEllipse(const Chain& chain, std::size_t segments, const Ellipse& e, double start, double sweep) {
    // A quarter turn cut into 64 steps moves about 0.025 rad at a time, far below the half turn
    // beyond which turnBetween could no longer tell the direction.
    constexpr int kSamples = 64;
    double x = 0;
    double y = 0;
    pointAt(chain, 0, 0, x, y);
    double previous = polarOf(e, x, y).angle;
    EXPECT_NEAR(turnBetween(start, previous), 0.0, 1e-4) << "the start angle";
    double travelled = 0;
    double worstRadius = 0;
    for (std::size_t segment = 0; segment < segments; ++segment) {
        // Starts at 1, because t = 0 is the point already held in `previous`.
        for (int i = 1; i <= kSamples; ++i) {
            pointAt(chain, 3 * segment, static_cast<double>(i) / kSamples, x, y);
            const Polar p = polarOf(e, x, y);
            worstRadius = std::max(worstRadius, std::fabs(p.radius - 1));
            const double step = turnBetween(previous, p.angle);
            // The factor folds both directions into one test, and the small negative slack absorbs
            // the rounding of float coordinates.
            EXPECT_GE(step * (sweep < 0 ? -1 : 1), -1e-6) << "segment " << segment << " turns back at " << i;
            // Summing signed steps tells a full turn from no turn at all. The plain difference
            // between the first and last angle would be 0 in both cases.
            travelled += step;
            previous = p.angle;
        }
    }
    EXPECT_LT(worstRadius, 3e-4);
    EXPECT_NEAR(travelled, sweep, 1e-4);
}

// At every joint of two segments the controls on either side lie on one line with it, so
// the outline has no corner.
void expectSmoothJoints(const Chain& chain, std::size_t segments, bool closed) {
    const std::size_t n = chain.xs.size();
    // An open chain has no joint at its first point. In a closed one joint 0 lies between point n
    // - 1 and point 1.
    for (std::size_t segment = closed ? 0 : 1; segment < segments; ++segment) {
        const std::size_t joint = 3 * segment;
        const std::size_t before = (joint + n - 1) % n;
        const std::size_t after = joint + 1;
        const double ax = chain.xs[joint] - chain.xs[before];
        const double ay = chain.ys[joint] - chain.ys[before];
        const double bx = chain.xs[after] - chain.xs[joint];
        const double by = chain.ys[after] - chain.ys[joint];
        // The cross product is the product of both lengths and the sine of the angle between them,
        // so the relative part of the limit bounds the sine at 1e-4. The constant part covers the
        // rounding of the coordinates.
        const double cross = ax * by - ay * bx;
        EXPECT_LT(std::fabs(cross), 1e-4 * std::hypot(ax, ay) * std::hypot(bx, by) + 1e-3) << "joint " << segment;
        // A cusp also has a cross product of zero, and only the sign of the dot product tells it
        // from a smooth joint.
        EXPECT_GT(ax * bx + ay * by, 0.0) << "joint " << segment << " reverses";
    }
}

}  // namespace

TEST(BezierOutline, Oval) {
    // The converter writes through bare pointers, so the arrays must already hold all 12 points.
    Chain oval{std::vector<float>(12), std::vector<float>(12)};
    pzCubicBezier::convertOval(oval.xs.data(), oval.ys.data(), 0, 0, 100, 50);
    // The controls stand 0.55228 of a half axis from the joints' axes: 50 + 50 * 0.55228 = 77.614
    // across and 25 - 25 * 0.55228 = 11.193 down.
    expectChain(oval, {100, 100, 77.614f, 50, 22.386f, 0, 0, 0, 22.386f, 50, 77.614f, 100},
                {25, 11.193f, 0, 0, 0, 11.193f, 25, 38.807f, 50, 50, 50, 38.807f}, 1e-3f);
}

TEST(BezierOutline, RoundRect) {
    Chain clipped{std::vector<float>(16), std::vector<float>(16)};
    // The corner sizes are diameters. 200 is cut to the width of 100, which makes the horizontal
    // radius 50, so the first two corners meet at x = 50 and the top edge shrinks to a point. The
    // height 20 fits and gives a radius of 10.
    pzCubicBezier::convertRoundRect(clipped.xs.data(), clipped.ys.data(), 0, 0, 100, 50, 200, 20);
    EXPECT_FLOAT_EQ(clipped.xs[3], 50);
    EXPECT_FLOAT_EQ(clipped.xs[4], 50);
    EXPECT_FLOAT_EQ(clipped.ys[0], 10);
    EXPECT_FLOAT_EQ(clipped.ys[15], 40);

    Chain plain{std::vector<float>(16), std::vector<float>(16)};
    // Without a corner size the four points of each corner fall together on the corner itself,
    // exactly, hence the tolerance of 0.
    pzCubicBezier::convertRoundRect(plain.xs.data(), plain.ys.data(), 0, 0, 100, 50, 0, 0);
    expectChain(plain, {100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100, 100},
                {0, 0, 0, 0, 0, 0, 0, 0, 50, 50, 50, 50, 50, 50, 50, 50}, 0.0f);
}

TEST(BezierOutline, SweepForm) {
    Chain quarter{std::vector<float>(4), std::vector<float>(4)};
    EXPECT_TRUE(pzCubicBezier::convertArc(quarter.xs.data(), quarter.ys.data(), 0, 0, 100, 100, 0, kPi / 2));
    expectChain(quarter, {50, 77.614f, 100, 100}, {0, 0, 22.386f, 50}, 1e-3f);
    Chain back{std::vector<float>(4), std::vector<float>(4)};
    EXPECT_TRUE(pzCubicBezier::convertArc(back.xs.data(), back.ys.data(), 0, 0, 100, 100, 0, -kPi / 2));
    expectChain(back, {50, 22.386f, 0, 0}, {0, 0, 22.386f, 50}, 1e-3f);
    // The sevens prove that a refused sweep writes nothing to the arrays.
    Chain untouched{{7, 7, 7, 7}, {7, 7, 7, 7}};
    EXPECT_FALSE(pzCubicBezier::convertArc(untouched.xs.data(), untouched.ys.data(), 0, 0, 100, 100, 0, 1e-11f));
    expectChain(untouched, {7, 7, 7, 7}, {7, 7, 7, 7}, 0.0f);
}

TEST(BezierOutline, EndpointForm) {
    struct Case {
        const char* name;
        Chain chain;
        bool drawn;
        std::vector<float> xs, ys;
    };
    // The endpoint form spans up to a half turn with one cubic. Its controls then stand 4/3 of the
    // radius away, 50 - 66.667 = -16.667. Three quarters of a turn need two cubics of 135 degrees
    // each, which meet at 50 + 35.355 = 85.355. Radii too short for the chord grow until they
    // reach it, from 10 to 50 here.
    const Case cases[] = {
        {"half over the top", endpointArc(0, 50, 100, 50, 50, 50, 0, false, true), true,
         {0, 0, 100, 100}, {50, -16.667f, -16.667f, 50}},
        {"half under the bottom", endpointArc(0, 50, 100, 50, 50, 50, 0, false, false), true,
         {0, 0, 100, 100}, {50, 116.667f, 116.667f, 50}},
        {"radii grow to the chord", endpointArc(0, 50, 100, 50, 10, 10, 0, false, true), true,
         {0, 0, 100, 100}, {50, -16.667f, -16.667f, 50}},
        {"three quarters", endpointArc(0, 50, 50, 0, 50, 50, 0, true, false), true,
         {0, 0, 53.857f, 85.355f, 116.854f, 94.545f, 50}, {50, 94.545f, 116.854f, 85.355f, 53.857f, 0, 0}},
        {"one quarter", endpointArc(0, 50, 50, 0, 50, 50, 0, false, true), true,
         {0, 0, 22.386f, 50}, {50, 22.386f, 0, 0}},
        {"no chord", endpointArc(3, 4, 3, 4, 50, 50, 0, false, true), false, {}, {}},
        {"no radius", endpointArc(0, 0, 10, 0, 0.00005f, 50, 0, false, true), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!c.chain.xs.empty(), c.drawn);
        expectChain(c.chain, c.xs, c.ys, 2e-3f);
    }
}

TEST(BezierOutline, EndpointFormSkipsTinyArcsOfFlatEllipses) {
    // A chord that spans 0.05 rad of the ellipse, in both orientations.
    const float sweep = 0.05f;
    // The ellipse is centred on the origin and the arc starts at its right end. The same angle
    // gives a chord of about 0.025 on the flat ellipse and about 0.1 on the tall one, so the first
    // is skipped and the second gets one cubic.
    const auto chordOn = [sweep](float rx, float ry) {
        return endpointArc(rx, 0, rx * std::cos(sweep), ry * std::sin(sweep), rx, ry, 0, false, true);
    };
    EXPECT_TRUE(chordOn(2.0f, 0.5f).xs.empty());
    EXPECT_EQ(chordOn(0.5f, 2.0f).xs.size(), 4u);
}

TEST(BezierOutline, EndpointFormHonoursTheRotation) {
    for (const float rotation : {0.3f, 1.0f, -2.0f, 3.5f}) {
        for (const bool large : {false, true}) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << (large ? " large" : " small"));
            const Chain chain = endpointArc(10, 20, 80, 60, 60, 30, rotation, large, true);
            // front() and back() below need at least one point.
            ASSERT_FALSE(chain.xs.empty());
            EXPECT_NEAR(chain.xs.front(), 10, 0.01);
            EXPECT_NEAR(chain.ys.front(), 20, 0.01);
            EXPECT_NEAR(chain.xs.back(), 80, 0.01);
            EXPECT_NEAR(chain.ys.back(), 60, 0.01);
        }
    }
}

TEST(BezierOutline, OvalsLieOnTheirEllipse) {
    // The second oval has a negative origin and very unequal sides, so swapped axes or a forgotten
    // offset would show.
    const float ovals[][4] = {{0, 0, 100, 50}, {-20, 30, 7, 300}};
    for (const auto& o : ovals) {
        SCOPED_TRACE(testing::Message() << "oval " << o[0] << " " << o[1] << " " << o[2] << " " << o[3]);
        Chain oval{std::vector<float>(12), std::vector<float>(12)};
        pzCubicBezier::convertOval(oval.xs.data(), oval.ys.data(), o[0], o[1], o[2], o[3]);
        const Ellipse e{o[0] + o[2] / 2.0, o[1] + o[3] / 2.0, o[2] / 2.0, o[3] / 2.0};
        // From the right end the outline runs up, over the top and round once.
        expectOnEllipse(oval, 4, e, 3.14159265358979323846 / 2, -2 * 3.14159265358979323846);
        expectSmoothJoints(oval, 4, true);
    }
}

TEST(BezierOutline, ArcsLieOnTheirEllipseFromStartThroughSweep) {
    // Centre and half axes of the box at (10, 20) with size 200 by 120 that is passed to appendArc
    // below.
    const Ellipse e{10 + 100.0, 20 + 60.0, 100, 60};
    const float arcs[][2] = {{0, 1.5f}, {0.3f, 3.0f}, {-1, 4.5f}, {2, 6.2f}, {0, 2 * kPi}, {1, -5.9f}, {0.5f, -0.2f}};
    for (const auto& arc : arcs) {
        SCOPED_TRACE(testing::Message() << "arc from " << arc[0] << " through " << arc[1]);
        Chain chain;
        const std::int32_t pieces = pzCubicBezier::appendArc(chain.xs, chain.ys, 10, 20, 200, 120, arc[0], arc[1]);
        // One segment per quarter turn or part of one.
        const auto quarters = static_cast<std::int32_t>(std::ceil(std::fabs(arc[1]) / (kPi / 2)));
        // 4.5 rad is 2.86 quarters and takes 3 pieces, thus 10 points. For 2 * kPi the quotient is
        // exactly 4, since doubling and halving a float lose nothing, so no fifth piece is
        // expected.
        EXPECT_EQ(pieces, quarters);
        // Must hold before the sampling, which indexes the chain by the number of pieces.
        ASSERT_EQ(chain.xs.size(), static_cast<std::size_t>(3 * pieces + 1));
        expectOnEllipse(chain, static_cast<std::size_t>(pieces), e, arc[0], arc[1]);
        expectSmoothJoints(chain, static_cast<std::size_t>(pieces), false);
    }
}

TEST(BezierOutline, LongArcsStayNearTheOval) {
    for (const float sweep : {3.0f, 5.0f, 6.28f, 2 * kPi, -6.2f}) {
        SCOPED_TRACE(sweep);
        Chain chain;
        pzCubicBezier::appendArc(chain.xs, chain.ys, 0, 0, 100, 100, 0.4f, sweep);
        for (std::size_t i = 0; i < chain.xs.size(); ++i) {
            // This measures the controls too, not just points on the curve. A full quarter has
            // them at sqrt(1 + 0.5523 * 0.5523) = 1.142 radii, about 57.1, below the limit of 58.
            // No point may fall inside the circle.
            const float distance = std::hypot(chain.xs[i] - 50, chain.ys[i] - 50);
            EXPECT_LT(distance, 50 * 1.16f) << "point " << i;  // a quarter's controls lie at 1.1 radii
            EXPECT_GT(distance, 49.99f) << "point " << i;
        }
    }
    Chain none;
    // A sweep of zero adds no pieces and not even a start point.
    EXPECT_EQ(pzCubicBezier::appendArc(none.xs, none.ys, 0, 0, 100, 100, 0, 0), 0);
    EXPECT_TRUE(none.xs.empty());
}
