/*
 * Arithmetic, tolerant comparison, distances and text output for a coordinate pair used both as a
 * point and as a vector. The distance forms all end in distanceSq(x, y), so the subtraction and
 * squaring stand in one place and only distance() pays for the root. The compound operators change
 * the point in place, while the free operators build a new one through the getters.
 */
#include "geometry/pzPoint2D.h"

#include "base/pzMath.h"
#include "base/pzStreamStringOut.h"

namespace Trelvin {

pzPoint2D& pzPoint2D::operator+=(const pzPoint2D& other)
{
    mX += other.mX;
    mY += other.mY;
    return *this;
}

pzPoint2D& pzPoint2D::operator-=(const pzPoint2D& other)
{
    mX -= other.mX;
    mY -= other.mY;
    return *this;
}

// The tolerance makes equality non-transitive: x values 0, 0.0008 and 0.0016 match pairwise as
// neighbours, yet the first and last differ, so equality cannot serve as a grouping key.
bool pzPoint2D::operator==(const pzPoint2D& other) const
{
    // Written as "<=" so that a NaN difference fails the test.
    return pzMath::abs(mX - other.mX) <= kEqualityTolerance
        && pzMath::abs(mY - other.mY) <= kEqualityTolerance;
}

double pzPoint2D::distance(const pzPoint2D& other) const { return distance(other.mX, other.mY); }

double pzPoint2D::distance(double x, double y) const { return pzMath::sqrt(distanceSq(x, y)); }

double pzPoint2D::distanceSq(const pzPoint2D& other) const { return distanceSq(other.mX, other.mY); }

double pzPoint2D::distanceSq(double x, double y) const
{
    const double dx = mX - x;
    const double dy = mY - y;
    return dx * dx + dy * dy;
}

// Never smaller than the true distance and at most about 1.42 times it: offsets 3 and 4 give 7
// here against a distance of 5.
double pzPoint2D::errorDiff(const pzPoint2D& other) const
{
    return pzMath::abs(mX - other.mX) + pzMath::abs(mY - other.mY);
}

pzString pzPoint2D::toString() const
{
    pzStreamStringOut out;
    out << "X:" << mX << " " << " Y:" << mY;
    return out.getString();
}

pzPoint2D operator+(const pzPoint2D& p, const pzPoint2D& q) { return {p.getX() + q.getX(), p.getY() + q.getY()}; }

pzPoint2D operator-(const pzPoint2D& p, const pzPoint2D& q) { return {p.getX() - q.getX(), p.getY() - q.getY()}; }

pzPoint2D operator*(double s, const pzPoint2D& p) { return {s * p.getX(), s * p.getY()}; }

pzPoint2D operator*(const pzPoint2D& p, double s) { return {s * p.getX(), s * p.getY()}; }

pzPoint2D operator/(double s, const pzPoint2D& p) { return {s / p.getX(), s / p.getY()}; }

// The divisor is not tested; a zero s yields infinite or NaN coordinates rather than an exception.
pzPoint2D operator/(const pzPoint2D& p, double s) { return {p.getX() / s, p.getY() / s}; }

} // namespace Trelvin
