#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// Label options of the themed style tables: a placeholder that holds nothing yet; all are equal.
class pzLabelOptions {
public:
    bool operator==(const pzLabelOptions&) const { return true; }
    bool operator!=(const pzLabelOptions&) const { return false; }

    // The class heading and closing only.
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

} // namespace Trelvin
