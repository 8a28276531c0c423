/*
 * Supplies the constant table through which the shared element code knows the arrow marker
 * animation, with a catalogue size of zero.
 */
#include "elements/appearance/pzAnimationMarkerArrow.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzAnimationMarkerArrow::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzAnimationMarkerArrow::kUserDefined},
};
} // namespace

const pzElementLayout pzAnimationMarkerArrowTraits::kLayout = {
    "pzAnimationMarkerArrow", "pzAnimationMarkerArrow", "pzAnimationMarkerArrowInfo", L"mMarkerIndex",
    pzAnimationMarkerArrow::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
