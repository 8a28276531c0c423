#pragma once

#include "elements/appearance/pzPlainKind.h"

#include <cstdint>

namespace Trelvin {

// The class ids of the animation marker kinds, by which the holder copies and compares.
struct pzAnimationMarkerConstants {
    static constexpr std::int32_t kUndefined = 0;   // a holder that holds nothing
    static constexpr std::int32_t kBasic = 1;
    static constexpr std::int32_t kText = 2;
    static constexpr std::int32_t kArrow = 3;
    static constexpr std::int32_t kTexture = 4;
    static constexpr std::int32_t kCompound = 5;
};

// Base of the animation marker kinds: no data, the holder keeps a kind through it.
class pzAnimationMarkerABC : public pzPlainKindsBase<pzAnimationMarkerABC> {
public:
    static constexpr const char* kFile = "pzAnimationMarkerABC";
};

} // namespace Trelvin
