#pragma once

#include "geometry/pzElementArray2D.h"
#include "geometry/pzLine2D.h"

namespace Trelvin {

// An owning array of lines with checked access. Lines compare by the tolerant point equality.
class pzLineArray2D : public pzElementArray2D<pzLine2D> {
public:
    using pzElementArray2D<pzLine2D>::pzElementArray2D;

    const std::vector<pzLine2D>& getLines() const { return elements(); }
    const pzLine2D& getLine(std::uint32_t index) const { return elementAt(index, "getLine"); }
    const pzLine2D& getFirstLine() const { return firstElement("getFirstLine"); }
    const pzLine2D& getLastLine() const { return lastElement("getLastLine"); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;
};

} // namespace Trelvin
