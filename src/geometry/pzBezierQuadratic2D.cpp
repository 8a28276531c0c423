/*
 * Turns a chain of cubic segments into quadratic ones by recursive halving. convertCubicBezier
 * empties the chain, stores the first point and hands each segment to approxCubicBezier, which
 * either appends a control and an end point or gives the cubic to subdivideCubic, which sends both
 * halves back one level deeper. The steps append to the shared mPoints, so the chain must already
 * end with the start of the piece in hand, and pieces must arrive in curve order.
 */
#include "geometry/pzBezierQuadratic2D.h"

#include "base/pzMath.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "geometry/pzBezierConstants.h"
#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzGeometryDetail.h"

#include <exception>
#include <new>

namespace Trelvin {

namespace {
double dot(const pzPoint2D& a, const pzPoint2D& b) { return a.getX() * b.getX() + a.getY() * b.getY(); }
} // namespace

void pzBezierQuadratic2D::convertCubicBezier(const pzBezierCubic2D& cubic)
{
    reset();
    const std::uint32_t segments = cubic.getNumOfBezierSegments();
    if (segments == 0)
        return;
    try {
        const std::vector<pzPoint2D>& source = cubic.getPoints();
        mPoints.push_back(source[0]);
        for (std::uint32_t i = 0; i < segments; ++i) {
            // Starting from the last stored point, not from source[3 * i], leaves no gap between
            // the new piece and the chain so far.
            const pzBezierCubic2D segment(mPoints.back(), source[3 * i + 1], source[3 * i + 2], source[3 * i + 3]);
            approxCubicBezier(segment, 0);
        }
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "convertCubicBezier", __FILE__,
                                 pzDetailText(getNumOfPoints()));
    } catch (const pzExceptionRuntime& failure) {
        // Memory exhausted in a working step arrives already translated.
        if (failure.getErrorCode() == pzErrorConstants::kOutOfMemory)
            throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "convertCubicBezier", __FILE__,
                                     pzDetailText(getNumOfPoints()));
        throw pzExceptionRuntime(pzErrorConstants::kUnknownError, __LINE__, "convertCubicBezier", __FILE__);
    } catch (const std::exception&) {
        throw pzExceptionRuntime(pzErrorConstants::kUnknownError, __LINE__, "convertCubicBezier", __FILE__);
    }
    mDoRecalcArcLength = true;
}

void pzBezierQuadratic2D::approxCubicBezier(const pzBezierCubic2D& cubic) { approxCubicBezier(cubic, 0); }

void pzBezierQuadratic2D::subdivideCubic(const pzBezierCubic2D& cubic) { subdivideCubic(cubic, 0); }

void pzBezierQuadratic2D::approxCubicBezier(const pzBezierCubic2D& cubic, int depth)
{
    const pzPoint2D& p0 = cubic.getPoint(0);
    const pzPoint2D& p1 = cubic.getPoint(1);
    const pzPoint2D& p2 = cubic.getPoint(2);
    const pzPoint2D& p3 = cubic.getPoint(3);

    pzPoint2D control;
    // With p1 on p0 the start tangent points towards p2, so p2 becomes the control point; the next
    // case mirrors this at the end. Both keep a zero-length leg out of the dot products below,
    // where it would count as a right angle.
    if (p1 == p0) {
        control = p2;
    } else if (p2 == p3) {
        control = p1;
    } else {
        // A control polygon that turns by a right angle or more is split first.
        const bool sharpAtP1 = dot(p0 - p1, p2 - p1) >= 0.0;
        const bool sharpAtP2 = dot(p1 - p2, p3 - p2) >= 0.0;
        if ((sharpAtP1 || sharpAtP2) && depth < pzBezierConstants::kMaxHalvingDepth) {
            subdivideCubic(cubic, depth);
            return;
        }
        // For (0,0), (1,1), (3,1), (4,0) det is -2 and the control point becomes -4 * (1,1) / -2 =
        // (2,2), where the lines through the two outer legs cross.
        const double det = (p0.getY() - p1.getY()) * (p3.getX() - p2.getX())
                         - (p0.getX() - p1.getX()) * (p3.getY() - p2.getY());
        if (pzMath::abs(det) >= pzMath::kEpsilon) {
            // Where the end tangents meet.
            control = ((p1.getX() * p0.getY() - p0.getX() * p1.getY()) * (p3 - p2)
                       + (p2.getX() * p3.getY() - p3.getX() * p2.getY()) * (p1 - p0))
                    / det;
        } else {
            // Parallel end tangents meet nowhere: a straight piece keeps the curve's ends.
            control = 0.5 * (p0 + p3);
        }
    }

    const pzBezierQuadratic2D candidate(p0, control, p3);
    // The curves are compared at their middle only: for the same points the cubic passes (2, 0.75)
    // and the quadratic (2, 1). At kMaxHalvingDepth a piece is accepted whatever the miss, which
    // ends the recursion.
    const double miss = cubic.getArcPoint(0.5, 0).errorDiff(candidate.getArcPoint(0.5, 0));
    if (miss > pzBezierConstants::kMidPointTolerance && depth < pzBezierConstants::kMaxHalvingDepth) {
        subdivideCubic(cubic, depth);
        return;
    }
    try {
        mPoints.push_back(control);
        mPoints.push_back(p3);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "approxCubicBezier", __FILE__,
                                 pzDetailText(getNumOfPoints()));
    }
}

void pzBezierQuadratic2D::subdivideCubic(const pzBezierCubic2D& cubic, int depth)
{
    // One object serves both halves, so the left one must be fully appended before the right one
    // overwrites it; the same order keeps mPoints running along the curve.
    pzBezierCubic2D half;
    cubic.subdivideLeft(half, 0.5, 0);
    approxCubicBezier(half, depth + 1);
    cubic.subdivideRight(half, 0.5, 0);
    approxCubicBezier(half, depth + 1);
}

} // namespace Trelvin
