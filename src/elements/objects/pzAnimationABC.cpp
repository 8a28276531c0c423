/*
 * Defines the animation base's members that are kept out of its header; the debug text comes from
 * a callback that writes nothing.
 */
#include "elements/objects/pzAnimationABC.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// Defaulted out of line, so the virtual destructor has its single definition here.
pzAnimationABC::~pzAnimationABC() = default;

pzString pzAnimationABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const {
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzAnimationABC", [](pzElementWriter&) {});
}

} // namespace Trelvin
