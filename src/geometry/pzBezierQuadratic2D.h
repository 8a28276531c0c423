#pragma once

#include "geometry/pzBezierChain2D.h"

namespace Trelvin {

class pzBezierCubic2D;

// A chain of quadratic Bezier segments: point 0, then a control point and an end point per
// segment. It can approximate a cubic chain within pzBezierConstants::kMidPointTolerance.
class pzBezierQuadratic2D : public pzBezierChain2D<pzBezierQuadratic2D, 2> {
public:
    using pzBezierChain2D::set;

    pzBezierQuadratic2D() = default;
    pzBezierQuadratic2D(const pzPoint2D& p0, const pzPoint2D& p1, const pzPoint2D& p2)
        : pzBezierChain2D(Segment{p0, p1, p2})
    {
    }
    pzBezierQuadratic2D(const std::vector<pzPoint2D>& points, std::uint32_t start, std::uint32_t count)
        : pzBezierChain2D(points, start, count)
    {
    }

    void set(const pzPoint2D& p0, const pzPoint2D& p1, const pzPoint2D& p2) { setSegment(Segment{p0, p1, p2}); }

    // Replaces the chain by quadratic pieces that follow the cubic chain.
    void convertCubicBezier(const pzBezierCubic2D& cubic);
    // Working steps of convertCubicBezier: append the control and end points of the pieces
    // that approximate the cubic's first segment, whose start the chain already ends with.
    void approxCubicBezier(const pzBezierCubic2D& cubic);
    void subdivideCubic(const pzBezierCubic2D& cubic);

private:
    void approxCubicBezier(const pzBezierCubic2D& cubic, int depth);
    void subdivideCubic(const pzBezierCubic2D& cubic, int depth);
};

} // namespace Trelvin
