/*
 * Gives the shadow series table public set and get operations over the protected ones of
 * pzStyleSingle. A look-up passes its own name down for the out-of-range report, and series do not
 * wrap.
 */
#pragma once

#include "elements/themes/pzStyleShadowItem.h"
#include "elements/themes/pzStyleThemed.h"

namespace Trelvin {

struct pzStyleShadowTraits {
    using Items = pzStyleShadowItem;
    static constexpr const char* kFile = "pzStyleShadow";
};

class pzStyleShadow : public pzStyleSingle<pzStyleShadowTraits> {
public:
    using pzStyleSingle::pzStyleSingle;

    void setShadow(const Element& element, std::int32_t series, std::int32_t item, std::uint32_t repeat)
    {
        set(element, series, item, repeat);
    }
    const Element& getShadow(std::int32_t series, std::int32_t item) const { return get(series, item, "getShadow"); }
};

} // namespace Trelvin
