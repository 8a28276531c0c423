#pragma once

#include <cstdint>

namespace Trelvin {

// The numeric codes of the element model's paints.
class pzPaintConstants {
public:
    // Class ids of the elements a paint holds.
    static constexpr std::int32_t kUndefined = 0;
    static constexpr std::int32_t kColorSolid = 1;
    static constexpr std::int32_t kColorGradientLinear = 2;
    static constexpr std::int32_t kColorGradientRadial = 3;
    static constexpr std::int32_t kPatternBitmap = 4;
    static constexpr std::int32_t kPatternHatching = 5;
    static constexpr std::int32_t kPatternSymbol = 6;
    static constexpr std::int32_t kTexturePaint = 7;
    // Categories of the paint kinds.
    static constexpr std::int32_t kColor = -1;
    static constexpr std::int32_t kPattern = -2;
    static constexpr std::int32_t kTexture = -3;
};

} // namespace Trelvin
