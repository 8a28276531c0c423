#pragma once

#include "elements/appearance/pzAnimationFill.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleFillAnimationTraits {
    using Element = pzAnimationFill;
    static constexpr const char* kFile = "pzStyleFillAnimation";
    static pzAnimationFill defaultElement();
};

// The pzAnimationFill of every item of one series; by default a user-defined element from the kind's default
// record with empty texts, since the kind has no catalogue element kBasic.
class pzStyleFillAnimation : public pzStyleAnimationItems<pzStyleFillAnimationTraits> {
public:
    using pzStyleAnimationItems::pzStyleAnimationItems;
};

} // namespace Trelvin
