/*
 * Keeps one label options value per series and item by binding pzStyleSingle to
 * pzStyleLabelOptionsItem; the two named operations forward to the set and get of that base.
 */
#pragma once

#include "elements/themes/pzStyleLabelOptionsItem.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

struct pzStyleLabelOptionsTraits {
    using Items = pzStyleLabelOptionsItem;
    static constexpr const char* kFile = "pzStyleLabelOptions";
};

class pzStyleLabelOptions : public pzStyleSingle<pzStyleLabelOptionsTraits> {
public:
    using pzStyleSingle::pzStyleSingle;

    void setLabelOptions(const Element& element, std::int32_t series, std::int32_t item, std::uint32_t repeat)
    {
        set(element, series, item, repeat);
    }
    // Passes on the reference that get returns, so no label options are copied here.
    const Element& getLabelOptions(std::int32_t series, std::int32_t item) const
    {
        return get(series, item, "getLabelOptions");
    }
};

} // namespace Trelvin
