#pragma once

#include "elements/appearance/pzAppearanceFill.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStylePictureAppearanceTraits {
    using Element = pzAppearanceFill;
    static constexpr const char* kFile = "pzStylePictureAppearance";
    static pzAppearanceFill defaultElement();
};

// The pzAppearanceFill of every item of one series; by default its catalogue element kBasic.
class pzStylePictureAppearance : public pzStyleAppearanceItems<pzStylePictureAppearanceTraits> {
public:
    using pzStyleAppearanceItems::pzStyleAppearanceItems;
};

} // namespace Trelvin
