#pragma once

#include "geometry/pzRect2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Where a set of points lies along a linear gradient's axis across a rectangle, shared by
// the gradient's own offset fitting and the devices' re-mapping. T is the precision in
// which the points and every stored intermediate value are held.
namespace pzGradientSpan {

constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kHalfTurn = 3.141592653589793;
constexpr double kThreeQuarterTurn = 4.71238898038469;
// Angles this close to a multiple of a quarter turn need no re-mapping (about 0.01 degree).
constexpr double kAxisTolerance = 0.0001745;

inline bool isAxisParallel(double angle)
{
    const double k = std::floor(angle / kQuarterTurn + kAxisTolerance);
    return angle - k * kQuarterTurn < kAxisTolerance;
}

// The start corner of the axis and the opposite corner, by the angle's quarter.
inline void corners(double angle, const Trelvin::pzRect2D& r, double* start, double* end)
{
    const double left = r.getLeft(), top = r.getTop();
    const double right = left + r.getWidth(), bottom = top + r.getHeight();
    if (angle <= kQuarterTurn) {
        start[0] = left, start[1] = top, end[0] = right, end[1] = bottom;
    } else if (angle <= kHalfTurn) {
        start[0] = right, start[1] = top, end[0] = left, end[1] = bottom;
    } else if (angle <= kThreeQuarterTurn) {
        start[0] = right, start[1] = bottom, end[0] = left, end[1] = top;
    } else {
        start[0] = left, start[1] = bottom, end[0] = right, end[1] = top;
    }
}

// lo and hi: the first and last position of the points along the axis, 0 at the start
// corner and 1 at the opposite one. False when there is nothing to re-map: no points, or
// a rectangle without extent along the axis.
template <class T>
bool span(double angle, const std::vector<T>& xs, const std::vector<T>& ys, const Trelvin::pzRect2D& r,
          double& lo, double& hi)
{
    const std::size_t count = std::min(xs.size(), ys.size());
    if (count == 0)
        return false;
    double start[2], end[2];
    corners(angle, r, start, end);
    const double s = std::sin(angle), c = std::cos(angle);
    std::vector<T> along(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const T x = static_cast<T>(xs[i] - start[0]);
        const T y = static_cast<T>(ys[i] - start[1]);
        along[i] = static_cast<T>(c * x + s * y);
    }
    const T ex = static_cast<T>(end[0] - start[0]);
    const T ey = static_cast<T>(end[1] - start[1]);
    along[count] = static_cast<T>(c * ex + s * ey);
    const double length = along[count];
    const double tolerance = 2.220446049250313e-16 * (std::fabs(r.getWidth()) + 1.0);
    if (std::fabs(length) < tolerance)
        return false;
    for (T& v : along)
        v = static_cast<T>(v / length);
    std::sort(along.begin(), along.end());
    lo = along.front();
    hi = along[along.size() - 2];
    return true;
}

} // namespace pzGradientSpan
