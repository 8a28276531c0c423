/*
 * Checks the tolerances, limits and degenerate cases of the point and rectangle helpers, most of
 * them static functions on bare coordinates, arrays or vectors. Rectangles occur in two forms that
 * must not be mixed: float arrays hold left, top, right and bottom, while a pzRect object reports
 * left, top, width and height. expectEdges checks the first form and expectSizeForm the second.
 * The tests are independent, but within one test later checks often build on the result of earlier
 * ones.
 */
#include "values/pzPoint.h"
#include "values/pzRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

// The pointer must lead to four floats in the order left, top, right, bottom.
void expectEdges(const float* actual, float left, float top, float right, float bottom) {
    EXPECT_FLOAT_EQ(actual[0], left);
    EXPECT_FLOAT_EQ(actual[1], top);
    EXPECT_FLOAT_EQ(actual[2], right);
    EXPECT_FLOAT_EQ(actual[3], bottom);
}

void expectSizeForm(const pzRect& rect, float left, float top, float width, float height) {
    EXPECT_FLOAT_EQ(rect.getLeft(), left);
    EXPECT_FLOAT_EQ(rect.getTop(), top);
    EXPECT_FLOAT_EQ(rect.getWidth(), width);
    EXPECT_FLOAT_EQ(rect.getHeight(), height);
}

}  // namespace

TEST(FloatPoint, EqualityTolerances) {
    // Each coordinate may differ by about 0.001: 0.0009 still counts as equal and 0.0011 does not.
    EXPECT_TRUE(pzPoint::isEqual(1.0f, 1.0f, 1.0009f, 1.0f));
    EXPECT_FALSE(pzPoint::isEqual(1.0f, 1.0f, 1.0f, 1.0011f));
    const float a[2] = {0.0f, 0.0f};
    const float b[2] = {0.005f, 0.0f};
    EXPECT_TRUE(pzPoint::isEqual(a, b));  // the array form is ten times wider
    // The same two points as in the line above, now under the narrow tolerance, where 0.005 is too
    // much.
    EXPECT_FALSE(pzPoint::isEqual(a[0], a[1], b[0], b[1]));
    const std::int16_t s1[2] = {3, 4};
    const std::int16_t s2[2] = {3, 5};
    EXPECT_FALSE(pzPoint::isEqual(s1, s2));
    EXPECT_TRUE(pzPoint(3.0f, 4.0f).isEqual(3.0005f, 4.0f));
}

TEST(FloatPoint, DistancesAndLines) {
    EXPECT_FLOAT_EQ(pzPoint::distanceSq(0.0f, 0.0f, 3.0f, 4.0f), 25.0f);
    EXPECT_DOUBLE_EQ(pzPoint::distance(0.0f, 0.0f, 3.0f, 4.0f), 5.0);
    EXPECT_DOUBLE_EQ(pzPoint::pointLineDist(5.0f, 3.0f, 0.0f, 0.0f, 10.0f, 0.0f), 3.0);
    EXPECT_DOUBLE_EQ(pzPoint::pointLineDistSq(5.0f, 3.0f, 0.0f, 0.0f, 10.0f, 0.0f), 9.0);
    // The result is 0 although the point is about 8.6 away, so a distance of 0 does not prove that
    // a point is near a degenerate line.
    EXPECT_EQ(pzPoint::pointLineDist(7.0f, 9.0f, 2.0f, 2.0f, 2.0f, 2.0f), 0.0);  // the line is a point
    float foot[2];
    // The two points define an endless line, so the foot at x = 10 may lie far beyond the second
    // point at x = 1.
    EXPECT_TRUE(pzPoint::pointLineIntersection(10.0f, 5.0f, 0.0f, 0.0f, 1.0f, 0.0f, foot));
    EXPECT_FLOAT_EQ(foot[0], 10.0f);
    EXPECT_FLOAT_EQ(foot[1], 0.0f);
    // A line without direction has no perpendicular. The call reports false but still writes the
    // line's single point to the output.
    EXPECT_FALSE(pzPoint::pointLineIntersection(10.0f, 5.0f, 2.0f, 3.0f, 2.0f, 3.0f, foot));
    EXPECT_FLOAT_EQ(foot[0], 2.0f);
    EXPECT_FLOAT_EQ(foot[1], 3.0f);
}

