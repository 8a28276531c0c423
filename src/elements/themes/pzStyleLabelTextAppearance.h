#pragma once

#include "elements/appearance/pzAppearanceText.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLabelTextAppearanceTraits {
    using Element = pzAppearanceText;
    static constexpr const char* kFile = "pzStyleLabelTextAppearance";
    static pzAppearanceText defaultElement();
};

// The pzAppearanceText of every item of one series; by default a user-defined element from the kind's default
// record with empty texts, since the kind has no catalogue element kBasic.
class pzStyleLabelTextAppearance : public pzStyleAppearanceItems<pzStyleLabelTextAppearanceTraits> {
public:
    using pzStyleAppearanceItems::pzStyleAppearanceItems;
};

} // namespace Trelvin
