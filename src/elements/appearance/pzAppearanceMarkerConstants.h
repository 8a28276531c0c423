#pragma once

#include <cstdint>

namespace Trelvin {

// The class ids of the marker appearance kinds, by which the holder copies and compares.
struct pzAppearanceMarkerConstants {
    static constexpr std::int32_t kUndefined = 0;   // a holder that holds nothing
    static constexpr std::int32_t kBasic = 1;
    static constexpr std::int32_t kText = 2;
    static constexpr std::int32_t kArrow = 3;
    static constexpr std::int32_t kTexture = 4;
    static constexpr std::int32_t kCompound = 5;
};

} // namespace Trelvin
