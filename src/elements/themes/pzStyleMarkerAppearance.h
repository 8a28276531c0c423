#pragma once

#include "elements/appearance/pzAppearanceMarker.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleMarkerAppearanceTraits {
    using Element = pzAppearanceMarker;
    static constexpr const char* kFile = "pzStyleMarkerAppearance";
    static pzAppearanceMarker defaultElement();
};

// The pzAppearanceMarker of every item of one series; by default its catalogue element kBasic.
class pzStyleMarkerAppearance : public pzStyleAppearanceItems<pzStyleMarkerAppearanceTraits> {
public:
    using pzStyleAppearanceItems::pzStyleAppearanceItems;
};

} // namespace Trelvin
