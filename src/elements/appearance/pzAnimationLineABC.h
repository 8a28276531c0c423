#pragma once

#include "elements/appearance/pzPlainKind.h"

#include <cstdint>

namespace Trelvin {

// The class ids of the animation line kinds, by which the holder copies and compares.
struct pzAnimationLineConstants {
    static constexpr std::int32_t kUndefined = 0;   // a holder that holds nothing
    static constexpr std::int32_t kBasic = 1;
};

// Base of the animation line kinds: no data, the holder keeps a kind through it.
class pzAnimationLineABC : public pzPlainKindsBase<pzAnimationLineABC> {
public:
    static constexpr const char* kFile = "pzAnimationLineABC";
};

} // namespace Trelvin
