/*
 * Holds an affine transform in single precision, with one type code beside the six numbers. The
 * six-number set stores the matrix as kGeneralTransform, and the setTo methods call it first and
 * then put their more exact code over it. The modifiers translate, rotate, scale and shear change
 * only the numbers, so type tells how the matrix was last set or concatenated, not what it now
 * contains. Mapping goes through mapPoint and never consults type.
 */
#include "geometry/pzTransform2DOLD.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"

#include <algorithm>
#include <cmath>

namespace {
using Trelvin::pzMath;

// A fixed threshold, not one relative to the size of the value.
bool isTiny(float v) { return std::fabs(static_cast<double>(v)) < pzMath::kEpsilon; }

// A quarter turn as the float the type test divides by.
constexpr float kQuarterTurn = static_cast<float>(pzMath::kPi050);
} // namespace

pzTransform2DOLD::pzTransform2DOLD() {}

pzTransform2DOLD::pzTransform2DOLD(const pzTransform2DOLD* other) { set(other); }

// Takes its six numbers row by row, unlike the six-argument constructor, which takes them column
// by column. A null pointer gives the identity.
pzTransform2DOLD::pzTransform2DOLD(const float* rowOrder) { set(rowOrder); }

pzTransform2DOLD::pzTransform2DOLD(float n00, float n10, float n01, float n11, float n02, float n12) {
    set(n00, n10, n01, n11, n02, n12);
}

pzTransform2DOLD::~pzTransform2DOLD() = default;

// Needs room for six floats. The order differs from what set(const float*) reads: a translation by
// (5, 7) is written here as 1, 0, 0, 1, 5, 7, but has to be passed there as 1, 0, 5, 0, 1, 7.
void pzTransform2DOLD::getMatrix(float* columnOrder) const
{
    columnOrder[0] = m00;
    columnOrder[1] = m10;
    columnOrder[2] = m01;
    columnOrder[3] = m11;
    columnOrder[4] = m02;
    columnOrder[5] = m12;
}

void pzTransform2DOLD::translate(float tx, float ty)
{
    m02 += m00 * tx + m01 * ty;
    m12 += m10 * tx + m11 * ty;
}

void pzTransform2DOLD::rotate(float theta)
{
    const float s = pzMath::sin(theta);
    const float c = pzMath::cos(theta);
    // Saved first, because each new number needs an old one that is about to be overwritten.
    const float a00 = m00, a01 = m01, a10 = m10, a11 = m11;
    m00 = c * a00 + s * a01;
    m01 = c * a01 - s * a00;
    m10 = c * a10 + s * a11;
    m11 = c * a11 - s * a10;
}

void pzTransform2DOLD::rotate(float theta, float x, float y)
{
    // A point meets these steps in reverse: it is moved by (-x, -y), turned, then moved back.
    translate(x, y);
    rotate(theta);
    translate(-x, -y);
}

void pzTransform2DOLD::scale(float sx, float sy)
{
    m00 *= sx;
    m10 *= sx;
    m01 *= sy;
    m11 *= sy;
}

void pzTransform2DOLD::shear(float shx, float shy)
{
    const float a00 = m00, a01 = m01, a10 = m10, a11 = m11;
    m00 = a00 + shy * a01;
    m01 = shx * a00 + a01;
    m10 = a10 + shy * a11;
    m11 = shx * a10 + a11;
}

