#pragma once

#include "elements/appearance/pzBehaviorLineBasic.h"
#include "elements/appearance/pzPlainHolder.h"

namespace Trelvin {

struct pzBehaviorLineHolderTraits {
    static constexpr const char* kFile = "pzBehaviorLine";
    static constexpr const wchar_t* kNullText = L"mLine: PZ_NULL_PTR";
};

// One line behavior of any kind, owned alone: what themes and style tables store.
class pzBehaviorLine : public pzPlainHolder<pzBehaviorLineHolderTraits, pzBehaviorLineABC, pzBehaviorLineBasic> {
public:
    explicit pzBehaviorLine(const pzBehaviorLineBasic& line) : pzPlainHolder(line) {}

    void deleteLine() { release(); }
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyLine(const pzBehaviorLineABC* source) { holdCopy(source); }
};

} // namespace Trelvin
