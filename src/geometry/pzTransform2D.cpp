/*
 * Builds, modifies and applies affine transforms held as six numbers plus a set of flags. The
 * setTo methods replace both matrix and flags, while translate, rotate, scale and shear multiply
 * their operation in on the right and add flags to those already there. Operations too small to
 * matter are recognised by isNegligible: a setTo method then clears the flags, and a modifier
 * returns without touching anything. Mapping points uses the numbers alone, but isIdentity and
 * equality depend on the flags, so each change to the matrix has to be paired with the right
 * change to mType.
 */
#include "geometry/pzTransform2D.h"

#include "base/pzMath.h"
#include "base/pzStreamStringOut.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "geometry/pzGeometryDetail.h"

#include <new>

namespace Trelvin {

namespace {
// A value too small to change anything next to 1: below about 2.22e-16.
bool isNegligible(double v) { return pzMath::abs(v) < pzMath::relEpsilon(v); }

// The numbers of a matrix array: four required, the translation optional.
constexpr std::size_t kLinearCount = 4;
constexpr std::size_t kMatrixCount = 6;
} // namespace

pzTransform2D::pzTransform2D(double t00, double t10, double t01, double t11)
    : mType(flag(kGeneralRotation)), mT00(t00), mT10(t10), mT01(t01), mT11(t11)
{
}

pzTransform2D::pzTransform2D(double t00, double t10, double t01, double t11, double t02, double t12)
    : mType(flag(kGeneralTransform)), mT00(t00), mT10(t10), mT01(t01), mT11(t11), mT02(t02), mT12(t12)
{
}

// The checked at() calls run in the initializer list, so a short array throws before the body is
// entered. A fifth element without a sixth is accepted: it sets mT02, leaves mT12 at 0 and still
// selects kGeneralTransform.
pzTransform2D::pzTransform2D(const std::vector<double>& matrix)
    : mT00(matrix.at(0)), mT10(matrix.at(1)), mT01(matrix.at(2)), mT11(matrix.at(3))
{
    mT02 = matrix.size() > 4 ? matrix[4] : 0.0;
    mT12 = matrix.size() > 5 ? matrix[5] : 0.0;
    mType = flag(matrix.size() > kLinearCount ? kGeneralTransform : kGeneralRotation);
}

// Leaves mType alone; each caller sets the flags itself straight afterwards.
void pzTransform2D::setMatrix(double t00, double t10, double t01, double t11, double t02, double t12)
{
    mT00 = t00;
    mT10 = t10;
    mT01 = t01;
    mT11 = t11;
    mT02 = t02;
    mT12 = t12;
}

void pzTransform2D::set(double t00, double t10, double t01, double t11, double t02, double t12)
{
    setMatrix(t00, t10, t01, t11, t02, t12);
    mType = flag(kGeneralTransform);
}

void pzTransform2D::set(const std::vector<double>& matrix)
{
    double* const fields[kLinearCount] = {&mT00, &mT10, &mT01, &mT11};
    // The length is checked element by element. With three numbers, mT00, mT10 and mT01 are
    // already replaced when k = 3 throws, while mT11 and the translation keep their old values.
    for (std::size_t k = 0; k < kLinearCount; ++k) {
        if (k >= matrix.size())
            throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "set", __FILE__);
        *fields[k] = matrix[k];
    }
    mT02 = matrix.size() > 4 ? matrix[4] : 0.0;
    mT12 = matrix.size() > 5 ? matrix[5] : 0.0;
    mType = flag(matrix.size() > kLinearCount ? kGeneralTransform : kGeneralRotation);
}

