#pragma once

#include "chart/types/bar/pzBarShape.h"
#include "elements/themes/pzStyleItems.h"

namespace Trelvin {

struct pzStyleBarShapeItemTraits {
    using Element = pzBarShape;
    static constexpr const char* kFile = "pzStyleBarShapeItem";
    static pzBarShape defaultElement();
};

// The pzBarShape of every item of one series; by default a default bar shape.
class pzStyleBarShapeItem : public pzStyleBarShapeItems<pzStyleBarShapeItemTraits> {
public:
    using pzStyleBarShapeItems::pzStyleBarShapeItems;
};

} // namespace Trelvin
