#pragma once

#include "elements/appearance/pzAnimationLineBasic.h"
#include "elements/appearance/pzPlainHolder.h"

namespace Trelvin {

struct pzAnimationLineHolderTraits {
    static constexpr const char* kFile = "pzAnimationLine";
    static constexpr const wchar_t* kNullText = L"mLine: PZ_NULL_PTR";
};

// One line animation of any kind, owned alone: what themes and style tables store.
class pzAnimationLine : public pzPlainHolder<pzAnimationLineHolderTraits, pzAnimationLineABC, pzAnimationLineBasic> {
public:
    explicit pzAnimationLine(const pzAnimationLineBasic& line) : pzPlainHolder(line) {}

    void deleteLine() { release(); }
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyLine(const pzAnimationLineABC* source) { holdCopy(source); }
};

} // namespace Trelvin
