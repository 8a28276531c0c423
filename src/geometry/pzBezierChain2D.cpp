/*
 * Evaluates, splits, measures and flattens chains of cubic or quadratic Bezier segments held in
 * one point array. Work on a segment starts with segmentAt, which checks the index and copies the
 * points; static helpers then compute on that copy, and the result goes into another chain, the
 * cached length or a polygon. Measuring and flattening share one pattern: test whether a piece is
 * flat, otherwise halve it with leftPiece and rightPiece and recurse. Code that changes mPoints
 * must also set mDoRecalcArcLength, or getArcLength keeps returning the old length.
 */
#include "geometry/pzBezierChain2D.h"

#include "base/pzMath.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "geometry/pzBezierConstants.h"
#include "geometry/pzBezierCubic2D.h"
#include "geometry/pzBezierQuadratic2D.h"
#include "geometry/pzGeometryDetail.h"

#include <new>

namespace Trelvin {

template <class Chain, std::uint32_t kDegree>
pzBezierChain2D<Chain, kDegree>::pzBezierChain2D(const std::vector<pzPoint2D>& points, std::uint32_t start,
                                                 std::uint32_t count)
{
    set(points, start, count);
}

template <class Chain, std::uint32_t kDegree>
void pzBezierChain2D<Chain, kDegree>::set(const std::vector<pzPoint2D>& points, std::uint32_t start,
                                          std::uint32_t count)
{
    mDoRecalcArcLength = true;
    const std::size_t size = points.size();
    // If the source is this chain's own list, clearing empties the source too.
    if (count == 0 || start >= size) {
        mPoints.clear();
        return;
    }
    // Compared by subtraction so that start + count cannot overflow.
    const std::size_t taken = count > size - start ? size - start : count;
    // With 10 source points, start 7 and count 5, taken is 3 and the run holds points 7 to 9.
    try {
        // Built apart first: the source may be this chain's own point list.
        std::vector<pzPoint2D> run(points.begin() + static_cast<std::ptrdiff_t>(start),
                                   points.begin() + static_cast<std::ptrdiff_t>(start + taken));
        // The swap comes only after the copy has succeeded, so exhausted memory leaves the old
        // points in place.
        mPoints.swap(run);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "set", __FILE__,
                                 pzDetailText(getNumOfPoints()));
    }
}

template <class Chain, std::uint32_t kDegree>
void pzBezierChain2D<Chain, kDegree>::setSegment(const Segment& segment)
{
    try {
        mPoints.assign(segment.begin(), segment.end());
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "set", __FILE__,
                                 pzDetailText(getNumOfPoints()));
    }
    mDoRecalcArcLength = true;
}

// Points that fit the new count keep their values. The length cache is not marked stale here; the
// caller does that once it has written its points. The method name only labels the exception.
template <class Chain, std::uint32_t kDegree>
void pzBezierChain2D<Chain, kDegree>::resizePoints(std::uint32_t count, const char* method)
{
    try {
        mPoints.resize(count);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, method, __FILE__,
                                 pzDetailText(getNumOfPoints()));
    }
}

template <class Chain, std::uint32_t kDegree>
void pzBezierChain2D<Chain, kDegree>::reset()
{
    mPoints.clear();
    mDoRecalcArcLength = true;
}

// The first point belongs to no step of kDegree, hence the - 1; the empty test keeps it from
// wrapping around. A cubic chain of 12 points has 11 / 3 = 3 segments, with two points left over.
template <class Chain, std::uint32_t kDegree>
std::uint32_t pzBezierChain2D<Chain, kDegree>::getNumOfBezierSegments() const
{
    return mPoints.empty() ? 0 : (getNumOfPoints() - 1) / kDegree;
}

// The reference points into the list and is valid only until the list is next changed.
template <class Chain, std::uint32_t kDegree>
const pzPoint2D& pzBezierChain2D<Chain, kDegree>::getPoint(std::uint32_t index) const
{
    if (index >= getNumOfPoints())
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "getPoint", __FILE__,
                                 pzDetailText(getNumOfPoints(), index));
    return mPoints[index];
}

template <class Chain, std::uint32_t kDegree>
const pzPoint2D& pzBezierChain2D<Chain, kDegree>::getFirstPoint() const
{
    if (mPoints.empty())
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "getFirstPoint", __FILE__,
                                 pzDetailText(getNumOfPoints()));
    return mPoints.front();
}

