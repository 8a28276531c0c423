#pragma once

#include "elements/appearance/pzBehaviorLine.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleBorderBehaviorTraits {
    using Element = pzBehaviorLine;
    static constexpr const char* kFile = "pzStyleBorderBehavior";
    static pzBehaviorLine defaultElement();
};

// The pzBehaviorLine of every item of one series; by default its catalogue element kBasic.
class pzStyleBorderBehavior : public pzStyleBehaviorItems<pzStyleBorderBehaviorTraits> {
public:
    using pzStyleBehaviorItems::pzStyleBehaviorItems;
};

} // namespace Trelvin
