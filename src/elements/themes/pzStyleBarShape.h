/*
 * Keeps one bar shape per series and item by binding pzStyleSingle to the item table
 * pzStyleBarShapeItem; the named operations only forward to the set and get of that base.
 */
#pragma once

#include "elements/themes/pzStyleBarShapeItem.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

struct pzStyleBarShapeTraits {
    using Items = pzStyleBarShapeItem;
    static constexpr const char* kFile = "pzStyleBarShape";
};

class pzStyleBarShape : public pzStyleSingle<pzStyleBarShapeTraits> {
public:
    using pzStyleSingle::pzStyleSingle;

    void setBarShape(const Element& element, std::int32_t series, std::int32_t item, std::uint32_t repeat)
    {
        set(element, series, item, repeat);
    }
    const Element& getBarShape(std::int32_t series, std::int32_t item) const
    {
        // The operation name goes along so that get knows its public caller.
        return get(series, item, "getBarShape");
    }
};

} // namespace Trelvin