TEST(FloatPoint, PointOnLineSegment) {
    struct Case {
        float px, py, x1, y1, x2, y2;
        bool on;
    };
    // The tolerance of 1 is inclusive and also reaches past both ends, so x = 11 and x = -1 lie on
    // the segment from 0 to 10 while x = 12 does not. Across a diagonal the perpendicular distance
    // counts: (9, 5) is 4 / sqrt(2) = 2.83 away. For the segment of no length, (2.5, 2.5) is 0.71
    // from its point.
    const Case cases[] = {
        {5, 1, 0, 0, 10, 0, true},     {5, 1.5f, 0, 0, 10, 0, false}, {11, 0, 0, 0, 10, 0, true},
        {12, 0, 0, 0, 10, 0, false},   {-1, 0, 0, 0, 10, 0, true},    {3, 5, 0, 0, 0, 10, false},
        {0.5f, 5, 0, 0, 0, 10, true},  {5, 5, 0, 0, 10, 10, true},    {9, 5, 0, 0, 10, 10, false},
        // A segment of no length is a point: only what lies near it is on it.
        {0.5f, 0.5f, 2, 2, 2, 2, false}, {2.5f, 2.5f, 2, 2, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " on " << c.x1 << "," << c.y1 << "-" << c.x2
                                        << "," << c.y2);
        EXPECT_EQ(pzPoint::isPointOnLineSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, 1.0f), c.on);
    }
}

TEST(FloatPoint, ArcPoints) {
    const float rect[4] = {0, 0, 100, 50};
    float p[2];
    // Angle 0 is the middle of the top edge and angles grow clockwise, so a quarter turn leads to
    // the middle of the right edge and a half turn to the bottom.
    pzPoint::arcToPoint(rect, 0.0f, p);
    EXPECT_NEAR(p[0], 50, 1e-4);
    EXPECT_NEAR(p[1], 0, 1e-4);
    pzPoint::arcToPoint(rect, kPi / 2, p);
    EXPECT_NEAR(p[0], 100, 1e-4);
    EXPECT_NEAR(p[1], 25, 1e-4);
    pzPoint::arcToPoint(rect, kPi, p);
    EXPECT_NEAR(p[0], 50, 1e-4);
    EXPECT_NEAR(p[1], 50, 1e-4);

    std::vector<float> xs{-7.0f};
    std::vector<float> ys{-7.0f};
    // Five points over a half turn lie pi/4 apart. The third is the quarter turn at (100, 25),
    // found at index 3 because the seeded value occupies index 0.
    EXPECT_EQ(pzPoint::arcToPoints(rect, 0.0f, kPi, 5, pzPoint::kAddStartAndEndPoint, xs, ys), 5);
    ASSERT_EQ(xs.size(), 6u);
    EXPECT_EQ(xs[0], -7.0f);  // what was there stays
    EXPECT_NEAR(xs[1], 50, 1e-4);
    EXPECT_NEAR(ys[1], 0, 1e-4);
    EXPECT_NEAR(xs[3], 100, 1e-4);
    EXPECT_NEAR(ys[3], 25, 1e-4);
    EXPECT_NEAR(xs[5], 50, 1e-4);
    EXPECT_NEAR(ys[5], 50, 1e-4);

    struct Case {
        std::int16_t mode;
        std::int32_t count;
        std::int32_t expected;
        float firstX;
    };
    // The second of five points, at pi/4: 50 + 50 * 0.7071 = 85.355. It comes first whenever the
    // start point is left out.
    const float inner = 50 + 50 * std::sin(kPi / 4);
    // The count includes both ends even if the mode drops them, so the spacing stays the same and
    // 5 becomes 4 or 3. One point without either end cannot be met and gives -1, while a count of
    // 0 gives 0.
    const Case cases[] = {{pzPoint::kAddNoStartAndEndPoint, 5, 3, inner},
                          {pzPoint::kAddStartPoint, 5, 4, 50},
                          {pzPoint::kAddEndPoint, 5, 4, inner},
                          {pzPoint::kAddNoStartAndEndPoint, 1, -1, 0},
                          {pzPoint::kAddStartAndEndPoint, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " count " << c.count);
        std::vector<float> cx;
        std::vector<float> cy;
        EXPECT_EQ(pzPoint::arcToPoints(rect, 0.0f, kPi, c.count, c.mode, cx, cy), c.expected);
        // Neither -1 nor 0 may leave anything in the vectors.
        EXPECT_EQ(cx.size(), static_cast<std::size_t>(c.expected > 0 ? c.expected : 0));
        if (!cx.empty()) {
            EXPECT_NEAR(cx[0], c.firstX, 1e-3);
        }
    }
    // A degenerate oval gives one point at the start angle.
    const float dot[4] = {5, 5, 5, 5};
    std::vector<float> dx;
    std::vector<float> dy;
    // Nine points are requested, but on an oval of no size they would all coincide.
    EXPECT_EQ(pzPoint::arcToPoints(dot, 0.0f, kPi, 9, pzPoint::kAddStartAndEndPoint, dx, dy), 1);
}