void pzTransform2DOLD::setToIdentity()
{
    set(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    // Has to follow set, which leaves kGeneralTransform behind; the other setTo methods keep the
    // same order.
    type = kIdentity;
}

void pzTransform2DOLD::setToTranslation(float tx, float ty)
{
    set(1.0f, 0.0f, 0.0f, 1.0f, tx, ty);
    type = (isTiny(tx) && isTiny(ty)) ? kIdentity : kTranslation;
}

std::int16_t pzTransform2DOLD::rotationType(float theta)
{
    // Tested before the remainder, since an angle of zero also leaves no remainder and would
    // otherwise count as a quadrant rotation. A full turn does count as one.
    if (isTiny(theta))
        return kIdentity;
    const float rest = std::fmod(std::fabs(theta), kQuarterTurn);
    return isTiny(rest) ? kQuadrantRotation : kGeneralRotation;
}

void pzTransform2DOLD::setToRotation(float theta)
{
    const float s = pzMath::sin(theta);
    const float c = pzMath::cos(theta);
    set(c, s, -s, c, 0.0f, 0.0f);
    type = rotationType(theta);
}

// The translation keeps the centre in place. For a half turn about (2, 3), c is -1 and s about 0,
// so it comes to (4, 6), and the centre goes to (-2 + 4, -3 + 6) = (2, 3).
void pzTransform2DOLD::setToRotation(float theta, float x, float y)
{
    const float s = pzMath::sin(theta);
    const float c = pzMath::cos(theta);
    set(c, s, -s, c, x - c * x + s * y, y - s * x - c * y);
    const std::int16_t rotation = rotationType(theta);
    // A rotation about a point counts as translated even when the point is the origin.
    type = rotation == kIdentity ? kIdentity : static_cast<std::int16_t>(rotation + kTranslation);
}

void pzTransform2DOLD::setToScale(float sx, float sy)
{
    set(sx, 0.0f, 0.0f, sy, 0.0f, 0.0f);
    // The identity is ruled out first, because factors (1, 1) are also equal to each other and
    // would pass as a uniform scale.
    if (isTiny(sx - 1.0f) && isTiny(sy - 1.0f))
        type = kIdentity;
    else
        type = isTiny(sx - sy) ? kUniformScale : kGeneralScale;
}

void pzTransform2DOLD::setToShear(float shx, float shy)
{
    set(1.0f, shy, shx, 1.0f, 0.0f, 0.0f);
    type = (isTiny(shx) && isTiny(shy)) ? kIdentity
                                        : static_cast<std::int16_t>(kGeneralRotation + kUniformScale);
}

void pzTransform2DOLD::set(const pzTransform2DOLD* other)
{
    if (other == nullptr) {
        setToIdentity();
        return;
    }
    m00 = other->m00;
    m10 = other->m10;
    m01 = other->m01;
    m11 = other->m11;
    m02 = other->m02;
    m12 = other->m12;
    type = other->type;
}

void pzTransform2DOLD::set(const float* rowOrder)
{
    if (rowOrder == nullptr) {
        setToIdentity();
        return;
    }
    set(rowOrder[0], rowOrder[3], rowOrder[1], rowOrder[4], rowOrder[2], rowOrder[5]);
}

void pzTransform2DOLD::set(float n00, float n10, float n01, float n11, float n02, float n12)
{
    m00 = n00;
    m10 = n10;
    m01 = n01;
    m11 = n11;
    m02 = n02;
    m12 = n12;
    type = kGeneralTransform;
}

// The product is this matrix times t, so a point goes through t first. If this is a translation by
// (5, 0) and t doubles, x becomes 2x + 5. A null t changes nothing, type included.
void pzTransform2DOLD::concatenate(const pzTransform2DOLD* t)
{
    if (t == nullptr)
        return;
    const pzTransform2DOLD a(this);
    m00 = a.m00 * t->m00 + a.m01 * t->m10;
    m01 = a.m00 * t->m01 + a.m01 * t->m11;
    m02 = a.m00 * t->m02 + a.m01 * t->m12 + a.m02;
    m10 = a.m10 * t->m00 + a.m11 * t->m10;
    m11 = a.m10 * t->m01 + a.m11 * t->m11;
    m12 = a.m10 * t->m02 + a.m11 * t->m12 + a.m12;
    type = kGeneralTransform;
}

// The product is t times this matrix, so a point goes through t last. The same translation by (5,
// 0) and doubling t give 2(x + 5), that is m02 = 10.
void pzTransform2DOLD::preConcatenate(const pzTransform2DOLD* t)
{
    if (t == nullptr)
        return;
    const pzTransform2DOLD a(this);
    m00 = t->m00 * a.m00 + t->m01 * a.m10;
    m10 = t->m10 * a.m00 + t->m11 * a.m10;
    m01 = t->m00 * a.m01 + t->m01 * a.m11;
    m11 = t->m10 * a.m01 + t->m11 * a.m11;
    m02 = t->m00 * a.m02 + t->m01 * a.m12 + t->m02;
    m12 = t->m10 * a.m02 + t->m11 * a.m12 + t->m12;
    type = kGeneralTransform;
}

// x and y are taken by value, so the outputs may refer to the variables they came from; the
// in-place transforms rely on this, as outX is written before outY is computed.
void pzTransform2DOLD::mapPoint(float x, float y, float& outX, float& outY) const
{
    outX = m00 * x + m01 * y + m02;
    outY = m10 * x + m11 * y + m12;
}

void pzTransform2DOLD::transform(float* point) const { mapPoint(point[0], point[1], point[0], point[1]); }

void pzTransform2DOLD::transform(std::int32_t count, float* xs, float* ys) const
{
    for (std::int32_t i = 0; i < count; ++i)
        mapPoint(xs[i], ys[i], xs[i], ys[i]);
}

// Points are read and written one at a time, so source and destination may be the same arrays, but
// a destination shifted forward into the source would overwrite points not yet read. A count of
// zero or less does nothing.
void pzTransform2DOLD::transform(std::int32_t count, const float* srcX, const float* srcY, float* dstX,
                                 float* dstY) const
{
    for (std::int32_t i = 0; i < count; ++i)
        mapPoint(srcX[i], srcY[i], dstX[i], dstY[i]);
}

// Removes the translation, then applies the inverse of the linear part. With scale 2 and
// translation (4, 6), d is 4 and the point (10, 8) gives dx = 6, dy = 2 and the result (3, 1).
// When d is tiny the arrays are left untouched and false is returned.
bool pzTransform2DOLD::transformInverse(std::int32_t count, float* xs, float* ys) const
{
    const float d = getDeterminant();
    if (isTiny(d))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        const float dx = xs[i] - m02;
        const float dy = ys[i] - m12;
        xs[i] = (m11 * dx - m01 * dy) / d;
        ys[i] = (m00 * dy - m10 * dx) / d;
    }
    return true;
}

