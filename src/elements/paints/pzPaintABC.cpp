/*
 * Gives the paint kinds' common base its destructor and a debug block that is a heading alone, as
 * the class has no data to write.
 */
#include "elements/paints/pzPaintABC.h"

#include "base/pzSerialize.h"

namespace Trelvin {

pzPaintABC::~pzPaintABC() = default;

pzString pzPaintABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                std::int32_t indentLevel, const pzString& path) const
{
    return pzSerialize::serializeHeadingOnly(target, flags, depth, indentLevel, path, "pzPaintABC");
}

} // namespace Trelvin