template <class Chain, std::uint32_t kDegree>
const pzPoint2D& pzBezierChain2D<Chain, kDegree>::getLastPoint() const
{
    if (mPoints.empty())
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, "getLastPoint", __FILE__,
                                 pzDetailText(getNumOfPoints()));
    return mPoints.back();
}

// The index need not be a multiple of kDegree, only have kDegree points after it: a cubic chain of
// 7 points accepts 0 to 3. Testing the point count first keeps the subtraction from wrapping
// around.
template <class Chain, std::uint32_t kDegree>
typename pzBezierChain2D<Chain, kDegree>::Segment pzBezierChain2D<Chain, kDegree>::segmentAt(std::uint32_t index,
                                                                                              const char* method) const
{
    // Compared by subtraction so that index + kDegree cannot overflow.
    if (getNumOfPoints() < kDegree + 1 || index > getNumOfPoints() - (kDegree + 1))
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, method, __FILE__,
                                 pzDetailText(getNumOfPoints(), index));
    Segment segment;
    for (std::uint32_t k = 0; k <= kDegree; ++k)
        segment[k] = mPoints[index + k];
    return segment;
}

// Sums the points with their Bernstein weights; at t = 0.5 these are 1/8, 3/8, 3/8, 1/8 for a
// cubic and 1/4, 1/2, 1/4 for a quadratic.
template <class Chain, std::uint32_t kDegree>
pzPoint2D pzBezierChain2D<Chain, kDegree>::evaluate(const Segment& p, double t)
{
    const double s = 1.0 - t;
    if constexpr (kDegree == 3)
        return (s * (s * s)) * p[0] + ((s * s) * (t * 3.0)) * p[1] + (s * ((t * t) * 3.0)) * p[2]
             + (t * (t * t)) * p[3];
    else
        return (s * s) * p[0] + (s * (t + t)) * p[1] + (t * t) * p[2];
}

namespace {
// One de Casteljau step; the earlier point carries the weight t.
pzPoint2D blend(const pzPoint2D& earlier, const pzPoint2D& later, double t)
{
    return t * earlier + (1.0 - t) * later;
}
} // namespace

// Works in place on its own copy of the points. k has to run downwards, because p[k - 1] must
// still hold the value of the previous level. Quadratic x values 0, 8, 8 at t = 0.5 become 0, 4, 8
// and then 0, 4, 6.
template <class Chain, std::uint32_t kDegree>
typename pzBezierChain2D<Chain, kDegree>::Segment pzBezierChain2D<Chain, kDegree>::leftPiece(Segment p, double t)
{
    // Each round moves the end one level further down the construction.
    for (std::uint32_t level = 1; level <= kDegree; ++level)
        for (std::uint32_t k = kDegree; k >= level; --k)
            p[k] = blend(p[k - 1], p[k], t);
    return p;
}

// Here k runs upwards, since p[k + 1] must still be of the previous level. The values 0, 8, 8
// become 4, 8, 8 and then 6, 8, 8, starting where the left piece ends.
template <class Chain, std::uint32_t kDegree>
typename pzBezierChain2D<Chain, kDegree>::Segment pzBezierChain2D<Chain, kDegree>::rightPiece(Segment p, double t)
{
    for (std::uint32_t level = 1; level <= kDegree; ++level)
        for (std::uint32_t k = 0; k + level <= kDegree; ++k)
            p[k] = blend(p[k], p[k + 1], t);
    return p;
}

template <class Chain, std::uint32_t kDegree>
pzPoint2D pzBezierChain2D<Chain, kDegree>::getArcPoint(double t, std::uint32_t index) const
{
    return evaluate(segmentAt(index, "getArcPoint"), t);
}

// The piece is complete before result is written, which is what lets result be this chain; its
// other segments are then lost. A bad index throws before result is touched.
template <class Chain, std::uint32_t kDegree>
void pzBezierChain2D<Chain, kDegree>::subdivideLeft(Chain& result, double t, std::uint32_t index) const
{
    const Segment piece = leftPiece(segmentAt(index, "subdivideLeft"), t);
    static_cast<pzBezierChain2D&>(result).setSegment(piece);
}

template <class Chain, std::uint32_t kDegree>
void pzBezierChain2D<Chain, kDegree>::subdivideRight(Chain& result, double t, std::uint32_t index) const
{
    const Segment piece = rightPiece(segmentAt(index, "subdivideRight"), t);
    static_cast<pzBezierChain2D&>(result).setSegment(piece);
}

