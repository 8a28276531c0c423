#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// Base of the behavior elements. Elements of derived kinds are destroyed through this base,
// so the destructor is virtual.
class pzBehaviorABC {
public:
    pzBehaviorABC() = default;
    pzBehaviorABC(const pzBehaviorABC&) = default;
    pzBehaviorABC& operator=(const pzBehaviorABC&) = default;
    virtual ~pzBehaviorABC();

    // No data: any two compare equal, and the debug text is an empty block of this class.
    bool operator==(const pzBehaviorABC&) const { return true; }
    bool operator!=(const pzBehaviorABC&) const { return false; }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
