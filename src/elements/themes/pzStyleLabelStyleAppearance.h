#pragma once

#include "elements/appearance/pzAppearanceText.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLabelStyleAppearanceTraits {
    using Element = pzAppearanceText;
    static constexpr const char* kFile = "pzStyleLabelStyleAppearance";
    static pzAppearanceText defaultElement();
};

// The pzAppearanceText of every item of one series; by default a user-defined element from the kind's default
// record with empty texts, since the kind has no catalogue element kBasic.
class pzStyleLabelStyleAppearance : public pzStyleAppearanceItems<pzStyleLabelStyleAppearanceTraits> {
public:
    using pzStyleAppearanceItems::pzStyleAppearanceItems;
};

} // namespace Trelvin
