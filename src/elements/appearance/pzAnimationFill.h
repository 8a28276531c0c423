#pragma once

#include "elements/appearance/pzAnimationFillBasic.h"
#include "elements/appearance/pzPlainHolder.h"

namespace Trelvin {

struct pzAnimationFillHolderTraits {
    static constexpr const char* kFile = "pzAnimationFill";
    static constexpr const wchar_t* kNullText = L"mFill: PZ_NULL_PTR";
};

// One fill animation of any kind, owned alone: what themes and style tables store.
class pzAnimationFill : public pzPlainHolder<pzAnimationFillHolderTraits, pzAnimationFillABC, pzAnimationFillBasic> {
public:
    explicit pzAnimationFill(const pzAnimationFillBasic& fill) : pzPlainHolder(fill) {}

    void deleteFill() { release(); }
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyFill(const pzAnimationFillABC* source) { holdCopy(source); }
};

} // namespace Trelvin
