/*
 * Gives the fill base its out-of-line destructor and a serialize whose body callback writes
 * nothing, since the base has no variables to show.
 */
#include "elements/appearance/pzAppearanceFillABC.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzAppearanceFillABC::~pzAppearanceFillABC() = default;

pzString pzAppearanceFillABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                          std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzAppearanceFillABC", [](pzElementWriter&) {});
}

} // namespace Trelvin
