#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// A font of the element model: a placeholder that holds nothing yet; all fonts are equal.
class pzFont {
public:
    bool operator==(const pzFont&) const { return true; }
    bool operator!=(const pzFont&) const { return false; }

    // The class heading and closing only.
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
