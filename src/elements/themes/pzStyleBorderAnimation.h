#pragma once

#include "elements/appearance/pzAnimationLine.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleBorderAnimationTraits {
    using Element = pzAnimationLine;
    static constexpr const char* kFile = "pzStyleBorderAnimation";
    static pzAnimationLine defaultElement();
};

// The pzAnimationLine of every item of one series; by default its catalogue element kBasic.
class pzStyleBorderAnimation : public pzStyleAnimationItems<pzStyleBorderAnimationTraits> {
public:
    using pzStyleAnimationItems::pzStyleAnimationItems;
};

} // namespace Trelvin
