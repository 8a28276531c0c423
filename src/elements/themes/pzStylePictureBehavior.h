#pragma once

#include "elements/appearance/pzBehaviorFill.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStylePictureBehaviorTraits {
    using Element = pzBehaviorFill;
    static constexpr const char* kFile = "pzStylePictureBehavior";
    static pzBehaviorFill defaultElement();
};

// The pzBehaviorFill of every item of one series; by default a user-defined element from the kind's default
// record with empty texts, since the kind has no catalogue element kBasic.
class pzStylePictureBehavior : public pzStyleBehaviorItems<pzStylePictureBehaviorTraits> {
public:
    using pzStyleBehaviorItems::pzStyleBehaviorItems;
};

} // namespace Trelvin