void pzTransform2D::setToIdentity()
{
    setMatrix(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    mType.reset();
}

// The sign of theta does not matter, so a quarter turn either way is a quadrant rotation. A full
// turn is one too, not an identity, because the callers test only theta itself for being
// negligible. An angle of 0.5 leaves the remainder 0.5 and is general.
pzTransform2D::Flags pzTransform2D::rotationFlag(double theta)
{
    // Exact multiples of the double nearest pi/2, up to the remainder's rounding.
    const bool quadrant = pzMath::mod(pzMath::abs(theta), pzMath::kPi050) < pzMath::relEpsilon(pzMath::kEpsilon);
    return flag(quadrant ? kQuadrantRotation : kGeneralRotation);
}

// Compares the signed factors: (2, 2) is uniform, while (2, -2) differs by 4 and is general.
pzTransform2D::Flags pzTransform2D::scaleFlag(double sx, double sy)
{
    return flag(isNegligible(sx - sy) ? kUniformScale : kGeneralScale);
}

void pzTransform2D::setToTranslation(double tx, double ty)
{
    setMatrix(1.0, 0.0, 0.0, 1.0, tx, ty);
    // The offsets stay in the matrix even when they are negligible, so isIdentity can be true
    // while mT02 or mT12 is not exactly 0.
    mType = isNegligible(tx) && isNegligible(ty) ? Flags() : flag(kTranslation);
}

void pzTransform2D::setToRotation(double theta)
{
    const double c = pzMath::cos(theta);
    const double s = pzMath::sin(theta);
    setMatrix(c, s, -s, c, 0.0, 0.0);
    mType = isNegligible(theta) ? Flags() : rotationFlag(theta);
}

void pzTransform2D::setToRotation(double theta, double cx, double cy)
{
    const double c = pzMath::cos(theta);
    const double s = pzMath::sin(theta);
    // The translation is the centre minus its rotated image, which keeps the centre fixed. For a
    // quarter turn about (1, 0), c is about 0 and s about 1, giving the translation (1, -1); the
    // centre turns to (0, 1) and is moved back to (1, 0).
    setMatrix(c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy);
    mType = isNegligible(theta) ? Flags() : (flag(kTranslation) | rotationFlag(theta));
}

void pzTransform2D::setToScale(double sx, double sy)
{
    setMatrix(sx, 0.0, 0.0, sy, 0.0, 0.0);
    mType = isNegligible(sx - 1.0) && isNegligible(sy - 1.0) ? Flags() : scaleFlag(sx, sy);
}

void pzTransform2D::setToShear(double shx, double shy)
{
    setMatrix(1.0, shy, shx, 1.0, 0.0, 0.0);
    mType = isNegligible(shx) && isNegligible(shy) ? Flags() : (flag(kUniformScale) | flag(kGeneralRotation));
}

// The offset is first taken through the existing linear part. After setToScale(2, 2), translate(3,
// 0) adds 6 to mT02, not 3. Translating back by (-3, 0) returns mT02 to 0 but leaves kTranslation
// set, so isIdentity stays false.
void pzTransform2D::translate(double tx, double ty)
{
    if (isNegligible(tx) && isNegligible(ty))
        return;
    mT02 = mT02 + tx * mT00 + ty * mT01;
    mT12 = mT12 + tx * mT10 + ty * mT11;
    mType |= flag(kTranslation);
}

void pzTransform2D::rotate(double theta)
{
    if (isNegligible(theta))
        return;
    const double c = pzMath::cos(theta);
    const double s = pzMath::sin(theta);
    // Each new number mixes two old ones, so all four are saved before the first is overwritten.
    // The translation is not involved, because a rotation about the origin leaves the origin in
    // place.
    const double t00 = mT00;
    const double t01 = mT01;
    const double t10 = mT10;
    const double t11 = mT11;
    mT00 = c * t00 + s * t01;
    mT01 = c * t01 - s * t00;
    mT10 = c * t10 + s * t11;
    mT11 = c * t11 - s * t10;
    mType |= rotationFlag(theta);
}

void pzTransform2D::rotate(double theta, double cx, double cy)
{
    // The call made last acts on a point first: the centre is moved to the origin, the turn is
    // made, and the centre is moved back. With a negligible theta the two translations cancel up
    // to rounding, yet they still add kTranslation unless the centre is negligible too.
    translate(cx, cy);
    rotate(theta);
    translate(-cx, -cy);
}

void pzTransform2D::scale(double sx, double sy)
{
    if (isNegligible(sx - 1.0) && isNegligible(sy - 1.0))
        return;
    // sx multiplies the first column and sy the second, since the scaling acts on a point before
    // the existing matrix does.
    mT00 *= sx;
    mT10 *= sx;
    mT01 *= sy;
    mT11 *= sy;
    mType |= scaleFlag(sx, sy);
}

void pzTransform2D::shear(double shx, double shy)
{
    if (isNegligible(shx) && isNegligible(shy))
        return;
    const double t00 = mT00;
    const double t01 = mT01;
    const double t10 = mT10;
    const double t11 = mT11;
    mT00 = t00 + shy * t01;
    mT01 = t01 + shx * t00;
    mT10 = t10 + shy * t11;
    mT11 = t11 + shx * t10;
    mType |= flag(kUniformScale) | flag(kGeneralRotation);
}

void pzTransform2D::getMatrix(std::vector<double>& matrix) const
{
    try {
        matrix.resize(kMatrixCount);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "getMatrix", __FILE__);
    }
    // The resize above has already made room for six numbers, so an allocation failure surfaces
    // there and is rethrown as kOutOfMemory.
    matrix = {mT00, mT10, mT01, mT11, mT02, mT12};
}

