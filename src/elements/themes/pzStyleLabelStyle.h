/*
 * Keeps a text appearance per series and item through pzStyleSingle; there is a single item table,
 * with no animation or behavior beside it.
 */
#pragma once

#include "elements/themes/pzStyleLabelStyleAppearance.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

struct pzStyleLabelStyleTraits {
    using Items = pzStyleLabelStyleAppearance;
    static constexpr const char* kFile = "pzStyleLabelStyle";
};

// Element comes from the base class, so the signatures below follow the item table named in the
// traits.
class pzStyleLabelStyle : public pzStyleSingle<pzStyleLabelStyleTraits> {
public:
    using pzStyleSingle::pzStyleSingle;

    void setAppearance(const Element& element, std::int32_t series, std::int32_t item, std::uint32_t repeat)
    {
        set(element, series, item, repeat);
    }
    const Element& getAppearance(std::int32_t series, std::int32_t item) const
    {
        return get(series, item, "getAppearance");
    }
};

} // namespace Trelvin