// Adds the length of one segment to a total: the average of chord and control polygon once
// they differ by at most the tolerance, else the lengths of the two halves, one after the
// other, each summed from zero as a chain of that half would sum it.
template <class Chain, std::uint32_t kDegree>
void pzBezierChain2D<Chain, kDegree>::addSegmentLength(double& total, const Segment& p, int depth)
{
    // The curve is never shorter than its chord nor longer than its control polygon, so the two
    // bracket the true length.
    const double chord = p[0].distance(p[kDegree]);
    double poly = p[0].distance(p[1]);
    for (std::uint32_t k = 1; k < kDegree; ++k)
        poly += p[k].distance(p[k + 1]);

    // A NaN difference counts as flat: halving would never make it pass.
    const bool flat = !(pzMath::abs(chord - poly) > pzBezierConstants::kArcLengthTolerance);
    if (flat || depth >= pzBezierConstants::kMaxHalvingDepth) {
        // The weights depend on the degree: chord 9 and polygon 10 differ by just the tolerance
        // and give 9.5 for a cubic, 28 / 3 for a quadratic.
        if constexpr (kDegree == 3)
            total += (chord + poly) * 0.5;
        else
            total += (poly + chord + chord) / 3.0;
        return;
    }
    for (const Segment& half : {leftPiece(p, 0.5), rightPiece(p, 0.5)}) {
        // Adding straight into total would change the order of the floating-point additions and so
        // possibly the last digits.
        double halfLength = 0.0;
        addSegmentLength(halfLength, half, depth + 1);
        total += halfLength;
    }
}

template <class Chain, std::uint32_t kDegree>
double pzBezierChain2D<Chain, kDegree>::calculateArcLength() const
{
    mArcLength = 0.0;
    const std::uint32_t segments = getNumOfBezierSegments();
    // Segment k starts at point k * kDegree, so the third cubic segment starts at point 6.
    for (std::uint32_t k = 0; k < segments; ++k)
        addSegmentLength(mArcLength, segmentAt(k * kDegree, "calculateArcLength"), 0);
    mDoRecalcArcLength = false;
    return mArcLength;
}

template <class Chain, std::uint32_t kDegree>
double pzBezierChain2D<Chain, kDegree>::getArcLength() const
{
    if (mDoRecalcArcLength)
        calculateArcLength();
    return mArcLength;
}

template <class Chain, std::uint32_t kDegree>
void pzBezierChain2D<Chain, kDegree>::flattenSegment(const Segment& p, int depth, std::vector<pzPoint2D>& polygon)
{
    const pzPoint2D& a = p[0];
    const pzPoint2D& b = p[kDegree];
    const pzPoint2D chordMid((a.getX() + b.getX()) * 0.5, (a.getY() + b.getY()) * 0.5);
    // For the quadratic (0, 0), (10, 10), (20, 0) the curve's midpoint is (10, 5) and the chord's
    // (10, 0), a miss of 5. Each halving of a quadratic divides the miss by 4: 1.25 still splits,
    // 0.3125 is flat, leaving four pieces.
    const double miss = chordMid.errorDiff(evaluate(p, 0.5));
    // A NaN miss counts as flat: halving would never make it pass.
    const bool flat = !(miss > pzBezierConstants::kPolygonMidPointTolerance);
    if (flat || depth >= pzBezierConstants::kMaxHalvingDepth) {
        polygon.push_back(a);
        polygon.push_back(b);
        return;
    }
    // Left before right keeps the polygon in the direction of the chain.
    flattenSegment(leftPiece(p, 0.5), depth + 1, polygon);
    flattenSegment(rightPiece(p, 0.5), depth + 1, polygon);
}

// The polygon is not cleared first, and pieces appended before memory runs out stay in it.
template <class Chain, std::uint32_t kDegree>
void pzBezierChain2D<Chain, kDegree>::convertToPolygon(std::vector<pzPoint2D>& polygon) const
{
    const std::uint32_t segments = getNumOfBezierSegments();
    try {
        for (std::uint32_t k = 0; k < segments; ++k)
            flattenSegment(segmentAt(k * kDegree, "convertToPolygon"), 0, polygon);
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, "convertToPolygon", __FILE__,
                                 pzDetailText(static_cast<std::uint32_t>(polygon.size())));
    }
}

// The member templates are defined in this source file, so a chain of another type or degree needs
// its own line here to link.
template class pzBezierChain2D<pzBezierCubic2D, 3>;
template class pzBezierChain2D<pzBezierQuadratic2D, 2>;

} // namespace Trelvin
