#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// Base of the colour kinds (solid, linear and radial gradient). It carries no data: a colour
// paint holds a colour through it and tells the kind by getClassID, so two base parts
// always compare equal.
class pzColorABC {
public:
    pzColorABC() = default;
    pzColorABC(const pzColorABC&) = default;
    virtual ~pzColorABC();
    pzColorABC& operator=(const pzColorABC&) { return *this; }
    bool operator==(const pzColorABC&) const { return true; }
    bool operator!=(const pzColorABC&) const { return false; }

    virtual std::int32_t getClassID() const = 0;
    virtual bool hasPaint() const = 0;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
