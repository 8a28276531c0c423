#pragma once

#include "elements/appearance/pzBehaviorMarker.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleMarkerBehaviorTraits {
    using Element = pzBehaviorMarker;
    static constexpr const char* kFile = "pzStyleMarkerBehavior";
    static pzBehaviorMarker defaultElement();
};

// The pzBehaviorMarker of every item of one series; by default a user-defined element from the kind's default
// record with empty texts, since the kind has no catalogue element kBasic.
class pzStyleMarkerBehavior : public pzStyleBehaviorItems<pzStyleMarkerBehaviorTraits> {
public:
    using pzStyleBehaviorItems::pzStyleBehaviorItems;
};

} // namespace Trelvin
