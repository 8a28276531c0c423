/*
 * Supplies the constant table through which the shared element code knows the basic marker
 * animation.
 */
#include "elements/appearance/pzAnimationMarkerBasic.h"

#include <iterator>

namespace Trelvin {

namespace {
// Trailing spaces in a name are part of the string.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzAnimationMarkerBasic::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzAnimationMarkerBasic::kUserDefined},
    {L"kBasic      ", pzAnimationMarkerBasic::kBasic},
};
} // namespace

const pzElementLayout pzAnimationMarkerBasicTraits::kLayout = {
    "pzAnimationMarkerBasic", "pzAnimationMarkerBasic", "pzAnimationMarkerBasicInfo", L"mMarkerIndex",
    pzAnimationMarkerBasic::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
