#pragma once

#include "elements/paints/pzShadow.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleShadowItemTraits {
    using Element = pzShadow;
    static constexpr const char* kFile = "pzStyleShadowItem";
    static pzShadow defaultElement();
};

// The pzShadow of every item of one series; by default a grey shadow three units down and right, without
// blur.
class pzStyleShadowItem : public pzStyleShadowItems<pzStyleShadowItemTraits> {
public:
    using pzStyleShadowItems::pzStyleShadowItems;
};

} // namespace Trelvin
