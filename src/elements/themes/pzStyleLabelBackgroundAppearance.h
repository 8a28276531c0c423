#pragma once

#include "elements/appearance/pzAppearanceBackground.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLabelBackgroundAppearanceTraits {
    using Element = pzAppearanceBackground;
    static constexpr const char* kFile = "pzStyleLabelBackgroundAppearance";
    static pzAppearanceBackground defaultElement();
};

// The pzAppearanceBackground of every item of one series; by default its catalogue element kBasic.
class pzStyleLabelBackgroundAppearance : public pzStyleAppearanceItems<pzStyleLabelBackgroundAppearanceTraits> {
public:
    using pzStyleAppearanceItems::pzStyleAppearanceItems;
};

} // namespace Trelvin
