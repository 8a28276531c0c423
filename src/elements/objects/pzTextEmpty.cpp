/*
 * Writes out two text records that have no fields, by giving pzSerializeElement a block name and a
 * body callback that adds nothing. The headers of both records only forward-declare pzString, so
 * its full definition is included here for the return by value.
 */
#include "base/pzString.h"
#include "elements/objects/pzTextLayout.h"
#include "elements/objects/pzTextStyleItem.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// Both records carry nothing: their blocks are a heading and a closing.
pzString pzTextStyleItem::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                    std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzTextStyleItem", [](pzElementWriter&) {});
}

pzString pzTextLayout::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                 std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzTextLayout", [](pzElementWriter&) {});
}

} // namespace Trelvin
