#pragma once

#include "elements/appearance/pzAnimationLine.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLineAnimationTraits {
    using Element = pzAnimationLine;
    static constexpr const char* kFile = "pzStyleLineAnimation";
    static pzAnimationLine defaultElement();
};

// The pzAnimationLine of every item of one series; by default its catalogue element kBasic.
class pzStyleLineAnimation : public pzStyleAnimationItems<pzStyleLineAnimationTraits> {
public:
    using pzStyleAnimationItems::pzStyleAnimationItems;
};

} // namespace Trelvin
