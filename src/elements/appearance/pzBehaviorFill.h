#pragma once

#include "elements/appearance/pzBehaviorFillBasic.h"
#include "elements/appearance/pzPlainHolder.h"

namespace Trelvin {

struct pzBehaviorFillHolderTraits {
    static constexpr const char* kFile = "pzBehaviorFill";
    static constexpr const wchar_t* kNullText = L"mFill: PZ_NULL_PTR";
};

// One fill behavior of any kind, owned alone: what themes and style tables store.
class pzBehaviorFill : public pzPlainHolder<pzBehaviorFillHolderTraits, pzBehaviorFillABC, pzBehaviorFillBasic> {
public:
    explicit pzBehaviorFill(const pzBehaviorFillBasic& fill) : pzPlainHolder(fill) {}

    void deleteFill() { release(); }
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyFill(const pzBehaviorFillABC* source) { holdCopy(source); }
};

} // namespace Trelvin
