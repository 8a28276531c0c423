#pragma once

#include "elements/appearance/pzAnimationBackground.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLabelBackgroundAnimationTraits {
    using Element = pzAnimationBackground;
    static constexpr const char* kFile = "pzStyleLabelBackgroundAnimation";
    static pzAnimationBackground defaultElement();
};

// The pzAnimationBackground of every item of one series; by default its catalogue element kBasic.
class pzStyleLabelBackgroundAnimation : public pzStyleAnimationItems<pzStyleLabelBackgroundAnimationTraits> {
public:
    using pzStyleAnimationItems::pzStyleAnimationItems;
};

} // namespace Trelvin
