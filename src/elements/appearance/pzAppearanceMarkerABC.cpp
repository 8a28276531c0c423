/*
 * Gives the marker base its destructor and a serialization with an empty body, because the base
 * has no fields of its own to write.
 */
#include "elements/appearance/pzAppearanceMarkerABC.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzAppearanceMarkerABC::~pzAppearanceMarkerABC() = default;

pzString pzAppearanceMarkerABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                          std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzAppearanceMarkerABC", [](pzElementWriter&) {});
}

} // namespace Trelvin
