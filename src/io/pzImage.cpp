/*
 * Passes the serialization of an image on to pzSerialize, with the arguments unchanged and the
 * class path added as the last one.
 */
#include "io/pzImage.h"

#include "base/pzSerialize.h"

namespace Trelvin {

pzString pzImage::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                            const pzString& name) const {
    return pzSerialize::serializeHeadingOnly(target, flags, depth, indentLevel, name,
                                             "Source/Kernel/Graphics/Elements/Primitives/Image/Sources/pzImage");
}

} // namespace Trelvin
