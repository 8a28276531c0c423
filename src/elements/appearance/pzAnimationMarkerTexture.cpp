/*
 * Fills in the layout record of the texture marker kind, which gives the shared element code its
 * names, index variable and constants; the predefined count passed on is zero.
 */
#include "elements/appearance/pzAnimationMarkerTexture.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzAnimationMarkerTexture::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzAnimationMarkerTexture::kUserDefined},
};
} // namespace

const pzElementLayout pzAnimationMarkerTextureTraits::kLayout = {
    "pzAnimationMarkerTexture", "pzAnimationMarkerTexture", "pzAnimationMarkerTextureInfo", L"mMarkerIndex",
    pzAnimationMarkerTexture::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
