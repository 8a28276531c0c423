#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// Base of the animation elements. Elements of derived kinds are destroyed through this base,
// so the destructor is virtual.
class pzAnimationABC {
public:
    pzAnimationABC() = default;
    pzAnimationABC(const pzAnimationABC&) = default;
    pzAnimationABC& operator=(const pzAnimationABC&) = default;
    virtual ~pzAnimationABC();

    // No data: any two compare equal, and the debug text is an empty block of this class.
    bool operator==(const pzAnimationABC&) const { return true; }
    bool operator!=(const pzAnimationABC&) const { return false; }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
