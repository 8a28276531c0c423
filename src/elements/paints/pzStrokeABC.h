#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

class pzStrokeEssentials;

// Base of the four stroke kinds. It carries no data: the holder pzStroke keeps a stroke
// through it and tells the kind by getClassID, so two base parts always compare equal.
class pzStrokeABC {
public:
    pzStrokeABC() = default;
    pzStrokeABC(const pzStrokeABC&) = default;
    virtual ~pzStrokeABC();
    pzStrokeABC& operator=(const pzStrokeABC&) { return *this; }
    bool operator==(const pzStrokeABC&) const { return true; }
    bool operator!=(const pzStrokeABC&) const { return false; }

    virtual std::int32_t getClassID() const = 0;
    virtual pzString getName() const = 0;
    virtual pzString getDescription() const = 0;
    virtual pzStrokeEssentials getEssentials() const = 0;
    virtual bool hasStroke() const = 0;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
