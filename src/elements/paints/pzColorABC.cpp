/*
 * Holds the out-of-line parts of the colour base; serialize is not virtual, so a call through a
 * pzColorABC reference writes only this heading, whatever the actual colour kind.
 */
#include "elements/paints/pzColorABC.h"

#include "base/pzSerialize.h"

namespace Trelvin {

pzColorABC::~pzColorABC() = default;

pzString pzColorABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                std::int32_t indentLevel, const pzString& path) const
{
    return pzSerialize::serializeHeadingOnly(target, flags, depth, indentLevel, path, "pzColorABC");
}

} // namespace Trelvin
