/*
 * Gives the behavior base its out-of-line virtual destructor and its debug text, a block to which
 * the empty callback adds nothing.
 */
#include "elements/objects/pzBehaviorABC.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzBehaviorABC::~pzBehaviorABC() = default;

pzString pzBehaviorABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const {
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzBehaviorABC", [](pzElementWriter&) {});
}

} // namespace Trelvin
