#pragma once

#include "elements/appearance/pzBehaviorBackground.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLabelBackgroundBehaviorTraits {
    using Element = pzBehaviorBackground;
    static constexpr const char* kFile = "pzStyleLabelBackgroundBehavior";
    static pzBehaviorBackground defaultElement();
};

// The pzBehaviorBackground of every item of one series; by default its catalogue element kBasic.
class pzStyleLabelBackgroundBehavior : public pzStyleBehaviorItems<pzStyleLabelBackgroundBehaviorTraits> {
public:
    using pzStyleBehaviorItems::pzStyleBehaviorItems;
};

} // namespace Trelvin
