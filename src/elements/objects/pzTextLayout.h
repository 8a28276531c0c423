#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// The layout settings of a text; it carries nothing yet, so all layouts are equal.
class pzTextLayout {
public:
    bool operator==(const pzTextLayout&) const { return true; }
    bool operator!=(const pzTextLayout&) const { return false; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
