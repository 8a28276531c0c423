#pragma once

#include "elements/appearance/pzBehaviorText.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLabelTextBehaviorTraits {
    using Element = pzBehaviorText;
    static constexpr const char* kFile = "pzStyleLabelTextBehavior";
    static pzBehaviorText defaultElement();
};

// The pzBehaviorText of every item of one series; by default a user-defined element from the kind's default
// record with empty texts, since the kind has no catalogue element kBasic.
class pzStyleLabelTextBehavior : public pzStyleBehaviorItems<pzStyleLabelTextBehaviorTraits> {
public:
    using pzStyleBehaviorItems::pzStyleBehaviorItems;
};

} // namespace Trelvin
