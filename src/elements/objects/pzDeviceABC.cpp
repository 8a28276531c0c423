/*
 * Supplies a device that draws nothing: the three operations ignore their arguments, so a derived
 * device that overrides only some of them silently skips the rest.
 */
#include "elements/objects/pzDeviceABC.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzDeviceABC::~pzDeviceABC() = default;

void pzDeviceABC::drawPath(const std::vector<pzPath2D>&, const std::vector<pzPaint>&, const std::vector<pzPaint>&,
                           const std::vector<pzStroke>&, const pzShadow&) const
{
}

void pzDeviceABC::drawText(const pzText&, const pzShadow&) const {}

void pzDeviceABC::setClipPath(const pzPath2D&) const {}

pzString pzDeviceABC::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                std::int32_t indentLevel, const pzString& path) const
{
    // The callback is empty because the class has no data members to write.
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzDeviceABC", [](pzElementWriter&) {});
}

} // namespace Trelvin
