/*
 * Supplies the constant table through which the shared element code knows the compound marker
 * animation, which has no catalogue entries.
 */
#include "elements/appearance/pzAnimationMarkerCompound.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzAnimationMarkerCompound::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzAnimationMarkerCompound::kUserDefined},
};
} // namespace

const pzElementLayout pzAnimationMarkerCompoundTraits::kLayout = {
    "pzAnimationMarkerCompound", "pzAnimationMarkerCompound", "pzAnimationMarkerCompoundInfo", L"mMarkerIndex",
    pzAnimationMarkerCompound::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
