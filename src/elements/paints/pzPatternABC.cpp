/*
 * Gives the pattern base its destructor and a serialize that asks for a heading only, as the base
 * has no data.
 */
#include "elements/paints/pzPatternABC.h"

#include "base/pzSerialize.h"

namespace Trelvin {

pzPatternABC::~pzPatternABC() = default;

pzString pzPatternABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                               std::int32_t indentLevel, const pzString& path) const
{
    return pzSerialize::serializeHeadingOnly(target, flags, depth, indentLevel, path, "pzPatternABC");
}

} // namespace Trelvin
