#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// Base of every pattern kind of the element model. It carries no data: its owners hold a
// pattern through it and tell the concrete kind by getClassID, so two base parts always
// compare equal and assigning one copies nothing.
class pzPatternABC {
public:
    pzPatternABC() = default;
    pzPatternABC(const pzPatternABC&) = default;
    virtual ~pzPatternABC();
    pzPatternABC& operator=(const pzPatternABC&) { return *this; }
    bool operator==(const pzPatternABC&) const { return true; }
    bool operator!=(const pzPatternABC&) const { return false; }

    virtual std::int32_t getClassID() const = 0;
    virtual bool hasPaint() const = 0;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
