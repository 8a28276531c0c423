#pragma once

#include "base/pzString.h"
#include "geometry/pzPoint2D.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Trelvin {

// What the cubic and the quadratic chains share: a chain of Bezier segments of one degree
// joined end to start in one array of points (point 0, then kDegree points per segment),
// evaluation, subdivision, a cached arc length and flattening into a polygon.
// A segment is addressed by the index of its first point, not by its number. Points after
// the last complete segment stay in the array but belong to no segment.
template <class Chain, std::uint32_t kDegree>
class pzBezierChain2D {
public:
    using Segment = std::array<pzPoint2D, kDegree + 1>;

    // Copies the run of count points from start (cut at the source's end); a count of 0 or
    // a start at or beyond the end empties the chain.
    void set(const std::vector<pzPoint2D>& points, std::uint32_t start, std::uint32_t count);
    // Removes all points; the cached length stays until it is next computed.
    void reset();

    const std::vector<pzPoint2D>& getPoints() const { return mPoints; }
    bool isEmpty() const { return mPoints.empty(); }
    std::uint32_t getNumOfPoints() const { return static_cast<std::uint32_t>(mPoints.size()); }
    std::uint32_t getNumOfBezierSegments() const;
    const pzPoint2D& getPoint(std::uint32_t index) const;
    const pzPoint2D& getFirstPoint() const;
    const pzPoint2D& getLastPoint() const;

    // Same point count and pairwise equal points (tolerant); the length cache takes no part.
    bool operator==(const pzBezierChain2D& other) const { return mPoints == other.mPoints; }
    bool operator!=(const pzBezierChain2D& other) const { return !(*this == other); }

    // The point at parameter t (not clamped) of the segment starting at index.
    pzPoint2D getArcPoint(double t, std::uint32_t index) const;
    // De Casteljau's construction with the earlier point weighted by t, so the split lies at
    // the curve parameter 1 - t; t = 0.5 gives the usual halves. The result may be this chain.
    void subdivideLeft(Chain& result, double t, std::uint32_t index) const;
    void subdivideRight(Chain& result, double t, std::uint32_t index) const;

    double calculateArcLength() const;
    double getArcLength() const;
    // Appends a polygon that follows the chain: both end points of every flat piece, so a
    // point shared by two pieces occurs twice in a row.
    void convertToPolygon(std::vector<pzPoint2D>& polygon) const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

protected:
    pzBezierChain2D() = default;
    explicit pzBezierChain2D(const Segment& segment) : mPoints(segment.begin(), segment.end()) {}
    pzBezierChain2D(const std::vector<pzPoint2D>& points, std::uint32_t start, std::uint32_t count);

    // The chain becomes exactly these points.
    void setSegment(const Segment& segment);
    // The points index to index + kDegree; throws kIndexOutOfRange "count index" otherwise.
    Segment segmentAt(std::uint32_t index, const char* method) const;
    // Resizes the point list, turning exhausted memory into kOutOfMemory for the method.
    void resizePoints(std::uint32_t count, const char* method);

    static pzPoint2D evaluate(const Segment& segment, double t);
    static Segment leftPiece(Segment segment, double t);
    static Segment rightPiece(Segment segment, double t);

    std::vector<pzPoint2D> mPoints;
    mutable double mArcLength = 0.0;
    mutable bool mDoRecalcArcLength = true;

private:
    static void addSegmentLength(double& total, const Segment& segment, int depth);
    static void flattenSegment(const Segment& segment, int depth, std::vector<pzPoint2D>& polygon);
};

} // namespace Trelvin
