#pragma once

#include "geometry/pzBezierChain2D.h"

namespace Trelvin {

class pzBezierQuadratic2D;
class pzRect2D;

// A chain of cubic Bezier segments: point 0, then two control points and an end point per
// segment. Besides the chain operations it converts ovals, rounded rectangles, elliptic
// arcs and quadratic chains into cubic segments, and smooths polygons into a curve
// through their vertices. Every conversion replaces the points and marks the length stale.
class pzBezierCubic2D : public pzBezierChain2D<pzBezierCubic2D, 3> {
public:
    using pzBezierChain2D::set;

    pzBezierCubic2D() = default;
    pzBezierCubic2D(const pzPoint2D& p0, const pzPoint2D& p1, const pzPoint2D& p2, const pzPoint2D& p3)
        : pzBezierChain2D(Segment{p0, p1, p2, p3})
    {
    }
    pzBezierCubic2D(const std::vector<pzPoint2D>& points, std::uint32_t start, std::uint32_t count)
        : pzBezierChain2D(points, start, count)
    {
    }

    void set(const pzPoint2D& p0, const pzPoint2D& p1, const pzPoint2D& p2, const pzPoint2D& p3)
    {
        setSegment(Segment{p0, p1, p2, p3});
    }

    // 13 points: from the middle of the right edge through the top, left and bottom back to it.
    void convertOval(double x, double y, double w, double h);
    void convertOval(const pzRect2D& bounds);
    // 16 points: four separate corner segments, top-right first; the straight sides
    // between them are not stored.
    void convertRoundRect(double x, double y, double w, double h, double cornerWidth, double cornerHeight);
    // Overwrites points index to index + 3 with one piece of an elliptic arc.
    void convertArcSegment(double x, double y, double w, double h, double startAngle, double arcAngle,
                           std::uint32_t index);
    // One to four pieces of at most a quarter turn each (for arcs up to a full turn),
    // optionally followed by the box centre, turned by the rotation about that centre.
    void convertArc(double x, double y, double w, double h, double startAngle, double arcAngle,
                    double xAxisRotation, bool addCentre);
    void convertQuadraticBezier(const pzBezierQuadratic2D& quadratic);

    // Replaces the chain by a smooth curve through the vertices; a last vertex that repeats
    // the first makes the polygon closed whatever the flag says.
    void smoothPolygon(const std::vector<pzPoint2D>& vertices, bool closed, double factor);
    void smoothOpenPolygon(const std::vector<pzPoint2D>& vertices, double factor);
    void smoothClosedPolygon(const std::vector<pzPoint2D>& vertices, double factor);
};

} // namespace Trelvin
