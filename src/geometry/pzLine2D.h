#pragma once

#include "base/pzString.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

class pzRect2D;

// A line segment between two end points. The intersection members treat it as the
// infinite line through the segment.
class pzLine2D {
public:
    // The two axes, for the step and jump lines that run along one of them.
    static constexpr std::int32_t kDirectionX = 1;
    static constexpr std::int32_t kDirectionY = 2;

    pzLine2D() = default;
    pzLine2D(double x0, double y0, double x1, double y1) : mP0(x0, y0), mP1(x1, y1) {}
    pzLine2D(const pzPoint2D& p0, const pzPoint2D& p1) : mP0(p0), mP1(p1) {}

    // End points compared in order by the tolerant point equality: a line and its
    // reverse are not equal.
    bool operator==(const pzLine2D& other) const { return mP0 == other.mP0 && mP1 == other.mP1; }
    bool operator!=(const pzLine2D& other) const { return !(*this == other); }

    double getX0() const { return mP0.getX(); }
    double getY0() const { return mP0.getY(); }
    double getX1() const { return mP1.getX(); }
    double getY1() const { return mP1.getY(); }
    double getMidX() const { return (mP0.getX() + mP1.getX()) * 0.5; }
    double getMidY() const { return (mP0.getY() + mP1.getY()) * 0.5; }
    pzPoint2D getP0() const { return mP0; }
    pzPoint2D getP1() const { return mP1; }
    pzPoint2D getMidPoint() const { return {getMidX(), getMidY()}; }

    void set(const pzPoint2D& p0, const pzPoint2D& p1) { mP0 = p0; mP1 = p1; }
    void set(double x0, double y0, double x1, double y1) { mP0.set(x0, y0); mP1.set(x1, y1); }
    void setP0(const pzPoint2D& p) { mP0 = p; }
    void setP0(double x, double y) { mP0.set(x, y); }
    void setP1(const pzPoint2D& p) { mP1 = p; }
    void setP1(double x, double y) { mP1.set(x, y); }

    // Intersection of the two infinite lines; false (and (0, 0)) for parallel or degenerate ones.
    bool intersectLine(const pzLine2D& other, pzPoint2D& intersection) const;
    // Appends the intersections of the infinite line with the ellipse inscribed in the
    // rectangle, in the order of the roots; true when there is at least one.
    bool intersectEllipse(const pzRect2D& bounds, std::vector<pzPoint2D>& intersections) const;

    pzString toString() const;
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    pzPoint2D mP0;
    pzPoint2D mP1;
};

} // namespace Trelvin
