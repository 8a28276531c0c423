#pragma once

#include "elements/appearance/pzBehaviorLine.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLineBehaviorTraits {
    using Element = pzBehaviorLine;
    static constexpr const char* kFile = "pzStyleLineBehavior";
    static pzBehaviorLine defaultElement();
};

// The pzBehaviorLine of every item of one series; by default its catalogue element kBasic.
class pzStyleLineBehavior : public pzStyleBehaviorItems<pzStyleLineBehaviorTraits> {
public:
    using pzStyleBehaviorItems::pzStyleBehaviorItems;
};

} // namespace Trelvin
