#pragma once

#include "elements/appearance/pzAnimationText.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLabelTextAnimationTraits {
    using Element = pzAnimationText;
    static constexpr const char* kFile = "pzStyleLabelTextAnimation";
    static pzAnimationText defaultElement();
};

// The pzAnimationText of every item of one series; by default a user-defined element from the kind's default
// record with empty texts, since the kind has no catalogue element kBasic.
class pzStyleLabelTextAnimation : public pzStyleAnimationItems<pzStyleLabelTextAnimationTraits> {
public:
    using pzStyleAnimationItems::pzStyleAnimationItems;
};

} // namespace Trelvin
