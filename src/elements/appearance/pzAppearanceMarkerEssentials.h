#pragma once

#include "base/pzString.h"
#include "geometry/pzOrientation2D.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>

namespace Trelvin {

// Where a marker sits on its point: the anchor within the marker, the offsets from the
// point and the turn. Built from all three or by copy; predefined() gives the catalogue's.
class pzAppearanceMarkerEssentials {
public:
    pzAppearanceMarkerEssentials(const pzPoint2D& anchorPoint, const pzPoint2D& offsets,
                                 const pzOrientation2D& orientation);

    // Anchor (0.5, 0.5), no offsets, no turn.
    static pzAppearanceMarkerEssentials predefined();

    // Resolved against the basic marker's catalogue: kUserDefined answers the stored value.
    pzPoint2D getAnchorPoint(std::int32_t index) const;
    pzPoint2D getOffsets(std::int32_t index) const;
    pzOrientation2D getOrientation(std::int32_t index) const;

    static pzPoint2D getPredefinedAnchorPoint(std::int32_t index);
    static pzPoint2D getPredefinedOffsets(std::int32_t index);
    static pzOrientation2D getPredefinedOrientation(std::int32_t index);

    bool operator==(const pzAppearanceMarkerEssentials& other) const;
    bool operator!=(const pzAppearanceMarkerEssentials& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzPoint2D mAnchorPoint;
    pzPoint2D mOffsets;
    pzOrientation2D mOrientation;
};

} // namespace Trelvin
