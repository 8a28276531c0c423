#pragma once

#include "elements/appearance/pzAnimationMarkerBasic.h"
#include "elements/appearance/pzAnimationMarkerText.h"
#include "elements/appearance/pzAnimationMarkerArrow.h"
#include "elements/appearance/pzAnimationMarkerTexture.h"
#include "elements/appearance/pzAnimationMarkerCompound.h"
#include "elements/appearance/pzPlainHolder.h"

namespace Trelvin {

struct pzAnimationMarkerHolderTraits {
    static constexpr const char* kFile = "pzAnimationMarker";
    static constexpr const wchar_t* kNullText = L"mMarker: PZ_NULL_PTR";
};

// One marker animation of any kind, owned alone: what themes and style tables store.
class pzAnimationMarker : public pzPlainHolder<pzAnimationMarkerHolderTraits, pzAnimationMarkerABC, pzAnimationMarkerBasic, pzAnimationMarkerText, pzAnimationMarkerArrow, pzAnimationMarkerTexture, pzAnimationMarkerCompound> {
public:
    explicit pzAnimationMarker(const pzAnimationMarkerBasic& marker) : pzPlainHolder(marker) {}
    explicit pzAnimationMarker(const pzAnimationMarkerText& marker) : pzPlainHolder(marker) {}
    explicit pzAnimationMarker(const pzAnimationMarkerArrow& marker) : pzPlainHolder(marker) {}
    explicit pzAnimationMarker(const pzAnimationMarkerTexture& marker) : pzPlainHolder(marker) {}
    explicit pzAnimationMarker(const pzAnimationMarkerCompound& marker) : pzPlainHolder(marker) {}

    void deleteMarker() { release(); }
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyMarker(const pzAnimationMarkerABC* source) { holdCopy(source); }
};

} // namespace Trelvin