pzPoint2D pzTransform2D::transform(const pzPoint2D& point) const
{
    const double x = point.getX();
    const double y = point.getY();
    return {mT00 * x + mT01 * y + mT02, mT10 * x + mT11 * y + mT12};
}

void pzTransform2D::transform(const pzPoint2D& point, pzPoint2D& result) const
{
    // Both coordinates are read before either is written, so result may alias point.
    result = transform(point);
}

void pzTransform2D::transform(std::vector<pzPoint2D>& points, std::uint32_t start, std::uint32_t count) const
{
    const std::size_t size = points.size();
    if (start >= size)
        return;
    // Comparing count with what remains cuts the run at the end: with 5 points, start 3 and count
    // 10, end is 5 and points 3 and 4 are mapped. The subtraction cannot wrap, because start is
    // below size here.
    const std::size_t end = count > size - start ? size : start + count;
    for (std::size_t k = start; k < end; ++k)
        points[k] = transform(points[k]);
}

void pzTransform2D::transform(const std::vector<pzPoint2D>& source, std::vector<pzPoint2D>& destination,
                              std::uint32_t srcStart, std::uint32_t dstStart, std::uint32_t count) const
{
    if (&source == &destination) {
        // Mapped from a copy, so that no point is overwritten before it is read.
        const std::vector<pzPoint2D> copy = source;
        // The copy is a different object, so the nested call takes the path below. It also keeps
        // the source intact when the resize there shortens the destination.
        transform(copy, destination, srcStart, dstStart, count);
        return;
    }
    const std::size_t size = source.size();
    // A start past the end leaves the destination as it was, without resizing it.
    if (srcStart >= size)
        return;
    const std::uint32_t n = count > size - srcStart ? static_cast<std::uint32_t>(size - srcStart) : count;
    try {
        // Shrinks as well as grows. With 4 source points, srcStart 1, dstStart 2 and count 9, n is
        // 3 and the destination ends with 5 points: 0 and 1 stay as they were if they existed, and
        // 2 to 4 receive the mapped ones.
        destination.resize(static_cast<std::size_t>(dstStart) + n);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "transform", __FILE__,
                                 pzDetailText(dstStart, n));
    }
    for (std::uint32_t k = 0; k < n; ++k)
        destination[dstStart + k] = transform(source[srcStart + k]);
}

// The same matrix reached in different ways can compare unequal: a default transform has no flags,
// while set(1, 0, 0, 1, 0, 0) has kGeneralTransform.
bool pzTransform2D::operator==(const pzTransform2D& other) const
{
    return mType == other.mType && pzMath::isEqual(mT00, other.mT00) && pzMath::isEqual(mT10, other.mT10)
        && pzMath::isEqual(mT01, other.mT01) && pzMath::isEqual(mT11, other.mT11)
        && pzMath::isEqual(mT02, other.mT02) && pzMath::isEqual(mT12, other.mT12);
}

pzString pzTransform2D::toString() const
{
    pzStreamStringOut out;
    // The bitset prints its highest position first, so a general rotation about a point starts
    // with 010001.
    out << mType.to_string().c_str() << " [" << mT00 << " " << mT10 << " " << mT01 << " " << mT11 << " " << mT02
        << " " << mT12 << "]";
    return out.getString();
}

} // namespace Trelvin
