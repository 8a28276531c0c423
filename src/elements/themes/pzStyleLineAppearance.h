#pragma once

#include "elements/appearance/pzAppearanceLine.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLineAppearanceTraits {
    using Element = pzAppearanceLine;
    static constexpr const char* kFile = "pzStyleLineAppearance";
    static pzAppearanceLine defaultElement();
};

// The pzAppearanceLine of every item of one series; by default its catalogue element kBasic.
class pzStyleLineAppearance : public pzStyleAppearanceItems<pzStyleLineAppearanceTraits> {
public:
    using pzStyleAppearanceItems::pzStyleAppearanceItems;
};

} // namespace Trelvin
