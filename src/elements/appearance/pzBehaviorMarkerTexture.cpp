/*
 * Defines the layout through which the shared templates learn the texture marker's names and
 * constants.
 */
#include "elements/appearance/pzBehaviorMarkerTexture.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzBehaviorMarkerTexture::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzBehaviorMarkerTexture::kUserDefined},
};
} // namespace

// The initialisers are positional, so their order must follow the members of pzElementLayout.
const pzElementLayout pzBehaviorMarkerTextureTraits::kLayout = {
    "pzBehaviorMarkerTexture", "pzBehaviorMarkerTexture", "pzBehaviorMarkerTextureInfo", L"mMarkerIndex",
    pzBehaviorMarkerTexture::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
