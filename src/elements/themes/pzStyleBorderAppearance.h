#pragma once

#include "elements/appearance/pzAppearanceLine.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleBorderAppearanceTraits {
    using Element = pzAppearanceLine;
    static constexpr const char* kFile = "pzStyleBorderAppearance";
    static pzAppearanceLine defaultElement();
};

// The pzAppearanceLine of every item of one series; by default its catalogue element kBasic.
class pzStyleBorderAppearance : public pzStyleAppearanceItems<pzStyleBorderAppearanceTraits> {
public:
    using pzStyleAppearanceItems::pzStyleAppearanceItems;
};

} // namespace Trelvin
