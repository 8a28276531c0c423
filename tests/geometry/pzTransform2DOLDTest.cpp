/*
 * Exercises a float 2D transform that keeps a matrix together with a cached type code. The
 * replacing calls (setTo..., set) write both, while translate and rotate multiply into the matrix
 * and leave the type as it was. A composed operation acts on points before what is already there,
 * which most of the expected numbers below depend on. Results are read back through getMatrix or
 * by mapping points in place, and each test builds its own transforms, so no state passes between
 * tests.
 */
#include "geometry/pzTransform2DOLD.h"

#include "base/pzMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using Trelvin::pzMath;

namespace {
constexpr float kTol = 1e-5f;
// Narrowing to float means the cosine of this angle is tiny but not zero, so entries expected to
// be 0 are compared within kTol.
const float kHalfPi = static_cast<float>(pzMath::kPi050);
const float kQuarterPi = static_cast<float>(pzMath::kPi025);
} // namespace

TEST(Transform2DOLD, ReplacingOperationsDecideTheType)
{
    struct Case { const char* what; std::function<void(pzTransform2DOLD&)> set; std::int16_t type; };
    // The codes add up from bits: 1 translation, 2 uniform scale, 4 general scale, 8 quarter turn,
    // 16 general rotation, and 32 for six raw numbers. Turning about a point gives 8 + 1 = 9 even
    // when that point is the origin, but an angle of 0 gives 0 whatever the point.
    const Case cases[] = {
        {"identity", [](pzTransform2DOLD& t) { t.setToIdentity(); }, 0},
        {"translation", [](pzTransform2DOLD& t) { t.setToTranslation(1, 0); }, 1},
        {"null translation", [](pzTransform2DOLD& t) { t.setToTranslation(0, 0); }, 0},
        {"quarter turn", [](pzTransform2DOLD& t) { t.setToRotation(kHalfPi); }, 8},
        {"quarter turn about a point", [](pzTransform2DOLD& t) { t.setToRotation(kHalfPi, 3, 4); }, 9},
        {"quarter turn about the origin", [](pzTransform2DOLD& t) { t.setToRotation(kHalfPi, 0, 0); }, 9},
        {"half turn", [](pzTransform2DOLD& t) { t.setToRotation(2 * kHalfPi); }, 8},
        {"general rotation", [](pzTransform2DOLD& t) { t.setToRotation(0.5f); }, 16},
        {"general rotation about a point", [](pzTransform2DOLD& t) { t.setToRotation(0.5f, 1, 1); }, 17},
        {"no rotation", [](pzTransform2DOLD& t) { t.setToRotation(0.0f, 1, 1); }, 0},
        {"uniform scale", [](pzTransform2DOLD& t) { t.setToScale(2, 2); }, 2},
        {"general scale", [](pzTransform2DOLD& t) { t.setToScale(2, 3); }, 4},
        {"unit scale", [](pzTransform2DOLD& t) { t.setToScale(1, 1); }, 0},
        {"shear", [](pzTransform2DOLD& t) { t.setToShear(0.5f, 0); }, 18},
        {"no shear", [](pzTransform2DOLD& t) { t.setToShear(0, 0); }, 0},
        {"six numbers", [](pzTransform2DOLD& t) { t.set(1, 0, 0, 1, 0, 0); }, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pzTransform2DOLD t;
        t.setToTranslation(7, 7);   // a type to overwrite
        c.set(t);
        EXPECT_EQ(t.getType(), c.type);
        // Identity is judged by the type and not by the matrix: the six numbers 1 0 0 1 0 0 have
        // type 32 and so do not count as identity.
        EXPECT_EQ(t.isIdentity(), c.type == 0);
    }
}

TEST(Transform2DOLD, QuarterTurnAboutTheOriginMapsTheXAxisOntoY)
{
    pzTransform2DOLD t;
    t.setToRotation(kHalfPi, 0, 0);
    float m[6];
    t.getMatrix(m);
    // The array holds the matrix column by column, so m[0] and m[1] are where (1, 0) lands:
    // cosine, then sine.
    EXPECT_NEAR(m[0], 0.0f, kTol);
    EXPECT_FLOAT_EQ(m[1], 1.0f);
    EXPECT_FLOAT_EQ(m[2], -1.0f);
    EXPECT_NEAR(m[3], 0.0f, kTol);
    float p[2] = {1, 0};
    t.transform(p);
    EXPECT_NEAR(p[0], 0.0f, kTol);
    EXPECT_NEAR(p[1], 1.0f, kTol);
}

TEST(Transform2DOLD, RotationAboutAPointKeepsThePoint)
{
    pzTransform2DOLD t;
    // The centre stays put because the matrix also carries a translation, here about (6.02,
    // -3.57), which cancels what the bare rotation does to (10, 10).
    t.setToRotation(0.5f, 10, 10);
    float p[2] = {10, 10};
    t.transform(p);
    EXPECT_NEAR(p[0], 10.0f, kTol);
    EXPECT_NEAR(p[1], 10.0f, kTol);
    // Distances to the centre survive any rotation.
    float q[2] = {13, 14};
    t.transform(q);
    EXPECT_NEAR(std::hypot(q[0] - 10.0f, q[1] - 10.0f), 5.0f, 1e-4f);
}

TEST(Transform2DOLD, ComposingKeepsTheCachedType)
{
    pzTransform2DOLD composed;
    composed.rotate(0.7f);
    pzTransform2DOLD replaced;
    replaced.setToRotation(0.7f);
    float a[6], b[6];
    composed.getMatrix(a);
    replaced.getMatrix(b);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(a[i], b[i]) << i;
    // The matrices agree, yet the composed transform still reports the type it was created with,
    // while setToRotation would have stored 16.
    EXPECT_EQ(composed.getType(), 0);

    pzTransform2DOLD moved;
    moved.translate(5, 5);
    float p[2] = {1, 2};
    moved.transform(p);
    EXPECT_FLOAT_EQ(p[0], 6.0f);
    EXPECT_FLOAT_EQ(p[1], 7.0f);
    // After composing, isIdentity does not tell whether points move: this transform has just taken
    // (1, 2) to (6, 7).
    EXPECT_TRUE(moved.isIdentity());
}

TEST(Transform2DOLD, ComposedOperationsActOnPointsFirst)
{
    // scale then translate: the translation is scaled, since it acts on points first.
    pzTransform2DOLD t;
    t.setToScale(2, 3);
    // The origin first goes to (1, 1) and is then scaled to (2, 3); the other order would have
    // left it at (1, 1).
    t.translate(1, 1);
    float p[2] = {0, 0};
    t.transform(p);
    EXPECT_FLOAT_EQ(p[0], 2.0f);
    EXPECT_FLOAT_EQ(p[1], 3.0f);

    // rotate about a point equals the replacing rotation about that point
    pzTransform2DOLD r;
    r.rotate(0.3f, 4, -2);
    pzTransform2DOLD s;
    s.setToRotation(0.3f, 4, -2);
    float q1[2] = {7, 9}, q2[2] = {7, 9};
    r.transform(q1);
    s.transform(q2);
    EXPECT_NEAR(q1[0], q2[0], 1e-4f);
    EXPECT_NEAR(q1[1], q2[1], 1e-4f);

    // shear: x' = x + shx*y, y' = shy*x + y
    pzTransform2DOLD h;
    h.shear(0.5f, 2.0f);
    // By the formula above, x' = 2 + 0.5 * 4 = 4 and y' = 2 * 2 + 4 = 8.
    float v[2] = {2, 4};
    h.transform(v);
    EXPECT_FLOAT_EQ(v[0], 4.0f);
    EXPECT_FLOAT_EQ(v[1], 8.0f);
}

TEST(Transform2DOLD, ProductsMatchPointByPointComposition)
{
    pzTransform2DOLD a;
    a.setToRotation(0.4f, 2, 3);
    pzTransform2DOLD b;
    b.setToScale(2, -1);
    b.translate(5, 1);

    pzTransform2DOLD ab(&a);
    ab.concatenate(&b);   // b acts first
    pzTransform2DOLD ba(&a);
    ba.preConcatenate(&b);   // a acts first
    EXPECT_EQ(ab.getType(), pzTransform2DOLD::kGeneralTransform);

    const float x = 1.5f, y = -2.0f;
    float viaB[2] = {x, y};
    // b translates before it scales: (1.5, -2) becomes (6.5, -1), then (13, 1), and only then does
    // a rotate it about (2, 3).
    b.transform(viaB);
    a.transform(viaB);
    float direct[2] = {x, y};
    ab.transform(direct);
    EXPECT_NEAR(direct[0], viaB[0], 1e-4f);
    EXPECT_NEAR(direct[1], viaB[1], 1e-4f);

    float viaA[2] = {x, y};
    a.transform(viaA);
    b.transform(viaA);
    float pre[2] = {x, y};
    ba.transform(pre);
    EXPECT_NEAR(pre[0], viaA[0], 1e-4f);
    EXPECT_NEAR(pre[1], viaA[1], 1e-4f);
}

TEST(Transform2DOLD, ArraySetterReadsRowOrderWhileGetMatrixWritesColumnOrder)
{
    pzTransform2DOLD t(1, 2, 3, 4, 5, 6);
    float m[6];
    t.getMatrix(m);
    EXPECT_EQ(m[0], 1);
    EXPECT_EQ(m[5], 6);
    // Feeding getMatrix output to the array constructor is not a round trip. The second number was
    // written as m10 but is read as m01, so the off-diagonal entries trade places.
    pzTransform2DOLD u(m);
    EXPECT_EQ(u.getScaleX(), 1);       // m00 in place
    EXPECT_EQ(u.getTranslateY(), 6);   // m12 in place
    EXPECT_EQ(u.getShearX(), 2);       // row order: the second number is m01
    EXPECT_EQ(u.getType(), pzTransform2DOLD::kGeneralTransform);
}

TEST(Transform2DOLD, InverseUndoesTheTransform)
{
    pzTransform2DOLD t;
    t.setToRotation(0.9f, 3, 1);
    t.scale(2, 0.5f);
    float xs[3] = {0, 10, -4}, ys[3] = {0, 5, 7};
    float ox[3], oy[3];
    // Separate output arrays keep xs and ys intact for the comparison, while the inverse then
    // works in place on ox and oy.
    t.transform(3, xs, ys, ox, oy);
    ASSERT_TRUE(t.transformInverse(3, ox, oy));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(ox[i], xs[i], 1e-4f);
        EXPECT_NEAR(oy[i], ys[i], 1e-4f);
    }

    // An all-zero matrix has determinant 0 and no inverse, so the call must return false and leave
    // the points as they were.
    pzTransform2DOLD zero(0, 0, 0, 0, 0, 0);
    float px[1] = {3}, py[1] = {4};
    EXPECT_FALSE(zero.transformInverse(1, px, py));
    EXPECT_EQ(px[0], 3);
    EXPECT_EQ(py[0], 4);
}

