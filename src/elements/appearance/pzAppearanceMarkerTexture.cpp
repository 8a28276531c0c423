/*
 * Fills in the layout record of the texture marker kind with static data alone: names, index
 * label, predefined count and constants.
 */
#include "elements/appearance/pzAppearanceMarkerTexture.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzAppearanceMarkerTexture::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzAppearanceMarkerTexture::kUserDefined},
};
} // namespace

// The table goes in as an array plus its std::size, which keeps the count right when rows change.
const pzElementLayout pzAppearanceMarkerTextureTraits::kLayout = {
    "pzAppearanceMarkerTexture", "pzAppearanceMarkerTexture", "pzAppearanceMarkerTextureInfo", L"mMarkerIndex",
    pzAppearanceMarkerTexture::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
