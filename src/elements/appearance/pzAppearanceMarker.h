#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceMarkerABC.h"
#include "elements/paints/pzElementHolder.h"

#include <cstdint>

namespace Trelvin {

class pzAppearanceMarkerArrow;
class pzAppearanceMarkerBasic;
class pzAppearanceMarkerCompound;
class pzAppearanceMarkerText;
class pzAppearanceMarkerTexture;

// One marker appearance of any kind, owned alone: every copy of the holder makes a new
// kind. Themes and style tables store these, never bare kinds.
class pzAppearanceMarker {
public:
    explicit pzAppearanceMarker(const pzAppearanceMarkerBasic& marker);
    explicit pzAppearanceMarker(const pzAppearanceMarkerText& marker);
    explicit pzAppearanceMarker(const pzAppearanceMarkerArrow& marker);
    explicit pzAppearanceMarker(const pzAppearanceMarkerTexture& marker);
    explicit pzAppearanceMarker(const pzAppearanceMarkerCompound& marker);
    pzAppearanceMarker(const pzAppearanceMarker& other);
    pzAppearanceMarker& operator=(const pzAppearanceMarker& other);   // a failed copy keeps what was held
    ~pzAppearanceMarker();

    void deleteMarker();
    // Holds a new copy of source, or nothing for null or a kind the holder does not know.
    void copyMarker(const pzAppearanceMarkerABC* source);

    std::int32_t getClassID() const;   // pzAppearanceMarkerConstants::kUndefined when empty

    bool operator==(const pzAppearanceMarker& other) const;
    bool operator!=(const pzAppearanceMarker& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzElementHolder<pzAppearanceMarkerABC, pzAppearanceMarkerBasic, pzAppearanceMarkerText, pzAppearanceMarkerArrow,
                    pzAppearanceMarkerTexture, pzAppearanceMarkerCompound>
        mMarker;
};

} // namespace Trelvin
