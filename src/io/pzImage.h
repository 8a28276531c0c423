#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// The element model's image value: an empty shell here. All images are equal, and its
// serialization is its class heading alone.
class pzImage {
public:
    pzImage() = default;
    bool operator==(const pzImage&) const { return true; }
    bool operator!=(const pzImage&) const { return false; }

    // Empty for a depth of 0.
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& name) const;
};

} // namespace Trelvin
