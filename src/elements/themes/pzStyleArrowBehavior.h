#pragma once

#include "elements/appearance/pzBehaviorLine.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleArrowBehaviorTraits {
    using Element = pzBehaviorLine;
    static constexpr const char* kFile = "pzStyleArrowBehavior";
    static pzBehaviorLine defaultElement();
};

// The pzBehaviorLine of every item of one series; by default its catalogue element kBasic.
class pzStyleArrowBehavior : public pzStyleBehaviorItems<pzStyleArrowBehaviorTraits> {
public:
    using pzStyleBehaviorItems::pzStyleBehaviorItems;
};

} // namespace Trelvin
