/*
 * Exercises a double-precision transform that stores six numbers and a set of flags saying how
 * they came about. Setters replace the flags and modifiers such as translate and scale add to
 * them, and equality looks at both flags and numbers. Most checks go through toString, which shows
 * the two side by side. The later tests cover runs of points, with overlapping or short arrays,
 * and matrices passed as vectors.
 */
#include "geometry/pzTransform2D.h"

#include "base/pzMath.h"
#include "errors/pzErrorConstants.h"
#include "pzGeometryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Trelvin;

namespace {
std::string text(const pzTransform2D& t) { return t.toString().getString(); }
// The text starts with six flag digits. From the left they stand for raw numbers, general
// rotation, quarter turn, general scale, uniform scale and translation.
std::string flagsOf(const pzTransform2D& t) { return text(t).substr(0, 6); }
} // namespace

TEST(Transform2D, SettersDecideTheFlags)
{
    pzTransform2D t;
    EXPECT_TRUE(t.isIdentity());
    EXPECT_DOUBLE_EQ(t.getDeterminant(), 1.0);
    EXPECT_EQ(text(t), "000000 [1 0 0 1 0 0]");

    struct Case { const char* what; std::function<void(pzTransform2D&)> set; const char* flags; };
    // Shear sets two flags at once, and a rotation about a point sets the translation flag even
    // when that point is the origin.
    const Case cases[] = {
        {"translation 0", [](pzTransform2D& x) { x.setToTranslation(0, 0); }, "000000"},
        {"translation 1e-17", [](pzTransform2D& x) { x.setToTranslation(1e-17, 0); }, "000000"},
        {"rotation pi/2", [](pzTransform2D& x) { x.setToRotation(pzMath::kPi050); }, "001000"},
        {"rotation 0.5", [](pzTransform2D& x) { x.setToRotation(0.5); }, "010000"},
        {"rotation about origin", [](pzTransform2D& x) { x.setToRotation(0.5, 0, 0); }, "010001"},
        {"uniform scale", [](pzTransform2D& x) { x.setToScale(2, 2); }, "000010"},
        {"general scale", [](pzTransform2D& x) { x.setToScale(2, 3); }, "000100"},
        {"unit scale", [](pzTransform2D& x) { x.setToScale(1, 1); }, "000000"},
        {"shear", [](pzTransform2D& x) { x.setToShear(0.5, 0); }, "010010"},
        {"six numbers", [](pzTransform2D& x) { x.set(1, 0, 0, 1, 0, 0); }, "100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pzTransform2D x;
        x.setToTranslation(3, 3);   // every setter replaces earlier flags
        c.set(x);
        EXPECT_EQ(flagsOf(x), c.flags);
    }

    t.setToTranslation(5, 0);
    EXPECT_EQ(text(t), "000001 [1 0 0 1 5 0]");
    t.setToTranslation(1e-17, 0);
    EXPECT_TRUE(t.isIdentity());
    // The tolerance applies to the flags alone: 1e-17 counts as no translation, yet the number
    // itself is stored unrounded.
    EXPECT_EQ(t.getTranslateX(), 1e-17);
    t.setToRotation(pzMath::kPi050);
    // The cosine keeps its tiny nonzero value, about 6e-17, and is not snapped to 0.
    EXPECT_DOUBLE_EQ(t.getScaleX(), std::cos(pzMath::kPi050));
    EXPECT_EQ(t.getShearY(), 1.0);
    EXPECT_EQ(t.getShearX(), -1.0);
    t.setToShear(0.5, 0);
    EXPECT_EQ(t.getShearX(), 0.5);
    EXPECT_EQ(t.getShearY(), 0.0);
}

TEST(Transform2D, ModifiersActBeforeTheExistingTransform)
{
    pzTransform2D t;
    t.setToScale(2, 3);
    t.translate(1, 1);
    // The shift is scaled on its way into the matrix: 2 * 1 = 2 and 3 * 1 = 3.
    EXPECT_EQ(t.getTranslateX(), 2.0);
    EXPECT_EQ(t.getTranslateY(), 3.0);
    EXPECT_EQ(flagsOf(t), "000101");
    pztest::expectPointNear(t.transform(pzPoint2D(0, 0)), 2, 3);

    // Rotation about a point, both ways: same matrix, different flags.
    pzTransform2D set;
    set.setToRotation(0.7, 0, 0);
    pzTransform2D modified;
    modified.rotate(0.7, 0, 0);
    // The modifier leaves the translation flag off for a centre at the origin, where the setter
    // above turns it on, so the two compare unequal.
    EXPECT_EQ(flagsOf(modified), "010000");
    EXPECT_NE(set, modified);

    const double theta = 0.7;
    pzTransform2D about;
    about.rotate(theta, 10, 20);
    const pzPoint2D p = about.transform(pzPoint2D(13, 24));   // (3, 4) from the centre
    pztest::expectPointNear(p, 10 + 3 * std::cos(theta) - 4 * std::sin(theta),
                            20 + 3 * std::sin(theta) + 4 * std::cos(theta));
    pzTransform2D rotation;
    rotation.setToRotation(theta);
    pztest::expectPointNear(rotation.transform(pzPoint2D(1, 0)), std::cos(theta), std::sin(theta));

    // A scale that undoes an earlier one keeps its flag.
    pzTransform2D undo;
    undo.scale(2, 2);
    undo.scale(0.5, 0.5);
    EXPECT_EQ(flagsOf(undo), "000010");
}

TEST(Transform2D, EqualityNeedsSameFlags)
{
    pzTransform2D numbers;
    // The numbers are not examined, so even the identity matrix entered this way is flagged as raw
    // numbers.
    numbers.set(1, 0, 0, 1, 0, 0);
    EXPECT_FALSE(numbers.isIdentity());
    EXPECT_NE(pzTransform2D(), numbers);
    EXPECT_EQ(pzTransform2D(2, 0, 0, 2), pzTransform2D(std::vector<double>{2, 0, 0, 2}));
}

TEST(Transform2D, MapsPointsAndRunsOfArrays)
{
    pzTransform2D t;
    t.setToRotation(pzMath::kPi050);
    pzPoint2D p(1, 2);
    // Both old coordinates must be read before either is written. Otherwise y would be computed
    // from the new x and come out as -2 instead of 1.
    t.transform(p, p);   // source and result may be the same point
    pztest::expectPointNear(p, -2, 1);

    pzTransform2D shift;
    shift.setToTranslation(1, 0);
    const std::vector<pzPoint2D> source{{0, 0}, {1, 1}, {2, 2}};
    std::vector<pzPoint2D> destination(10, pzPoint2D(7, 7));
    // Reads from index 0, writes from index 2, three points. Elements before the start are kept,
    // and the ten-element destination is cut to 2 + 3 = 5.
    shift.transform(source, destination, 0, 2, 3);
    pztest::expectPointsNear(destination, {{7, 7}, {7, 7}, {1, 0}, {2, 1}, {3, 2}});
    shift.transform(source, destination, 3, 0, 3);   // start past the end: nothing
    EXPECT_EQ(destination.size(), 5u);

    std::vector<pzPoint2D> overlapping = source;   // source and destination one array
    // Each result lands on the next source point, so a plain forward loop would read (1, 0) where
    // (1, 1) had been and give (2, 0) instead of (2, 1). The array also grows from three points to
    // four.
    shift.transform(overlapping, overlapping, 0, 1, 3);
    pztest::expectPointsNear(overlapping, {{0, 0}, {1, 0}, {2, 1}, {3, 2}});

    std::vector<pzPoint2D> inPlace = source;
    // In 32 bits, 1 + 0xFFFFFFFF wraps to 0, so a limit computed as start plus count would move
    // nothing.
    shift.transform(inPlace, 1, 0xFFFFFFFFu);   // the count is cut at the end
    pztest::expectPointsNear(inPlace, {{0, 0}, {2, 1}, {3, 2}});
}

TEST(Transform2D, MatrixArrays)
{
    pzTransform2D t(1, 2, 3, 4, 5, 6);
    std::vector<double> ten(10, 9.0);
    // The vector is resized to six whether it was longer or empty.
    t.getMatrix(ten);
    EXPECT_EQ(ten, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    std::vector<double> none;
    t.getMatrix(none);
    EXPECT_EQ(none.size(), 6u);

    pzTransform2D five;
    // Five numbers are accepted, and the missing last one, the y translation, stays 0.
    five.set(std::vector<double>{1, 2, 3, 4, 5});
    EXPECT_EQ(text(five), "100000 [1 2 3 4 5 0]");

    // The first three numbers are already stored when the fourth is found missing. A failed set
    // therefore leaves a half-changed matrix, with m11 still 1 from the identity.
    pzTransform2D partial;
    pztest::expectRuntimeFailure([&] { partial.set(std::vector<double>{7, 8, 9}); },
                                 {pzErrorConstants::kIndexOutOfRange, "set", ""});
    EXPECT_EQ(text(partial), "000000 [7 8 9 1 0 0]");   // stored up to the gap, flags unchanged
    EXPECT_THROW(pzTransform2D(std::vector<double>{1, 2}), std::out_of_range);
}
