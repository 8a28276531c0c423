/*
 * Keeps both lengths of a size from going below zero by passing each value through notNegative on
 * its way into a field, in constructors and setters alike. The two are clamped separately: set(-2,
 * 5) stores 0 and 5.
 */
#include "geometry/pzSize2D.h"

#include "base/pzMath.h"
#include "base/pzStreamStringOut.h"
#include "geometry/pzPoint2D.h"

namespace Trelvin {

namespace {
// Written as "< 0" so that a NaN is stored unchanged.
double notNegative(double v) { return v < 0.0 ? 0.0 : v; }
} // namespace

pzSize2D::pzSize2D(double width, double height) : mWidth(notNegative(width)), mHeight(notNegative(height)) {}

// The point is read as an extent, x as width and y as height; the constructor it delegates to does
// the clamping.
pzSize2D::pzSize2D(const pzPoint2D& extent) : pzSize2D(extent.getX(), extent.getY()) {}

void pzSize2D::set(double width, double height)
{
    mWidth = notNegative(width);
    mHeight = notNegative(height);
}

void pzSize2D::setWidth(double width) { mWidth = notNegative(width); }

void pzSize2D::setHeight(double height) { mHeight = notNegative(height); }

bool pzSize2D::operator==(const pzSize2D& other) const
{
    return pzMath::isEqual(mWidth, other.mWidth) && pzMath::isEqual(mHeight, other.mHeight);
}

pzString pzSize2D::toString() const
{
    pzStreamStringOut out;
    // Two spaces end up between the width and "H:", one from each literal.
    out << "W:" << mWidth << " " << " H:" << mHeight;
    return out.getString();
}

} // namespace Trelvin
