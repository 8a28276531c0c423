#pragma once

#include "base/pzString.h"
#include "elements/paints/pzStrokeEssentials.h"
#include "geometry/pzPath2D.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// The closed area a stroked line covers, so that a stroke can be filled like a shape. Each
// single line becomes one closed sub-path, offset by half the thickness to both sides and
// closed with the cap. Turning a whole path into an outline (the walk over its segments and
// the joins at its corners) is not done here: the outline holds only what outlineSingleLine
// added to it.
class pzStrokeOutline {
public:
    pzStrokeOutline(const pzPath2D& path, const pzStrokeEssentials& essentials);

    // The paths and the essentials; the outline built so far takes no part.
    bool operator==(const pzStrokeOutline& other) const;
    bool operator!=(const pzStrokeOutline& other) const { return !(*this == other); }

    const pzPath2D& getOutlinePath() const;
    void calculateOutlinePath() const;

    // Corners p + n, p - n, q + n, q - n and the half-thickness step along p -> q; false,
    // with both outputs untouched, for a segment shorter than 0.0001.
    bool outlineLineSegment(const pzPoint2D& p, const pzPoint2D& q, double thickness,
                            std::vector<pzPoint2D>& corners, pzPoint2D& step) const;
    // Appends the closed outline of the line p -> q with the given cap; nothing for a
    // degenerate line or an unknown cap.
    void outlineSingleLine(const pzPoint2D& p, const pzPoint2D& q, double thickness, std::int32_t cap) const;
    // Whether both segments meeting at the corner are proper; the points stay as they were.
    bool outlineCornerPoint(const pzPoint2D& previous, const pzPoint2D& corner, const pzPoint2D& next,
                            double thickness, std::int32_t join, double miterLimit,
                            std::vector<pzPoint2D>& points) const;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzPath2D mPath;
    pzStrokeEssentials mEssentials;
    mutable pzPath2D mOutlinePath;        // cache: grows in const operations
    mutable bool mDoRecalcOutline = true;
};

} // namespace Trelvin
