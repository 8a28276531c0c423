#include "geometry/pzLine2D.h"

#include "base/pzMath.h"
#include "base/pzMathUtils.h"
#include "base/pzStreamStringOut.h"
#include "geometry/pzRect2D.h"

namespace Trelvin {

namespace {
// Below this the two directions count as parallel.
constexpr double kParallelLimit = 1e-8;

// One axis of the line-ellipse intersection, written for "y as a function of x": the
// caller swaps the roles of x and y for steep lines. (u0, v0) is the first end point
// relative to the centre, (du, dv) the direction, a2 and b2 the squared half-axes along u
// and v. Appends each root t as (t, c + m * t) in relative coordinates.
struct RelativeRoots {
    double m = 0.0;
    double c = 0.0;
    std::vector<double> roots;
};

RelativeRoots solveAlongAxis(double u0, double v0, double du, double dv, double a2, double b2)
{
    RelativeRoots result;
    result.m = dv / du;
    result.c = v0 - result.m * u0;
    const double m = result.m;
    const double c = result.c;
    const std::vector<double> coefficients{1.0 + a2 * m * m / b2, a2 * 2.0 * c * m / b2,
                                           a2 * (c * c / b2 - 1.0)};
    pzMathUtils::solveQuadratic(coefficients, result.roots);
    return result;
}
} // namespace

bool pzLine2D::intersectLine(const pzLine2D& other, pzPoint2D& intersection) const
{
    const double x0 = mP0.getX();
    const double y0 = mP0.getY();
    const double dx = mP1.getX() - x0;
    const double dy = mP1.getY() - y0;
    const double p = other.mP0.getX();
    const double q = other.mP0.getY();
    const double ex = other.mP1.getX() - p;
    const double ey = other.mP1.getY() - q;

    const double denominator = ey * dx - ex * dy;
    const double numerator = ex * (y0 - q) - ey * (x0 - p);
    // Written negated so that a NaN denominator also counts as parallel.
    if (!(pzMath::abs(denominator) >= kParallelLimit)) {
        intersection.set(0.0, 0.0);
        return false;
    }
    const double t = numerator / denominator;
    intersection.set(x0 + dx * t, y0 + dy * t);
    return true;
}

bool pzLine2D::intersectEllipse(const pzRect2D& bounds, std::vector<pzPoint2D>& intersections) const
{
    const double cx = bounds.getMidX();
    const double cy = bounds.getMidY();
    const double a2 = bounds.getWidth() * 0.25 * bounds.getWidth();
    const double b2 = bounds.getHeight() * 0.25 * bounds.getHeight();
    const double a0 = mP0.getX() - cx;
    const double b0 = mP0.getY() - cy;
    const double dx = mP1.getX() - mP0.getX();
    const double dy = mP1.getY() - mP0.getY();

    // A point has no direction and a flat ellipse no inside: the formulas would divide by
    // zero and report NaN points as hits.
    if ((dx == 0.0 && dy == 0.0) || a2 == 0.0 || b2 == 0.0)
        return false;

    const bool alongX = pzMath::abs(dx) >= pzMath::abs(dy);
    const RelativeRoots r = alongX ? solveAlongAxis(a0, b0, dx, dy, a2, b2)
                                   : solveAlongAxis(b0, a0, dy, dx, b2, a2);
    for (double t : r.roots) {
        if (alongX)
            intersections.emplace_back(cx + t, cy + r.c + r.m * t);
        else
            intersections.emplace_back(cx + r.c + r.m * t, cy + t);
    }
    return !r.roots.empty();
}

pzString pzLine2D::toString() const
{
    pzStreamStringOut out;
    out << "X0:" << mP0.getX() << " " << " Y0:" << mP0.getY() << " " << " X1:" << mP1.getX() << " "
        << " Y1:" << mP1.getY();
    return out.getString();
}

} // namespace Trelvin
