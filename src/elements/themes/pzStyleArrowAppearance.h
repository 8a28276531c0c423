#pragma once

#include "elements/appearance/pzAppearanceLine.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleArrowAppearanceTraits {
    using Element = pzAppearanceLine;
    static constexpr const char* kFile = "pzStyleArrowAppearance";
    static pzAppearanceLine defaultElement();
};

// The pzAppearanceLine of every item of one series; by default its catalogue element kBasic.
class pzStyleArrowAppearance : public pzStyleAppearanceItems<pzStyleArrowAppearanceTraits> {
public:
    using pzStyleAppearanceItems::pzStyleAppearanceItems;
};

} // namespace Trelvin
