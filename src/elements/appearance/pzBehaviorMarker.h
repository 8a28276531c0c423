#pragma once

#include "elements/appearance/pzBehaviorMarkerBasic.h"
#include "elements/appearance/pzBehaviorMarkerText.h"
#include "elements/appearance/pzBehaviorMarkerArrow.h"
#include "elements/appearance/pzBehaviorMarkerTexture.h"
#include "elements/appearance/pzBehaviorMarkerCompound.h"
#include "elements/appearance/pzPlainHolder.h"

namespace Trelvin {

struct pzBehaviorMarkerHolderTraits {
    static constexpr const char* kFile = "pzBehaviorMarker";
    static constexpr const wchar_t* kNullText = L"mMarker: PZ_NULL_PTR";
};

// One marker behavior of any kind, owned alone: what themes and style tables store.
class pzBehaviorMarker : public pzPlainHolder<pzBehaviorMarkerHolderTraits, pzBehaviorMarkerABC, pzBehaviorMarkerBasic, pzBehaviorMarkerText, pzBehaviorMarkerArrow, pzBehaviorMarkerTexture, pzBehaviorMarkerCompound> {
public:
    explicit pzBehaviorMarker(const pzBehaviorMarkerBasic& marker) : pzPlainHolder(marker) {}
    explicit pzBehaviorMarker(const pzBehaviorMarkerText& marker) : pzPlainHolder(marker) {}
    explicit pzBehaviorMarker(const pzBehaviorMarkerArrow& marker) : pzPlainHolder(marker) {}
    explicit pzBehaviorMarker(const pzBehaviorMarkerTexture& marker) : pzPlainHolder(marker) {}
    explicit pzBehaviorMarker(const pzBehaviorMarkerCompound& marker) : pzPlainHolder(marker) {}

    void deleteMarker() { release(); }
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyMarker(const pzBehaviorMarkerABC* source) { holdCopy(source); }
};

} // namespace Trelvin