TEST(FloatPoint, DeviceRange) {
    // The limit of 32000 itself is still in range, on both sides of zero.
    EXPECT_FALSE(pzPoint::isOutOfRange(32000.0f, -32000.0f));
    EXPECT_TRUE(pzPoint::isOutOfRange(32000.5f, 0.0f));
    // The braces select the 16-bit overload.
    EXPECT_TRUE(pzPoint::isOutOfRange(std::int16_t{0}, std::int16_t{-32001}));
    const std::vector<float> xs{0, 1, 2};
    // The coordinates out of range stand at indices 3 and 4, which have no partner in xs.
    const std::vector<float> ys{0, 1, 2, 40000, 40000};
    EXPECT_FALSE(pzPoint::isOutOfRange(xs, ys));  // only as many points as the shorter vector
    EXPECT_FALSE(pzPoint::isOutOfRange(xs, ys, 0, 99));  // never reads past the shorter vector
    const std::vector<float> far{0, 50000};
    // The two numbers are a first index and an end index that is not included: 1 to 2 covers the
    // value 50000, and 1 to 1 covers nothing.
    EXPECT_TRUE(pzPoint::isOutOfRange(far, far, 1, 2));
    EXPECT_FALSE(pzPoint::isOutOfRange(far, far, 1, 1));
    EXPECT_TRUE(pzPoint::isOutOfRange(2, far.data(), far.data()));
    EXPECT_FALSE(pzPoint::isOutOfRange(0, far.data(), far.data()));
}

TEST(FloatRect, StaticOperations) {
    const float a[4] = {0, 0, 10, 10};
    float out[4];
    const float touching[4] = {10, 0, 20, 10};
    // A shared edge counts as an intersection, and the result has no width.
    EXPECT_TRUE(pzRect::intersectRect(a, touching, out));
    expectEdges(out, 10, 0, 10, 10);
    const float apart[4] = {11, 0, 20, 10};
    EXPECT_FALSE(pzRect::intersectRect(a, apart, out));
    // On failure the output is overwritten with zeros, so it must not alias a rectangle that is
    // still needed.
    expectEdges(out, 0, 0, 0, 0);
    const float zero[4] = {0, 0, 0, 0};
    const float other[4] = {5, 5, 10, 10};
    // A rectangle of zeros is not skipped as empty. It takes part as the point (0, 0) and pulls
    // the union to the origin.
    pzRect::unionRect(zero, other, out);
    expectEdges(out, 0, 0, 10, 10);
    float r[4] = {0, 0, 10, 10};
    // Each side moves inwards by 6 and nothing is clamped, so the left edge at 6 ends up beyond
    // the right edge at 10 - 6 = 4.
    pzRect::indentRect(r, 6, 6);
    expectEdges(r, 6, 6, 4, 4);
    pzRect::shiftRect(r, 1, -1);
    expectEdges(r, 7, 5, 5, 3);

    const float line[4] = {0, 0, 0, 5};
    const float speck[4] = {0, 0, 0.0005f, 0.0009f};
    // Both sizes must be below the tolerance for a rectangle to be empty. A line has one size of 0
    // but a length of 5, so it is not.
    EXPECT_FALSE(pzRect::isEmpty(line));
    EXPECT_TRUE(pzRect::isEmpty(speck));
    EXPECT_FALSE(pzRect::isEmpty(std::int16_t{0}, std::int16_t{10}));
    EXPECT_FALSE(pzRect::isOutOfRange(0.0f, 0.0f, 32000.0f, 32000.0f));
    // The -1 is far within the limits of the coordinates, yet it is rejected as the third value.
    EXPECT_TRUE(pzRect::isOutOfRange(0.0f, 0.0f, -1.0f, 10.0f));
    const float edges[4] = {-32000, 0, 32001, 0};
    EXPECT_TRUE(pzRect::isOutOfRange(edges));
    const float point[2] = {10, 10};
    // Points on the edge are inside, but there is no tolerance beyond it: 10.01 is already out.
    EXPECT_TRUE(pzRect::isPointInRect(point, a));
    EXPECT_FALSE(pzRect::isPointInRect(10.01f, 5.0f, 0.0f, 0.0f, 10.0f, 10.0f));
}

