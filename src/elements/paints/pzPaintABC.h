#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// Base of the three paint kinds (colour, pattern, texture). It carries no data: the holder
// pzPaint keeps a paint through it, so two base parts always compare equal.
class pzPaintABC {
public:
    pzPaintABC() = default;
    pzPaintABC(const pzPaintABC&) = default;
    virtual ~pzPaintABC();
    pzPaintABC& operator=(const pzPaintABC&) { return *this; }
    bool operator==(const pzPaintABC&) const { return true; }
    bool operator!=(const pzPaintABC&) const { return false; }

    // The class id of the element the kind holds; pzPaintConstants::kUndefined when none.
    virtual std::int32_t getClassID() const = 0;
    virtual bool hasPaint() const = 0;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
