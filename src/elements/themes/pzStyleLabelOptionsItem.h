#pragma once

#include "base/pzLabelOptions.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleLabelOptionsItemTraits {
    using Element = pzLabelOptions;
    static constexpr const char* kFile = "pzStyleLabelOptionsItem";
    static pzLabelOptions defaultElement();
};

// The pzLabelOptions of every item of one series; by default a default label options value.
class pzStyleLabelOptionsItem : public pzStyleLabelOptionsItems<pzStyleLabelOptionsItemTraits> {
public:
    using pzStyleLabelOptionsItems::pzStyleLabelOptionsItems;
};

} // namespace Trelvin