TEST(FloatRect, CornerTest) {
    struct Case {
        std::vector<float> xs, ys;
        bool rect;
    };
    // The first side may run across or down. A fifth point is accepted only if it closes the
    // outline on the first one within the tolerance, so 0.0005 passes and 1 fails. Six points fail
    // even when the extra ones repeat corners.
    const Case cases[] = {
        {{0, 10, 10, 0}, {0, 0, 5, 5}, true},
        {{0, 0, 10, 10}, {0, 5, 5, 0}, true},
        {{0, 10, 10, 0}, {0, 0, 0, 5}, false},  // a triangle with a doubled corner
        {{0, 10, 10, 0, 0.0005f}, {0, 0, 5, 5, 0}, true},
        {{0, 10, 10, 0, 1}, {0, 0, 5, 5, 0}, false},
        {{0, 10, 10, 0, 0, 10}, {0, 0, 5, 5, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xs.size() << " points, x1 " << c.xs[1] << ", y2 " << c.ys[2]);
        EXPECT_EQ(pzRect::isRect(c.xs, c.ys), c.rect);
        // The pointer forms take no count and read four corners, so the longer cases must stay
        // away from them.
        if (c.xs.size() == 4) {
            EXPECT_EQ(pzRect::isRect(c.xs.data(), c.ys.data()), c.rect);
            std::int16_t sx[4];
            std::int16_t sy[4];
            for (int i = 0; i < 4; ++i) {
                // The cast loses nothing, because the four-point cases hold whole numbers.
                sx[i] = static_cast<std::int16_t>(c.xs[static_cast<std::size_t>(i)]);
                sy[i] = static_cast<std::int16_t>(c.ys[static_cast<std::size_t>(i)]);
            }
            EXPECT_EQ(pzRect::isRect(sx, sy), c.rect);
        }
    }
    const std::vector<float> xs{99, 0, 10, 10, 0};
    const std::vector<float> ys{99, 0, 0, 5, 5};
    // Index 1 skips the stray point (99, 99). A start past the end, such as 7, gives false.
    EXPECT_TRUE(pzRect::isRect(xs, ys, 1));
    EXPECT_FALSE(pzRect::isRect(xs, ys, 7));
}

TEST(FloatRect, ObjectOperations) {
    const pzRect square(0, 0, 10, 10);
    // Each side has its own bit, and a corner region combines two: left and top make 3, right and
    // bottom make 12. The edge itself is inside and gives 0.
    EXPECT_EQ(square.outcode(-1, -1), 3);
    EXPECT_EQ(square.outcode(10, 10), 0);
    EXPECT_EQ(square.outcode(11, 11), 12);
    EXPECT_EQ(square.outcode(5, -1), pzRect::kOutTop);

    pzRect clipped(0, 0, 10, 10);
    const float c1[4] = {5, 5, 20, 20};
    EXPECT_TRUE(clipped.clip(c1));
    expectSizeForm(clipped, 5, 5, 5, 5);
    pzRect touching(0, 0, 10, 10);
    const float c2[4] = {10, 0, 20, 10};
    EXPECT_TRUE(touching.clip(c2));
    expectSizeForm(touching, 10, 0, 0, 10);
    pzRect apart(0, 0, 10, 10);
    // Unlike intersectRect, a failed clip leaves the rectangle as it was.
    EXPECT_FALSE(apart.clip(20.0f, 0.0f, 5.0f, 5.0f));
    expectSizeForm(apart, 0, 0, 10, 10);

    pzRect grown;
    // A new rectangle is the point (0, 0), and adding to it keeps that origin inside.
    grown.add(5, 5);
    expectSizeForm(grown, 0, 0, 5, 5);
    grown.add(-5, 2);
    expectSizeForm(grown, -5, 0, 10, 5);
    const pzRect other(-6, -7, 1, 1);
    // The right and bottom edges stay at 5, so the width becomes 5 + 6 = 11 and the height 5 + 7 =
    // 12.
    grown.add(&other);
    expectSizeForm(grown, -6, -7, 11, 12);

    // Equality is exact here, with none of the tolerance that points have.
    EXPECT_FALSE(pzRect(0.000001f, 0, 100, 100) == pzRect(0, 0, 100, 100));
    EXPECT_TRUE(pzRect(1, 2, 3, 4) == pzRect(1, 2, 3, 4));
    pzRect copy(&square);
    EXPECT_TRUE(copy == square);
    // The cast picks the overload for a pointer, and null resets the rectangle to zeros.
    copy.set(static_cast<const pzRect*>(nullptr));
    expectSizeForm(copy, 0, 0, 0, 0);
    EXPECT_TRUE(pzRect(0, 0, 0, 5).isEmpty() == false);
    float center[2];
    square.getCenter(center);
    EXPECT_FLOAT_EQ(center[0], 5);
}
