#pragma once

#include "elements/appearance/pzAnimationLine.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleArrowAnimationTraits {
    using Element = pzAnimationLine;
    static constexpr const char* kFile = "pzStyleArrowAnimation";
    static pzAnimationLine defaultElement();
};

// The pzAnimationLine of every item of one series; by default its catalogue element kBasic.
class pzStyleArrowAnimation : public pzStyleAnimationItems<pzStyleArrowAnimationTraits> {
public:
    using pzStyleAnimationItems::pzStyleAnimationItems;
};

} // namespace Trelvin
