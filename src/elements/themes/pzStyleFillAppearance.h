#pragma once

#include "elements/appearance/pzAppearanceFill.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleFillAppearanceTraits {
    using Element = pzAppearanceFill;
    static constexpr const char* kFile = "pzStyleFillAppearance";
    static pzAppearanceFill defaultElement();
};

// The pzAppearanceFill of every item of one series; by default its catalogue element kBasic.
class pzStyleFillAppearance : public pzStyleAppearanceItems<pzStyleFillAppearanceTraits> {
public:
    using pzStyleAppearanceItems::pzStyleAppearanceItems;
};

} // namespace Trelvin