TEST(Transform2DOLD, DeltasIgnoreTheTranslationAndEmptyRunsDoNothing)
{
    pzTransform2DOLD t(2, 0, 0, 3, 100, 200);
    float x[1] = {1}, y[1] = {1};
    t.transformDelta(1, x, y);
    EXPECT_EQ(x[0], 2);
    EXPECT_EQ(y[0], 3);
    // Counts of zero and below are accepted and touch nothing.
    t.transform(0, x, y);
    t.transform(-3, x, y);
    EXPECT_EQ(x[0], 2);
    EXPECT_EQ(y[0], 3);
}

TEST(Transform2DOLD, BoundsOfARotatedSquare)
{
    pzTransform2DOLD t;
    t.setToRotation(kQuarterPi, 5, 5);
    float b[4] = {0, 0, 10, 10};
    t.transformBounds(b);
    // The box must enclose all four turned corners. Corner (0, 0) lands at about (5, -2.07) and
    // sets the top, while (0, 10) lands at about (-2.07, 5) and sets the left side.
    const float half = 5.0f * std::sqrt(2.0f);   // half the diagonal
    EXPECT_NEAR(b[0], 5 - half, 1e-4f);   // about -2.07
    EXPECT_NEAR(b[1], 5 - half, 1e-4f);
    EXPECT_NEAR(b[2], 5 + half, 1e-4f);   // about 12.07
    EXPECT_NEAR(b[3], 5 + half, 1e-4f);
    EXPECT_NEAR(b[0], -2.07f, 0.01f);
}

TEST(Transform2DOLD, MissingSourcesGiveTheIdentity)
{
    pzTransform2DOLD t(2, 0, 0, 2, 5, 5);
    // A null source leaves a product unchanged, whereas set with null resets the transform to the
    // identity.
    t.concatenate(nullptr);
    t.preConcatenate(nullptr);
    EXPECT_EQ(t.getScaleX(), 2);
    t.set(static_cast<const pzTransform2DOLD*>(nullptr));
    EXPECT_TRUE(t.isIdentity());
    EXPECT_EQ(t.getTranslateX(), 0);
    // The cast is needed because a bare nullptr would fit both the array constructor and the
    // copying one.
    const pzTransform2DOLD none(static_cast<const pzTransform2DOLD*>(nullptr));
    EXPECT_EQ(none.getScaleY(), 1);
}
