#pragma once

#include "geometry/pzElementArray2D.h"
#include "geometry/pzRect2D.h"

namespace Trelvin {

// An owning array of rectangles with checked access. Rectangles compare at machine precision.
class pzRectArray2D : public pzElementArray2D<pzRect2D> {
public:
    using pzElementArray2D<pzRect2D>::pzElementArray2D;

    const std::vector<pzRect2D>& getRects() const { return elements(); }
    const pzRect2D& getRect(std::uint32_t index) const { return elementAt(index, "getRect"); }
    const pzRect2D& getFirstRect() const { return firstElement("getFirstRect"); }
    const pzRect2D& getLastRect() const { return lastElement("getLastRect"); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;
};

} // namespace Trelvin
