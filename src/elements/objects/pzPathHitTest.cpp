/*
 * Answers whether a path contains a point, lies inside a rectangle or meets one. Each question
 * first turns the path into polygons through flatten, so the tests deal with straight edges only.
 * The point test adds up the winding numbers of the polygons and applies the path's rule. The
 * rectangle tests check vertices or clip edges, and doesIntersect falls back on the point test
 * when no edge meets the rectangle.
 */
#include "elements/objects/pzPathHitTest.h"

#include "geometry/pzPath2D.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"

#include <algorithm>

namespace Trelvin::pzPathHitTest {

namespace {

constexpr int kChordsPerCurve = 16;

using Polygon = std::vector<pzPoint2D>;

// Weights the control points by the cubic Bernstein polynomials, which sum to 1: at t = 0.5 they
// are 0.125, 0.375, 0.375 and 0.125.
pzPoint2D cubicAt(const pzPoint2D& p0, const pzPoint2D& p1, const pzPoint2D& p2, const pzPoint2D& p3, double t)
{
    const double u = 1.0 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.getX() + b * p1.getX() + c * p2.getX() + d * p3.getX(),
            a * p0.getY() + b * p1.getY() + c * p2.getY() + d * p3.getY()};
}

pzPoint2D quadraticAt(const pzPoint2D& p0, const pzPoint2D& p1, const pzPoint2D& p2, double t)
{
    const double u = 1.0 - t;
    const double a = u * u, b = 2 * u * t, c = t * t;
    return {a * p0.getX() + b * p1.getX() + c * p2.getX(), a * p0.getY() + b * p1.getY() + c * p2.getY()};
}

// Every figure as one polygon of its flattened outline.
std::vector<Polygon> flatten(const pzPath2D& path)
{
    std::vector<Polygon> figures;
    // Points are counted apart from verbs because verbs use different numbers of them: one for
    // move and line, two for quadratic, three for cubic, none for close.
    std::uint32_t next = 0;
    for (std::uint32_t v = 0; v < path.getNumOfVerbs(); ++v) {
        const std::int32_t verb = path.getVerb(v);
        if (verb == pzPath2D::kVerbMoveTo) {
            figures.push_back({path.getPoint(next++)});
            continue;
        }
        // Close adds no point because winding and doesIntersect join the last point to the first
        // themselves.
        if (figures.empty() || verb == pzPath2D::kVerbClose)
            continue;
        Polygon& figure = figures.back();
        // Held as a copy, since push_back below may reallocate the polygon while the remaining
        // chords still need the start.
        const pzPoint2D start = figure.back();
        if (verb == pzPath2D::kVerbLineTo) {
            figure.push_back(path.getPoint(next++));
        } else if (verb == pzPath2D::kVerbQuadraticTo) {
            const pzPoint2D c = path.getPoint(next), e = path.getPoint(next + 1);
            next += 2;
            // Begins at 1 because the start is already in the polygon; i = 16 gives t = 1, the end
            // point itself.
            for (int i = 1; i <= kChordsPerCurve; ++i)
                figure.push_back(quadraticAt(start, c, e, double(i) / kChordsPerCurve));
        } else if (verb == pzPath2D::kVerbCubicTo) {
            const pzPoint2D c1 = path.getPoint(next), c2 = path.getPoint(next + 1), e = path.getPoint(next + 2);
            next += 3;
            for (int i = 1; i <= kChordsPerCurve; ++i)
                figure.push_back(cubicAt(start, c1, c2, e, double(i) / kChordsPerCurve));
        }
    }
    return figures;
}

// The signed crossings of a ray to the right of the point: the winding number.
int winding(const Polygon& figure, const pzPoint2D& p)
{
    int wn = 0;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const pzPoint2D& a = figure[i];
        const pzPoint2D& b = figure[(i + 1) % figure.size()];
        // The sign tells on which side of the edge p lies. For a = (10,0), b = (10,10), p = (5,5)
        // it is 0 * 5 - (-5) * 10 = 50, so this edge is to the right of p and adds 1.
        const double cross = (b.getX() - a.getX()) * (p.getY() - a.getY()) - (p.getX() - a.getX()) * (b.getY() - a.getY());
        // One end is compared with <= and the other with >, so an outline passing through a vertex
        // level with p is counted once, and horizontal edges are not counted.
        if (a.getY() <= p.getY()) {
            if (b.getY() > p.getY() && cross > 0)
                ++wn;
        } else if (b.getY() <= p.getY() && cross < 0) {
            --wn;
        }
    }
    return wn;
}

bool segmentMeetsRect(const pzPoint2D& a, const pzPoint2D& b, const pzRect2D& r)
{
    // Liang-Barsky clipping of the segment against the closed rectangle.
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.getX() - a.getX(), dy = b.getY() - a.getY();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.getX() - r.getLeft(), r.getRight() - a.getX(), a.getY() - r.getTop(),
                         r.getBottom() - a.getY()};
    // A negative p[i] means the segment enters across that side, a positive one that it leaves.
    // From (-5,5) to (15,5) against 0..10 on both axes, left gives t0 = 5/20 = 0.25 and right
    // gives t1 = 15/20 = 0.75, so a piece remains.
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, so there is nothing to divide by; a negative q puts the whole
        // segment beyond it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

bool spannedRect(const std::vector<pzPoint2D>& corners, pzRect2D& rect)
{
    if (corners.size() != 2)
        return false;
    rect = pzRect2D(corners[0], corners[1]);
    return true;
}

} // namespace

bool isWithin(const pzPath2D& path, const pzPoint2D& point)
{
    // Summing lets an inner figure drawn the opposite way cut a hole: 1 - 1 = 0. Drawn the same
    // way the sum is 2, which is outside under even-odd and inside otherwise.
    int total = 0;
    for (const Polygon& figure : flatten(path))
        total += winding(figure, point);
    if (path.getWindingRule() == pzPath2D::kWindingEvenOdd)
        return total % 2 != 0;
    return total != 0;
}

bool isEnclosedBy(const pzPath2D& path, const pzRect2D& rect)
{
    const std::vector<Polygon> figures = flatten(path);
    if (figures.empty())
        return false;
    // Testing the vertices is enough: a rectangle is convex, so an edge between two contained
    // points stays inside.
    for (const Polygon& figure : figures)
        for (const pzPoint2D& p : figure)
            if (!rect.isWithin(p))
                return false;
    return true;
}

bool isEnclosedBy(const pzPath2D& path, const std::vector<pzPoint2D>& corners)
{
    pzRect2D rect;
    return spannedRect(corners, rect) && isEnclosedBy(path, rect);
}

bool doesIntersect(const pzPath2D& path, const pzRect2D& rect)
{
    const std::vector<Polygon> figures = flatten(path);
    for (const Polygon& figure : figures) {
        // A lone point has no edge to clip, so it is tested directly.
        if (figure.size() == 1 && rect.isWithin(figure[0]))
            return true;
        for (std::size_t i = 0; figure.size() > 1 && i < figure.size(); ++i)
            if (segmentMeetsRect(figure[i], figure[(i + 1) % figure.size()], rect))
                return true;
    }
    // A rectangle wholly inside the filled path meets no edge.
    return !figures.empty() && isWithin(path, rect.getMidPoint());
}

bool doesIntersect(const pzPath2D& path, const std::vector<pzPoint2D>& corners)
{
    pzRect2D rect;
    return spannedRect(corners, rect) && doesIntersect(path, rect);
}

} // namespace Trelvin::pzPathHitTest
