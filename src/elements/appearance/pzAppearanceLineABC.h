#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceMarker.h"
#include "geometry/pzCurvature2D.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// Base of the line appearance kinds. Unlike the marker base it carries data: how the line
// runs between its points and the markers along it, both fixed at construction (a new kind
// runs straight and has no markers); only a copy of a whole kind changes them.
class pzAppearanceLineABC {
public:
    pzAppearanceLineABC();
    pzAppearanceLineABC(const pzAppearanceLineABC&) = default;
    pzAppearanceLineABC& operator=(const pzAppearanceLineABC&) = default;
    virtual ~pzAppearanceLineABC();

    virtual std::int32_t getClassID() const = 0;
    virtual pzString getName() const = 0;
    virtual pzString getDescription() const = 0;

    std::int32_t getCurvatureType() const { return mCurvature.getType(); }
    bool hasMarkers() const { return !mMarkers.empty(); }
    std::uint32_t getNumOfMarkers() const { return static_cast<std::uint32_t>(mMarkers.size()); }
    // Throws the position asked for when it lies past the last marker.
    const pzAppearanceMarker& getMarker(std::uint32_t n) const;

    bool operator==(const pzAppearanceLineABC& other) const;
    bool operator!=(const pzAppearanceLineABC& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzCurvature2D mCurvature;
    std::vector<pzAppearanceMarker> mMarkers;
};

} // namespace Trelvin
