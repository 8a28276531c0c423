#pragma once

#include "elements/appearance/pzAnimationMarker.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleMarkerAnimationTraits {
    using Element = pzAnimationMarker;
    static constexpr const char* kFile = "pzStyleMarkerAnimation";
    static pzAnimationMarker defaultElement();
};

// The pzAnimationMarker of every item of one series; by default a user-defined element from the kind's
// default record with empty texts, since the kind has no catalogue element kBasic.
class pzStyleMarkerAnimation : public pzStyleAnimationItems<pzStyleMarkerAnimationTraits> {
public:
    using pzStyleAnimationItems::pzStyleAnimationItems;
};

} // namespace Trelvin
