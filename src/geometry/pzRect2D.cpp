/*
 * Rectangle arithmetic on a stored corner and extents, with the right and bottom edges derived on
 * demand. Most constructors and setters taking plain numbers pass the extents through notNegative,
 * which turns a negative one into 0. Union and intersection work on edges instead: they settle the
 * empty cases first, pick the outer or inner edges, and let setEdges turn these back into corner
 * and extents.
 */
#include "geometry/pzRect2D.h"

#include "base/pzMath.h"
#include "base/pzStreamStringOut.h"

namespace Trelvin {

namespace {
// A NaN is not below 0 and so passes through unchanged.
double notNegative(double v) { return v < 0.0 ? 0.0 : v; }

// Relative bound of the square test.
constexpr double kSquareTolerance = 0.0001;
} // namespace

pzRect2D::pzRect2D(double side) : pzRect2D(0.0, 0.0, side, side) {}

pzRect2D::pzRect2D(double width, double height) : pzRect2D(0.0, 0.0, width, height) {}

pzRect2D::pzRect2D(double left, double top, double side) : pzRect2D(left, top, side, side) {}

pzRect2D::pzRect2D(double left, double top, double width, double height)
{
    set(left, top, width, height);
}

pzRect2D::pzRect2D(const pzPoint2D& topLeft, const pzSize2D& size) { set(topLeft, size); }

pzRect2D::pzRect2D(const pzPoint2D& corner1, const pzPoint2D& corner2) { set(corner1, corner2); }

double pzRect2D::getDiagonal() const { return pzMath::sqrt(getDiagonalSq()); }

double pzRect2D::getMaxDiameter() const { return pzMath::max(mWidth, mHeight); }

double pzRect2D::getMinDiameter() const { return pzMath::min(mWidth, mHeight); }

void pzRect2D::set(double left, double top, double width, double height)
{
    mLeft = left;
    mTop = top;
    mWidth = notNegative(width);
    mHeight = notNegative(height);
}

void pzRect2D::set(const pzPoint2D& topLeft, const pzSize2D& size)
{
    mLeft = topLeft.getX();
    mTop = topLeft.getY();
    mWidth = size.getWidth();
    mHeight = size.getHeight();
}

// Taking the minimum and the absolute difference per axis makes the corner order irrelevant: (5,
// 1) and (2, 7) give left 2, top 1, width 3, height 6.
void pzRect2D::set(const pzPoint2D& corner1, const pzPoint2D& corner2)
{
    mLeft = pzMath::min(corner1.getX(), corner2.getX());
    mTop = pzMath::min(corner1.getY(), corner2.getY());
    mWidth = pzMath::abs(corner2.getX() - corner1.getX());
    mHeight = pzMath::abs(corner2.getY() - corner1.getY());
}

void pzRect2D::setSize(double width, double height)
{
    mWidth = notNegative(width);
    mHeight = notNegative(height);
}

void pzRect2D::setWidth(double width) { mWidth = notNegative(width); }

void pzRect2D::setHeight(double height) { mHeight = notNegative(height); }

void pzRect2D::indent(double dx, double dy)
{
    indentWidth(dx);
    indentHeight(dy);
}

// With left 0 and width 10, dx 3 gives left 3 and width 4; dx 7 gives left 7 and width 0, since 10
// - 14 is cut at 0.
void pzRect2D::indentWidth(double dx)
{
    mLeft += dx;
    mWidth = notNegative(mWidth - 2.0 * dx);
}

void pzRect2D::indentHeight(double dy)
{
    mTop += dy;
    mHeight = notNegative(mHeight - 2.0 * dy);
}

void pzRect2D::scale(double sx, double sy)
{
    // The centre must be read before the extents change, because getMidX and getMidY derive it
    // from them. Left 0 and width 10 scaled by 2 keep the centre 5 and become left -5 and width
    // 20.
    const double cx = getMidX();
    const double cy = getMidY();
    mWidth *= sx;
    mHeight *= sy;
    mLeft = cx - 0.5 * mWidth;
    mTop = cy - 0.5 * mHeight;
}

bool pzRect2D::isEmpty() const { return pzMath::isEqual(mWidth, 0.0) && pzMath::isEqual(mHeight, 0.0); }

bool pzRect2D::isSquare() const
{
    // The bound grows with the larger side: 100 by 100.005 passes, 100 by 100.02 does not. The
    // comparison is strict, so a rectangle with both extents 0 is not square.
    return pzMath::abs(mWidth - mHeight) < pzMath::max(mWidth, mHeight) * kSquareTolerance;
}

bool pzRect2D::isWithin(const pzPoint2D& point) const
{
    const double x = point.getX();
    const double y = point.getY();
    return mLeft <= x && x <= getRight() && mTop <= y && y <= getBottom();
}

bool pzRect2D::doesIntersect(const pzRect2D& other) const
{
    // Two ranges meet when each starts no later than the other ends, and this must hold on both
    // axes. Ranges 0 to 10 and 10 to 20 meet at 10.
    return mLeft <= other.getRight() && other.mLeft <= getRight() && mTop <= other.getBottom()
        && other.mTop <= getBottom();
}

bool pzRect2D::doesIntersect(const std::vector<pzPoint2D>& corners) const
{
    if (corners.size() != 2)
        return false;
    return doesIntersect(pzRect2D(corners[0], corners[1]));
}

bool pzRect2D::doesEnclose(const pzRect2D& other) const
{
    // Two opposite corners suffice, because with parallel axes they bound all the points between
    // them.
    return other.isWithin(getTopLeft()) && other.isWithin(getBottomRight());
}

bool pzRect2D::doesEnclose(const std::vector<pzPoint2D>& /*points*/) const { return false; }

void pzRect2D::setEdges(double left, double top, double right, double bottom)
{
    mLeft = left;
    mTop = top;
    mWidth = notNegative(right - left);
    mHeight = notNegative(bottom - top);
}

void pzRect2D::add(const pzRect2D& other)
{
    // The order of the two tests matters: an empty other leaves this rectangle untouched even if
    // it is empty too. Without them, a default rectangle would pull the union to the origin.
    if (other.isEmpty())
        return;
    if (isEmpty()) {
        *this = other;
        return;
    }
    // The four edges are computed as arguments before setEdges overwrites the fields that getRight
    // and getBottom depend on.
    setEdges(pzMath::min(mLeft, other.mLeft), pzMath::min(mTop, other.mTop),
             pzMath::max(getRight(), other.getRight()), pzMath::max(getBottom(), other.getBottom()));
}

void pzRect2D::intersect(const pzRect2D& other)
{
    // Strict comparisons let touching rectangles through: 0 to 10 with 10 to 20 gives left 10 and
    // width 0, not a reset. A real gap has to be caught here, since setEdges would cut the
    // negative extent to 0 and leave a corner that belongs to no overlap.
    const bool separated = mLeft > other.getRight() || other.mLeft > getRight() || mTop > other.getBottom()
                        || other.mTop > getBottom();
    if (other.isEmpty() || isEmpty() || separated) {
        reset();
        return;
    }
    setEdges(pzMath::max(mLeft, other.mLeft), pzMath::max(mTop, other.mTop),
             pzMath::min(getRight(), other.getRight()), pzMath::min(getBottom(), other.getBottom()));
}

bool pzRect2D::operator==(const pzRect2D& other) const
{
    return pzMath::isEqual(mLeft, other.mLeft) && pzMath::isEqual(mTop, other.mTop)
        && pzMath::isEqual(mWidth, other.mWidth) && pzMath::isEqual(mHeight, other.mHeight);
}

pzString pzRect2D::toString() const
{
    pzStreamStringOut out;
    out << "L:" << mLeft << " " << " T:" << mTop << " " << " W:" << mWidth << " " << " H:" << mHeight;
    return out.getString();
}

} // namespace Trelvin
