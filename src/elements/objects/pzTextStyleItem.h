#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// What a caller hands to the styles to add or change a run; it carries nothing yet.
class pzTextStyleItem {
public:
    bool operator==(const pzTextStyleItem&) const { return true; }
    bool operator!=(const pzTextStyleItem&) const { return false; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
