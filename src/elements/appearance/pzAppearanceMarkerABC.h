#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

class pzAppearanceMarkerEssentials;

// Base of the five marker appearance kinds. It carries no data: the holder
// pzAppearanceMarker keeps a marker through it and tells the kind by getClassID, so two
// base parts always compare equal.
class pzAppearanceMarkerABC {
public:
    pzAppearanceMarkerABC() = default;
    pzAppearanceMarkerABC(const pzAppearanceMarkerABC&) = default;
    virtual ~pzAppearanceMarkerABC();
    pzAppearanceMarkerABC& operator=(const pzAppearanceMarkerABC&) { return *this; }
    bool operator==(const pzAppearanceMarkerABC&) const { return true; }
    bool operator!=(const pzAppearanceMarkerABC&) const { return false; }

    virtual std::int32_t getClassID() const = 0;
    virtual pzString getName() const = 0;
    virtual pzString getDescription() const = 0;
    virtual pzAppearanceMarkerEssentials getEssentials() const = 0;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