// Leaves the translation out, as suits offsets between points: moving two points equally does not
// change their difference.
void pzTransform2DOLD::transformDelta(std::int32_t count, float* xs, float* ys) const
{
    for (std::int32_t i = 0; i < count; ++i) {
        const float x = xs[i];
        const float y = ys[i];
        xs[i] = m00 * x + m01 * y;
        ys[i] = m10 * x + m11 * y;
    }
}

// Elements 0 and 2 are the x limits, 1 and 3 the y limits. All four corners are mapped because a
// rotation can make any of them the extreme one. A quarter turn takes {0, 0, 2, 1} to about {-1,
// 0, 0, 2}. The minima always land in 0 and 1, even if the input pairs were swapped.
void pzTransform2DOLD::transformBounds(float* bounds) const
{
    float xs[4] = {bounds[0], bounds[2], bounds[2], bounds[0]};
    float ys[4] = {bounds[3], bounds[3], bounds[1], bounds[1]};
    transform(4, xs, ys);
    bounds[0] = *std::min_element(xs, xs + 4);
    bounds[2] = *std::max_element(xs, xs + 4);
    bounds[1] = *std::min_element(ys, ys + 4);
    bounds[3] = *std::max_element(ys, ys + 4);
}

void pzTransform2DOLD::dump(std::int16_t level, const std::wstring& path) const
{
    // Zero is the one level that writes nothing; the others all give the same output.
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzTransform2DOLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float m00,m10,m01,m11: ", m00, m10, m01, m11);
    pzLogFile::write(L"float m02,m12: ", m02, m12);
    pzLogFile::write(L"short type: ", type);
}
