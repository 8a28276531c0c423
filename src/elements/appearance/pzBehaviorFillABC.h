#pragma once

#include "elements/appearance/pzPlainKind.h"

#include <cstdint>

namespace Trelvin {

// The class ids of the behavior fill kinds, by which the holder copies and compares.
struct pzBehaviorFillConstants {
    static constexpr std::int32_t kUndefined = 0;   // a holder that holds nothing
    static constexpr std::int32_t kBasic = 1;
};

// Base of the behavior fill kinds: no data, the holder keeps a kind through it.
class pzBehaviorFillABC : public pzPlainKindsBase<pzBehaviorFillABC> {
public:
    static constexpr const char* kFile = "pzBehaviorFillABC";
};

} // namespace Trelvin
